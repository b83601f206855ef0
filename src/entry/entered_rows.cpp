/*
 * Loads the month's rows for entry and writes edited values back to the rows they came from.
 * Loading drops columns that the table no longer has, while name and number are requested
 * regardless. Writing works on freshly loaded rows: write_by_id pairs them with the shown ones by
 * row id, and write_shown adds the test that the employee is still the same.
 */
#include "entry/entered_rows.h"

#include "model/items.h"
#include "model/names.h"
#include "platform/base/rational.h"
#include "platform/base/refusal.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

// With 工龄 deleted, a request for category and 工龄 becomes name, number and category.
QStringList key_and_present(const Database& database, const QString& table, QStringList columns)
{
    const QStringList stored = names_of(database.columns(table));
    columns.removeIf([&](const QString& column) { return !contains_column_name(stored, column); });
    return QStringList{col::name, col::number} + columns;
}

} // namespace

QStringList entered_categories(const Session& session)
{
    QStringList categories;
    // Categories are trimmed here and in the filter of entered_rows, so a listed category finds
    // its rows even where the stored text has spaces around it.
    for (const Table rows = session.salary_rows({col::category}); const ConstRow row : rows)
        categories << row.text(col::category).trimmed();
    return sorted_distinct(categories);
}

Table entered_rows(const Session& session, const QString& table, const QStringList& columns,
                   const CategoryChoice& category)
{
    const Table rows = session.month_rows(
        table, key_and_present(session.database(), table, QStringList{col::category} + columns));
    // No choice means everyone, whereas an empty string selects just the rows whose category is
    // blank.
    if (!category)
        return rows;
    return rows.filtered([&](ConstRow row) { return row.text(col::category).trimmed() == *category; });
}

Table staff_rows_with(const Database& database, const QString& column)
{
    return database.load(tables::korvelry, {}, key_and_present(database, tables::korvelry, {column}));
}

void write_by_id(Table& stored, const Table& shown, const std::function<bool(ConstRow, ConstRow)>& is_same,
                 const std::function<void(Row, ConstRow)>& write, const RowProgress& progress)
{
    QHash<RowId, int> rows_by_id;
    rows_by_id.reserve(stored.size());
    for (const ConstRow row : std::as_const(stored))
        rows_by_id.insert(row.id(), row.index());
    for (const ConstRow row : shown) {
        const auto found = rows_by_id.constFind(row.id());
        // Rows with id 0 are never matched, even if both tables have one. The lookup must precede
        // is_same, which needs a stored row to compare.
        if (row.id() != 0 && found != rows_by_id.cend() && is_same(stored[*found], row))
            write(stored[*found], row);
        // Skipped rows count too, so the progress still reaches the total.
        if (progress)
            progress(row.index() + 1, shown.size());
    }
}

void write_shown(EmployeeRows& stored, const Table& shown, const std::function<void(Row, ConstRow)>& write,
                 const RowProgress& progress)
{
    const KeyReader key_of(shown);
    const auto is_same = [&](ConstRow row, ConstRow showed) { return stored.key(row) == key_of(showed); };
    write_by_id(stored.changeable_table(), shown, is_same, write, progress);
}

void refuse_deleted_item(const Session& session, const QString& column)
{
    if (!session.database().has_column(tables::korvelgz, column))
        throw Refusal("工资项目【" + zhuhuan_ziduan(column) + "】已被删除，没有保存任何数值！");
}

std::optional<Decimal> overtime_multiplier(const Database& database, const QString& category)
{
    const Table rules = database.load(tables::kq_jcsj);
    const auto rule = rules.find([&](ConstRow row) { return row.text(col::category).trimmed() == category; });
    // No rule is reported as nothing, which a caller can tell from a multiple of 0.
    if (!rule)
        return std::nullopt;
    // A stored percentage of 150 becomes 1.5; one decimal is also what MultiplierBox lets the user
    // type.
    return rounded(exact(rules[*rule].number(col::kq::overtime_percent)) / 100, 1);
}

} // namespace korvel
