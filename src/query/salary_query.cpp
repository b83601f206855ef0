/*
 * Turns a general query into the table that is shown. The salary rows of the period are loaded
 * with just the columns needed, narrowed to the chosen employees, then to those that pass the
 * value condition, and only then handed to the view builder. The same view rule decides both which
 * columns are loaded and how the view is built, so the two cannot drift apart. The rest supplies
 * the employee chooser and the detail lines of one row.
 */
#include "query/salary_query.h"

#include "model/items.h"
#include "model/output/staging_view.h"
#include "platform/base/refusal.h"

#include <QSet>

namespace korvel {
namespace {

Table rows_of(const Table& rows, SalaryQuery::Everybody)
{
    return rows;
}

Table rows_of(const Table& rows, const SalaryQuery::Category& category)
{
    return rows.filtered([&](ConstRow row) { return row.text(col::category).trimmed() == category.name; });
}

Table rows_of(const Table& rows, const SalaryQuery::Chosen& employees)
{
    // The index gives the positions of all rows of an employee, so the result follows the order of
    // choice and not the table's: choosing B, then A lists every row of B before those of A.
    const KeyIndex index(rows);
    QSet<EmployeeKey> taken;
    std::vector<int> order;
    for (const EmployeeKey& employee : employees) {
        // Someone with two rows in a month is offered twice, but his pay must not count twice.
        if (taken.contains(employee))
            continue;
        taken.insert(employee);
        std::ranges::copy(index.all(employee), std::back_inserter(order));
    }
    return rows.rows_at(order);
}

Table passing(const Table& rows, const ValueCondition& condition)
{
    // needed_columns passes on stored names only, so a condition on a vanished column shows up
    // here as a column that the loaded rows lack.
    if (!rows.has_column(condition.column))
        throw Refusal("没有工资项目【" + zhuhuan_ziduan(condition.column) + "】，请重新设定数值范围！");
    return rows.filtered([&](ConstRow row) { return condition.holds(row); });
}

ViewRule view_rule(const SalaryQuery& query, const Features& on)
{
    const QStringList& chosen = query.items.columns;
    // An empty choice means all items. Days need both the feature and the operator's option, and a
    // year or a range is merged per employee.
    return {
        .leading = {number_column(), category_column()},
        .attendance_days = on.sfycqtsjl1 && query.items.attendance_days,
        .shows_item = [chosen](const Column& item) { return chosen.empty() || chosen.contains(item.name); },
        .pay_totals = query.items.pay_totals,
        .merged = query.period.jlrqfw != QueryPeriod::month};
}

/// The salary columns that the view shows or the condition tests.
QStringList needed_columns(const Columns& stored, const SalaryQuery& query, const ViewRule& rule)
{
    // Filtering the stored names, rather than loading `needed` itself, keeps the stored order and
    // names a column once even when the view shows it and the condition tests it too.
    QStringList needed = names_of(view_columns(stored, rule));
    if (query.condition)
        needed << query.condition->column;
    QStringList names = names_of(stored);
    names.removeIf([&](const QString& name) { return !contains_column_name(needed, name); });
    return names;
}

QString unit_of(const QString& column)
{
    return column == col::attendance_days ? "天" : "元";
}

/// Nothing for 0.
QString figure_with_unit(ConstRow row, const QString& column)
{
    const Decimal figure = row.number(column);
    return figure.is_zero() ? QString() : figure.text() + unit_of(column);
}

} // namespace

QString ValueCondition::unit() const
{
    return unit_of(column);
}

QString ValueCondition::text() const
{
    return "数值范围：" + zhuhuan_ziduan(column) + comparison.sign + value.text(2) + unit();
}

Table query_view(const Session& session, const SalaryQuery& query,
                 const std::function<void(int, int)>& progress)
{
    const ViewRule rule = view_rule(query, session.features);
    Table rows =
        query.period.salary_rows(session.database(), needed_columns(session.salary_columns(), query, rule));
    // The type held by the variant picks the rows_of overload, so a new kind of selection needs an
    // overload of its own.
    rows = std::visit([&](const auto& employees) { return rows_of(rows, employees); }, query.employees);
    // This must come before the builder, which merges longer periods. With ≥500, months of 300 and
    // 400 both drop out, although their sum of 700 would pass.
    if (query.condition)
        rows = passing(rows, *query.condition);
    return staging_view_builder(rows, rule, progress);
}

Table choosable_employees(const Database& database, const QueryPeriod& period)
{
    Table employees = period.salary_rows(database, {col::number, col::name}).filtered([](ConstRow row) {
        const EmployeeKey employee = EmployeeKey::of(row);
        return !employee.name.isEmpty() && !employee.number.isEmpty();
    });
    if (period.jlrqfw != QueryPeriod::month) {
        merge_rows_per_employee(employees);
        employees.sort({{col::number}, {col::name}});
    }
    return employees;
}

SalaryQuery::Chosen employees_of(const Table& rows)
{
    SalaryQuery::Chosen employees;
    for (const ConstRow row : rows)
        employees.push_back(EmployeeKey::of(row));
    return employees;
}

LabelledSheet row_detail(ConstRow row)
{
    const Table& view = row.table();
    LabelledSheet lines;
    for (const Column& column : view.columns()) {
        if (column.is_text())
            lines.push_back({column.name, " " + row.text(column.name).trimmed()});
    }
    for (const QString& column : {col::attendance_days, col::net_pay, col::gross_pay, col::deductions}) {
        // The query's options can leave the days or the totals out of the view, and such a line is
        // then skipped. A figure of 0 keeps its line but shows no number.
        if (view.has_column(column))
            lines.push_back({column, " " + figure_with_unit(row, column)});
    }
    // Label and figure are indented two spaces more than the lines above, which sets the items
    // apart from the totals.
    for (const Column& item : items_of(view.columns()))
        lines.push_back({"  " + item.heading(), "   " + figure_with_unit(row, item.name)});
    return lines;
}

} // namespace korvel
