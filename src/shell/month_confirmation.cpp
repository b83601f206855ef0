#include "shell/month_confirmation.h"

#include "model/names.h"
#include "model/staff_archive.h"

namespace korvel {
namespace {

/// The rows of the source month as rows of the new one; none when the table has that month already.
Table carried_rows(const Database& database, const QString& table, const QString& source,
                   const QString& month, const QStringList& columns = {})
{
    if (source.isEmpty() || database.any(table, in_month(month)))
        return {};
    Table rows = database.load(table, in_month(source), columns);
    for (const Row row : rows)
        row.set(col::month, month);
    return rows;
}

QString latest_month(const Database& database, const QString& table)
{
    const QStringList months = stored_months(database, table);
    return months.isEmpty() ? QString() : months.last();
}

void roll_over_month(Database& database, const QString& month)
{
    Table rows = carried_rows(database, tables::korvelgz, latest_month(database, tables::korvelgz), month);
    for (const Row row : rows) {
        row.set_if_present(col::net_pay,
                           row.number_or_zero(col::gross_pay) - row.number_or_zero(col::deductions));
        // Nobody has received the new month's pay yet.
        row.set_if_present(col::paid_on, QString());
        row.set_if_present(col::signature, QString());
    }
    // In front, where the re-sort puts a new latest month, which it then need not move.
    database.prepend(tables::korvelgz, rows);
}

void carry_over_performance(Database& database, const QString& month)
{
    const QStringList kept{col::month, col::number,       col::name,
                           col::post,  col::jx::base_pay, col::jx::commission};
    const QString source = latest_month(database, tables::jx_gzzk);
    database.prepend(tables::jx_gzzk, carried_rows(database, tables::jx_gzzk, source, month, kept));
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
    database.sort_descending(tables::korvelgz, col::month);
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
    Table rows({Column::text(col::month, 20)});
    for (const QString& month : months)
        rows.append({month});
    database.replace(tables::worked_months, rows);
}

void resort_performance_rows(Database& database, const QStringList& worked)
{
    database.sort_descending(tables::jx_gzzk, col::month);
    for (const QString& month : QStringList{""} + worked) {
        Table rows = database.load(tables::jx_gzzk, in_month(month), {col::number});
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
