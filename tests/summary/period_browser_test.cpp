/*
 * Checks the two windows that show salary tables by period: qbgzsjll for a month or a year, and
 * qbgzsjtj for the sum up to a month. A click on the tree calculates the view, which can also be
 * grouped by category, and the outputs take the view of their own window. Column sets, totals and
 * file names all depend on the chosen period, so the expected texts change from click to click.
 */
#include "support/two_years.h"

namespace korvel {
namespace {

using testing::Contains;
using PeriodBrowserTest = TwoYearsTest;

// enabled_marks gives one mark for each name in this order.
const QStringList browse_outputs{"打印", "形成Excel编辑表格", "逐个形成Excel表格"};
const QStringList annual_outputs{"打印表格", "打印工资条", "形成Excel表格", "逐个形成Excel表格"};

/// The first cells of each row of the grid, and the net pay.
QStringList outline(const Driver& window, int leading)
{
    QStringList rows;
    // The net pay is the last cell however many item columns the period has, hence the section -1.
    for (const QString& row : window.entries("view"))
        rows << row.section(u'|', 0, leading - 1) + u'|' + row.section(u'|', -1);
    return rows;
}

TEST_F(PeriodBrowserTest, BrowsesMonthsAndYears)
{
    // Neither text is a proper month, 2013年9月 for want of its zero, so the tree must not show
    // them.
    add_rows(tables::korvelgz, "工资日期|姓名|实发工资", {"备用|张三|1", "2013年9月|张三|1"});
    const Driver window = open("qbgzsjll");
    EXPECT_THAT(window.nodes(), ElementsAre("2014年", "2013年", "退出"));
    EXPECT_THAT(window.nodes({"2013年"}), ElementsAre("2013年13月", "2013年12月", "2013年11月"));
    EXPECT_EQ(window.text("title"), "2014年10月工资表");
    EXPECT_EQ(window.headers("view").join(u'|'),
              "序号|姓名|员工编号|员工类别|出勤天数|职务工资|奖金|应发工资|公积金|奖金|扣发小计|实发工资");
    EXPECT_THAT(outline(window, 3),
                ElementsAre("|总  计||9300.00", "1|张三|00001|3200.00", "2|李四|00002|2550.00",
                            "3|张三|00003|2550.00", "4|王五|00004|1000.00"));

    window.click_node({"2013年", "2013年13月"});
    // Items without an amount in the period get no column: month 13 has only the bonus left.
    EXPECT_THAT(window.entries("view"), ElementsAre("| 总  计|||0.0|5000.00|5000.00|0.00|5000.00",
                                                    "1|张三|00001|生产|0.0|5000.00|5000.00|0.00|5000.00"));

    window.click_node({"2013年"});
    EXPECT_EQ(window.text("title"), "2013年全年工资表");
    EXPECT_EQ(window.text("Label_rq"), "工资日期：2013年全年");
    const QStringList year{"| 总  计|||63.0|5800.00|5000.55|10800.55|480.00|480.00|10320.55",
                           "1|张三|00001|生产|21.0|2800.00|5000.00|7800.00|280.00|280.00|7520.00",
                           "2|赵六|00005|后勤|42.0|3000.00|0.55|3000.55|200.00|200.00|2800.55"};
    EXPECT_EQ(window.entries("view"), year);
    // The session table holds the same rows as the grid.
    EXPECT_EQ(lines(session().gzdygdzk), year);

    // The month is emptied after the tree was built. Clicking it finds no rows and must leave the
    // view of 2013 standing.
    database().erase(tables::korvelgz, in_month(database(), tables::korvelgz, "2014年01月"));
    window.click_node({"2014年", "2014年01月"});
    EXPECT_EQ(window.entries("view"), year);
    window.picture("qbgzsjll");
    window.click_node({"退出"});
    EXPECT_FALSE(window.is_open());
}

TEST_F(PeriodBrowserTest, SumsByCategory)
{
    const Driver window = open("qbgzsjll");
    window.tick("按员工类别");
    window.click_node({"2014年"});
    // 张三 00001 counts in both of his categories, and is listed under that of his first row.
    EXPECT_THAT(outline(window, 2),
                ElementsAre("|总  计|15900.00", "1|管理|3200.00", "1|    张三|6000.00", "2|生产|11700.00",
                            "1|    李四|6350.00", "2|    张三|2550.00", "3||1000.00", "1|    王五|1000.00"));
    window.picture("qbgzsjll_categories");

    // The button switches the employee lines off and then offers to show them again.
    window.press("显示员工");
    EXPECT_EQ(window.text("employee_lines"), "不显示员工");
    EXPECT_THAT(window.entries("category"), ElementsAre("全部分类", "管理", "后勤", "生产"));
    window.choose("category", "生产");
    EXPECT_THAT(outline(window, 2), ElementsAre("|总  计|11700.00", "1|生产|11700.00"));
    // The category must match as a whole: 生 alone finds no rows, which leaves a total of 0.00.
    window.type("category", "生");
    EXPECT_THAT(outline(window, 2), ElementsAre("|总  计|0.00"));
}

TEST_F(PeriodBrowserTest, SumsTheYearToDate)
{
    const Driver window = open("qbgzsjtj");
    // This window calculates nothing on opening, so there is nothing to print or export until a
    // button or the tree asks for a sum.
    EXPECT_EQ(enabled_marks(window, annual_outputs), "----");
    window.press("显示员工");
    EXPECT_EQ(window.text("title"), "到2014年10月工资表");
    EXPECT_THAT(outline(window, 2),
                ElementsAre("|总  计|15900.00", "1|管理|3200.00", "2|生产|11700.00", "3||1000.00"));

    window.click_node({"2013年", "汇总到2013年12月"});
    EXPECT_EQ(window.text("title"), "到2013年12月全年工资表");
    EXPECT_EQ(window.text("Label_rq"), "工资日期：2013年12月");
    // The sum up to December leaves out month 13 and its 5000: 10320.55 - 5000 = 5320.55.
    EXPECT_THAT(outline(window, 4), ElementsAre("| 总  计||63.0|5320.55", "1|张三|00001|21.0|2520.00",
                                                "2|赵六|00005|42.0|2800.55"));

    window.press("打印工资条");
    const Printed slips = dialogs.take_print();
    EXPECT_EQ(slips.report.variables["dy_bt"], "工资条（到2013年12月）");
    EXPECT_TRUE(slips.text().contains("2800.55"));
    // Printing the slips uses up only that output.
    EXPECT_EQ(enabled_marks(window, annual_outputs), "✓-✓✓");
}

TEST_F(PeriodBrowserTest, PrintsAndExportsItsOwnViewOnce)
{
    const Driver window = open("qbgzsjll");
    // The second window calculates 2013 after the first has shown October 2014; printing from the
    // first must still give October.
    open("qbgzsjtj").click_node({"2013年"});

    // Declining prints nothing and leaves the button usable for the second try.
    dialogs.will_answer(No);
    window.press("打印");
    dialogs.will_answer(Yes);
    window.press("打印");
    const Printed table = dialogs.take_print();
    EXPECT_EQ(table.report.variables["dy_fw"], "2014年10月");
    EXPECT_THAT(lines(table.report.rows, {"姓名", "员工类别", "实发工资"}), Contains("李四|生产|2550.00"));

    // The edited title becomes the name of the exported workbook.
    window.type("title", "十月");
    export_with(window, "形成Excel编辑表格");
    EXPECT_EQ(workbook("十月").rows.value(4),
              "1|张三|00001|管理|22.0|3000.00|500.00|3500.00|300.00|0.00|300.00|3200.00");
    EXPECT_EQ(enabled_marks(window, browse_outputs), "--✓");
    export_with(window, "逐个形成Excel表格");
    EXPECT_EQ(workbook("张三_3").rows.first(), "2014年10月工资单【张三】");
    EXPECT_EQ(enabled_marks(window, browse_outputs), "---");

    window.tick("按员工类别");
    window.click_node({"2013年"});
    export_with(window, "逐个形成Excel表格");
    // With categories ticked, there is a sheet for each category, again named with its line
    // number.
    EXPECT_EQ(workbook("后勤_2").rows.last(), "11|实发工资|2800.55元");
}

TEST_F(PeriodBrowserTest, PrintsEachRowOfAnEmployeeListedTwiceUnderItsOwnCategory)
{
    // 李四 now has two October rows with different categories, and each printed row must show its
    // own.
    add_rows(tables::korvelgz, "姓名|员工编号|员工类别", {"李四|00002|后勤"});
    const Driver window = open("qbgzsjll");
    dialogs.will_answer(Yes);
    window.press("打印");
    const Printed table = dialogs.take_print();
    EXPECT_THAT(lines(table.report.rows, {"姓名", "员工类别"}),
                ElementsAre("总  计|", "张三|管理", "李四|生产", "张三|生产", "王五|", "李四|后勤"));
}

using EmptySummaryTest = WindowTest;

// Uses the plain window fixture, without the two years of salary rows.
TEST_F(EmptySummaryTest, WindowsOpenWithoutItemsOrStaff)
{
    EXPECT_THAT(open("gzfafang").nodes(), IsEmpty());
    EXPECT_FALSE(open("gztongji").enabled("形成Excel表格"));
    for (const char* name : {"qbgzsjll", "qbgzsjtj"}) {
        const Driver window = open(name);
        EXPECT_THAT(window.nodes(), ElementsAre("退出"));
        window.press("显示员工");
        // Without items there are no amount columns, so the total line consists of its label
        // alone.
        EXPECT_THAT(window.entries("view"), ElementsAre("|总  计"));
    }
    // The window opened in the loop is still there, and even the lone total line can be printed.
    window("qbgzsjtj").press("打印表格");
    EXPECT_EQ(dialogs.take_print().report.rows.size(), 1);
}

} // namespace
} // namespace korvel
