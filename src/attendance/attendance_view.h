#pragma once

#include "model/employee_key.h"
#include "model/session.h"
#include "platform/reports/report.h"
#include "platform/workbooks/sheet.h"

// The attendance results of one employee, one category or all staff, for browsing, exporting and printing.
namespace korvel {

/// A money or sum column of `kq_gzzk`, and how window, workbook and label word it.
struct AttendanceFigure {
    QString column;
    QString caption;
    QString unit;
    const char* cell; ///< of the workbook's title for it; the figure stands to its right
    QString sheet_title;
    int label_line;
    QString label_title; ///< where it is not the workbook's

    bool is_money() const { return unit == "元"; }
};

/// The eight amounts, then the eight sums.
const std::vector<AttendanceFigure>& attendance_figures();

struct AttendanceView {
    /// Name, number and category of an employee; otherwise the range, "【汇总数】" and the head count.
    std::array<QString, 3> who;
    std::optional<ShownRow> employee; ///< his row
    /// By column; a view of no rows has none.
    QHash<QString, Decimal> figures;
};

/// The view of an employee's row, unless it has gone.
std::optional<AttendanceView> nrxs1(const Session& session, const ShownRow& shown);
/// The sums of a category.
AttendanceView flhzxs1(const Session& session, const QString& category);
/// The sums of all staff.
AttendanceView qbhzxs1(const Session& session);

Sheet attendance_sheet(const QString& month, const AttendanceView& view);
/// The label of a view.
Report kq_jgdy1(const QString& month, const AttendanceView& view);

} // namespace korvel
