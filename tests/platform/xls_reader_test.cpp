/*
 * Checks the reader of old binary Excel workbooks against stored samples, streams put together
 * record by record, and workbooks that the program itself writes. The helpers nest: cell starts a
 * payload, record puts type and length before it, part encloses records between a begin and an
 * end, and workbook_of packs two parts into a compound file. Results are compared as plain
 * strings, made by rows_of for a sheet and by refusal_of for a refusal.
 */
#include "platform/workbooks/xls_reader.h"

#include "platform/workbooks/biff.h"
#include "platform/workbooks/bytes.h"
#include "platform/workbooks/compound_file.h"
#include "platform/workbooks/xl5_export.h"
#include "platform/workbooks/xls_numbers.h"
#include "support/data_fixture.h"

namespace korvel {
namespace {

using biff::Type;
using testing::HasSubstr;

QByteArray sample(const QString& name)
{
    QFile file(KORVEL_SOURCE_DIR "/tests/platform/workbooks/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

/// Each row as one text, in which texts stand in quotes.
QStringList rows_of(const SheetValues& sheet)
{
    QStringList rows;
    for (int row = 0; row < sheet.row_count(); ++row) {
        QStringList cells;
        for (int column = 0; column < sheet.column_count(); ++column) {
            const Value value = sheet.at(row, column);
            const QString text = display_text(value);
            // The quotes tell the text '00012' from a number. An empty text gets none and so looks
            // like an empty cell.
            cells << (std::holds_alternative<QString>(value) && !text.isEmpty() ? "'" + text + "'" : text);
        }
        rows << cells.join(u'|');
    }
    return rows;
}

std::string refusal_of(const QByteArray& file, const QString& sheet = {})
{
    try {
        parse_xls(file, sheet);
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
    return {};
}

QByteArray record(Type type, const ByteWriter& fields = {})
{
    return ByteWriter().u16(static_cast<int>(type)).u16(fields.size()).bytes(fields.written()).written();
}

QByteArray part(quint16 kind, const QByteArray& records)
{
    return record(Type::begin, ByteWriter().u16(biff::version_8).u16(kind)) + records + record(Type::end);
}

/// For records that the samples lack.
QByteArray workbook_of(const QByteArray& workbook_records, const QByteArray& sheet_records)
{
    // The sheet entry holds the offset of the worksheet part, which equals the length of the
    // workbook part before it. The offset takes four bytes whatever its value, so head(0) can
    // measure that length and the second call fills it in.
    const auto head = [&](qint64 offset) {
        const QByteArray entry = record(Type::sheet, ByteWriter().u32(offset).u16(0).u8(1).u8(0).u8('S'));
        return part(biff::workbook_part, workbook_records + entry);
    };
    return compound_file("Workbook", head(head(0).size()) + part(biff::worksheet_part, sheet_records));
}

ByteWriter cell(int row, int column)
{
    return ByteWriter().u16(row).u16(column).u16(0);
}

TEST(XlsReader, TellsTheKindsOfCellsApartAndReadsTheResultsOfFormulas)
{
    EXPECT_THAT(rows_of(parse_xls(sample("kinds.xls"))),
                ElementsAre("'张三'|'00012'|'刘䶮𠀀'||'café'|", "25|-3|12.5|1234.56|2.675|9999999999999.99",
                            "27.5|'张三补'|√|||0.3",
                            "2014.10.15|2014.10.15 12:00:00|2014.10.01|41927|√|2014.10.16"));
    EXPECT_THAT(rows_of(parse_xls(sample("dates_1904.xls"))), ElementsAre("2014.10.15"));
}

TEST(XlsReader, FindsASheetByItsName)
{
    const QByteArray file = sample("kinds.xls");
    EXPECT_THAT(rows_of(parse_xls(file, "second")), ElementsAre("|", "|", "|7"));
    EXPECT_THAT(rows_of(parse_xls(file, "空")), IsEmpty());
    EXPECT_THAT(refusal_of(file, "奖金"),
                HasSubstr("没有名为【奖金】的工作表！\n现有的工作表：工资、Second、空"));
}

TEST(XlsReader, FollowsSharedStringsAcrossRecords)
{
    const SheetValues sheet = parse_xls(sample("long_texts.xls"));
    ASSERT_EQ(sheet.row_count(), 601);
    for (int row = 0; row < 600; ++row) {
        const QString number = QString::number(row).rightJustified(4, u'0');
        ASSERT_EQ(display_text(sheet.at(row, 0)), "员工" + number);
        ASSERT_EQ(display_text(sheet.at(row, 1)), "plain text " + number);
    }
    EXPECT_EQ(display_text(sheet.at(600, 0)), QString(9000, u'x') + QString(5000, u'长'));
}

// Flag 0x0C announces one font run of 4 bytes and 6 phonetic bytes behind the characters. Of these
// 10 bytes, 7 stand in the second record and 3 in the third, and a reader that miscounts them
// misses the start of 'b'. The 1 that opens the second record marks wide characters.
TEST(XlsReader, PassesOverFontRunsPhoneticsChartsAndSharedFormulas)
{
    // The first text turns from narrow to wide characters, and what hangs on it is cut in two as well.
    const QByteArray strings =
        record(Type::shared_strings, ByteWriter().u32(2).u32(2).u16(2).u8(0x0C).u16(1).u32(6).u8('a')) +
        record(Type::continuation, ByteWriter().u8(1).u16(u'甲').zeros(7)) +
        record(Type::continuation, ByteWriter().zeros(3).u16(1).u8(0).u8('b'));
    // The nested part is a chart: were its 9 taken for a cell, it would replace the text in column
    // 0. The 0xFFFF marks a formula whose text follows in a record of its own, here behind a
    // shared formula. The error in column 4 leaves no value, so the row ends after four columns.
    const QByteArray cells =
        record(Type::shared_label, cell(0, 0).u32(0)) + record(Type::shared_label, cell(0, 1).u32(1)) +
        part(0x20, record(Type::number, cell(0, 0).f64(9))) +
        record(Type::formula, cell(0, 2).zeros(6).u16(0xFFFF).zeros(8)) + record(Type::shared_formula) +
        record(Type::formula_text, ByteWriter().u16(1).u8(0).u8('c')) +
        record(Type::logical_or_error, cell(0, 3).u8(1).u8(0)) +
        record(Type::logical_or_error, cell(0, 4).u8(0x2A).u8(1));
    EXPECT_THAT(rows_of(parse_xls(workbook_of(strings, cells))), ElementsAre("'a甲'|'b'|'c'|√"));
}

// Digits after the fifteenth turn into zeros, as the long number shows. A value beyond 64 bits
// stops at the limit, and 1e-300 comes out as 0.
TEST(XlsReader, KeepsFifteenDigitsOfANumber)
{
    const std::pair<double, QString> cases[] = {
        {0, "0"},
        {-1.005, "-1.005"},
        {1.0 / 3, "0.333333333333333"},
        {1e-300, "0"},
        {6.222020200112233e18, "6222020200112230000"},
        {-1e300, "-9223372036854775807"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(shown_decimal(number).text(), text);
}

TEST(XlsReader, RefusesForeignEncryptedAndDamagedFiles)
{
    const QByteArray sound = workbook_of({}, {});
    // The allocation table is the last sector of so small a file, and its first four bytes are the
    // entry of sector 0.
    const qsizetype fat = sound.size() - 512;
    // The later cases each break one rule: a string count that its record cannot hold, a label
    // without a string table, a number with four of its eight bytes, and column 256 where 255 is
    // the last.
    const std::pair<QByteArray, std::string> cases[] = {
        {"", "不是Excel"},
        {"PK\3\4 a workbook of a later Excel", "不是Excel"},
        {compound_file("WordDocument", "text"), "不是Excel"},
        {workbook_of(record(Type::file_password), {}), "加密"},
        {sample("long_texts.xls").left(20'000), "损坏"},
        {QByteArray(sound).replace(fat, 4, QByteArray(4, '\0')), "损坏"}, // sector 0 follows itself
        {workbook_of(record(Type::shared_strings, ByteWriter().u32(0).u32(0xFFFFFFFF)), {}), "损坏"},
        {workbook_of({}, record(Type::shared_label, cell(0, 0).u32(0))), "损坏"},
        {workbook_of({}, record(Type::number, cell(0, 0).u32(0))), "损坏"},
        {workbook_of({}, record(Type::number, cell(0, 256).f64(1))), "损坏"},
    };
    EXPECT_EQ(refusal_of(sound), "");
    for (const auto& [file, message] : cases)
        EXPECT_THAT(refusal_of(file), HasSubstr(message));
    EXPECT_THROW(read_xls("no such file.xls"), Refusal);
}

using Xl5Copy = DataTest;

TEST_F(Xl5Copy, IsReadBackAtAnySize)
{
    Table table({Column::text("姓名", 20), Column::amount("奖金"), Column::long_text("备注")});
    table.append({"朱镕", -8.7_d, "00012"});
    EXPECT_THAT(rows_of(read_xls(xl5_export(table, output_folder(), "十月"), "十月")),
                ElementsAre("'姓名'|'奖金'|'备注'", "'朱镕'|-8.7|'00012'"));

    // Beyond 7 MB the list of the allocation sectors no longer fits into the file's header.
    QByteArray stream(17'000'000, 'x');
    // With sectors of 512 bytes this stream needs more than 260 allocation sectors. The header
    // lists 109 and each further list sector 127, so the list runs on into a second such sector.
    stream += "end";
    EXPECT_TRUE(compound_stream(compound_file("Book", stream), {"book"}).value().startsWith(stream));
}

} // namespace
} // namespace korvel
