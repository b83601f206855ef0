/*
 * Checks the window gzaryll, which shows the pay of one employee for a month or a whole year, with
 * his rank among all staff and within his category. Control runs from the tree node, which loads
 * the employees of the period, to the choice of name or number and then to the search, which fills
 * the text boxes and enables print and export. Those outputs belong to the last search, whatever
 * is chosen afterwards. The export for each employee needs only a period and no search.
 */
#include "support/two_years.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// Search, print, one workbook, a workbook for each.
QString buttons(const Driver& window)
{
    return enabled_marks(window, {"Command2", "Command1", "Command3", "Command4"});
}

// Joins the eleven boxes Text2 to Text12, so a window without a result gives ten bars and nothing
// else.
QString results(const Driver& window)
{
    QStringList texts;
    for (int box = 2; box <= 12; ++box)
        texts << window.text(QString("Text%1").arg(box));
    return texts.join(u'|');
}

// The node comes first, because it decides which employee numbers can be chosen.
void search(const Driver& window, const QStringList& node, const QString& number)
{
    window.click_node(node);
    window.choose("员工编号：", number);
    window.press("员工搜索");
}

using OneEmployee = TwoYearsTest;
const QStringList october{"2014年", "2014年10月"};

TEST_F(OneEmployee, OffersThePeriodsAndTheirEmployees)
{
    // Neither text is a month in the stored form, so neither may appear in the tree.
    add_rows(tables::korvelgz, "工资日期|姓名", {"备用|张三", "2013年9月|张三"});
    const Driver window = open("gzaryll");
    EXPECT_THAT(window.nodes(), ElementsAre("2014年", "2013年"));
    EXPECT_THAT(window.nodes({"2013年"}), ElementsAre("2013年13月", "2013年12月", "2013年11月"));
    EXPECT_EQ(buttons(window), "----");
    EXPECT_TRUE(window.visible("Label_ndhz1"));

    window.click_node(october);
    // The two employees called 张三 share one entry in the list of names, while the count still says
    // four.
    EXPECT_THAT(window.entries("Combo1"), ElementsAre("李四", "王五", "张三"));
    EXPECT_EQ(window.text("Label_rsxs"), "本期共有员工〖4〗人");
    EXPECT_FALSE(window.visible("Label_ndhz1"));

    window.type("Combo2", "00002");
    EXPECT_EQ(window.text("Combo1"), "李四");
    EXPECT_EQ(buttons(window), "---✓");
    window.choose("Combo1", "张三");
    EXPECT_EQ(window.text("Combo2"), "00001");
    EXPECT_EQ(buttons(window), "✓--✓");

    window.press("员工搜索");
    // Another period empties the former result and both choices, and greys the outputs that
    // depended on the search.
    window.click_node({"2013年"});
    EXPECT_EQ(window.text("Text1"), "2013年全年");
    EXPECT_THAT(window.entries("Combo2"), ElementsAre("00001", "00005"));
    EXPECT_EQ(window.text("Combo1") + window.text("Combo2") + results(window), "||||||||||");
    EXPECT_THAT(window.entries("List1"), IsEmpty());
    EXPECT_EQ(buttons(window), "---✓");
}

TEST_F(OneEmployee, AMonthStoredWithBlanksIsOneMonthAndIsShownWithout)
{
    // The blank is added behind one employee's months and in front of another's. Compared as they
    // stand, these texts would split October into three nodes.
    sqlite3("UPDATE korvelgz SET 工资日期 = 工资日期 || ' ' WHERE 员工编号 = '00002';"
            "UPDATE korvelgz SET 工资日期 = ' ' || 工资日期 WHERE 员工编号 = '00004'");
    const Driver window = open("gzaryll");
    EXPECT_THAT(window.nodes({"2014年"}), ElementsAre("2014年10月", "2014年01月"));
    window.click_node(october);
    EXPECT_EQ(window.text("Label_rsxs"), "本期共有员工〖4〗人");
    export_with(window, "逐个形成Excel表格");
    EXPECT_THAT(workbook("李四_00002").rows, Contains("1|工资日期|2014年10月"));
    EXPECT_THAT(workbook("王五_00004").rows, Contains("1|工资日期|2014年10月"));
}

