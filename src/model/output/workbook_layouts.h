#pragma once

#include "model/names.h"
#include "platform/tables/table.h"
#include "platform/workbooks/sheet.h"

#include <functional>
#include <vector>

// The cell conventions of all exports, the pieces of which a window makes a sheet of its own, and the two
// exports of a view.
namespace korvel {

inline constexpr CellStyle framed_cell{.align = CellStyle::Align::centre, .border = CellStyle::Border::frame};
inline constexpr CellStyle title_cell{.align = CellStyle::Align::centre, .size = 16};
inline constexpr CellStyle left_cell{.align = CellStyle::Align::left};
inline constexpr CellStyle centred_cell{.align = CellStyle::Align::centre};
inline constexpr CellStyle right_cell{.align = CellStyle::Align::right};

/// A row height in points.
constexpr double centimetres_high(double centimetres)
{
    return centimetres / 0.035;
}
inline constexpr double standard_row = centimetres_high(0.8);
inline constexpr double tall_row = centimetres_high(1.2);

/// A sheet named by its title, which stands merged over so many columns in a tall first row.
Sheet titled_sheet(const QString& title, int columns);

/// One value in each cell, from column A on.
void write_line(Sheet& sheet, int row, const QList<Value>& values, const CellStyle& style);

/// The table from `first_row` on, in framed rows of standard height; gives the last row written. Texts are
/// trimmed, and employee numbers, accounts and telephone numbers keep their leading zeros. With a unit, an
/// amount is a text such as "300.50元".
int write_rows(Sheet& sheet, int first_row, const Table& table, const QString& unit = {});
/// The same below a row of the headings.
int write_table(Sheet& sheet, int first_row, const Table& table, const QString& unit = {});

/// A footer in which each text takes so many merged columns, with room to sign.
void write_sign_off(Sheet& sheet, int row, const QStringList& texts, int columns_each);

struct SheetLine {
    QString label;
    QString value;
};

/// The title over three framed columns: a running number, the label and the value.
Sheet numbered_sheet(const QString& name, const QString& title, const std::vector<SheetLine>& lines,
                     double label_width);

/// A whole view: the title, a row with the range text and the unit, the headings and the rows.
Sheet excel_table_export(const Table& view, const QString& title, const QString& range_text = {});

struct NamedSheet {
    QString file_name;
    Sheet sheet;
};

/// One person's pay in a period, for the file "name_number".
NamedSheet pay_sheet(const QString& name, const QString& number, const QString& period,
                     const std::vector<SheetLine>& lines, double label_width);

/// Many workbooks, each made only when its turn comes.
struct SheetSeries {
    int count = 0;
    std::function<NamedSheet(int index)> at;
};

/// A pay sheet for each row of a view, the totals row included, with a line for each column.
SheetSeries excel_row_workbooks(const Table& view, const QString& period,
                                const QString& naming_column = col::name);

} // namespace korvel
