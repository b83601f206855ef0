#pragma once

#include "platform/tables/column.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <vector>

namespace korvel {

class Table;

/// The lasting identity of a stored row; 0 for a row that is not stored.
using RowId = qint64;

/// A column, given by its name or, in tight loops, by its index.
class Field {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    Field(int index) : index_(index) {}
    Field(QString name) : name_(std::move(name)) {}
    Field(const char* name) : name_(name) {}
    // NOLINTEND(google-explicit-constructor)

    /// Throws when the table has no such column.
    int index_in(const Table& table) const;

private:
    int index_by_name(const Table& table) const;

    QString name_;
    int index_ = -1;
};

/// One row of a table, for reading. It stays valid until rows are removed, inserted or sorted.
class ConstRow {
public:
    ConstRow(const Table& table, int index) : table_(&table), index_(index) {}

    const Table& table() const { return *table_; }
    int index() const { return index_; }
    RowId id() const;

    /// A column of another type gives its `display_text`.
    QString text(const Field& field) const;
    Decimal number(const Field& field) const;
    bool flag(const Field& field) const { return std::get<bool>(value(field)); }
    QDate date(const Field& field) const { return std::get<QDate>(value(field)); }
    QDateTime date_time(const Field& field) const { return std::get<QDateTime>(value(field)); }
    Value value(const Field& field) const;

    /// For columns that the operator may not have created.
    QString text_or_empty(const QString& name) const;
    Decimal number_or_zero(const QString& name) const;

    /// Whether both rows hold equal values, column by column. Their tables must have the same columns.
    bool same_values(ConstRow other) const;

private:
    [[noreturn]] static void throw_not_a_number(const Column& column);

    const Table* table_;
    int index_;
};

/// One row of a table, for changing.
class Row : public ConstRow {
public:
    Row(Table& table, int index) : ConstRow(table, index), table_(&table) {}

    /// The value must be of the column's type, and is kept as `Column::fitted` says.
    void set(const Field& field, const Value& value) const;
    /// The same for a number, without wrapping it in a `Value`, for loops over many rows.
    void set_number(const Field& field, Decimal number) const;
    void set_if_present(const QString& name, const Value& value) const;

    /// Takes the values of all columns that have a namesake in the other row.
    void copy_from(ConstRow source) const;

private:
    Table* table_;
};

template <class Owner, class Handle>
class RowIterator {
public:
    using value_type = Handle;
    using difference_type = std::ptrdiff_t;

    RowIterator() = default;
    RowIterator(Owner& table, int index) : table_(&table), index_(index) {}

    Handle operator*() const { return {*table_, index_}; }
    RowIterator& operator++()
    {
        ++index_;
        return *this;
    }
    RowIterator operator++(int) { return {*table_, index_++}; }
    bool operator==(const RowIterator&) const = default;

private:
    Owner* table_ = nullptr;
    int index_ = 0;
};

struct SortKey {
    Field field;
    Qt::SortOrder order = Qt::AscendingOrder;
};

using RowTest = std::function<bool(ConstRow)>;

/// Typed rows in memory. It is a value, and cheap to copy: copies share their cells until one is changed.
/// A table that `Database::load` made remembers its changes, so that `Database::save` writes only those.
class Table {
public:
    Table() = default;
    explicit Table(const Columns& columns);

    const Columns& columns() const { return columns_; }
    int column_count() const { return static_cast<int>(columns_.size()); }
    const Column& column(const Field& field) const { return columns_[index_of(field)]; }
    int index_of(const Field& field) const { return field.index_in(*this); }
    std::optional<int> find_column(const QString& name) const;
    /// The column by its index, for loops over many rows. Should the table lack it, it is the name, which
    /// throws when it is used.
    Field field(const QString& name) const;
    bool has_column(const QString& name) const { return find_column(name).has_value(); }

    /// The new column is empty or 0 in every row.
    void add_column(const Column& column) { insert_column(column_count(), column); }
    void insert_column(int index, const Column& column);
    void drop_column(const Field& field);
    void set_caption(const Field& field, const QString& caption);
    void rename_column(const Field& field, const QString& name);

