#include "shell/month_confirmation.h"

#include "model/names.h"
#include "model/schema.h"
#include "model/staff_archive.h"

namespace korvel {
namespace {

bool has_month(const Database& database, const QString& table, const QString& month)
{
    return database.any(table, in_month(database, table, month));
}

/// The rows of the source month as rows of the new one; none when the table has that month already.
Table carried_rows(const Database& database, const QString& table, const QString& source,
                   const QString& month)
{
    if (source.isEmpty() || has_month(database, table, month))
        return {};
    Table rows = database.load(table, in_month(database, table, source));
    for (const Row row : rows)
        row.set(col::month, month);
    return rows;
}

/// Copies the rows of the table's latest month into the new one, only the `kept` columns if any are named and
/// the `cleared` ones blank. They go in front, where the re-sort puts a new latest month, which it then need
/// not move. False when nothing was copied.
bool carry_latest_month(Database& database, const QString& table, const QString& month,
                        const QStringList& kept, const QStringList& cleared = {})
{
    const StoredMonths stored(database, table);
    const QStringList months = stored.months();
    if (months.isEmpty() || has_month(database, table, month))
        return false;
    Columns changed;
    for (const Column& column : database.columns(table)) {
        if (column.is_named(col::month) || contains_column_name(cleared, column.name))
            changed << column;
    }
    Table values(changed);
    values.append().set(col::month, month);
    return database.copy_to_front(table, stored.in_month(months.last()), values, kept);
}

void roll_over_month(Database& database, const QString& month)
{
    // Nobody has received the new month's pay yet.
    if (!carry_latest_month(database, tables::korvelgz, month, {}, {col::paid_on, col::signature}) ||
        !database.has_column(tables::korvelgz, col::net_pay))
        return;
    QStringList totals{col::net_pay};
    for (const QString& total : {col::gross_pay, col::deductions}) {
        if (database.has_column(tables::korvelgz, total))
            totals << total;
    }
    Table rows = database.load(tables::korvelgz, in_month(database, tables::korvelgz, month), totals);
    for (const Row row : rows)
        row.set(col::net_pay, row.number_or_zero(col::gross_pay) - row.number_or_zero(col::deductions));
    database.save(rows);
}

void carry_over_performance(Database& database, const QString& month)
{
    carry_latest_month(database, tables::jx_gzzk, month,
                       {col::number, col::name, col::post, col::jx::base_pay, col::jx::commission});
}

void roll_over_piece_rates(Database& database, SalaryMonth month)
{
    if (month.month == SalaryMonth::extra)
        return;
    for (const QString& table : {tables::cpjjgzzk, tables::gsjjgzzk})
        database.append(table, carried_rows(database, table, month.previous().text(), month.text()));
}

void resort_salary_rows(Database& database)
{
    database.sort_descending(tables::korvelgz, col::month, month_or_text);
}

/// A run writes only rows of its own month, so only the months confirmed since the last sort can be out of
/// order. Data without a record of them may be so anywhere.
QStringList worked_months(const Database& database)
{
    return database.has_table(tables::worked_months) ? database.distinct(tables::worked_months, col::month)
                                                     : stored_months(database, tables::jx_gzzk);
}

void store_worked_months(Database& database, const QStringList& months)
{
    if (database.has_table(tables::worked_months) && worked_months(database) == months)
        return;
    Table rows(fixed_columns(tables::worked_months));
    for (const QString& month : months)
        rows.append({month});
    replace_declared_table(database, tables::worked_months, rows);
}

void resort_performance_rows(Database& database, const QStringList& worked)
{
    database.sort_descending(tables::jx_gzzk, col::month, month_or_text);
    for (const QString& month : QStringList{""} + worked) {
        Table rows =
            database.load(tables::jx_gzzk, in_month(database, tables::jx_gzzk, month), {col::number});
        rows.sort({{col::number}});
        database.save_order(rows);
    }
}

} // namespace

void prepare_month(Database& database, SalaryMonth month, const Features& on)
{
    database.transaction([&] {
        roll_over_month(database, month.text());
        if (on.sfyhsjxgz1)
            carry_over_performance(database, month.text());
        roll_over_piece_rates(database, month);
        sync_staff_archive(database);
        resort_salary_rows(database);

        QStringList worked = worked_months(database) << month.text();
        worked.removeDuplicates();
        if (on.sfyhsjxgz1) {
            resort_performance_rows(database, worked);
            worked = {month.text()};
        }
        store_worked_months(database, worked);
    });
}

} // namespace korvel
