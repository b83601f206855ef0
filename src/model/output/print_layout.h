#pragma once

#include "model/session.h"
#include "platform/reports/report.h"

#include <optional>

// A view is printed through a layout: its rows under the columns that the reports of a print format know.
//
//     const PrintLayout layout = print_layout_builder(view, session.gzdygsxzbl1, query_layout_rule(session,
//     view)); const Report report = salary_table_report(session, layout, title, range);
namespace korvel {

/// The items that the operator may choose when the free format cannot hold all.
inline constexpr int most_chosen_items = 11;

struct PrintLayout {
    Table gzdy_gdzk; ///< the layout table; its headings are those to show, a blank for an unused slot
    QString table_report;
    QString slip_report;
    ReportVariables captions; ///< `dy_yf` and `dy_kf` of the slots, or `gz_zd1`… of the generic columns
};

/// In what the windows' layouts differ.
struct LayoutRule {
    /// The layout is printed without being shown. It then carries 员工编号; in the free format its columns
    /// keep their types, and 实发工资 never has a column of its own.
    bool printed_at_once = false;
    /// 员工类别 for each row of the view. Without them, the view's own column is copied.
    std::optional<QStringList> categories;
};

/// For the month's salary table, whose view was built from these rows: each has its own category.
LayoutRule month_layout_rule(const Table& salary_rows);
/// For the general query: an employee has the first category that he has in any month.
LayoutRule query_layout_rule(const Session& session, const Table& view);
/// For browsing and the annual summary: an employee has his category of the salary month.
LayoutRule browse_layout_rule(const Session& session, const Table& view, bool by_category);

/// Formats "001" to "004" fill their slots with the largest items. "005" takes the columns as they stand,
/// and leaves out the last items when there are too many.
PrintLayout print_layout_builder(const Table& view, const QString& format, const LayoutRule& rule);

/// By their sums over the rows; equal sums keep their order.
Columns largest_total_first(const Table& rows, const Columns& candidates);

/// Whether the format is the free one and cannot hold all columns of the view.
bool needs_item_choice(const Table& view, const QString& format);
/// The free layout of the chosen columns: earnings, then deductions, each in the chosen order.
PrintLayout chosen_items_layout(const Table& view, const QStringList& chosen);

/// The variables that most reports begin with: the title `dy_bt` and the employer `dy_dw`.
ReportVariables titled(const Session& session, const QString& title);

Report salary_table_report(const Session& session, const PrintLayout& layout, const QString& title,
                           const QString& range);
Report pay_slip_report(const Session& session, const PrintLayout& layout, const QString& title,
                       const QString& period);
/// The pay slips of the salary month.
Report pay_slip_report(const Session& session, const PrintLayout& layout);
/// Of a `category_summary_view`.
Report category_summary_report(const Session& session, const Table& view, const QString& title);

} // namespace korvel
