#pragma once

#include "model/names.h"
#include "platform/tables/table.h"

#include <functional>

// A view is what the browsing, printing and exporting windows make of salary rows: 序号 and 姓名, the columns
// of its rule, and a totals row. Its columns keep the names of the salary table, suffix included; what the
// operator reads is their `Column::heading`.
namespace korvel {

/// What most views write into 姓名 of their totals row.
inline const QString totals_label = " 总  计";
/// The column of a category summary that counts the salary rows.
inline const QString head_count = "员工数";

using ItemTest = std::function<bool(const Column&)>;

/// The zero filter: passes the items whose sum over these salary rows is not 0.
ItemTest paid_in(const Table& salary_rows);

Column number_column();
Column category_column();

struct ViewRule {
    Columns leading; ///< stand right after 姓名, such as `number_column()` and `category_column()`
    bool attendance_days = false;
    ItemTest shows_item;    ///< without one, every earning and deduction is shown
    bool pay_totals = true; ///< 应发工资, 扣发小计 and 实发工资, as far as the salary table has them
    bool merged = false;    ///< one row for each employee; needs 员工编号 among the leading columns
};

/// The view of the selected salary rows, in their order, behind the totals row. `progress` hears how many of
/// the steps are done.
Table staging_view_builder(const Table& salary_rows, const ViewRule& rule,
                           const std::function<void(int done, int steps)>& progress = {});

/// The sums of each category behind a totals row, in the order of the categories' first rows. With
/// `employee_lines`, the sums of its employees follow each category. Both leading columns are put in here.
Table category_view(const Table& salary_rows, ViewRule rule, const std::optional<QString>& only_category,
                    bool employee_lines);

/// Head count and sums of those listed categories that have salary rows, named in 姓名, before a totals row.
Table category_summary_view(const Table& salary_rows, ViewRule rule, const QStringList& categories);

// The steps, for tables that are built otherwise.

Columns view_columns(const Columns& salary_columns, const ViewRule& rule);

/// Each employee's first row takes the sums of all his rows, and the others are removed.
void merge_rows_per_employee(Table& view);

/// Writes 1, 2, … into 序号.
void number_rows(Table& view);

/// Gives each numeric column of the row the sum of its namesake.
void write_sums(Row row, const Table& source);

/// Numbers the rows and puts the sums of all numeric columns before them, or behind them.
void insert_totals_row(Table& view, const QString& label = totals_label, const QString& column = col::name);
void append_totals_row(Table& view, const QString& label, const QString& column = col::name);

/// Captions the items with their display names.
void rename_to_display_names(Table& view);

} // namespace korvel
