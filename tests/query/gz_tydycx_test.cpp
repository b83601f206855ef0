/*
 * Checks the general salary query gz_tydycx, which selects rows by period, staff, items and a
 * numeric condition, sums them for each employee and passes the result on to paper and workbooks.
 * A test sets the choices, confirms the panel that some of them open, runs the query through
 * found() and compares name, number and last column. The grid belongs to the last query: choices
 * changed later must not alter its details, prints or exports. Each output button greys after use
 * until the next query enables it again.
 */
#include "model/schema.h"
#include "support/two_years.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

const QString run_query = "浏览工资资料";
const QString detail = "Check3";

// Gives one mark for each output button in this order, so "-✓✓✓" means that only the table print
// is greyed.
QString outputs(const Driver& window)
{
    return enabled_marks(window, {"打印表格", "打印工资条", "形成Excel表格", "逐个形成Excel表格"});
}

/// Runs the query and gives name, number and last column of each row.
QStringList found(const Driver& window)
{
    window.press(run_query);
    QStringList rows;
    // The row "1|张三|00001|管理|…|3200.00" becomes "张三|00001|3200.00". The totals row has no number,
    // which leaves two bars in a row: "总  计||9300.00".
    for (const QString& row : window.entries("Grid1"))
        rows << row.section(u'|', 1, 2).trimmed() + u'|' + row.section(u'|', -1);
    return rows;
}

/// Moves the entries at these positions, one after the other.
void pick(const Driver& window, const QString& panel, const QList<int>& positions)
{
    // The callers name higher positions first, so an entry that leaves the list does not shift the
    // ones still to be picked.
    for (const int position : positions) {
        window.choose(panel + "/available", position);
        window.press(panel + "/选择→");
    }
}

void set_condition(const Driver& window, int item, const QString& sign, const QString& value)
{
    // Unticking first discards a condition left by an earlier call, so that the second tick opens
    // the panel afresh.
    window.tick("Check2", false);
    window.tick("Check2");
    window.choose("Cont_szfwsd1/item", item);
    window.choose("Cont_szfwsd1/comparison", sign);
    window.type("Cont_szfwsd1/value", value);
    window.picture("gz_tydycx.condition");
    window.press("Cont_szfwsd1/确定");
}

using GeneralQuery = TwoYearsTest;

TEST_F(GeneralQuery, OpensOnTheRecalculatedSalaryMonth)
{
    const Driver window = open("gz_tydycx");
    // 奖金 appears twice because one item is paid and another of the same display name is deducted.
    // Tests must therefore tell them apart by position.
    EXPECT_EQ(window.headers("Grid1").join(u'|'),
              "序号|姓名|员工编号|员工类别|出勤天数|职务工资|奖金|应发工资|公积金|奖金|扣发小计|实发工资");
    EXPECT_THAT(window.entries("Grid1"),
                ElementsAre("| 总  计|||63.5|8500.00|1550.00|10050.00|700.00|50.00|750.00|9300.00",
                            "1|张三|00001|管理|22.0|3000.00|500.00|3500.00|300.00|0.00|300.00|3200.00",
                            "2|李四|00002|生产|21.5|2000.00|800.00|2800.00|200.00|50.00|250.00|2550.00",
                            "3|张三|00003|生产|20.0|2500.00|250.00|2750.00|200.00|0.00|200.00|2550.00",
                            "4|王五|00004||0.0|1000.00|0.00|1000.00|0.00|0.00|0.00|1000.00"));
    // The session holds the same rows as the grid, which a later test uses to find out where the
    // outputs take theirs from.
    EXPECT_EQ(lines(session().gzdygdzk), window.entries("Grid1"));
    EXPECT_EQ(window.text("标题："), "2014年10月工资表");
    EXPECT_EQ(window.text("Label_sm1"), "共【4人】");
    EXPECT_EQ(outputs(window), "✓✓✓✓");
    // The grid already answers the current choices, so there is nothing to run until one of them
    // changes.
    EXPECT_FALSE(window.enabled(run_query));
    EXPECT_THAT(window.entries("Combo1").mid(2, 3), ElementsAre("在某月份之间", "2013年11月", "2013年12月"));
    EXPECT_THAT(window.entries("Combo2"), ElementsAre("全部人员", "具体某人", "管理", "后勤", "生产"));
}

