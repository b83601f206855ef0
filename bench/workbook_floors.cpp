/*
 * Measures libxlsxwriter alone on the same cells that the exports write. The layouts are built and
 * flattened to plain cells while the trial is being made, so the timed part does no more than
 * create, fill and close files. Each trial owns its cells and can therefore be run repeatedly.
 */
#include "floors.h"
#include "model/output/workbook_layouts.h"

#include <xlsxwriter.h>

#include <stdexcept>

namespace korvel::floors {
namespace {

/// A cell in the form that libxlsxwriter takes, so that no conversion is timed.
struct PlainCell {
    lxw_row_t row;
    lxw_col_t column;
    std::variant<double, QByteArray> content;
};
using PlainSheet = std::vector<PlainCell>;

// Keeps the position of each cell with its content, because cells that hold neither a number nor a
// text are left out and the list has gaps.
PlainSheet plain(const Sheet& sheet)
{
    PlainSheet cells;
    for (lxw_row_t row = 0; row < sheet.rows().size(); ++row) {
        for (lxw_col_t column = 0; column < sheet.rows()[row].size(); ++column) {
            const auto& content = sheet.rows()[row][column].content;
            if (const auto* number = std::get_if<Decimal>(&content))
                cells.push_back({row, column, spreadsheet_number(*number)});
            else if (const auto* text = std::get_if<QString>(&content))
                cells.push_back({row, column, text->toUtf8()});
        }
    }
    return cells;
}

void write(const PlainSheet& cells, const QString& file)
{
    lxw_workbook* workbook = workbook_new(qUtf8Printable(file));
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* framed = workbook_add_format(workbook);
    format_set_border(framed, LXW_BORDER_THIN);
    for (const auto& [row, column, content] : cells) {
        if (const auto* number = std::get_if<double>(&content))
            worksheet_write_number(sheet, row, column, *number, framed);
        else
            worksheet_write_string(sheet, row, column, std::get<QByteArray>(content).constData(), framed);
    }
    // Closing is what writes the file, so a full disk or a bad path shows up here. It also frees
    // the workbook with its sheet and format; none of them may be used afterwards.
    if (workbook_close(workbook) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write " + file.toStdString());
}

Trial workbooks(Floor& floor, std::vector<PlainSheet> sheets)
{
    // The folder is fetched once, here, and the cells are moved into the closure. The floor is
    // held by reference for the clearing after each run and must outlive the trial.
    return {.timed =
                [folder = floor.payroll.empty_folder(), sheets = std::move(sheets)] {
                    // Counting goes up before use: the first sheet becomes 1.xlsx, the second
                    // 2.xlsx.
                    for (int number = 0; const PlainSheet& sheet : sheets)
                        write(sheet, folder.filePath(QString("%1.xlsx").arg(++number)));
                },
            .after = [&floor] { floor.payroll.empty_folder(); }};
}

} // namespace

Trial table_export(Floor& floor)
{
    return workbooks(floor, {plain(excel_table_export(month_view(floor.payroll), "工资表"))});
}

Trial row_workbooks(Floor& floor)
{
    const SheetSeries series = excel_row_workbooks(month_view(floor.payroll), current_month.text());
    std::vector<PlainSheet> sheets;
    sheets.reserve(series.count);
    for (int index = 0; index < series.count; ++index)
        sheets.push_back(plain(series.at(index).sheet));
    return workbooks(floor, std::move(sheets));
}

} // namespace korvel::floors
