/*
 * Loads the salary rows of a month together with the performance and attendance data that the
 * enabled features need, and writes the changes back in one transaction. The salary rows come
 * first, because the other row sets are built alongside them. Performance data may also draw on
 * earlier months: the previous one for growth rules, and older ones to find when idle rows last
 * had sales.
 */
#include "pay/month_store.h"

#include "model/items.h"
#include "model/names.h"
#include "model/performance.h"
#include "model/schema.h"
#include "pay/performance_rule.h"
#include "pay/programs.h"

namespace korvel {
namespace {

const QStringList key_columns{col::name, col::number};
// Built from `key_columns`, which therefore has to stay defined above it.
const QStringList sales_columns = key_columns + QStringList{col::jx::staff_sales, col::jx::own_sales};

Table load_salary(const Database& database, const QString& salary_month)
{
    const Columns stored = database.columns(tables::korvelgz);
    QStringList names = key_columns + QStringList{col::category} + names_of(items_of(stored));
    for (const QString& computed :
         {col::gross_pay, col::deductions, col::net_pay, col::daily_rate, col::attendance_days}) {
        // A computed column that the table lacks is left out of the query instead of being asked
        // for by name.
        if (names_of(stored).contains(computed, Qt::CaseInsensitive))
            names << computed;
    }
    return database.load(tables::korvelgz, in_month(database, tables::korvelgz, salary_month), names);
}

bool measures_growth(ConstRow row)
{
    // One growth measure is enough, whether it sets the base pay or the pay.
    const PerformanceRule rule = PerformanceRule::of(row);
    return rule.base_measure == Measure::growth || rule.pay_measure == Measure::growth;
}

EmployeeRows load_previous_performance(const Database& database, const Month& month)
{
    QStringList names = sales_columns;
    // The superior columns are taken from the current month's table, so `month.performance` must
    // be loaded before this runs.
    for (const Column& column : month.performance.table().columns()) {
        if (is_superior_column(column))
            names << column.name;
    }
    return month.salary.alongside(database.load(
        tables::jx_gzzk, in_month(database, tables::jx_gzzk, month.period.previous().text()), names));
}

/// Goes back through the months that are stored, and only as far as someone's pay depends on it. The
/// month before, which the growth rules have loaded, is not read again.
QHash<int, SalaryMonth> find_last_sales(const Database& database, const Month& month,
                                        const EmployeeRows* previous)
{
    QHash<int, SalaryMonth> last_sales;
    QHash<int, qint64> open = idle_rows(month);
    // The list of stored months is read only if some row is idle.
    const std::optional<StoredMonths> stored =
        open.isEmpty() ? std::nullopt : std::optional(StoredMonths(database, tables::jx_gzzk));
    const QStringList months = stored ? stored->months() : QStringList();
    // Newest first: the first month with sales that a row meets is then its last one, and a row
    // that is past its limit can be dropped for good.
    for (const QString& text : months | std::views::reverse) {
        const SalaryMonth earlier = SalaryMonth::of(text);
        if (earlier >= month.period || earlier.month == SalaryMonth::extra)
            continue;
        // The value is the furthest distance in months that still matters to the row. With a limit
        // of 3, a month 3 back is still searched, and at 4 back the row is dropped without an
        // entry.
        open.removeIf([&](auto idle) { return idle.value() < month.period.months_after(earlier); });
        if (open.isEmpty())
            break;

        // Each row looks back on its own partners.
        const bool loaded_before = previous && earlier == month.period.previous();
        // When the previous month is already at hand this stays an empty placeholder, and `rows`
        // below refers to the caller's set.
        const EmployeeRows loaded =
            loaded_before ? EmployeeRows()
                          : month.salary.alongside(
                                database.load(tables::jx_gzzk, stored->in_month(text), sales_columns));
        const EmployeeRows& rows = loaded_before ? *previous : loaded;
        const SalesReader sales_of(rows.table());
        open.removeIf([&](auto idle) {
            const std::optional<ConstRow> row =
                rows.partner(month.performance, month.performance.table()[idle.key()]);
            // No partner row, or one with zero sales, leaves the row open for an older month.
            // Otherwise the month is recorded and the row is closed.
            if (!row || sales_of(*row).is_zero())
                return false;
            last_sales.insert(idle.key(), earlier);
            return true;
        });
    }
    return last_sales;
}

void load_performance(const Database& database, const QString& salary_month, Month& month)
{
    month.performance_rules = database.load(tables::jx_jcsj);
    // Taking every stored name but one brings in whatever superior columns exist, and the previous
    // month's load picks its own columns from them.
    QStringList names = names_of(database.columns(tables::jx_gzzk));
    names.removeIf(
        [](const QString& name) { return name.compare(col::jx::customers, Qt::CaseInsensitive) == 0; });
    month.performance = month.salary.alongside(
        database.load(tables::jx_gzzk, in_month(database, tables::jx_gzzk, salary_month), names));
    // A single growth rule causes the whole previous month to be loaded. Without one, the null
    // pointer below makes the search read that month itself if it needs it.
    const bool growth = month.performance_rules.find(measures_growth).has_value();
    if (growth)
        month.previous_performance = load_previous_performance(database, month);
    // Comes last because it matches earlier rows against `month.performance` and may reuse the
    // previous month loaded above.
    month.last_sales = find_last_sales(database, month, growth ? &month.previous_performance : nullptr);
}

void load_attendance(const Database& database, const QString& salary_month, Month& month)
{
    month.attendance_rules = database.load(tables::kq_jcsj);
    month.attendance = month.salary.alongside(database.load(tables::kq_gzzk,
                                                            in_month(database, tables::kq_gzzk, salary_month),
                                                            names_of(attendance_sum_columns())));
    // Staff records are read without a month condition, unlike the other row sets.
    month.staff = month.salary.alongside(
        database.load(tables::korvelry, {}, key_columns + QStringList{col::daily_rate}),
        EmployeeRows::one_record);
}

} // namespace

Month load_month(Database& database, const QString& salary_month, const Features& on)
{
    // Has to run before the loads, which choose their columns from what the tables hold at that
    // moment.
    add_computed_columns(database, on);
    // `salary` is set here because the default initialisers of the other row sets call
    // `salary.alongside`, and members are initialised in the order of their declaration.
    Month month{.period = SalaryMonth::of(salary_month),
                .on = on,
                .salary = EmployeeRows(load_salary(database, salary_month))};
    if (on.sfyhsjxgz1)
        load_performance(database, salary_month, month);
    if (on.sfyhskqzl1)
        load_attendance(database, salary_month, month);
    return month;
}

void save_month(Database& database, Month& month)
{
    database.transaction([&] {
        // A set without rows returns at once from its save, so the parts of a feature that is off
        // write nothing.
        for (EmployeeRows* rows : {&month.salary, &month.performance, &month.attendance, &month.staff})
            rows->save(database);
        // The lists were never loaded, so no row can carry the change; the month's stored rows are
        // updated directly, in the same transaction. Lowering the flag keeps a later save from
        // repeating it.
        if (month.clear_customer_lists) {
            database.set_text(tables::jx_gzzk,
                              in_month(database, tables::jx_gzzk, month.period.text()) &
                                  where_not(col::jx::customers, QString()),
                              col::jx::customers, QString());
            month.clear_customer_lists = false;
        }
    });
}

} // namespace korvel
