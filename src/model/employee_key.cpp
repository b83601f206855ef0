/*
 * Tells whose row a row is by the trimmed texts of two columns, and finds an employee's rows in
 * the database or in a loaded table. Keys from rows and typed keys are both trimmed, so they
 * compare directly. SQL sees the stored texts instead, so a database lookup first collects those
 * texts and then queries with them.
 */
#include "model/employee_key.h"

#include "model/names.h"
#include "platform/base/text.h"
#include "platform/tables/database.h"

namespace korvel {

EmployeeKey EmployeeKey::of(ConstRow row)
{
    return KeyReader(row.table())(row);
}

EmployeeKey EmployeeKey::typed(const QString& name, const QString& number)
{
    // The cut can leave a blank at the end, hence the second trim: the number '123456789 5' is cut
    // to '123456789 ' and ends as '123456789', as a key read from a row would.
    return {cut_to_width(name.trimmed(), name_width).trimmed(),
            cut_to_width(number.trimmed(), number_width).trimmed()};
}

void EmployeeKey::write_to(Row row) const
{
    row.set(col::name, name);
    row.set(col::number, number);
}

size_t qHash(const EmployeeKey& key, size_t seed)
{
    return qHashMulti(seed, key.name, key.number);
}

RowTest is_shown(const ShownRow& shown)
{
    return [shown](ConstRow row) { return row.id() == shown.id && EmployeeKey::of(row) == shown.employee; };
}

KeyReader::KeyReader(const Table& table) : name_(table.field(col::name)), number_(table.field(col::number)) {}

EmployeeKey KeyReader::operator()(ConstRow row) const
{
    return {row.text(name_).trimmed(), row.text(number_).trimmed()};
}

namespace {

Table load_rows(const Database& database, const QString& table, const Filter& filter,
                const EmployeeKey& wanted, bool any_if_empty, const QStringList& columns)
{
    const auto matches = [any_if_empty](const QString& given, const QString& stored) {
        return (any_if_empty && given.isEmpty()) || stored == given;
    };
    // Each stored name and number is one of a matching row, so that every row that has one of each matches.
    QStringList names;
    QStringList numbers;
    const Table keys = database.load(table, filter, {col::name, col::number});
    const KeyReader key_of(keys);
    for (const ConstRow row : keys) {
        const EmployeeKey key = key_of(row);
        // Only the stored side is trimmed here, so `wanted` must come trimmed.
        if (matches(wanted.name, key.name) && matches(wanted.number, key.number)) {
            names << row.text(col::name);
            numbers << row.text(col::number);
        }
    }
    // Rows stored as '张三 ' with '7' and '张三' with '7 ' also let in '张三 ' with '7 ', which trims to
    // the same key.
    return database.load(
        table, filter & where_stored_one_of(col::name, names) & where_stored_one_of(col::number, numbers),
        columns);
}

} // namespace

Table load_rows_of(const Database& database, const QString& table, const Filter& filter,
                   const EmployeeKey& key, const QStringList& columns)
{
    return load_rows(database, table, filter, key, false, columns);
}

Table load_rows_matching(const Database& database, const QString& table, const Filter& filter,
                         const EmployeeKey& wanted, const QStringList& columns)
{
    return load_rows(database, table, filter, wanted, true, columns);
}

KeyIndex::KeyIndex(const Table& table)
{
    rows_.reserve(table.size());
    for (const ConstRow row : table)
        add(row);
}

std::optional<int> KeyIndex::first(const EmployeeKey& key) const
{
    // Positions are added in table order, so the front one is the lowest.
    const std::span<const int> rows = all(key);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

// The span points into the index, so a later `add` may leave it dangling.
std::span<const int> KeyIndex::all(const EmployeeKey& key) const
{
    const auto found = rows_.constFind(key);
    return found == rows_.cend() ? std::span<const int>() : std::span(*found);
}

} // namespace korvel
