#pragma once

#include "platform/tables/filter.h"
#include "platform/tables/table.h"

#include <QVarLengthArray>

#include <optional>
#include <span>

namespace korvel {

inline constexpr int name_width = 20;
inline constexpr int number_width = 10;
inline constexpr int category_width = 20;

/// Who a row belongs to. Neither the name nor the number is unique by itself.
struct EmployeeKey {
    QString name;
    QString number;

    static EmployeeKey of(ConstRow row);
    /// From the operator's input, cut as the tables will cut it.
    static EmployeeKey typed(const QString& name, const QString& number);

    void write_to(Row row) const;

    bool operator==(const EmployeeKey&) const = default;
};

size_t qHash(const EmployeeKey& key, size_t seed = 0);

/// A row that a window shows: whose it is, and its id, by which the window writes it.
struct ShownRow {
    EmployeeKey employee;
    RowId id = 0;

    static ShownRow of(ConstRow row) { return {EmployeeKey::of(row), row.id()}; }
};

/// Finds again the row that a window showed: the row of its id, while that is still the employee's. After a
/// restore, or once his key has changed, the same id may be someone else's row.
RowTest is_shown(const ShownRow& shown);

/// `EmployeeKey::of` for the rows of one table, whose columns it finds once.
class KeyReader {
public:
    explicit KeyReader(const Table& table);
    EmployeeKey operator()(ConstRow row) const;

private:
    Field name_;
    Field number_;
};

class Database;

/// The employee's rows among those that the filter takes, by the trimmed key as every lookup finds them. The
/// texts stored for him are read first from the key columns alone, since an untrimmed text, such as '张三 ',
/// compares unequal in SQL.
Table load_rows_of(const Database& database, const QString& table, const Filter& filter,
                   const EmployeeKey& key, const QStringList& columns = {});
/// The same for a query that may give the name or the number alone: an empty part matches every text.
Table load_rows_matching(const Database& database, const QString& table, const Filter& filter,
                         const EmployeeKey& wanted, const QStringList& columns = {});

/// Finds the rows of an employee without a scan. It holds until rows of the table are moved or removed.
class KeyIndex {
public:
    explicit KeyIndex(const Table& table);

    /// The first row in physical order, which is the one that every lookup means.
    std::optional<int> first(const EmployeeKey& key) const;
    std::span<const int> all(const EmployeeKey& key) const;
    bool contains(const EmployeeKey& key) const { return rows_.contains(key); }

    /// For a row appended since.
    void add(ConstRow row) { rows_[EmployeeKey::of(row)].push_back(row.index()); }

private:
    QHash<EmployeeKey, QVarLengthArray<int, 1>> rows_;
};

} // namespace korvel