TEST_F(GeneralQuery, SumsEachEmployeeOverAYearOrARange)
{
    // Texts that name no month, which lie among the months in text order.
    add_rows(
        tables::korvelgz, "工资日期|姓名|员工编号|实发工资",
        {"2013年9月|赵六|00005|1", "2014年00月|赵六|00005|1", "2014年05|赵六|00005|1", "备用|赵六|00005|1"});
    const Driver window = open("gz_tydycx");
    EXPECT_THAT(window.entries("Combo1"),
                ElementsAre("本月", "本年", "在某月份之间", "2013年11月", "2013年12月", "2013年13月",
                            "2014年01月", "2014年10月"));
    window.choose("日期范围：", "本年");
    EXPECT_THAT(found(window), ElementsAre("总  计||15900.00", "张三|00001|6000.00", "李四|00002|6350.00",
                                           "张三|00003|2550.00", "王五|00004|1000.00"));
    // The category is tested in each month's row, not once for each employee. 张三 00001 was in 生产
    // in January and in 管理 in October, so only his 2800.00 of January counts here, out of 6000.00
    // for the year.
    window.choose("员工范围：", "生产");
    EXPECT_THAT(found(window), ElementsAre("总  计||11700.00", "李四|00002|6350.00", "张三|00003|2550.00",
                                           "张三|00001|2800.00"));

    window.choose("员工范围：", "全部人员");
    window.choose("日期范围：", "在某月份之间");
    window.choose("one_end", "2014年01月");
    window.picture("gz_tydycx.range");
    window.press("Cont_sjsd1/确定");
    window.press(run_query);
    EXPECT_EQ(window.text("Label_bbmc1"), "2014年10月至2014年10月工资表");

    window.choose("日期范围：", "在某月份之间");
    // The ends may be given in either order: this one is earlier than the other, and the title
    // still runs from the earlier to the later month.
    window.choose("other_end", "2013年12月");
    window.press("Cont_sjsd1/确定");
    // The thirteenth month of 2013 lies between December and January. 张三 therefore gets 2520.00 +
    // 5000.00 + 2800.00 = 10320.00.
    EXPECT_THAT(found(window), ElementsAre("总  计||15520.55", "张三|00001|10320.00", "李四|00002|3800.00",
                                           "赵六|00005|1400.55"));
    EXPECT_EQ(window.text("Label_bbmc1"), "2013年12月至2014年01月工资表");

    window.choose("日期范围：", "2013年13月");
    EXPECT_THAT(found(window), ElementsAre("总  计||5000.00", "张三|00001|5000.00"));
}

TEST_F(GeneralQuery, ListsChosenEmployeesInTheirOrder)
{
    const Driver window = open("gz_tydycx");
    window.choose("Combo2", "具体某人");
    window.choose("Combo1", "本年");
    // The panel is opened a second time after a change of period, and its list must still name
    // each employee once.
    window.choose("Combo2", "具体某人");
    EXPECT_THAT(window.entries("Cont_ygsd1/available"),
                ElementsAre("00001|张三", "00002|李四", "00003|张三", "00004|王五"));
    window.press("Cont_ygsd1/移回←");
    EXPECT_THAT(dialogs.take(), ElementsAre(Message{"已经没有您想移回的员工！", title::sincere, Icon::stop}));
    // The order of picking decides the order of the rows, so 00003 comes before 00002 in the
    // result.
    pick(window, "Cont_ygsd1", {2, 1});
    window.picture("gz_tydycx.employees");
    window.press("Cont_ygsd1/确定");
    EXPECT_THAT(found(window), ElementsAre("总  计||8900.00", "张三|00003|2550.00", "李四|00002|6350.00"));

    // Choosing nobody means the staff of the salary month, which 赵六 has left.
    window.choose("Combo1", "2013年12月");
    window.choose("Combo2", "具体某人");
    window.press("Cont_ygsd1/确定");
    EXPECT_THAT(found(window), ElementsAre("总  计||2520.00", "张三|00001|2520.00"));
}

