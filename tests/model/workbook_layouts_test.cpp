/*
 * Checks the sheets made from a view, as one table or as one sheet per row. The tests of whole
 * sheets save them as xlsx and read them back, so texts, cell kinds, styles, merges and sizes are
 * those of the written file. The shared view has a total row and one employee, with digit texts
 * that must keep their leading zeros.
 */
#include "model/output/workbook_layouts.h"

#include "platform/workbooks/xlsx_writer.h"
#include "support/data_fixture.h"
#include "support/workbook_reader.h"

namespace korvel {
namespace {

constexpr double standard = 22.857;
constexpr double tall = 34.286;

class WorkbookLayouts : public DataTest {
protected:
    WorkbookLayouts()
    {
        view.append({"", " 总  计", "", 22.5_d, 3000, 12.5_d, ""});
        view.append({"1", "张三", "00001", 22.5_d, 3000, 12.5_d, "012345678901234"});
    }

    // The path returned by save() has no extension, so it is added before reading.
    WrittenSheet saved(const Sheet& sheet)
    {
        return read_workbook(WorkbookFolder(output_folder()).save(sheet, sheet.name()) + ".xlsx");
    }

    // Two items share a display name, and that name itself ends like a suffix.
    Table view{{Column::text("序号", 10), Column::text("姓名", 20), Column::text("员工编号", 10),
                Column::number("出勤天数", 5, 1), Column::amount("补贴kyZY").captioned("补贴ky"),
                Column::amount("补贴kyZK").captioned("补贴ky"), Column::text("银行账号", 30)}};
};

TEST_F(WorkbookLayouts, TheTableExportHoldsTheWholeView)
{
    const WrittenSheet sheet = saved(excel_table_export(view, "十月工资表（全部人员）", "全部人员"));

    EXPECT_EQ(sheet.name, "十月工资表（全部人员）");
    // Display names appear in capitals, and the suffix is not cut twice: 补贴kyZY gives 补贴KY.
    EXPECT_THAT(sheet.rows, ElementsAre("||十月工资表（全部人员）", "全部人员|||||金额单位：元",
                                        "序号|姓名|员工编号|出勤天数|补贴KY|补贴KY|银行账号",
                                        "|总  计||22.5|3000.00|12.50",
                                        "1|张三|00001|22.5|3000.00|12.50|012345678901234"));
    // The running number is text in the view but a number in the sheet.
    EXPECT_EQ(sheet.cell("A5").kind, "number");
    EXPECT_EQ(sheet.cell("E5").kind, "number");
    EXPECT_EQ(sheet.cell("C1").style, "宋体 16 center");
    EXPECT_EQ(sheet.cell("A2").style, "宋体 10");
    EXPECT_EQ(sheet.cell("F2").style, "宋体 10 center");
    // The style with @ is the spreadsheet's text format, which keeps 00001 and the account number
    // from becoming numbers.
    EXPECT_THAT(sheet.styles("A3:G5"), ElementsAre("宋体 10 center framed", "宋体 10 center framed @"));
    EXPECT_THAT(sheet.merges, IsEmpty());
    EXPECT_EQ(sheet.heights, QList<double>(6, standard));
    EXPECT_THAT(sheet.widths, ElementsAre(4, 8, 8, 8, 8, 8, 8));
}

TEST_F(WorkbookLayouts, EachRowGetsASheetOfItsColumns)
{
    const SheetSeries series = excel_row_workbooks(view, "2014年10月");
    ASSERT_EQ(series.count, 2);
    // A file is named by the trimmed name, an underscore and the number. The total row has no
    // number, so nothing follows the underscore.
    EXPECT_EQ(series.at(0).file_name, "总  计_");
    EXPECT_EQ(series.at(1).file_name, "张三_1");

    const WrittenSheet sheet = saved(series.at(1).sheet);
    EXPECT_EQ(sheet.name, "张三");
    // The row is turned on its side: each column becomes a numbered line with its heading and
    // value. Days and amounts get two decimals and a unit, so 22.5 reads 22.50天.
    EXPECT_THAT(sheet.rows, ElementsAre("2014年10月工资单【张三】", "1|序号|1", "2|姓名|张三",
                                        "3|员工编号|00001", "4|出勤天数|22.50天", "5|补贴KY|3000.00元",
                                        "6|补贴KY|12.50元", "7|银行账号|012345678901234"));
    EXPECT_THAT(sheet.merges, ElementsAre("A1:C1"));
    EXPECT_EQ(sheet.cell("A1").style, "宋体 16 center");
    EXPECT_THAT(sheet.styles("A2:C8"), ElementsAre("宋体 10 center framed", "宋体 10 center framed @"));
    EXPECT_EQ(sheet.heights, QList<double>{tall} + QList<double>(7, standard));
    EXPECT_THAT(sheet.widths, ElementsAre(6, 16, 30));
}

TEST_F(WorkbookLayouts, RowsAreNamedByTheChosenColumnWhereThereIsOne)
{
    // The view has no category column yet, so the name is used as before.
    EXPECT_EQ(excel_row_workbooks(view, "2014年", col::category).at(1).file_name, "张三_1");

    view.add_column(Column::text(col::category, 20));
    view[1].set(col::category, "    车间");
    const SheetSeries series = excel_row_workbooks(view, "2014年", col::category);
    // Once the column exists, an empty cell does not fall back to the name; the total row becomes
    // 未命名.
    EXPECT_EQ(series.at(0).file_name, "未命名_");
    EXPECT_EQ(series.at(1).file_name, "车间_1");
}

TEST_F(WorkbookLayouts, ThePiecesMakeAListOfItsOwn)
{
    Sheet list = titled_sheet("明细表", 4);
    // write_table returns the last row it filled. The heading goes to row 2 and the two rows to 3
    // and 4, so the sign-off stands in row 5.
    const int last_row = write_table(list, 2, view.projected(view.columns().mid(4, 1)), "元");
    write_sign_off(list, last_row + 1, {"制表人：", "部门意见："}, 2);

    const WrittenSheet sheet = saved(list);
    EXPECT_THAT(sheet.rows,
                ElementsAre("明细表", "补贴KY", "3000.00元", "3000.00元", "制表人：||部门意见："));
    // The title spans the four columns given to titled_sheet, though the table fills just one, and
    // each sign-off text spans two.
    EXPECT_THAT(sheet.merges, ElementsAre("A1:D1", "A5:B5", "C5:D5"));
    EXPECT_THAT(sheet.heights, ElementsAre(tall, standard, standard, standard, 57.143));
}

} // namespace
} // namespace korvel
