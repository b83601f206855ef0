/*
 * Builds the lists for the bank and the tax office from the month's salary rows, and lays each out
 * as a worksheet. A list keeps the order of the rows it is given and gets its totals line from one
 * shared helper as the last step. The sheet functions take a finished list and set widths by
 * position, so they rely on the column order made here.
 */
#include "printing/pay_lists.h"

#include "model/output/staging_view.h"
#include "model/output/workbook_layouts.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

constexpr int shortest_account = 15;

/// The totals line is labelled in the column after 序号, and counts the employees in the next.
Table with_totals_line(Table list)
{
    // Counted before the insertion, or the totals line would count itself. Three employees give "
    // 共〖3〗人".
    const int employees = list.size();
    if (employees > 0) {
        insert_totals_row(list, "   总  计", list.column(1).name);
        list[0].set(2, " 共〖" + QString::number(employees) + "〗人");
    }
    return list;
}

} // namespace

Table bank_list(const Table& salary_rows)
{
    Table list({Column::text(col::serial, 6), Column::text(col::bank_account, 30),
                Column::text(col::name, 40), Column::amount(col::net_pay), Column::text(col::remark, 30)});
    for (const ConstRow row : salary_rows) {
        // Trimmed before it is measured, so blanks cannot lift a short account over the limit: 14
        // digits followed by three blanks are left out.
        const QString account = row.text_or_empty(col::bank_account).trimmed();
        if (byte_width(account) >= shortest_account)
            list.append({QString(), account, row.text(col::name), row.number_or_zero(col::net_pay)});
    }
    return with_totals_line(std::move(list));
}

Sheet bank_sheet(const Table& list, const QString& title)
{
    Sheet sheet = titled_sheet(title, list.column_count());
    write_table(sheet, 2, list, "元");
    sheet.set_widths({6, 24, 16, 14, 14});
    return sheet;
}

Table tax_list(const Table& salary_rows)
{
    Table list({Column::text(col::serial, 6), Column::text(col::name, 40), Column::text(col::number, 40),
                Column::amount(col::gross_pay), Column::amount("扣发工资"), Column::amount(col::net_pay),
                Column::amount("代缴所得税"), Column::text(col::remark, 10)});
    for (const ConstRow row : salary_rows) {
        // Seven values for eight columns: the serial is blank and the remark at the end gets none.
        list.append({QString(), row.text(col::name), row.text(col::number),
                     row.number_or_zero(col::gross_pay), row.number_or_zero(col::deductions),
                     row.number_or_zero(col::net_pay), row.number_or_zero(col::income_tax)});
    }
    return with_totals_line(std::move(list));
}

Sheet tax_sheet(const Table& list, const QString& title)
{
    Sheet sheet = titled_sheet(title, list.column_count());
    sheet.write("F2:H2", "单位：元    ", right_cell);
    sheet.set_height(2, standard_row);
    // Starts one row lower than in the bank sheet, because row 2 holds the line with the unit.
    write_table(sheet, 3, list);
    // One width for each of the eight columns, in their order. A column added to the list needs a
    // width here too.
    sheet.set_widths({4, 11, 11, 11, 11, 11, 11, 6});
    return sheet;
}

} // namespace korvel
