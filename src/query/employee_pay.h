#pragma once

#include "query/labelled_sheet.h"
#include "query/net_pay_ranking.h"
#include "query/query_period.h"

// The pay of single employees in a month or a year, with their ranking.
namespace korvel {

/// The labels of the six `RankingTexts` in the window and in the workbooks for each employee.
inline const RankingTexts ranking_labels{
    "在全体员工内该员工的实发工资占：", "实发工资比最高员工少：",
    "实发工资比最低员工多：",           "在本类别的该员工的实发工资占：",
    "在本类别中实发工资比最高员工少：", "在本类别中实发工资比最低员工多：",
};

/// Of the label column in a workbook, in characters.
inline constexpr double ranked_label_width = 30;

/// 2014年10月, or 2014年全年.
QString period_heading(const QueryPeriod& period);

/// One row for each employee with the sums of his rows, dated with the year.
Table year_summary_rows(Table salary_rows, const QString& year);

/// What a search found.
struct EmployeePay {
    QString period;
    EmployeeKey employee;
    QString category;
    Decimal net_pay;
    LabelledSheet aygllgz; ///< the employee sheet
    RankingTexts ranking;

    QString title() const { return period + employee.name + "的工资资料"; }
    /// The sheet as the window lists it: indented below the first four lines, the totals by less.
    LabelledSheet listed_lines() const;
    /// The sheet and its ranking, as they are printed and exported.
    LabelledSheet ranked_lines() const;
};

/// Sums the employee's rows of the period. An empty name or number matches any, but not both at once.
/// Nothing when no row matches.
std::optional<EmployeePay> search_employee_pay(const Session& session, const QueryPeriod& period,
                                               const EmployeeKey& employee);

/// A pay sheet with its ranking for each salary row of a month, or for each employee of a year.
SheetSeries ranked_pay_sheets(const Database& database, const QueryPeriod& period);

} // namespace korvel
