/*
 * Checks that workbooks written to disk hold what was put into them, and that a failed export does
 * no harm. Apart from the name-cleaning cases, the tests build a Sheet or Table, export it into
 * the fixture's output folder, then read the file back or list the folder. Sheets go through
 * WorkbookFolder to .xlsx and tables through xl5_export to .xls. Both share one folder, and saving
 * an .xlsx removes an older .xls of the same name, so the order of exports matters. Failures are
 * expected to arrive as Refusal.
 */
#include "platform/base/refusal.h"
#include "platform/workbooks/files.h"
#include "platform/workbooks/xl5_export.h"
#include "platform/workbooks/xlsx_writer.h"
#include "support/data_fixture.h"
#include "support/workbook_reader.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>

#include <csignal>
#endif

namespace korvel {
namespace {

using Align = CellStyle::Align;
using Border = CellStyle::Border;

class WorkbookWriters : public DataTest {
protected:
    QString save(const Sheet& sheet, const QString& name = "表")
    {
        // WorkbookFolder::save returns the path without its extension, hence the suffix added
        // here. A new WorkbookFolder is made per call, so a second save under the same name
        // replaces the first file instead of getting a number.
        return WorkbookFolder(output_folder()).save(sheet, name) + ".xlsx";
    }

    static Sheet saying(const QString& text)
    {
        Sheet sheet(text);
        sheet.write("A1", text, {});
        return sheet;
    }
};

TEST(WorkbookNames, AreCleaned)
{
    // The two cleaners differ because file systems and Excel forbid different things: "nul.1" is a
    // reserved device name only as a file, "history" only as a sheet. In the last case each
    // character takes two UTF-16 units, so 15 of them make 30 and a sixteenth would pass Excel's
    // limit of 31; the cut must not split a pair.
    const struct {
        QString text, file, sheet;
    } cases[] = {
        {" 总  计 ", "总  计", "总  计"},
        {"  ", "未命名", "未命名"},
        {"../../etc/x", "_._.._etc_x", ".._.._etc_x"},
        {"C:\\a*b?\n<c>|\"[d]", "C__a_b___c___[d]", "C__a_b__<c>|\"_d_"},
        {"nul.1", "_nul.1", "nul.1"},
        {"'甲'", "'甲'", "_甲_"},
        {"history", "history", "history_"},
        {QString("𠀀").repeated(100), QString("𠀀").repeated(57), QString("𠀀").repeated(15)},
    };
    for (const auto& [text, file, sheet] : cases) {
        EXPECT_EQ(clean_file_name(text), file);
        EXPECT_EQ(clean_sheet_name(text), sheet);
    }
}

TEST_F(WorkbookWriters, XlsxKeepsTheFormatting)
{
    Sheet sheet("一月/二月");
    sheet.write("A1:C1", "标题", {.align = Align::centre, .font = CellStyle::Font::hei, .size = 20});
    sheet.write("B2", "单位：元  ", {.align = Align::right, .border = Border::medium_bottom});
    // The range is given as row, column, row, column, so this is A3:A4. The line break in the text
    // is what makes the style read back as wrapped.
    sheet.write({3, 1, 4, 1}, "员工\n类别", {.border = Border::frame});
    sheet.set_style("B3:C4", {.align = Align::left, .border = Border::frame});
    sheet.set_heights(2, 3, 30.5);
    sheet.set_widths({4, 24});

    const WrittenSheet read = read_workbook(save(sheet));
    EXPECT_EQ(read.name, "一月_二月");
    EXPECT_THAT(read.rows, ElementsAre("标题", "|单位：元  ", "员工\n类别", ""));
    EXPECT_THAT(read.merges, ElementsAre("A1:C1", "A3:A4"));
    EXPECT_EQ(read.cell("A1").style, "黑体 20 center");
    EXPECT_EQ(read.cell("B2").style, "宋体 10 right medium-bottom");
    EXPECT_EQ(read.cell("A3").style, "宋体 10 framed wrapped");
    // Four cells yield one entry, since equal styles in the range are listed once.
    EXPECT_THAT(read.styles("B3:C4"), ElementsAre("宋体 10 left framed"));
    EXPECT_THAT(read.heights, ElementsAre(0, 30.5, 30.5));
    EXPECT_THAT(read.widths, ElementsAre(4, 24));
}

TEST_F(WorkbookWriters, ATextThatReadsAsANumberBecomesOneUnlessDigitsWouldBeLost)
{
    const struct {
        // A double keeps 15 significant digits: -9999999999999.99 has exactly 15 and becomes a
        // number, while the 19-digit text has to stay text. Leading zeros don't count as lost
        // digits, so "007" turns into 7 unless write_as_text is used.
        Value value;
        QString text, kind;
    } cases[] = {
        {8.70_d, "8.70", "number"},
        {-9999999999999.99_d, "-9999999999999.99", "number"},
        {"12.50", "12.50", "number"},
        {"007", "7", "number"},
        {"12.50元", "12.50元", "text"},
        {"6222020200112233445", "6222020200112233445", "text"},
        {"=1+1", "=1+1", "text"},
        {"<&>", "<&>", "text"},
        {"", "", "empty"},
    };
    Sheet sheet("数");
    sheet.write_as_text("B1", "007", {});
    for (int row = 0; const auto& each : cases)
        sheet.write({++row, 1}, each.value, {});

    const WrittenSheet read = read_workbook(save(sheet));
    for (int row = 0; const auto& each : cases) {
        const auto cell = read.cell({++row, 1});
        EXPECT_EQ(cell.text, each.text);
        EXPECT_EQ(cell.kind, each.kind) << row;
    }
    EXPECT_EQ(read.cell("B1").text, "007");
    EXPECT_EQ(read.cell("B1").style, "宋体 10 @");
}

TEST_F(WorkbookWriters, AnExportReplacesOlderFilesButNeverItsOwn)
{
    save(saying("旧"), "a_1");
    replace_file(output_folder().filePath("A_1.Xls"), "older still");

    // One WorkbookFolder serves all three saves because it remembers the names it has written.
    // "A/1" and "a?1" clean to A_1 and a_1, which clash with the first file when case is ignored,
    // so they become (2) and (3).
    WorkbookFolder folder(output_folder());
    EXPECT_EQ(folder.save(saying("甲"), "a_1"), output_folder().filePath("a_1"));
    folder.save(saying("乙"), "A/1");
    folder.save(saying("丙"), "a?1");

    EXPECT_THAT(files_in(output_folder()), ElementsAre("A_1(2).xlsx", "a_1(3).xlsx", "a_1.xlsx"));
    EXPECT_THAT(read_workbook(output_folder().filePath("a_1.xlsx")).rows, ElementsAre("甲"));
}

TEST_F(WorkbookWriters, AnUnwritablePathIsRefusedAndLeavesNothingBehind)
{
    // A directory under the target name blocks the file even for a privileged user. files_in lists
    // no directories, so the folder still counts as empty below.
    output_folder().mkdir("表.xlsx");
    output_folder().mkdir("表.xls");
    EXPECT_THROW(save(saying("甲")), Refusal);
    EXPECT_THROW(xl5_export(Table(), output_folder(), "表"), Refusal);
    EXPECT_THROW(WorkbookFolder(output_folder().filePath("gone")).save(saying("甲"), "表"), Refusal);
    EXPECT_THAT(files_in(output_folder()), IsEmpty());
}

// The clerk's folder: an export writes its workbook once, as its own draft, and leaves his files alone.
TEST_F(WorkbookWriters, AnExportWritesOnlyItsOwnDraftAndLeavesTheClerksFiles)
{
    const QStringList own{"合同.draft", "report.draft", "说明.draft-journal"};
    for (const QString& name : own)
        replace_file(output_folder().filePath(name), "mine");
    // What an export that was cut short left of its own.
    replace_file(output_folder().filePath("表.xlsx.draft"), "cut short");

    // The .xlsx must come first: saved second, it would remove 表.xls as an older copy.
    save(saying("甲"));
    xl5_export(Table({Column::text("姓名", 10)}), output_folder(), "表");
    EXPECT_THAT(files_in(output_folder()),
                testing::UnorderedElementsAre(own[0], own[1], own[2], "表.xls", "表.xlsx"));
    EXPECT_THAT(read_workbook(output_folder().filePath("表.xlsx")).rows, ElementsAre("甲"));
}

TEST_F(WorkbookWriters, AnOlderXlsThatCannotBeRemovedIsReportedOnceTheNewWorkbookIsInPlace)
{
    replace_file(output_folder().filePath("表.xls"), "older");
    WorkbookFolder folder(output_folder());
    // Another program has put in its place what cannot be removed as a file.
    QFile::remove(output_folder().filePath("表.xls"));
    // The inner directory keeps 表.xls from being empty, so removing it as a directory would fail
    // too.
    ASSERT_TRUE(output_folder().mkpath("表.xls/内"));
    try {
        folder.save(saying("甲"), "表");
        ADD_FAILURE() << "saved without a word";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.message(), "Excel文件【" +
                                         QDir::toNativeSeparators(output_folder().filePath("表.xlsx")) +
                                         "】已经形成，但是不能删除旧的文件【表.xls】！\n"
                                         "请检查该文件是否正被其他程序打开，然后删除它。");
    }
    EXPECT_THAT(read_workbook(output_folder().filePath("表.xlsx")).rows, ElementsAre("甲"));
}

#ifdef Q_OS_UNIX
TEST_F(WorkbookWriters, AFullDiskLeavesTheOlderFile)
{
    const QString path = save(saying("旧"));
    Sheet large("新");
    // This styles 52,000 cells, which leaves under 6 bytes a cell within the 300,000-byte limit
    // set below.
    large.set_style("A1:Z2000", {});

    // Room for the packed workbook, but not for its sheet before the packing.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{300'000, usual.rlim_max};
    // By default SIGXFSZ kills the process; when it is ignored, the write fails with an error the
    // writer can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(save(large), Refusal);
    // Only the soft limit was lowered, so it can be raised again without privileges. EXPECT_THROW
    // catches other exceptions too, so this line is reached either way.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(files_in(output_folder()), ElementsAre("表.xlsx"));
    EXPECT_THAT(read_workbook(path).rows, ElementsAre("旧"));
}
#endif

TEST_F(WorkbookWriters, Xl5IsAPlainCopyInCodePage936)
{
    Table table({Column::text("姓名", 20), Column::text("员工编号", 10),
                 Column::amount("奖金Y").captioned("奖金"), Column::logical("是否领取")});
    table.append({" 总  计", "", 1234567.89_d, false});
    table.append({"朱镕䶮𠀀", "00012", -0.07_d, true});

    const QString path = xl5_export(table, output_folder(), "2014年10月计件工资浏览表（车间/螺丝螺母）");
    EXPECT_EQ(path, output_folder().filePath("2014年10月计件工资浏览表（车间_螺丝螺母）.xls"));
    const WrittenSheet read = read_workbook(path);
    EXPECT_EQ(read.format, "BIFF5 cp936");
    // The sheet name is cut by bytes: 7 single-byte and 12 double-byte characters make 31 in code
    // page 936, and the next character would make 33. The file name keeps its full length.
    EXPECT_EQ(read.name, "2014年10月计件工资浏览表（车间_");
    // Characters outside the code page become one question mark each, even 𠀀 with its two UTF-16
    // units. "00012" keeps its zeros because its column is text.
    EXPECT_THAT(read.rows, ElementsAre("姓名|员工编号|奖金|是否领取", " 总  计||1234567.89|FALSE",
                                       "朱镕??|00012|-0.07|TRUE"));
    EXPECT_EQ(read.cell("B3").kind, "text");
    EXPECT_EQ(read.cell("C3").kind, "number");
}

TEST_F(WorkbookWriters, Xl5HoldsATableUpToItsLimitsAndRefusesMore)
{
    // So large that the list of its allocation sectors outgrows the file's header.
    Table table({Column::long_text("甲"), Column::long_text("乙")});
    const QString longest(255, u'x');
    // With the heading row, 16383 records fill all 16384 rows of the format. Their text alone is
    // 8,355,330 bytes, while the 109 allocation sectors listed in a header cover 7,143,424 bytes
    // with 512-byte sectors.
    while (table.size() < 16383)
        table.append({longest, longest});
    const QString path = xl5_export(table, output_folder(), "表");

    Table long_text = table.rows_at({0});
    long_text[0].set(0, longest + "x");
    Table wide;
    while (wide.column_count() < 257)
        wide.add_column(Column::amount(column_letters(wide.column_count() + 1)));
    // Each table now breaks one limit by one: 16385 rows with the heading, a text of 256
    // characters, or 257 columns.
    table.append();
    for (const Table& beyond : {table, long_text, wide})
        EXPECT_THROW(xl5_export(beyond, output_folder(), "表"), Refusal);

    // Reading only after the refusals, which aimed at the same name, also shows that they left the
    // finished file intact.
    const QStringList rows = read_workbook(path).rows;
    EXPECT_EQ(rows.size(), 16384);
    EXPECT_EQ(rows.last(), longest + "|" + longest);
}

} // namespace
} // namespace korvel
