#include "platform/workbooks/xl5_export.h"

#include "platform/base/text.h"
#include "platform/workbooks/biff.h"
#include "platform/workbooks/bytes.h"
#include "platform/workbooks/compound_file.h"
#include "platform/workbooks/files.h"
#include "platform/workbooks/sheet.h"

#include <QStringEncoder>

#include <algorithm>

namespace korvel {
namespace {

using biff::Type;

constexpr int max_rows = 16384;
constexpr int max_text_bytes = 255;
constexpr int max_sheet_name_bytes = 31;

// Excel expects four fonts and fifteen style formats. After them come the format of texts and those of
// numbers with 0, 1, 2 … decimals.
constexpr int font_count = 4;
constexpr int general_format = 15;
constexpr int first_decimal_format = general_format + 1;
constexpr int first_own_number_format = 164;

QByteArray code_page_bytes(const QString& text)
{
    thread_local QStringEncoder encoder("GBK", QStringEncoder::Flag::Stateless);
    return text.isEmpty() ? QByteArray() : QByteArray(encoder.encode(text));
}

/// With its length in one byte before it.
QByteArray short_text(const QByteArray& bytes)
{
    return ByteWriter().u8(bytes.size()).bytes(bytes).written();
}

void add(ByteWriter& out, Type type, const ByteWriter& fields = {})
{
    out.u16(static_cast<quint16>(type)).u16(fields.size()).bytes(fields.written());
}

void begin(ByteWriter& out, quint16 part)
{
    add(out, Type::begin, ByteWriter().u16(biff::version_5).u16(part).u16(0x096C).u16(1993)); // build, year
}

void add_fonts(ByteWriter& out)
{
    ByteWriter font;
    font.u16(200).u16(0).u16(0x7FFF).u16(400); // 10 points, upright, automatic colour, not bold
    font.zeros(4).u8(134).u8(0);               // the Chinese character set
    font.bytes(short_text(code_page_bytes("宋体")));
    for (int count = 0; count < font_count; ++count)
        add(out, Type::font, font);
}

void add_formats(ByteWriter& out)
{
    const auto add_cell_format = [&](int number_format, bool is_style) {
        ByteWriter format;
        format.u16(0).u16(number_format).u16(is_style ? 0xFFF5 : 0x0001); // font 0, locked
        format.u8(0x20).u8(number_format != 0 ? 0x04 : 0);                // at the bottom; own number format
        add(out, Type::cell_format, format.u32(0x20C0).u32(0));           // no fill, no border
    };
    for (int decimals = 0; decimals <= Decimal::max_decimals; ++decimals)
        add(out, Type::number_format,
            ByteWriter().u16(first_own_number_format + decimals).bytes(short_text(number_format(decimals))));
    for (int index = 0; index <= general_format; ++index)
        add_cell_format(0, index < general_format);
    for (int decimals = 0; decimals <= Decimal::max_decimals; ++decimals)
        add_cell_format(first_own_number_format + decimals, false);
    add(out, Type::style, ByteWriter().u16(0x8000).u8(0).u8(0xFF)); // "Normal"
}

ByteWriter workbook_records(const QByteArray& sheet_name, qint64 sheet_offset)
{
    ByteWriter out;
    begin(out, biff::workbook_part);
    add(out, Type::code_page, ByteWriter().u16(biff::chinese_code_page));
    // Place and size; scroll bars and tabs; the first sheet is the active one; width of the tab bar
    add(out, Type::workbook_window,
        ByteWriter().zeros(4).u16(16000).u16(9000).u16(0x38).zeros(4).u16(1).u16(600));
    add_fonts(out);
    add_formats(out);
    add(out, Type::sheet, ByteWriter().u32(sheet_offset).u16(0).bytes(short_text(sheet_name)));
    add(out, Type::end);
    return out;
}

void add_cell(ByteWriter& out, int row, int column, const Value& value)
{
    ByteWriter cell;
    cell.u16(row).u16(column);
    if (const auto* number = std::get_if<Decimal>(&value)) {
        cell.u16(first_decimal_format + number->decimals());
        add(out, Type::number, cell.f64(spreadsheet_number(*number)));
    } else if (const auto* ticked = std::get_if<bool>(&value)) {
        add(out, Type::logical_or_error, cell.u16(general_format).u8(*ticked ? 1 : 0).u8(0));
    } else if (const QByteArray text = code_page_bytes(display_text(value)); !text.isEmpty()) {
        if (text.size() > max_text_bytes)
            throw Refusal(QString("第%1行的文字太长：Excel 5.0格式的单元格最多容纳%2个字节！")
                              .arg(row + 1)
                              .arg(max_text_bytes));
        add(out, Type::label, cell.u16(general_format).u16(text.size()).bytes(text));
    }
}

/// In characters: enough for the heading and for every value.
int column_width(const Table& table, int column)
{
    int widest = byte_width(table.column(column).heading());
    for (const ConstRow row : table)
        widest = qMax(widest, byte_width(row.text(column)));
    return std::clamp(widest + 2, 8, 80);
}

ByteWriter sheet_records(const Table& table)
{
    const int columns = table.column_count();
    ByteWriter out;
    begin(out, biff::worksheet_part);
    for (int column = 0; column < columns; ++column) {
        const int width = column_width(table, column) * 256;
        add(out, Type::column_info,
            ByteWriter().u16(column).u16(column).u16(width).u16(general_format).zeros(4));
    }
    add(out, Type::dimensions, ByteWriter().u16(0).u16(table.size() + 1).u16(0).u16(columns).zeros(2));
    for (int column = 0; column < columns; ++column)
        add_cell(out, 0, column, table.column(column).heading());
    for (const ConstRow row : table)
        for (int column = 0; column < columns; ++column)
            add_cell(out, row.index() + 1, column, row.value(column));
    add(out, Type::sheet_window, ByteWriter().u16(0x06B6).zeros(8)); // selected, with grid and headers
    add(out, Type::end);
    return out;
}

/// Here the limit counts bytes, and the "?" of a missing character is forbidden as any other.
QByteArray sheet_name_bytes(const QString& name)
{
    return code_page_bytes(clean_sheet_name(cut_to_width(name.trimmed(), max_sheet_name_bytes)))
        .replace('?', '_');
}

} // namespace

QString xl5_export(const Table& table, const QDir& folder, const QString& name)
{
    if (table.size() >= max_rows || table.column_count() > biff::max_columns)
        throw Refusal(QString("表格太大：Excel 5.0格式的文件最多容纳%1行（含标题行）、%2列！")
                          .arg(max_rows)
                          .arg(biff::max_columns));
    const QByteArray sheet_name = sheet_name_bytes(name);
    // The workbook's records tell where the sheet begins, which is where they end.
    ByteWriter stream = workbook_records(sheet_name, workbook_records(sheet_name, 0).size());
    stream.bytes(sheet_records(table).written());

    const QString path = folder.absoluteFilePath(clean_file_name(name) + ".xls");
    replace_file(path, compound_file("Book", stream.written()));
    return path;
}

} // namespace korvel