TEST_F(OneEmployee, ListsTheSheetOfAYear)
{
    const Driver window = open("gzaryll");
    search(window, {"2013年"}, "00001");
    // The year adds December and the thirteenth month: 2520.00 + 5000.00 = 7520.00, which is also
    // 7800.00 − 280.00.
    EXPECT_THAT(window.entries("List1"),
                ElementsAre("工资日期|2013年全年", "姓    名|张三", "员工编号|00001", "出勤天数|21.00（天）",
                            "  员工类别|  生产", "  职务工资|  2800.00", "  奖金|  5000.00",
                            " 应发工资小计| 7800.00", "  公积金|  280.00", "  奖金|  0.00",
                            " 扣发工资小计| 280.00", " 本期实发工资| 7520.00"));
    EXPECT_EQ(buttons(window), "-✓✓✓");
}

TEST_F(OneEmployee, RanksAmongAllAndWithinTheCategory)
{
    const Driver window = open("gzaryll");
    // October pays 3200.00, 2550.00, 2550.00 and 1000.00. 00002 is second, 650.00 below the
    // highest and 1550.00 above the lowest. 00003 earns the same but takes the third place, so
    // equal pay does not share a rank. An empty category is ranked as a group of its own. For the
    // year 00001 counts in 管理, his category of October, although he was in 生产 in January.
    const std::vector<std::tuple<QStringList, QString, QString>> cases{
        {october, "00002", "2014年10月|李四|00002|生产|2550.00|第2位|650.00|1550.00|第1位|0.00|0.00"},
        {october, "00003", "2014年10月|张三|00003|生产|2550.00|第3位|650.00|1550.00|第2位|0.00|0.00"},
        {october, "00004", "2014年10月|王五|00004||1000.00|第4位|2200.00|0.00|第1位|0.00|0.00"},
        {{"2014年"}, "00001", "2014年全年|张三|00001|管理|6000.00|第2位|350.00|5000.00|第1位|0.00|0.00"},
        {{"2014年"}, "00003", "2014年全年|张三|00003|生产|2550.00|第3位|3800.00|1550.00|第2位|3800.00|0.00"},
    };
    for (const auto& [node, number, expected] : cases) {
        search(window, node, number);
        EXPECT_EQ(results(window), expected);
    }
}

TEST_F(OneEmployee, SurvivesSearchesThatIdentifyNobody)
{
    const Driver window = open("gzaryll");
    window.click_node(october);
    window.choose("Combo1", "张三");
    // A name without a number fits both 张三: their pay is added up, 3200.00 + 2550.00 = 5750.00,
    // and number and ranks stay empty.
    window.type("Combo2", "");
    window.press("员工搜索");
    EXPECT_EQ(results(window), "2014年10月|张三||管理|5750.00||||||");

    window.choose("Combo1", "李四");
    for (const QString name : {"孙七", ""}) {
        window.type("Combo2", "");
        window.type("Combo1", name);
        window.press("员工搜索");
        EXPECT_THAT(dialogs.take_texts(), ElementsAre("没有找到该员工在本期的工资资料！"));
        EXPECT_EQ(buttons(window), "✓--✓");
    }

    // The rows vanish while the tree still shows their year. The node must cope with a period that
    // has no employees left.
    database().erase(tables::korvelgz, in_year(database(), tables::korvelgz, 2013));
    window.click_node({"2013年"});
    EXPECT_EQ(window.text("Text1"), "2013年");
    EXPECT_EQ(buttons(window), "----");
}

