/*
 * Gathers what employees were paid in a month or a year and ranks their net pay. A search sums one
 * employee's rows into a sheet and ranks him within the whole period, while the series makes one
 * ranked sheet for each row. Both rank the rows that `competitors` returns, which merges a year's
 * rows beforehand so that yearly sums are compared and not single months. The two ways build and
 * label their lines separately, so a change to one does not reach the other.
 */
#include "query/employee_pay.h"

#include "model/items.h"
#include "model/output/staging_view.h"
#include "model/salary_month.h"

#include <ranges>

namespace korvel {
namespace {

// `listed_lines` recognises the totals by these three texts, so the sheet and the listing have to
// share them.
const QString gross_pay_label = "应发工资小计";
const QString deductions_label = "扣发工资小计";
const QString net_pay_label = "本期实发工资";

// The order has to match that of the ranking values, because `with_ranking` pairs them by
// position: first the three for all staff, then the three for the category.
const RankingTexts printed_ranking_labels{
    "在全体员工内实发工资位次", "实发工资比最高的员工少",       "实发工资比最低的员工多",
    "在本类别中实发工资位次",   "在本类别中实发工资比最高的少", "在本类别中实发工资比最低的多",
};

LabelledSheet with_ranking(LabelledSheet lines, const RankingTexts& labels, const RankingTexts& values)
{
    for (size_t index = 0; index < labels.size(); ++index)
        lines.push_back({labels[index], values[index]});
    return lines;
}

/// The totals and the attendance days may not have been created yet.
Decimal sum_or_zero(const Table& rows, const QString& column)
{
    return rows.has_column(column) ? rows.sum(column) : Decimal();
}

/// Those who are ranked against each other.
Table competitors(const Database& database, const QueryPeriod& period, const QStringList& columns = {})
{
    const Table rows = period.salary_rows(database, columns);
    // A month's rows are ranked as they stand. For a year, an employee with twelve rows becomes
    // one competitor with their sum.
    return period.jlrqfw == QueryPeriod::year ? year_summary_rows(rows, period.jlsj1) : rows;
}

net_pay_ranking ranking_in(const Database& database, const QueryPeriod& period)
{
    // Besides the net pay, these are the columns that the ranking of a year depends on: name and
    // number for merging, and the month because `year_summary_rows` writes to it. The net pay is
    // asked for only if its column exists.
    QStringList columns{col::month, col::name, col::number, col::category};
    if (database.has_column(tables::korvelgz, col::net_pay))
        columns << col::net_pay;
    return net_pay_ranking(competitors(database, period, columns));
}

Table matching_rows(const Database& database, const QueryPeriod& period, const EmployeeKey& employee)
{
    return load_rows_matching(database, tables::korvelgz, period.filter(database), employee);
}

LabelledSheet employee_sheet(const EmployeePay& pay, const Table& rows, bool attendance_days)
{
    // The lines follow the order of a pay slip: who and when, then the earnings with their total,
    // the deductions with theirs, and the net pay. Attendance days and category are inserted
    // between when they apply, so the number of lines before the earnings varies from three to
    // five.
    LabelledSheet lines{
        {col::month, pay.period}, {"姓    名", pay.employee.name}, {col::number, pay.employee.number}};
    const auto add_sum = [&](const QString& label, const QString& column, const QString& unit = {}) {
        // A column that the rows lack still gives its line, with zero, so the three totals appear
        // in every employee sheet.
        lines.push_back({label, sum_or_zero(rows, column).text(2) + unit});
    };
    const auto add_items = [&](const Columns& items) {
        for (const Column& item : items)
            add_sum(zhuhuan_ziduan(item.name), item.name);
    };

    if (attendance_days)
        add_sum(col::attendance_days, col::attendance_days, "（天）");
    if (!pay.category.isEmpty())
        lines.push_back({col::category, pay.category});
    add_items(earnings_of(rows.columns()));
    add_sum(gross_pay_label, col::gross_pay);
    add_items(deductions_of(rows.columns()));
    add_sum(deductions_label, col::deductions);
    add_sum(net_pay_label, col::net_pay);
    return lines;
}

/// A numeric column as a line of the workbooks.
struct AmountLine {
    // Taken from the table's own columns, so that `workbook_lines` can read it from any row of
    // that table.
    QString column;
    QString label;
    QString unit = "元";
};

/// Earnings, then deductions, then net pay. Each total stands among its items where its column does.
std::vector<AmountLine> amount_lines(const Columns& columns)
{
    // Two passes put earnings before deductions however the columns are mixed: an earning, a
    // deduction and another earning come out as both earnings, then the deduction. The totals are
    // tested by name first, so they get their own labels and not that of an item.
    std::vector<AmountLine> lines;
    for (const Column& column : columns) {
        if (column.is_named(col::attendance_days))
            lines.push_back({column.name, column.name, "天"});
        else if (column.is_named(col::gross_pay))
            lines.push_back({column.name, "应发工资合计"});
        else if (is_earning(column))
            lines.push_back({column.name, zhuhuan_ziduan(column.name)});
    }
    for (const Column& column : columns) {
        if (column.is_named(col::deductions))
            lines.push_back({column.name, "扣发工资合计"});
        else if (is_deduction(column))
            lines.push_back({column.name, zhuhuan_ziduan(column.name)});
    }
    // Added after both passes, which puts it last wherever its column stands.
    if (names_of(columns).contains(col::net_pay))
        lines.push_back({col::net_pay, col::net_pay});
    return lines;
}

LabelledSheet workbook_lines(ConstRow row, const std::vector<AmountLine>& amounts)
{
    LabelledSheet lines{{col::month, month_or_text(row.text(col::month))},
                        {"姓  名", row.text(col::name)},
                        {col::number, row.text(col::number)},
                        {col::category, row.text(col::category)}};
    // Every column here must exist in the row, which holds because the lines were made from the
    // columns of the same table.
    for (const auto& [column, label, unit] : amounts)
        lines.push_back({label, row.number(column).text(2) + unit});
    return lines;
}

} // namespace

QString period_heading(const QueryPeriod& period)
{
    return period.jlrqfw == QueryPeriod::year ? period.jlsj1 + "全年" : period.jlsj1;
}

Table year_summary_rows(Table salary_rows, const QString& year)
{
    // The table came by value, so the merge works on this function's own table. The month is
    // overwritten afterwards because a merged row may cover several.
    merge_rows_per_employee(salary_rows);
    for (const Row row : salary_rows)
        row.set(col::month, year);
    return salary_rows;
}

LabelledSheet EmployeePay::listed_lines() const
{
    const QStringList totals{gross_pay_label, deductions_label, net_pay_label};
    LabelledSheet lines = aygllgz;
    // The first four lines stay flush. Below them a total gets one blank and any other line two,
    // on label and value alike. The work is done on a copy, so `aygllgz` keeps its plain labels
    // for print and export.
    for (auto& [label, value] : lines | std::views::drop(4)) {
        const QString indent = totals.contains(label) ? " " : "  ";
        label.prepend(indent);
        value.prepend(indent);
    }
    return lines;
}

LabelledSheet EmployeePay::ranked_lines() const
{
    return with_ranking(aygllgz, printed_ranking_labels, ranking);
}

std::optional<EmployeePay> search_employee_pay(const Session& session, const QueryPeriod& period,
                                               const EmployeeKey& employee)
{
    // An empty key would match every employee and add all their pay together, so it is turned away
    // before the database is read.
    if (employee == EmployeeKey())
        return std::nullopt;
    const Table rows = matching_rows(session.database(), period, employee);
    if (rows.empty())
        return std::nullopt;

    // The key stays as it was searched for: if just a number was given, the name is empty in the
    // sheet and in the title as well. The category is that of the first matching row, and the
    // ranking within a category uses it for the whole period.
    EmployeePay pay{.period = period_heading(period),
                    .employee = employee,
                    .category = rows[0].text(col::category).trimmed(),
                    .net_pay = sum_or_zero(rows, col::net_pay)};
    // Needs the period, employee and category set above, since the first lines are made from them.
    pay.aygllgz = employee_sheet(pay, rows, session.features.sfycqtsjl1);
    // Reads the period again for everybody, because `rows` holds just this employee.
    pay.ranking = ranking_in(session.database(), period).texts(employee, pay.category);
    return pay;
}

SheetSeries ranked_pay_sheets(const Database& database, const QueryPeriod& period)
{
    const Table rows = competitors(database, period);
    // The function is called after this one has returned, so it holds its own rows, ranking, lines
    // and heading. The ranking and the lines are worked out once here and not again for each
    // sheet.
    const auto sheet_at = [rows, ranking = net_pay_ranking(rows), amounts = amount_lines(rows.columns()),
                           heading = period_heading(period)](int index) {
        // The index has to be below the row count, which is handed over with the function as the
        // length of the series.
        const ConstRow row = rows[index];
        const EmployeeKey employee = EmployeeKey::of(row);
        const LabelledSheet lines = with_ranking(workbook_lines(row, amounts), ranking_labels,
                                                 ranking.texts(employee, row.text(col::category), "元"));
        return pay_sheet(employee.name, employee.number, heading, lines, ranked_label_width);
    };
    return {rows.size(), sheet_at};
}

} // namespace korvel
