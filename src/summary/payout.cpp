/*
 * Lists a month's salary rows by whether the pay was received, and writes dates of receipt and
 * signatures back to the salary table. The lists are copies in memory: a change goes back through
 * store_receipt or store_signature, which load the month afresh and pair the listed line with its
 * salary row. Marking a whole month and changing a row both put the month on record, and a month
 * on record is not marked as a whole again. Without the two receipt columns marking does nothing,
 * while changing a row throws a Refusal.
 */
#include "summary/payout.h"

#include "model/employee_key.h"
#include "model/output/staging_view.h"
#include "pay/month.h"
#include "platform/base/clock.h"
#include "platform/base/refusal.h"
#include "summary/period_views.h"

#include <algorithm>

namespace korvel {
namespace {

bool has(ConstRow row, const QString& column)
{
    return !row.text(column).trimmed().isEmpty();
}

bool is_paid(ConstRow row)
{
    return has(row, col::paid_on) && has(row, col::signature);
}

bool is_unpaid(ConstRow row)
{
    return !has(row, col::paid_on) && !has(row, col::signature);
}

/// The two columns come with the first salary items.
bool keeps_receipts(const Database& database)
{
    return database.has_column(tables::korvelgz, col::paid_on) &&
           database.has_column(tables::korvelgz, col::signature);
}

Table load_receipts(const Database& database, const QString& month)
{
    return database.load(tables::korvelgz, in_month(database, tables::korvelgz, month),
                         {col::name, col::number, col::paid_on, col::signature});
}

/// False when the month was on record already.
bool record_as_opened(Database& database, const QString& month)
{
    Table opened = database.load(tables::opened_payouts, in_month(database, tables::opened_payouts, month));
    if (!opened.empty())
        return false;
    opened.append().set(col::month, month);
    database.save(opened);
    return true;
}

/// A line of the list finds its salary row by the rule that pairs an employee's rows: his second line is his
/// second salary row. Row ids would not do: a restore can replace the data while the list is shown.
std::optional<int> find_again(const Table& salary_rows, ConstRow listed)
{
    // The pairing goes by the order of an employee's lines, so the listed row must come from the
    // full list. In the paid list, an employee whose first salary row is unpaid has his second row
    // as his first line, and it would be paired with the unpaid one.
    const EmployeeRows list(listed.table());
    const EmployeeRows stored = list.alongside(salary_rows);
    const std::optional<ConstRow> row = stored.partner(list, listed);
    return row ? std::optional(row->index()) : std::nullopt;
}

void change_salary_row(Database& database, const QString& month, ConstRow listed,
                       const std::function<void(Row)>& change)
{
    if (!keeps_receipts(database))
        throw Refusal("还没有设定工资项目，不能记录工资发放情况！");
    // Loading, pairing and saving share one transaction, so the receipt and the record of the
    // opened month are stored together or not at all.
    database.transaction([&] {
        Table rows = load_receipts(database, month);
        if (const auto found = find_again(rows, listed)) {
            change(rows[*found]);
            database.save(rows);
            // Restored data may not know that the month was opened, and would mark it paid again.
            record_as_opened(database, month);
        }
    });
}

} // namespace

Table payout_list(const Database& database, const QString& month, PayoutList kind)
{
    // While the salary table lacks the two receipt columns, period_rows gives them blank, so each
    // row then counts as unpaid.
    Table list = period_rows(database, {SalaryPeriod::month, month},
                             {Column::text(col::serial, 10), Column::text(col::name, name_width),
                              number_column(), Column::amount(col::gross_pay),
                              Column::amount(col::deductions), Column::amount(col::net_pay),
                              Column::text(col::paid_on, 20), Column::text(col::signature, name_width)});
    if (kind == PayoutList::full) {
        // The tick follows the date alone: a row with a date but no signature is ticked here, yet
        // stands on neither the paid nor the unpaid list.
        list.insert_column(list.index_of(col::signature), Column::logical(received_column));
        for (const Row row : list)
            row.set(received_column, has(row, col::paid_on));
    } else {
        list = list.filtered(kind == PayoutList::paid ? is_paid : is_unpaid);
    }
    number_rows(list);
    return list;
}

Table with_payout_totals(Table list)
{
    if (!list.empty())
        insert_totals_row(list);
    return list;
}

void mark_on_first_opening(Database& database, const QString& month)
{
    if (!keeps_receipts(database))
        return;
    database.transaction([&] {
        // Comes before the look at the rows, so a month that has a paid row goes on record too and
        // later openings stop here.
        if (!record_as_opened(database, month))
            return;
        Table rows = load_receipts(database, month);
        if (rows.find(is_paid))
            return;
        const QString date = todays_receipt_date();
        for (const Row row : rows) {
            row.set(col::paid_on, date);
            row.set(col::signature, row.text(col::name));
        }
        database.save(rows);
    });
}

void store_receipt(Database& database, const QString& month, ConstRow listed)
{
    change_salary_row(database, month, listed, [&](Row row) {
        row.set(col::paid_on, listed.text(col::paid_on));
        row.set(col::signature, has(listed, col::paid_on) ? listed.text(col::signature) : QString());
    });
}

void store_signature(Database& database, const QString& month, ConstRow listed)
{
    if (!has(listed, col::paid_on) || !has(listed, col::signature))
        return;
    change_salary_row(database, month, listed, [&](Row row) {
        // The check above read the listed line; the stored row may have lost its date since the
        // list was loaded.
        if (has(row, col::paid_on))
            row.set(col::signature, listed.text(col::signature));
    });
}

QString todays_receipt_date()
{
    return CnDate::of(today()).text();
}

} // namespace korvel