TEST_F(GeneralQuery, CountsEachRowOnceWhenAnEmployeeHasTwoInAMonth)
{
    add_rows(tables::korvelgz, "姓名|员工编号|职务工资Y", {"王五|00004|1000"});
    const Driver window = open("gz_tydycx");
    window.choose("Combo2", "具体某人");
    // Both entries of 王五 carry the same name and number. If each pick fetched all rows that match
    // it, the result would have four rows and a total of 4000.00.
    pick(window, "Cont_ygsd1", {4, 3});
    window.press("Cont_ygsd1/确定");
    EXPECT_THAT(found(window), ElementsAre("总  计||2000.00", "王五|00004|1000.00", "王五|00004|1000.00"));
}

TEST_F(GeneralQuery, ShowsChosenItemsWithOrWithoutTotalsAndDays)
{
    const Driver window = open("gz_tydycx");
    // Picks items in the panel, presses the named options, runs the query and returns the headings
    // after the first four, which are the same for any choice. The panel must lock the item list
    // as long as it is open.
    const auto columns_after = [&](const QList<int>& items, const QStringList& unticked) {
        window.choose("工资项目范围：", "选择的项目");
        EXPECT_FALSE(window.enabled("jlxmfw1") || window.visible("jlcqts1"));
        pick(window, "Cont_xmsd1", items);
        for (const QString& option : unticked)
            window.press(option);
        window.picture("gz_tydycx.items");
        window.press("Cont_xmsd1/确定");
        window.press(run_query);
        return window.headers("Grid1").mid(4).join(u'|');
    };
    const QString totals = "包括：应发工资、扣发工资、实发工资";
    EXPECT_EQ(columns_after({}, {}), "出勤天数|职务工资|奖金|应发工资|公积金|奖金|扣发小计|实发工资");
    // Items keep the order of the table, unlike picked employees: 3 is picked before 0, yet 职务工资
    // still comes before the deducted 奖金.
    EXPECT_EQ(columns_after({3, 0}, {}), "出勤天数|职务工资|应发工资|奖金|扣发小计|实发工资");
    EXPECT_EQ(columns_after({2}, {totals}), "公积金");
    // The days are gone once the totals are switched off, and pressing this option brings them
    // back.
    EXPECT_EQ(columns_after({2}, {totals, "不包括出勤天数"}), "出勤天数|公积金");
}

TEST_F(GeneralQuery, TestsTheChosenColumnOfEachMonthBeforeSumming)
{
    const Driver window = open("gz_tydycx");
    window.choose("Combo1", "本年");
    // The values are the positions in the panel's item list, so their order matters. Names would
    // not do, since bonus and bonus_taken_back both read 奖金.
    enum Item { days, title_pay, bonus, housing_fund, bonus_taken_back };
    // The condition is applied to each month before the sums are made. 张三 00001 has a bonus of
    // 500.00 in October and 100.00 in January: ≥500 keeps only October with 3200.00, and ≤100
    // keeps only January with 2800.00, although his year adds up to 600.00. The value 21.54 finds
    // nobody, so it is not rounded to the one decimal that the grid shows.
    const std::vector<std::tuple<Item, QString, QString, QString, QStringList>> cases{
        {bonus, "≥", "500", "奖金≥500.00元", {"张三|00001|3200.00", "李四|00002|6350.00"}},
        {bonus, "≤", "100", "奖金≤100.00元", {"王五|00004|1000.00", "张三|00001|2800.00"}},
        {bonus_taken_back, "≠", "0", "奖金≠0.00元", {"李四|00002|2550.00"}},
        {days, "＝", "21.5", "出勤天数＝21.50天", {"李四|00002|2550.00"}},
        {days, "＝", "21.54", "出勤天数＝21.54天", {}},
        {housing_fund, "≥", "300", "公积金≥300.00元", {"张三|00001|6000.00"}},
    };
    for (const auto& [item, sign, value, text, rows] : cases) {
        set_condition(window, item, sign, value);
        EXPECT_EQ(window.text("Label6"), "数值范围：" + text);
        EXPECT_EQ(found(window).mid(1), rows);
    }

    // The condition now points to a column that no longer exists. The query is refused with a
    // message and the grid keeps its former rows, until the condition is taken off.
    drop_declared_columns(database(), tables::korvelgz, {"公积金K"});
    EXPECT_THAT(found(window).mid(1), ElementsAre("张三|00001|6000.00"));
    EXPECT_THAT(dialogs.take_texts(), ElementsAre("没有工资项目【公积金】，请重新设定数值范围！"));
    window.tick("Check2", false);
    EXPECT_EQ(found(window).size(), 5);
}