TEST_F(OneEmployee, PrintsAndExportsTheLastSearchWithOneRanking)
{
    const Driver window = open("gzaryll");
    search(window, october, "00002");
    // Chosen but not searched, so print and workbook must still be those of 00002.
    window.choose("Combo2", "00004");

    dialogs.will_answer(No);
    window.press("打印本资料");
    EXPECT_THAT(dialogs.take(), ElementsAre(question("您确定想打印本资料吗？", title::kind)));
    dialogs.will_answer(Yes);
    window.press("打印本资料");
    EXPECT_THAT(dialogs.take_print().lines(),
                IsSupersetOf({"2014年10月李四的工资资料", "单位：东方机械厂 金额单位：元",
                              "本期实发工资 2550.00", "在全体员工内实发工资位次 第2位"}));
    // Printing greys only its own button, and the export below does the same with its button.
    EXPECT_EQ(buttons(window), "✓-✓✓");

    export_with(window, "形成Excel表格");
    const WrittenSheet sheet = workbook("2014年10月李四的工资资料");
    EXPECT_EQ(sheet.rows.value(3), "3|员工编号|00002");
    EXPECT_THAT(sheet.rows.mid(12),
                ElementsAre("12|本期实发工资|2550.00", "13|在全体员工内实发工资位次|第2位",
                            "14|实发工资比最高的员工少|650.00", "15|实发工资比最低的员工多|1550.00",
                            "16|在本类别中实发工资位次|第1位", "17|在本类别中实发工资比最高的少|0.00",
                            "18|在本类别中实发工资比最低的多|0.00"));
    EXPECT_THAT(sheet.widths, ElementsAre(6, 30, 30));
    EXPECT_EQ(buttons(window), "✓--✓");
}

TEST_F(OneEmployee, WritesARankedWorkbookForEachEmployeeOfAYear)
{
    // An item created after the salaries were stored has no amounts yet and must appear as 0.00
    // instead of being left out.
    create_items({"补贴ZY"});
    const Driver window = open("gzaryll");
    window.click_node({"2014年"});
    export_with(window, "逐个形成Excel表格");

    EXPECT_THAT(files_in(output_folder()),
                testing::UnorderedElementsAre("张三_00001.xlsx", "李四_00002.xlsx", "张三_00003.xlsx",
                                              "王五_00004.xlsx"));
    // The ranks are worked out for the year: 6350.00 is 5350.00 above the 1000.00 of 王五 and
    // 3800.00 above the 2550.00 of the other member of 生产.
    EXPECT_THAT(workbook("李四_00002").rows,
                ElementsAre("2014年全年工资单【李四】", "1|工资日期|2014年", "2|姓  名|李四",
                            "3|员工编号|00002", "4|员工类别|生产", "5|出勤天数|43.50天",
                            "6|职务工资|4000.00元", "7|奖金|2800.00元", "8|应发工资合计|6800.00元",
                            "9|补贴|0.00元", "10|公积金|400.00元", "11|奖金|50.00元",
                            "12|扣发工资合计|450.00元", "13|实发工资|6350.00元",
                            "14|在全体员工内该员工的实发工资占：|第1位", "15|实发工资比最高员工少：|0.00元",
                            "16|实发工资比最低员工多：|5350.00元", "17|在本类别的该员工的实发工资占：|第1位",
                            "18|在本类别中实发工资比最高员工少：|0.00元",
                            "19|在本类别中实发工资比最低员工多：|3800.00元"));
    // An empty value leaves no third cell behind the label.
    EXPECT_THAT(workbook("王五_00004").rows, Contains("4|员工类别"));
    EXPECT_EQ(buttons(window), "----");
}

using OneEmployeeWithoutItems = WindowTest;

TEST_F(OneEmployeeWithoutItems, ShowsZeros)
{
    const Driver empty = open("gzaryll");
    EXPECT_THAT(empty.nodes(), IsEmpty());
    // The window is closed and opened again so that its tree is built with the new employee.
    empty.close();

    add_employees("姓名|员工编号", {"张三|00001"});
    const Driver window = open("gzaryll");
    search(window, october, "00001");
    // An employee without pay items has 0.00 and, being alone, the first place in both rankings.
    EXPECT_EQ(results(window), "2014年10月|张三|00001||0.00|第1位|0.00|0.00|第1位|0.00|0.00");
}

} // namespace
} // namespace korvel
