/*
 * Computes the key figures of a period from its salary rows and lays them out for a printed report
 * and a workbook sheet. statistics_of turns each figure into text, and both outputs take their
 * lines from lines(). They number them by position, so a line put in the middle shifts the numbers
 * and the report variables of those behind it.
 */
#include "summary/statistics.h"

#include "model/employee_key.h"
#include "model/items.h"
#include "model/output/print_layout.h"
#include "model/output/staging_view.h"
#include "model/output/workbook_layouts.h"
#include "platform/base/clock.h"
#include "platform/base/rational.h"
#include "summary/period_views.h"

#include <QSet>

#include <algorithm>

namespace korvel {
namespace {

// Counts people, not rows: twelve monthly rows with the same key count once. Rows without a name
// are left out.
int employee_count(const Table& rows)
{
    QSet<EmployeeKey> employees;
    for (const ConstRow row : rows) {
        if (const EmployeeKey employee = EmployeeKey::of(row); !employee.name.isEmpty())
            employees.insert(employee);
    }
    return static_cast<int>(employees.size());
}

// Counts rows, so over a year an employee paid in two months adds 2. With no rows the count is 0
// and the amount stays empty.
Statistics::Share share_of(const Table& rows, bool paid)
{
    // With paid true, a blank date gives true != true and the row is dropped; with paid false it
    // gives true != false and the row is kept.
    const Table share =
        rows.filtered([&](ConstRow row) { return row.text(col::paid_on).trimmed().isEmpty() != paid; });
    return {QString::number(share.size()), share.empty() ? QString() : share.sum(col::net_pay).text(2)};
}

/// The first row whose net pay no other comes before.
template <class Order>
Statistics::Earner first_earner(const Table& rows, Order order)
{
    // Without rows there is no smallest element to dereference below.
    if (rows.empty())
        return {};
    const Field net_pay = rows.index_of(col::net_pay);
    // Of equal rows the first wins. Net pays of 3000, 5000 and 5000 give the second row under
    // std::greater and the first under std::less.
    const ConstRow row =
        *std::ranges::min_element(rows, order, [&](ConstRow each) { return each.number(net_pay); });
    return {row.text(col::name).trimmed(), row.number(net_pay).text(2), row.text(col::category).trimmed()};
}

} // namespace

QStringList Statistics::lines() const
{
    // The days share the line of the employees, so the number of lines is the same with and
    // without them.
    return {"工资日期：" + period,
            "本期共有员工：" + employees + "人" + (days ? "    出勤天数共：" + *days + "天" : QString()),
            "累计应发放工资：" + total + "元",
            "年人均工资：" + annual_average + "元/人",
            "月人均工资：" + monthly_average + "元/人",
            "已发放员工：" + paid.count + "人",
            "已发放工资额：" + paid.amount + "元",
            "未发放员工：" + unpaid.count + "人",
            "未发放工资额：" + unpaid.amount + "元",
            "本期发放工资最高的员工为：" + highest.name,
            "实际发放工资：" + highest.net_pay + "元",
            "员工类别为：" + highest.category,
            "本期发放工资最低的员工为：" + lowest.name,
            "实际发放工资：" + lowest.net_pay + "元",
            "员工类别为：" + lowest.category};
}

Statistics statistics_of(const Database& database, const SalaryPeriod& period, bool with_days)
{
    const Table rows =
        period_rows(database, period,
                    {Column::text(col::name, name_width), number_column(), category_column(),
                     attendance_days_column(), Column::amount(col::net_pay), Column::text(col::paid_on, 20)});
    const int employees = employee_count(rows);
    const Decimal total = rows.sum(col::net_pay);

    Statistics figures{.period = period.jlrq,
                       .employees = QString::number(employees),
                       .total = total.text(2),
                       .paid = share_of(rows, true),
                       .unpaid = share_of(rows, false),
                       .highest = first_earner(rows, std::greater()),
                       .lowest = first_earner(rows, std::less())};
    if (with_days)
        figures.days = rows.sum(col::attendance_days).text(1);
    // A year has a row for each employee and month.
    if (const int divisor = period.jlfw == SalaryPeriod::month ? employees : rows.size(); divisor > 0) {
        // A month with a total of 9000 and 2 employees gives 4500, even if they have 3 rows. The
        // annual figure starts from the unrounded quotient: 100 divided by 3 shows as 33.33, but
        // times 12 as 400.00 and not 399.96. With a divisor of 0 both averages stay empty.
        const Rational monthly = exact(total) / divisor;
        figures.monthly_average = rounded(monthly, 2).text();
        figures.annual_average = rounded(monthly * 12, 2).text();
    }
    return figures;
}

Report tjzl_dy(const Session& session, const Statistics& figures)
{
    ReportVariables variables = titled(session, figures.title());
    // The lines become dy_sz1, dy_sz2 and so on, the names by which the report finds them.
    for (int number = 1; const QString& line : figures.lines())
        variables.insert("dy_sz" + QString::number(number++), line);
    return {"tjzl_dy", {}, variables};
}

Sheet statistics_sheet(const Statistics& figures, const QString& employer)
{
    using enum CellStyle::Align;
    constexpr auto ruled = CellStyle::Border::medium_bottom;

    Sheet sheet(figures.title());
    sheet.write("A1:B1", figures.title(), {.align = centre, .font = CellStyle::Font::hei, .size = 20});
    sheet.write("A2", "单位：" + employer.trimmed(), {.align = left, .border = ruled, .size = 12});
    sheet.write("B2", "打印日期：" + display_text(today()), {.align = right, .border = ruled, .size = 12});
    // The last row written so far. Fifteen lines fill rows 3 to 17, and the final value sets how
    // far the standard height reaches.
    int row = 2;
    for (int number = 1; const QString& line : figures.lines()) {
        ++row;
        sheet.write({row, 1, row, 2}, "    " + QString::number(number++) + "、" + line,
                    {.align = left, .size = 12});
    }
    sheet.set_height(1, tall_row);
    sheet.set_heights(2, row, standard_row);
    sheet.set_widths({30, 30});
    return sheet;
}

} // namespace korvel
