/*
 * Gathers the attendance results of one employee, a category or all staff into an AttendanceView,
 * then lays that view out as a worksheet or a label. nrxs1, flhzxs1 and qbhzxs1 differ in the rows
 * they load, and sums_of reduces those rows to figures by column. Both layouts walk
 * attendance_figures(), which fixes the place and wording of each figure. Whether view.employee is
 * set decides how the three strings in who are read.
 */
#include "attendance/attendance_view.h"

#include "attendance/attendance_days.h"
#include "model/output/workbook_layouts.h"
#include "model/rule_table.h"
#include "model/schema.h"

namespace korvel {
namespace {

Table month_results(const Session& session)
{
    return session.month_rows(tables::kq_gzzk, names_of(attendance_sum_columns()));
}

QHash<QString, Decimal> sums_of(const Table& rows)
{
    QHash<QString, Decimal> sums;
    // No rows give an empty hash, while rows that add up to 0 give entries of 0.
    if (rows.empty())
        return sums;
    for (const AttendanceFigure& figure : attendance_figures())
        sums[figure.column] = rows.sum(figure.column).rounded(rows.column(figure.column).decimals);
    return sums;
}

AttendanceView summary(const QString& range, const Table& rows)
{
    return {.who = {range, "【汇总数】", "【共" + QString::number(rows.size()) + "人】"},
            .figures = sums_of(rows)};
}

/// On paper, hours are spelled out and 0 is left blank.
QString written(const AttendanceView& view, const AttendanceFigure& figure, int decimals)
{
    // Rounding comes first, so 0.004 at two decimals becomes 0 and is left blank.
    return figure_unless_zero(view.figures.value(figure.column).rounded(decimals),
                              figure.unit == "时" ? "小时" : figure.unit);
}

} // namespace

const std::vector<AttendanceFigure>& attendance_figures()
{
    using namespace col::kq;
    static const std::vector<AttendanceFigure> figures{
        {overtime_pay, "加班工资：", "元", "A4", "加班工资", 6},
        {deduction, "考勤扣发工资总额：", "元", "A5", "考勤扣发工资总额", 7},
        {personal_leave_deduction, "事假扣发工资：", "元", "A6", "其中：事假扣发工资", 8, "事假扣发工资"},
        {sick_leave_deduction, "病假扣发工资：", "元", "C6", "病假扣发工资", 9},
        {late_deduction, "迟到扣发工资：", "元", "A7", "迟到扣发工资", 10},
        {early_deduction, "早退扣发工资：", "元", "C7", "早退扣发工资", 11},
        {breach_deduction, "违反劳动或工资纪律扣发工资：", "元", "A8", "违反劳动或工作纪律扣发工资", 12},
        {absence_deduction, "旷工扣发工资：", "元", "C8", "旷工扣发工资", 20},
        {col::attendance_days, "出勤天数：", "天", "A9", "出勤天数", 13},
        {overtime_hours, "【加班】小时数：", "时", "C9", "加班小时数", 14},
        {personal_leave_hours, "【事假】小时数：", "时", "A10", "事假小时数", 15},
        {sick_leave_hours, "【病假】小时数：", "时", "C10", "病假小时数", 16},
        {late_count, "【迟到】次数：", "次", "A11", "迟到次数", 17},
        {early_count, "【早退】次数：", "次", "C11", "早退次数", 18, "早到次数"},
        {breach_count, "【违反劳动或工作纪律】次数：", "次", "A12", "违反劳动或工作纪律次数", 19},
        {absence_hours, "【旷工】小时数：", "时", "C12", "旷工小时数", 21},
    };
    return figures;
}

std::optional<AttendanceView> nrxs1(const Session& session, const ShownRow& shown)
{
    const Table rows = shown_attendance_row(session, shown, names_of(attendance_sum_columns()));
    if (rows.empty())
        return std::nullopt;
    const EmployeeKey& employee = shown.employee;
    return AttendanceView{
        {employee.name, employee.number, rows[0].text(col::category).trimmed()}, shown, sums_of(rows)};
}

AttendanceView flhzxs1(const Session& session, const QString& category)
{
    // The row's text is trimmed but the argument is not, so callers must pass the category without
    // padding.
    const auto belongs = [&](ConstRow row) { return row.text(col::category).trimmed() == category; };
    return summary(category, month_results(session).filtered(belongs));
}

AttendanceView qbhzxs1(const Session& session)
{
    return summary("【全部人员】", month_results(session));
}

Sheet attendance_sheet(const QString& month, const AttendanceView& view)
{
    const auto& [first, second, third] = view.who;
    Sheet sheet = titled_sheet(month + "考勤资料浏览表（" + first + "）", 4);
    // Framed as a block first, since C4 to D5 receive no figure and would otherwise stay unframed.
    sheet.set_style("A3:D12", framed_cell);
    if (view.employee)
        write_line(sheet, 3, {"姓    名", first, "员工编号：" + second, "员工类别：" + third}, framed_cell);
    else
        write_line(sheet, 3, {"范    围", first + second, "合计人数：", third}, framed_cell);
    for (const AttendanceFigure& figure : attendance_figures()) {
        const CellRange title(figure.cell);
        sheet.write(title, figure.sheet_title, framed_cell);
        // A title in C6 puts its figure in D6.
        sheet.write({title.top, title.left + 1}, written(view, figure, 2), framed_cell);
    }
    sheet.set_height(1, standard_row);
    sheet.set_heights(2, 12, tall_row);
    sheet.set_widths({22, 18, 18, 18});
    return sheet;
}

Report kq_jgdy1(const QString& month, const AttendanceView& view)
{
    const auto& [first, second, third] = view.who;
    QStringList kq_dy{month + "考勤资料浏览表"};
    if (view.employee)
        kq_dy << "范围：" + first << "姓名：" + first << "员工编号：" + second << "员工类别：" + third;
    else
        kq_dy << "范围：" + first + second << "数量：" + third;

    constexpr int label_lines = 21;
    // An employee fills five lines and a summary three; padding to 21 keeps the figures on the
    // same lines for both and makes the indices below valid.
    kq_dy.resize(label_lines);
    for (const AttendanceFigure& figure : attendance_figures()) {
        const QString& title = figure.label_title.isEmpty() ? figure.sheet_title : figure.label_title;
        kq_dy[figure.label_line - 1] = title + "：" + written(view, figure, figure.unit == "次" ? 0 : 2);
    }
    return {"kq_jgdy1", {}, report_array("kq_dy", kq_dy)};
}

} // namespace korvel