TEST_F(GeneralQuery, WaitsForAnOpenPanel)
{
    const Driver window = open("gz_tydycx");
    // Each of these entries opens a panel of its own, and the query stays locked until that panel
    // is confirmed.
    for (const auto& [list, entry, panel] : {std::tuple("Combo1", "在某月份之间", QString("Cont_sjsd1")),
                                             {"Combo2", "具体某人", "Cont_ygsd1"},
                                             {"Combo3", "选择的项目", "Cont_xmsd1"}}) {
        window.choose(list, entry);
        EXPECT_FALSE(window.enabled(run_query));
        window.press(panel + "/确定");
        EXPECT_TRUE(window.enabled(run_query) && !window.visible(panel));
    }

    window.tick("Check2");
    // With no item chosen yet the panel cannot be confirmed either, so both buttons are greyed.
    EXPECT_EQ(enabled_marks(window, {run_query, "Cont_szfwsd1/确定"}), "--");
    // Choosing another period closes the unfinished panel, which frees the query again.
    window.choose("Combo1", "本月");
    EXPECT_TRUE(window.enabled(run_query) && !window.visible("Cont_szfwsd1"));
}

TEST_F(GeneralQuery, ShowsAndPrintsTheCurrentRowUnderThePeriodOfItsBuild)
{
    const Driver window = open("gz_tydycx");
    window.choose("Combo1", "本年");
    window.press(run_query);
    // This choice is not run, so the detail below must still speak of 2014.
    window.choose("Combo1", "2013年11月");
    window.choose("Grid1", 1);
    window.press(detail);
    EXPECT_EQ(window.text("Label_rq1"), "工资日期：2014年");
    // The year adds the months up: 42.0 days are 22.0 of October and 20.0 of January. A deduction
    // of zero is shown blank.
    EXPECT_THAT(window.entries("List1"),
                ElementsAre("序号| 1", "姓名| 张三", "员工编号| 00001", "员工类别| 管理", "出勤天数| 42.0天",
                            "实发工资| 6000.00元", "应发工资| 6600.00元", "扣发小计| 600.00元",
                            "  职务工资|   6000.00元", "  奖金|   600.00元", "  公积金|   600.00元",
                            "  奖金|"));
    window.picture("gz_tydycx.detail");

    dialogs.will_answer(Yes);
    window.press("打印本资料");
    EXPECT_THAT(dialogs.take(), Contains(question("您确定想打印该工资资料吗？", title::kind)));
    EXPECT_THAT(dialogs.take_print().lines(),
                IsSupersetOf({"2014年【张三】的工资资料", "实发工资 6000.00元"}));
    EXPECT_TRUE(window.visible("Cont_xssj1"));

    // Row 0 holds the totals. Moving to another row closes the detail panel and releases its
    // button.
    window.choose("Grid1", 0);
    EXPECT_FALSE(window.visible("Cont_xssj1") || window.ticked(detail));
    window.press(detail);
    EXPECT_EQ(window.text("Label_xm1"), "姓名：总  计");
    window.press("Cont_xssj1/确定");
    EXPECT_FALSE(window.visible("Cont_xssj1") || window.ticked(detail));
}

