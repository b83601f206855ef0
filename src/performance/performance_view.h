#pragma once

#include "model/employee_key.h"
#include "model/session.h"
#include "platform/reports/report.h"
#include "platform/workbooks/sheet.h"

// The performance pay of one employee or one post, for browsing, exporting and printing.
namespace korvel {

/// Whose figures are shown.
struct PerformanceScope {
    QString post;
    std::optional<ShownRow> employee; ///< his row; without one, all who hold the post

    /// The performance rows that count.
    Table rows(const Session& session) const;
};

/// The figures as they are shown. One that the scope does not have is empty.
struct PerformanceView {
    QString name;
    QString number;
    QString post;
    QString base_pay;
    QString commission;
    QString sales;
    QString own_sales;
    QString pay;

    static PerformanceView of(const PerformanceScope& scope, const Table& rows);
};

/// What the outputs of the two lists differ in.
struct ListOutput {
    QString whose;
    QString heading;
    QString report;
};

inline const ListOutput customer_output{"客户或用户人员", "客户（或用户）人员表", "jxdy_ywy"};
inline const ListOutput managed_staff_output{"直接管理人员", "直接管理人员表", "jxdy_qtry"};

Sheet performance_sheet(const QString& month, const PerformanceView& view, const ListOutput& output,
                        Table list);
Report performance_report(const QString& month, const PerformanceView& view, const ListOutput& output,
                          const Table& list);

} // namespace korvel