    int size() const { return static_cast<int>(states_.size()); }
    bool empty() const { return states_.isEmpty(); }
    ConstRow operator[](int index) const { return {*this, index}; }
    Row operator[](int index) { return {*this, index}; }
    RowIterator<const Table, ConstRow> begin() const { return {*this, 0}; }
    RowIterator<const Table, ConstRow> end() const { return {*this, size()}; }
    RowIterator<Table, Row> begin() { return {*this, 0}; }
    RowIterator<Table, Row> end() { return {*this, size()}; }

    /// A blank row at the end.
    Row append() { return insert(size()); }
    /// A row at the end whose first columns hold these values.
    Row append(std::initializer_list<Value> values);
    Row insert(int index);
    /// All rows of the other table, as new rows, matching the columns by name.
    void append_rows(const Table& source);

    void remove(int index);
    void remove_if(const RowTest& test);
    void clear();

    /// Stable. Texts are ordered by their bytes in the code page.
    void sort(const std::vector<SortKey>& keys);

    /// The rows that pass the test, or the rows at these indexes in this order. They keep their identity.
    Table filtered(const RowTest& test) const;
    Table rows_at(const std::vector<int>& indexes) const;
    /// All rows under other columns, matched by name; a column without a namesake is blank.
    Table projected(const Columns& columns) const;

    /// Forgets the changes that were undone again, so that they are not saved. `before` is a copy of this
    /// table as it was loaded, with the same rows and columns.
    void keep_changes_since(const Table& before);

    /// Whether one was copied from the other and the cells of neither have been changed since.
    bool is_copy_of(const Table& other) const { return cells_.isSharedWith(other.cells_); }

    std::optional<int> find(const RowTest& test) const;
    Decimal sum(const Field& field) const;
    /// The trimmed, non-empty texts of a column, each once, in the order of first appearance.
    QStringList distinct(const Field& field) const;

private:
    friend class ConstRow;
    friend class Row;
    friend class Database;

    /// The values of one column: numbers and logicals as whole numbers, all else as text.
    struct Cells {
        QList<qint64> numbers;
        QList<QString> texts;
        bool changed = false;
    };

    struct RowState {
        RowId id = 0;
        qint64 position = 0;
        bool changed = false;
    };

    /// Formulas look columns up for every cell. Names are a few characters long, and for those a plain loop
    /// is several times faster than Qt's hash and comparison.
    struct ColumnName {
        QString text;

        friend bool operator==(const ColumnName& left, const ColumnName& right)
        {
            return std::ranges::equal(left.text, right.text);
        }
        friend size_t qHash(const ColumnName& name)
        {
            size_t hash = 0;
            for (const QChar character : name.text)
                hash = hash * 31 + character.unicode();
            return hash;
        }
    };

    static bool holds_numbers(const Column& column);
    void index_columns();
    void insert_blank_rows(int index, int count);
    void keep_rows(const std::vector<int>& indexes);
    Value value_at(int row, int column) const;
    void set_at(int row, int column, const Value& value);
    void set_number_at(int row, int column, Decimal number);

    Columns columns_;
    QHash<ColumnName, int> column_indexes_;
    QList<Cells> cells_;
    QList<RowState> states_;
    QString stored_name_;
    QList<RowId> removed_;
};

inline int Field::index_in(const Table& table) const
{
    return index_ >= 0 && index_ < table.column_count() ? index_ : index_by_name(table);
}

inline Decimal ConstRow::number(const Field& field) const
{
    const int index = table_->index_of(field);
    const Column& column = table_->columns_[index];
    if (!column.is_number())
        throw_not_a_number(column);
    return Decimal::from_units(table_->cells_[index].numbers[index_], column.decimals);
}

inline void Row::set_number(const Field& field, Decimal number) const
{
    table_->set_number_at(index(), table_->index_of(field), number);
}

} // namespace korvel
