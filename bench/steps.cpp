/*
 * Wraps the program's own operations in trials and lists them with their floors and limits. The
 * timed part is the operation alone. What it needs is loaded while the trial is built, the part
 * before it restores the state that gives it real work, and the part after it removes what it
 * left. Trials refer to the payroll instead of copying it, so it must outlive them, and one
 * trial's changes stay for the next unless it takes them back.
 */
#include "steps.h"

#include "admin/reorganisation.h"
#include "attendance/attendance_days.h"
#include "entry/item_values.h"
#include "entry/withholding.h"
#include "floors.h"
#include "model/data_folder.h"
#include "model/items.h"
#include "model/output/print_layout.h"
#include "model/output/workbook_layouts.h"
#include "pay/recalc.h"
#include "platform/base/clock.h"
#include "platform/workbooks/xlsx_writer.h"
#include "query/salary_query.h"
#include "shell/month_confirmation.h"
#include "staff/staff_records.h"

namespace korvel {
namespace {

void add_one(Table& rows, const QString& column)
{
    for (const Row row : rows)
        row.set(column, row.number(column) + 1);
}

/// Changes an amount in every row of the month, and nothing that depends on it.
void unsettle(Payroll& payroll, const QString& column)
{
    // The dependent totals are left stale on purpose, so the next recalculation finds a difference
    // in each row.
    Table rows = payroll.session().salary_rows({column});
    add_one(rows, column);
    payroll.database().save(rows);
}

Trial settled_month(Payroll& payroll)
{
    // Capturing a reference parameter by reference binds to the payroll itself, so the trial can
    // run after this function has returned. The untimed first run settles the month, and the timed
    // one then finds nothing to change.
    const auto recalculate = [&] { recalc_month(payroll.session()); };
    return {.timed = recalculate, .before = recalculate};
}

Trial changed_month(Payroll& payroll)
{
    return {.timed = [&] { recalc_month(payroll.session()); },
            .before = [&] { unsettle(payroll, col::bonus); }};
}

Trial batch_tax(Payroll& payroll)
{
    Session& session = payroll.session();
    // Both lists are made once, with the trial. Before each run the tax is moved by one and the
    // month recalculated, so that the tax and what hangs on it are all that is left to put right.
    return {.timed = [&session, items = taxable_item_list(session),
                      employees =
                          taxed_employee_list(session)] { withhold_income_tax(session, items, employees); },
            .before =
                [&] {
                    unsettle(payroll, col::income_tax);
                    recalc_month(session);
                }};
}

Trial one_item(Payroll& payroll)
{
    // Shared, because both functions must work on the same table: one raises the values in memory
    // and the other saves them. With a copy each, the saved values would never change.
    const auto values = std::make_shared<Table>(load_item_values(payroll.session(), col::bonus));
    return {.timed = [&payroll, values] { save_item_values(payroll.session(), col::bonus, *values); },
            .before = [values] { add_one(*values, item_value_column); }};
}

/// Each time with other hours, in place of those recorded before.
Trial attendance_day(Payroll& payroll)
{
    const Table rows = payroll.session().month_rows(tables::kq_gzzk, {col::name, col::number});
    // The counter belongs to the trial and goes through 1 to 8 hours and round again, so two runs
    // in a row never record the same. Questions are answered with yes.
    return {[&payroll, shown = ShownRow::of(rows[0]), hours = 0]() mutable {
        record_attendance_day(payroll.session(), shown, today(), {.overtime = 1 + hours++ % 8},
                              [](const QString&) { return true; });
    }};
}

/// The sums and the pay of all employees, after one day of one of them was recorded.
Trial attendance_pay(Payroll& payroll)
{
    // Reuses the timed part of the other trial, whose counter goes with it, so there is a new
    // day's entry to price each time.
    return {.timed = [&] { recalc_after_attendance(payroll.session()); },
            .before = attendance_day(payroll).timed};
}

Trial new_month(Payroll& payroll)
{
    // Static, so that the functions can use it after this one has returned.
    static constexpr SalaryMonth next{current_month.year + 1, 1};
    const auto confirm = [&](SalaryMonth month) {
        prepare_month(payroll.database(), month, payroll.session().features);
    };
    // Erasing the new month afterwards makes each run create it anew. Without that, a second run
    // would find its rows already there.
    return {.timed = [confirm] { confirm(next); },
            .before = [confirm] { confirm(current_month); },
            .after =
                [&] {
                    for (const QString& table : {tables::korvelgz, tables::jx_gzzk})
                        payroll.database().erase(table, in_month(payroll.database(), table, next.text()));
                }};
}

Trial year_view(Payroll& payroll)
{
    // Covers the 12 months of one year, however long the history is.
    return {[&] { query_view(payroll.session(), {.period = QueryPeriod::year_of(current_month.text())}); }};
}

/// Each time the first two earnings change places.
Trial re_layout(Payroll& payroll)
{
    return {[&] {
        // The columns are read again in each run, so the swap goes back and forth: A, B becomes B,
        // A and then A, B. Every run therefore has an order to change.
        const Columns columns = payroll.session().salary_columns();
        QStringList earnings = names_of(earnings_of(columns));
        earnings.swapItemsAt(0, 1);
        lay_out_items(payroll.session(), earnings, names_of(deductions_of(columns)));
    }};
}

Trial table_export(Payroll& payroll)
{
    // The view and the folder are made once, before the timing. The folder can be kept, because
    // emptying it creates it again at the same path.
    return {.timed =
                [view = month_view(payroll), folder = payroll.empty_folder()] {
                    WorkbookFolder(folder).save(excel_table_export(view, "工资表"), "工资表");
                },
            .after = [&] { payroll.empty_folder(); }};
}

Trial row_workbooks(Payroll& payroll)
{
    return {.timed =
                [view = month_view(payroll), folder = payroll.empty_folder()] {
                    // Building the series and its sheets is part of the timing, not just writing
                    // the files.
                    const SheetSeries series = excel_row_workbooks(view, current_month.text());
                    WorkbookFolder workbooks(folder);
                    for (int index = 0; index < series.count; ++index) {
                        const auto [file_name, sheet] = series.at(index);
                        workbooks.save(sheet, file_name);
                    }
                },
            .after = [&] { payroll.empty_folder(); }};
}

/// Saves the first employee of the month with his name and number as they are and a new remark, which
/// gives his salary row its record number among those of all months.
Trial modified_employee(Payroll& payroll)
{
    Session& session = payroll.session();
    const Table month = session.salary_rows({col::name, col::number});
    // Worked out once and used for all runs, which holds because the saved name and number stay
    // the same.
    const ChosenRows chosen = chosen_rows(session, ShownRow::of(month[0]));
    // The counter gives 1, 2, 3 and so on as the remark, so no run saves what is already stored.
    return {[&session, chosen, times = 0]() mutable {
        StaffRecord record;
        record.values.insert(col::name, chosen.key.name);
        record.values.insert(col::number, chosen.key.number);
        record.values.insert(col::remark, QString::number(++times));
        modify_employee(session, chosen, record);
    }};
}

/// The categories that the general query's print gives the rows of a month.
Trial query_print_categories(Payroll& payroll)
{
    // The view is queried while the trial is built, so only finding the rule is timed.
    return {[&payroll, view = month_view(payroll)] { query_layout_rule(payroll.session(), view); }};
}

/// What the start checks before it writes anything.
Trial data_folder_layout(Payroll& payroll)
{
    return {[&] {
        check_data_folder(payroll.database(), {DataFile::container, DataFile::settings}, Checked::layout);
    }};
}

// After the two functions come the largest multiple of the floor and a time in milliseconds that
// is enough by itself. "3, 30" passes at up to 3 times the floor or under 30 ms. The final false
// marks steps that are not confined to one month, for which the ratio of 120 months to 12 is not
// judged. The names are also what the word on the command line is matched against.
constexpr Step steps[] = {
    {"recalc_month, nothing changed", settled_month, floors::settled_month, 3, 30},
    {"recalc_month, every row changed", changed_month, floors::changed_month, 3, 30},
    {"batch tax", batch_tax, floors::batch_tax, 3, 30},
    {"saving one item for everyone", one_item, floors::one_item, 3, 30},
    {"recording one attendance day", attendance_day, floors::attendance_day, 3, 30},
    {"pricing the attendance entered", attendance_pay, floors::attendance_pay, 3, 30},
    {"confirming a new month", new_month, floors::new_month, 3},
    {"a year view", year_view, floors::year_view, 3, 0, false},
    {"a table export", table_export, floors::table_export, 2},
    {"a workbook for each row", row_workbooks, floors::row_workbooks, 2},
    {"a column re-layout", re_layout, floors::re_layout, 3, 0, false},
    {"modifying an employee", modified_employee, floors::modified_employee, 3, 30},
    {"the categories of the query's print", query_print_categories, floors::query_print_categories, 3, 0,
     false},
    {"checking the data folder at the start", data_folder_layout, floors::data_folder_layout, 3, 30},
};

} // namespace

// The span points into a constant array that lasts as long as the program, so callers may keep it.
std::span<const Step> all_steps()
{
    return steps;
}

// Runs the query at each call, so trials that should not time it call it while they are built.
Table month_view(Payroll& payroll)
{
    return query_view(payroll.session(), {.period = QueryPeriod::of_month(current_month.text())});
}

} // namespace korvel