TEST_F(GeneralQuery, OutputsCarryThePeriodAndRangeOfTheirBuild)
{
    const Driver window = open("gz_tydycx");
    window.choose("Combo1", "本年");
    window.choose("Combo2", "管理");
    window.press(run_query);
    // From here on the choices, the title and the session's rows differ from the last query. The
    // outputs must keep period, range and rows of that query, and take only the title as it now
    // stands, without its outer blanks.
    window.choose("Combo1", "2013年13月");
    window.choose("Combo2", "后勤");
    window.type("标题：", " 年度汇总 ");
    session().gzdygdzk = {};

    window.press("打印表格");
    const Printed table = dialogs.take_print();
    EXPECT_EQ(table.report.name, "bzdy_y5k5");
    EXPECT_THAT(table.lines(), IsSupersetOf({"年度汇总", "单位：东方机械厂 范围：管理 金额单位：元",
                                             "1 张三 管理 22.0 3000.00 500.00 3500.00 300.00 0.00 "
                                             "300.00 3200.00"}));
    EXPECT_EQ(outputs(window), "-✓✓✓");

    session().gzdygsxzbl1 = "005";
    window.press("打印工资条");
    const Report slips = dialogs.take_print().report;
    EXPECT_EQ(slips.name, "tdy_zdbf");
    EXPECT_EQ(slips.variables["dy_bt"] + slips.variables["gz_rq"], "工资条（2014年）2014年");
    EXPECT_EQ(outputs(window), "--✓✓");

    export_with(window, "形成Excel表格");
    const WrittenSheet sheet = workbook("年度汇总");
    EXPECT_EQ(sheet.cell("A2").text, "管理");
    // The 22.0 days and 3200.00 are those of October alone, since 张三 was not yet in 管理 in January.
    EXPECT_EQ(sheet.rows.value(4),
              "1|张三|00001|管理|22.0|3000.00|500.00|3500.00|300.00|0.00|300.00|3200.00");

    export_with(window, "逐个形成Excel表格");
    EXPECT_THAT(workbook("张三_1").rows, IsSupersetOf({"2014年工资单【张三】", "12|实发工资|3200.00元"}));
    EXPECT_EQ(outputs(window), "----");

    // A new query enables all four outputs again, even though no salary reaches 9000.00 in the
    // title item.
    set_condition(window, 1, "≥", "9000");
    window.press(run_query);
    EXPECT_EQ(outputs(window), "✓✓✓✓");
    // The condition is removed after the query, yet the print still names it, because the rows
    // were selected with it.
    window.tick("Check2", false);
    window.press("打印表格");
    EXPECT_EQ(dialogs.take_print().report.variables["dy_fw"], "数值范围：职务工资≥9000.00元");
}

TEST_F(GeneralQuery, UntickingTheDefaultFormatOpensTheFormatWindow)
{
    const Driver query = open("gz_tydycx");
    query.tick("Check1", false);
    EXPECT_EQ(query.text("Check1"), "设定");
    const Driver formats = window("gzdygsxz");
    // The steps that follow act on this window, so the test stops here if it did not open.
    ASSERT_TRUE(formats.is_open());
    formats.press("Check1");
    formats.press("确定");

    // Ticking the box again neither opens the window nor brings the former format back.
    query.tick("Check1");
    EXPECT_EQ(query.text("Check1"), "默认");
    EXPECT_FALSE(window("gzdygsxz").is_open());
    query.press("打印表格");
    EXPECT_EQ(dialogs.take_print().report.name, "bzdy_y6k6");
}

TEST_F(GeneralQuery, ACancelledFolderChoiceDisablesOnlyTheTableExport)
{
    const Driver window = open("gz_tydycx");
    for (const QString button : {"形成Excel表格", "逐个形成Excel表格"}) {
        dialogs.will_answer(Yes);
        // An empty choice stands for a folder dialog that was cancelled.
        dialogs.will_choose(std::nullopt);
        window.press(button);
    }
    EXPECT_EQ(dialogs.take_texts().first(), "您确定将该表形成Excel文件格式吗？");
    // The two exports differ after a cancelled choice: the single table is greyed, while the
    // workbooks for each employee can be tried again.
    EXPECT_EQ(outputs(window), "✓✓-✓");
    EXPECT_THAT(files_in(output_folder()), IsEmpty());
}

using GeneralQueryWithoutData = WindowTest;

TEST_F(GeneralQueryWithoutData, ShowsAndPrintsTheTotalsRowAlone)
{
    const Driver window = open("gz_tydycx");
    // Without items there are no amount columns, so the totals row ends after its empty cells.
    EXPECT_THAT(window.entries("Grid1"), ElementsAre("| 总  计||"));
    EXPECT_EQ(window.text("Label_sm1"), "共【0人】");
    window.press("打印表格");
    window.press("打印工资条");
    EXPECT_EQ(dialogs.take_prints().size(), 2U);

    // With one item the totals row gets amounts, and the sum over no rows is 0.00, not blank.
    create_items({"奖金Y"});
    window.choose("Combo1", "本年");
    EXPECT_THAT(found(window), ElementsAre("总  计||0.00"));
}

} // namespace
} // namespace korvel
