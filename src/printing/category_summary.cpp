/*
 * Sums a month's salaries by category, either in full or cut down to the three largest earnings
 * and deductions. `xchzbb_3` builds the short table, which `top_three_report` and
 * `top_three_sheet` then take for print and for a workbook. The slots have fixed column names, and
 * the item that fills one is known by the column's heading alone. Whether the table has a column
 * of attendance days decides the layout in both.
 */
#include "printing/category_summary.h"

#include "model/items.h"
#include "model/output/print_layout.h"
#include "model/output/workbook_layouts.h"
#include "platform/base/clock.h"
#include "printing/salary_ranges.h"

namespace korvel {
namespace {

constexpr int slot_count = 3;

/// The earnings or the deductions of the top-three summary: three slots and their total.
struct Side {
    QString slot_prefix;
    QString variable_prefix;
    QString total;
    QString sheet_heading;
    Columns (*items_among)(const Columns&);

    // Index 0 gives the slot that ends in 1. The table, the report and the sheet all find a slot
    // by this name.
    QString slot(int index) const { return slot_prefix + QString::number(index + 1); }
};

// The order here is the order of the columns in `xchzbb_3` and of the headings in
// `write_headings`, which must agree.
const Side sides[] = {
    {"应发工资", "dy_yf", col::gross_pay, "应  发  工  资  （元）", earnings_of},
    {"扣发工资", "dy_kf", col::deductions, "应  扣  工  资  （元）", deductions_of},
};

/// The column stays 0 when there is no such source.
void copy_column(Table& summary, const Column& column, const Table& sums, const QString& source)
{
    summary.add_column(column);
    if (!sums.has_column(source))
        return;
    // Rows are matched by index, so the summary must have the rows of `sums` in the same order.
    for (const Row row : summary)
        row.set(column.name, sums[row.index()].value(source));
}

void write_headings(Sheet& sheet, bool with_days)
{
    int column = 1;
    const auto over_both_rows = [&](const QString& text) {
        sheet.write({3, column, 4, column}, text, framed_cell);
        ++column;
    };
    over_both_rows("序号");
    over_both_rows("员  工\n类  别");
    over_both_rows("员工数\n（人）");
    if (with_days)
        over_both_rows("出  勤\n天  数\n（天）");
    for (const Side& side : sides) {
        // The heading spans the slots and their subtotal. Without days the first side starts at
        // column 4 and covers 4 to 7: slots in 4, 5 and 6, the subtotal in 7. `column` moves on
        // only with the cells of row 4.
        sheet.write({3, column, 3, column + slot_count}, side.sheet_heading, framed_cell);
        for (int index = 0; index < slot_count; ++index)
            sheet.write({4, column++}, side.slot(index), framed_cell);
        sheet.write({4, column++}, "小    计", framed_cell);
    }
    over_both_rows("实发工资\n（元）");
}

QStringList listed_categories(const Database& database, const Table& month_rows)
{
    // A category that is listed twice must not be added to the totals twice.
    return database.has_table(tables::yglbbjzk) ? database.load(tables::yglbbjzk).distinct(col::category_name)
                                                : values_in(month_rows, col::category);
}

} // namespace

Table xchzbb_3(const Session& session)
{
    const Table rows = session.salary_rows();
    const QStringList categories = values_in(rows, col::category);
    const Table sums =
        category_summary_view(rows, {.attendance_days = session.features.sfycqtsjl1}, categories);

    // Starting from a projection of `sums` gives the summary its rows, which `copy_column` relies
    // on.
    Table summary = sums.projected({Column::text(col::serial, 5)});
    copy_column(summary, category_column(), sums, col::name);
    copy_column(summary, sums.column(head_count), sums, head_count);
    if (sums.has_column(col::attendance_days))
        copy_column(summary, attendance_days_column(), sums, col::attendance_days);
    for (const Side& side : sides) {
        const Columns ranked =
            categories.isEmpty() ? Columns() : largest_total_first(rows, side.items_among(sums.columns()));
        for (int index = 0; index < slot_count; ++index) {
            // With only two deductions, the third slot gets a nameless item with a blank heading;
            // no source is found for it, so its column stays 0.
            const Column item = ranked.value(index, Column::amount({}).captioned(" "));
            copy_column(summary, Column::amount(side.slot(index)).captioned(item.heading()), sums, item.name);
        }
        copy_column(summary, Column::amount(side.total), sums, side.total);
    }
    copy_column(summary, Column::amount(col::net_pay), sums, col::net_pay);
    return summary;
}

Report top_three_report(const Session& session, const Table& summary, const QString& title,
                        const QString& preparer)
{
    ReportVariables variables = titled(session, title);
    variables.insert("dy_zbr", preparer);
    for (const Side& side : sides) {
        for (int index = 0; index < slot_count; ++index)
            variables.insert(side.variable_prefix + QString::number(index + 1),
                             summary.column(side.slot(index)).heading().trimmed());
    }
    return {summary.has_column(col::attendance_days) ? "hzbb_dyb_q" : "hzbb_dyb", summary, variables};
}

Sheet top_three_sheet(const Session& session, const Table& summary, const QString& title,
                      const QString& preparer)
{
    const int columns = summary.column_count();
    Sheet sheet = titled_sheet(title + "工资表", columns);
    sheet.write("A2:E2", "单位：" + unit_record(session.database()).name.trimmed(), left_cell);
    sheet.write({2, 6, 2, columns}, "打印日期：" + display_text(today()) + "    ", right_cell);
    write_headings(sheet, summary.has_column(col::attendance_days));
    // Rows 1 to 4 hold the title, the unit and date, and two rows of headings, so the data starts
    // at row 5.
    const int last_row = write_rows(sheet, 5, summary);
    sheet.set_heights(1, last_row, tall_row);
    write_sign_off(sheet, last_row + 1, {"制表人：" + preparer, "部门意见：", "领导审批意见："}, 4);
    // One width for each column: 6 for the serial number, 14 for the category and 10 for the rest,
    // which are 10 of 12 columns when there are no days.
    sheet.set_widths(QList<double>{6, 14} + QList<double>(columns - 2, 10));
    return sheet;
}

Table xchzbb_qb(const Session& session)
{
    const Table rows = session.salary_rows();
    // Here the categories come from the category table where the database has one, not just from
    // the month's rows as in `xchzbb_3`.
    return category_summary_view(rows, month_view_rule(session, rows),
                                 listed_categories(session.database(), rows));
}

} // namespace korvel
