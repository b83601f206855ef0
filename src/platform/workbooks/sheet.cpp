/*
 * Holds a worksheet as rows of cells that grow on demand, and translates between column numbers
 * and letters. A write styles the whole range, merges it if it has several cells, and puts the
 * content into the top left one alone.
 */
#include "platform/workbooks/sheet.h"

#include <QRegularExpression>

#include <stdexcept>

namespace korvel {
namespace {

constexpr int letter_count = 26;

// Base 26 with digits from 1 to 26 and no zero: "AA" is 1 * 26 + 1 = 27. No letters give 0.
int column_number(const QString& letters)
{
    int column = 0;
    for (const QChar letter : letters)
        column = column * letter_count + (letter.unicode() - u'A' + 1);
    return column;
}

CellRange parse_range(const QString& address)
{
    static const QRegularExpression pattern(R"(\A([A-Z]+)(\d+)(?::([A-Z]+)(\d+))?\z)");
    const QRegularExpressionMatch match = pattern.match(address);
    // A single cell serves as both corners. An address that does not match leaves the captures
    // empty, so row and column become 0 and the CellRange constructor throws.
    const int last = match.hasCaptured(3) ? 3 : 1;
    return {match.captured(2).toInt(), column_number(match.captured(1)), match.captured(last + 1).toInt(),
            column_number(match.captured(last))};
}

/// An account or identity number has too many digits: as a number, it would lose its last ones.
std::optional<Decimal> typed_number(const QString& text)
{
    const auto number = Decimal::parse(text);
    // The units include the decimals, so digits on both sides of the point count towards the 15.
    return number && qAbs(number->units()) < power_of_ten(spreadsheet_digits) ? number : std::nullopt;
}

} // namespace

CellRange::CellRange(int first_row, int first_column, int last_row, int last_column)
    : top(first_row), left(first_column), bottom(last_row), right(last_column)
{
    if (top < 1 || left < 1)
        throw std::out_of_range("a cell outside the sheet");
}

CellRange::CellRange(const char* address) : CellRange(parse_range(address)) {}

void Sheet::write(const CellRange& range, const Value& value, const CellStyle& style)
{
    Cell& target = prepare(range, style);
    // An earlier write_as_text() may have set it.
    target.text_format = false;
    // A Decimal is kept whatever its length; the limit on digits applies only to texts.
    if (const auto* number = std::get_if<Decimal>(&value)) {
        target.content = *number;
        return;
    }
    QString text = display_text(value);
    if (const auto number = typed_number(text))
        target.content = *number;
    else
        target.content = std::move(text);
}

void Sheet::write_as_text(const CellRange& range, const QString& text, const CellStyle& style)
{
    Cell& target = prepare(range, style);
    target.text_format = true;
    target.content = text;
}

void Sheet::set_style(const CellRange& range, const CellStyle& style)
{
    for (int row = range.top; row <= range.bottom; ++row)
        for (int column = range.left; column <= range.right; ++column)
            cell(row, column).style = style;
}

void Sheet::set_heights(int first_row, int last_row, double points)
{
    for (int row = first_row; row <= last_row; ++row)
        set_height(row, points);
}

// The reference lasts only until rows_ or this row grows again, so prepare() must fetch it after
// set_style(). In an empty sheet, cell(3, 2) makes three rows, of which only the third has cells.
Sheet::Cell& Sheet::cell(int row, int column)
{
    if (std::ssize(rows_) < row)
        rows_.resize(row);
    std::vector<Cell>& cells = rows_[row - 1];
    if (std::ssize(cells) < column)
        cells.resize(column);
    return cells[column - 1];
}

Sheet::Cell& Sheet::prepare(const CellRange& range, const CellStyle& style)
{
    set_style(range, style);
    if (!range.is_one_cell())
        merges_.push_back(range);
    return cell(range.top, range.left);
}

double spreadsheet_number(Decimal number)
{
    // Units of 12345 with 2 decimals give 12345 / 100 = 123.45.
    return static_cast<double>(number.units()) / static_cast<double>(power_of_ten(number.decimals()));
}

QByteArray number_format(int decimals)
{
    return decimals > 0 ? "0." + QByteArray(decimals, '0') : QByteArray("0");
}

QString column_letters(int column)
{
    QString letters;
    // The - 1 makes up for the missing zero digit: 28 gives 27 % 26 = 1, a "B", then 27 / 26 = 1,
    // an "A", together "AB".
    for (; column > 0; column = (column - 1) / letter_count)
        letters.prepend(QChar(u'A' + (column - 1) % letter_count));
    return letters;
}

} // namespace korvel
