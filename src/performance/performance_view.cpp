/*
 * Turns the performance rows of an employee or a post into display texts, and those texts into a
 * workbook sheet or a printed report. The scope picks the rows, PerformanceView::of() sums and
 * words them, and both outputs take the finished view together with the list, without going back
 * to the database. What a scope does not have stays an empty text throughout.
 */
#include "performance/performance_view.h"

#include "model/output/workbook_layouts.h"
#include "performance/performance_entry.h"

namespace korvel {
namespace {

// A missing figure gets no unit either: "300" becomes "300元", but an empty text stays empty
// instead of showing a lone 元.
QString followed_by(const QString& figure, const QString& unit)
{
    return figure.isEmpty() ? figure : figure + unit;
}

} // namespace

Table PerformanceScope::rows(const Session& session) const
{
    if (!employee)
        return post_holders(session, post);
    return shown_performance_row(session, *employee);
}

PerformanceView PerformanceView::of(const PerformanceScope& scope, const Table& rows)
{
    PerformanceView view;
    // Set before the test for rows, so a post that nobody holds still shows its name and heading
    // text. An employee without rows gets a wholly empty view, by which the browsing window knows
    // that there is nothing to list.
    if (!scope.employee)
        view = {.name = "【汇总数】", .post = scope.post};
    if (rows.empty())
        return view;

    // Base pay and commission belong to a single row and are not summed, so the view of a post
    // leaves them empty.
    if (scope.employee) {
        view = {.name = scope.employee->employee.name,
                .number = scope.employee->employee.number,
                .post = rows[0].text(col::post),
                .base_pay = rows[0].text(col::jx::base_pay),
                .commission = rows[0].text(col::jx::commission)};
    }
    const Decimal own_sales = rows.sum(col::jx::own_sales);
    // The total includes the employee's own sales: staff sales of 300 and own sales of 200 give
    // 500, of which 200 is shown again as own.
    view.sales = (rows.sum(col::jx::staff_sales) + own_sales).text(2);
    view.own_sales = own_sales.text(2);
    view.pay = rows.sum(col::jx::pay).text(2);
    return view;
}

Sheet performance_sheet(const QString& month, const PerformanceView& view, const ListOutput& output,
                        Table list)
{
    Sheet sheet = titled_sheet(month + output.whose + "绩效工资浏览表（" + view.name + "）", 7);
    sheet.set_style("A2:G6", centred_cell);
    write_line(sheet, 2, {"姓名：", view.name, "员工编号：" + view.number, "岗位名称：", view.post},
               centred_cell);
    write_line(sheet, 3,
               {"底薪：", followed_by(view.base_pay, "元"), "业务提成：", followed_by(view.commission, "%")},
               centred_cell);
    write_line(
        sheet, 4,
        {"完成业绩：", followed_by(view.sales, "元"), "其中：自销额", followed_by(view.own_sales, "元")},
        centred_cell);
    write_line(sheet, 5, {"绩效工资：", followed_by(view.pay, "元")}, centred_cell);
    sheet.write("B6:D6", output.heading, centred_cell);
    sheet.write("F6", "金额单位：元", centred_cell);

    // The list was taken by value, so the extra remark column goes into the sheet without changing
    // the caller's table.
    list.add_column(Column::long_text(col::remark));
    // The table is written while the arguments are evaluated; its result then goes into the
    // setting of the heights.
    sheet.set_heights(1, write_table(sheet, 7, list), standard_row);
    sheet.set_widths({10, 20, 16, 12, 12, 12, 12});
    return sheet;
}

Report performance_report(const QString& month, const PerformanceView& view, const ListOutput& output,
                          const Table& list)
{
    // The title leaves out output.whose, which the sheet's title includes; here the two lists
    // differ by output.report.
    const QStringList jx_dy1{month + "绩效工资浏览表（" + view.name + "）",
                             "姓名：" + view.name,
                             "员工编号：" + view.number,
                             "岗位名称：" + view.post,
                             "底薪：" + followed_by(view.base_pay, "元"),
                             "业务提成：" + followed_by(view.commission, "%"),
                             "完成业绩：" + followed_by(view.sales, "元"),
                             "其中：自销额" + followed_by(view.own_sales, "元"),
                             "绩效工资：" + followed_by(view.pay, "元"),
                             {}};
    return {output.report, list, report_array("jx_dy1", jx_dy1)};
}

} // namespace korvel
