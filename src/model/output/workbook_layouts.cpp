/*
 * Writes tables and labelled values into sheets with common styles and row heights. For whole
 * tables, `write_rows` fills the cells, `write_table` puts headings above them and
 * `excel_table_export` adds title and unit. For single rows, `excel_row_workbooks` makes a
 * SheetLine of each column, and `pay_sheet` has them set out one below the other. Sheet rows and
 * columns count from 1, table indexes from 0.
 */
#include "model/output/workbook_layouts.h"

#include "platform/workbooks/files.h"

namespace korvel {
namespace {

/// Digits that name something and count nothing.
bool is_code(const QString& name)
{
    // Stored as a number, 0012 would become 12.
    return name == col::number || name == col::bank_account || name == col::telephone;
}

void write_framed(Sheet& sheet, const CellRange& cell, const QString& text, bool as_text)
{
    if (as_text)
        sheet.write_as_text(cell, text, framed_cell);
    else
        sheet.write(cell, text, framed_cell);
}

QString sheet_heading(const Column& column)
{
    return column.heading().trimmed().toUpper();
}

Sheet sheet_with_title(const QString& name, const QString& title, int columns)
{
    Sheet sheet(name);
    // The range runs from row 1, column 1 to row 1, column `columns`.
    sheet.write({1, 1, 1, columns}, title, title_cell);
    sheet.set_height(1, tall_row);
    return sheet;
}

SheetLine line_of(ConstRow row, int index)
{
    const Column& column = row.table().column(index);
    if (!column.is_number())
        return {sheet_heading(column), row.text(index).trimmed()};
    // Only the heading tells days from money: 21.5 becomes 21.50天 in one column and 21.50元 in
    // another.
    const bool counts_days = column.heading() == col::attendance_days;
    return {sheet_heading(column), row.number(index).text(2) + (counts_days ? u'天' : u'元')};
}

} // namespace

Sheet titled_sheet(const QString& title, int columns)
{
    return sheet_with_title(title, title, columns);
}

void write_line(Sheet& sheet, int row, const QList<Value>& values, const CellStyle& style)
{
    for (int index = 0; index < values.size(); ++index)
        sheet.write({row, index + 1}, values[index], style);
}

int write_rows(Sheet& sheet, int first_row, const Table& table, const QString& unit)
{
    for (const ConstRow row : table) {
        for (int index = 0; index < table.column_count(); ++index) {
            const Column& column = table.column(index);
            const CellRange cell(first_row + row.index(), index + 1);
            // Without a unit an amount stays a number that the spreadsheet can add up; with one it
            // becomes text.
            if (!column.is_number())
                write_framed(sheet, cell, row.text(index).trimmed(), is_code(column.name));
            else if (unit.isEmpty())
                sheet.write(cell, row.number(index), framed_cell);
            else
                sheet.write(cell, row.number(index).text(2) + unit, framed_cell);
        }
    }
    // From row 4, three rows end at 6. An empty table gives 3, so the next free row is the result
    // + 1 in either case.
    const int last_row = first_row + table.size() - 1;
    sheet.set_heights(first_row, last_row, standard_row);
    return last_row;
}

int write_table(Sheet& sheet, int first_row, const Table& table, const QString& unit)
{
    for (int index = 0; index < table.column_count(); ++index)
        sheet.write({first_row, index + 1}, sheet_heading(table.column(index)), framed_cell);
    sheet.set_height(first_row, standard_row);
    return write_rows(sheet, first_row + 1, table, unit);
}

void write_sign_off(Sheet& sheet, int row, const QStringList& texts, int columns_each)
{
    // With 3 columns each, the second text covers columns 4 to 6.
    for (int index = 0; index < texts.size(); ++index)
        sheet.write({row, index * columns_each + 1, row, (index + 1) * columns_each}, texts[index],
                    centred_cell);
    sheet.set_height(row, centimetres_high(2.0));
}

Sheet numbered_sheet(const QString& name, const QString& title, const std::vector<SheetLine>& lines,
                     double label_width)
{
    Sheet sheet = sheet_with_title(name, title, 3);
    // Starts on the title's row, so the running number is the row less 1, and the loop ends on the
    // last row written.
    int row = 1;
    for (const auto& [label, value] : lines) {
        ++row;
        write_line(sheet, row, {Decimal(row - 1), label}, framed_cell);
        // Only the label is known here, so a code is kept as text only if its label equals the
        // column name.
        write_framed(sheet, {row, 3}, value, is_code(label));
    }
    sheet.set_heights(2, row, standard_row);
    sheet.set_widths({6, label_width, 30});
    return sheet;
}

Sheet excel_table_export(const Table& view, const QString& title, const QString& range_text)
{
    // At least 2, so that neither position below falls under column 1. With 10 columns, the title
    // starts in column 5 and the unit stands in column 9.
    const int columns = qMax(view.column_count(), 2);
    Sheet sheet(title);
    sheet.write({1, columns / 2}, title, title_cell);
    sheet.write({2, 1}, range_text, {});
    sheet.write({2, columns - 1}, "金额单位：元", centred_cell);
    const int last_row = write_table(sheet, 3, view);
    // Also sets the two rows above the table and one below it.
    sheet.set_heights(1, last_row + 1, standard_row);
    sheet.set_widths(QList<double>{4} + QList<double>(columns - 1, 8));
    return sheet;
}

NamedSheet pay_sheet(const QString& name, const QString& number, const QString& period,
                     const std::vector<SheetLine>& lines, double label_width)
{
    // The fallback keeps the file name from starting with the underscore.
    return {(name.isEmpty() ? unnamed : name) + u'_' + number,
            numbered_sheet(name, period + "工资单【" + name + "】", lines, label_width)};
}

SheetSeries excel_row_workbooks(const Table& view, const QString& period, const QString& naming_column)
{
    // Captures the view and the texts by value, because the sheets are made in later calls, when
    // the arguments may be gone.
    const auto sheet_at = [=](int index) {
        const ConstRow row = view[index];
        std::vector<SheetLine> lines;
        for (int column = 0; column < view.column_count(); ++column)
            lines.push_back(line_of(row, column));
        // A view without the naming column still has the names.
        const QString name = row.text(view.has_column(naming_column) ? naming_column : col::name).trimmed();
        // 序号 in the file name keeps people of the same name apart.
        return pay_sheet(name, row.text(col::serial).trimmed(), period, lines, 16);
    };
    return {view.size(), sheet_at};
}

} // namespace korvel
