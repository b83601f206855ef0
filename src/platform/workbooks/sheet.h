#pragma once

#include "platform/tables/column.h"

#include <map>
#include <optional>
#include <vector>

namespace korvel {

/// One cell or a rectangle of cells. Rows and columns count from 1, as a spreadsheet shows them.
struct CellRange {
    CellRange(int row, int column) : CellRange(row, column, row, column) {}
    CellRange(int first_row, int first_column, int last_row, int last_column);
    /// "B2" or "A1:C1".
    CellRange(const char* address); // NOLINT(google-explicit-constructor)

    bool is_one_cell() const { return top == bottom && left == right; }

    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

struct CellStyle {
    enum class Align : quint8 { general, left, centre, right };
    enum class Border : quint8 { none, frame, medium_bottom };
    enum class Font : quint8 { song, hei }; ///< 宋体 and 黑体

    Align align = Align::general;
    Border border = Border::none;
    Font font = Font::song;
    quint8 size = 10;

    auto operator<=>(const CellStyle&) const = default;
};

/// A formatted worksheet in memory. It has no formulas: a text that begins with "=" is a text.
class Sheet {
public:
    struct Cell {
        std::variant<std::monostate, QString, Decimal> content;
        std::optional<CellStyle> style; ///< none in a cell that was never touched
        bool text_format = false;
    };

    /// Any text will do as the name: it is cleaned when the sheet is saved.
    explicit Sheet(QString name) : name_(std::move(name)) {}

    /// A range of several cells is merged. A text that reads as a number becomes that number, as if it had
    /// been typed, unless it has more digits than a spreadsheet keeps. "\n" breaks a line.
    void write(const CellRange& range, const Value& value, const CellStyle& style);
    /// With the text number format, so that "00012" stays as it is.
    void write_as_text(const CellRange& range, const QString& text, const CellStyle& style);
    /// For every cell of the range, also the empty ones.
    void set_style(const CellRange& range, const CellStyle& style);

    void set_height(int row, double points) { heights_[row] = points; }
    void set_heights(int first_row, int last_row, double points);
    /// In characters, from column A on.
    void set_widths(const QList<double>& widths) { widths_ = widths; }

    const QString& name() const { return name_; }
    /// Each row reaches as far as its last used cell.
    const std::vector<std::vector<Cell>>& rows() const { return rows_; }
    const std::vector<CellRange>& merges() const { return merges_; }
    const std::map<int, double>& heights() const { return heights_; }
    const QList<double>& widths() const { return widths_; }

private:
    Cell& cell(int row, int column);
    /// Styles and merges the range, and gives the cell that holds its content.
    Cell& prepare(const CellRange& range, const CellStyle& style);

    QString name_;
    std::vector<std::vector<Cell>> rows_;
    std::vector<CellRange> merges_;
    std::map<int, double> heights_;
    QList<double> widths_;
};

/// The significant digits that a spreadsheet keeps of a number.
inline constexpr int spreadsheet_digits = 15;

/// The binary fraction nearest to the number, which is all that a workbook file can hold.
double spreadsheet_number(Decimal number);

/// The number format that shows so many decimals: "0", "0.00".
QByteArray number_format(int decimals);

/// The name of a column: 1 is "A" and 27 is "AA".
QString column_letters(int column);

} // namespace korvel
