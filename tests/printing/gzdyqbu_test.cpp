/*
 * Tests the window that prints the salary table of a month. A click on a node of its tree picks
 * the employees and builds a table, from which the grid, the printed table, the pay slips and the
 * workbooks are made. The four output buttons show whether such a table is in force, so many tests
 * read them after a step. The rest covers ranges by amount, changes made by other windows, print
 * formats, views with very many columns and an installation without data.
 */
#include "model/salary_month.h"
#include "model/schema.h"
#include "small_month.h"

namespace korvel {
namespace {

const QString by_category = "打印工资表（按员工类别）";
const QString by_other = "打印工资表（按其他分类）";
const QString by_amount = "打印工资表（按工资数额）";
const QStringList everybody{by_category, "打印全部人员工资表"};
const QStringList outputs{"打印工资表", "打印工资条", "形成Excel表格", "逐个形成Excel表格"};

QStringList enabled_outputs(const Driver& clerk)
{
    // Keeps the order of outputs, so that a result can be compared with the whole list or with its
    // beginning.
    QStringList enabled = outputs;
    enabled.removeIf([&](const QString& name) { return !clerk.enabled(name); });
    return enabled;
}

/// The last column of the grid, the total first.
QString net_pays(const Driver& clerk)
{
    // With no employee in the range only the total is left, and the result is "0.00".
    QStringList amounts;
    for (const QString& row : clerk.entries("Grid1"))
        amounts << row.section(u'|', -1);
    return amounts.join(u' ');
}

using SalaryTable = SmallMonth;

TEST_F(SalaryTable, ScreenPaperAndWorkbooksAgree)
{
    record_attendance_days();
    const Driver clerk = open("gzdyqbu");
    EXPECT_THAT(enabled_outputs(clerk), IsEmpty());
    clerk.click_node(everybody);
    EXPECT_EQ(
        clerk.headers("Grid1").join(u'|'),
        "序号|姓名|员工类别|出勤天数|职务工资|岗位工资|奖金|交通补贴| |应发工资|养老金|个人所得税| | | |扣发小计|实发工资");
    // The format in force has five places for earnings and five for deductions; those not needed
    // have no name and show 0.00. The net total is 30.00 below the 8428.00 of the category
    // summary, because 王五, who has no category, counts here with -30.00.
    const QStringList rows = clerk.entries("Grid1");
    EXPECT_EQ(
        rows.value(0),
        "| 总  计||86.0|6000.00|2000.00|650.50|200.00|0.00|8850.50|440.00|12.50|0.00|0.00|0.00|452.50|8398.00");
    EXPECT_TRUE(rows.value(3).startsWith("3|张三|退出|21.5|1500.00|400.00|100.00|"));

    clerk.press("打印工资表");
    EXPECT_THAT(dialogs.take_print().lines(),
                testing::IsSupersetOf(
                    {"2014年10月份工资表", "单位：东方机械厂 范围：全部人员 金额单位：元",
                     "总 计 86.0 6000.00 2000.00 650.50 200.00 8850.50 440.00 12.50 452.50 8398.00"}));
    clerk.type("标题：", " 十月 ");
    clerk.press("打印工资条");
    EXPECT_EQ(dialogs.take_print().text().count("工资条（2014年10月）"), 4);

    will_export();
    clerk.press("形成Excel表格");
    // The typed title loses its outer spaces in the file name. Unlike the grid, the workbook
    // leaves out the unused places and puts the allowance of 200.00 before the bonus of 650.50.
    const WrittenSheet sheet = exported("十月（全部人员）.xlsx");
    EXPECT_EQ(sheet.cell("A2").text, "全部人员");
    EXPECT_EQ(sheet.rows.value(3),
              "|总  计|86.0|6000.00|2000.00|200.00|650.50|8850.50|12.50|440.00|452.50|8398.00");

    // After No the button stays available. After Yes there is one workbook per employee, named by
    // name and number, and the button is switched off.
    dialogs.will_answer(No);
    clerk.press("逐个形成Excel表格");
    EXPECT_EQ(enabled_outputs(clerk), outputs);
    will_export();
    clerk.press("逐个形成Excel表格");
    EXPECT_EQ(exported("张三_3.xlsx").rows.last(), "12|实发工资|2000.00元");
    EXPECT_EQ(enabled_outputs(clerk), outputs.first(3));
}

TEST_F(SalaryTable, EachNodeTakesItsOwnEmployees)
{
    const Driver clerk = open("gzdyqbu");
    EXPECT_THAT(clerk.nodes(),
                ElementsAre("打印工资项目选择", by_category, by_other, by_amount, "退出本模块"));
    EXPECT_THAT(clerk.nodes({by_category}), ElementsAre("打印全部人员工资表", "打印【管理】人员工资表",
                                                        "打印【生产】人员工资表", "打印【退出】人员工资表"));
    EXPECT_THAT(clerk.nodes({by_other}),
                ElementsAre("按职务打印工资表", "按岗位打印工资表", "按级别打印工资表"));

    const struct {
        QStringList node;
        QString text;
        QString name;
        QString net_pays;
    } cases[]{
        {{by_category, "打印【退出】人员工资表"}, "退出", "退出", "2000.00 2000.00"},
        {{by_other, "按职务打印工资表", "打印职务为【组长】人员工资表"},
         "职务为【组长】",
         "职务为：组长",
         "4080.00 2080.00 2000.00"},
        {{by_other, "按岗位打印工资表", "打印岗位为【厂办】人员工资表"},
         "岗位为【厂办】",
         "岗位为：厂办",
         "6348.00 4348.00 2000.00"},
        {{by_other, "按级别打印工资表", "打印级别为【3级】人员工资表"},
         "级别为【3】",
         "级别为：3",
         "4348.00 4348.00"},
    };
    for (const auto& each : cases) {
        clerk.click_node(each.node);
        EXPECT_TRUE(clerk.shows("打印范围：" + each.text));
        EXPECT_EQ(net_pays(clerk), each.net_pays);
        EXPECT_THAT(clerk.headers("Grid1"), Contains("个人所得税"))
            << "paid in the month, if not in the range";
        clerk.press("打印工资表");
        EXPECT_EQ(dialogs.take_print().report.variables["dy_fw"], each.name);
    }

    // The tree still offers the category whose rows are gone. A click on it finds nobody, switches
    // the outputs off and leaves the range of the last successful click on display.
    database().erase(tables::korvelgz, where(col::category, QString("生产")));
    clerk.click_node({by_category, "打印【生产】人员工资表"});
    EXPECT_THAT(enabled_outputs(clerk), IsEmpty());
    EXPECT_TRUE(clerk.shows("打印范围：级别为【3】"));
    clerk.click_node({"退出本模块"});
    EXPECT_FALSE(clerk.is_open());
}

TEST_F(SalaryTable, TheAmountPanelComparesATotal)
{
    const Driver clerk = open("gzdyqbu");
    // Between two values takes the bounds in either order, includes the lower and excludes the
    // upper: 4348 and 2000 give 2080.00 and 2000.00 but not 4348.00, and 2000 with 2000 gives
    // nobody. "-0" counts as zero and leaves out the net pay of -30.00. The last case compares
    // deductions, where 0.00 and 80.00 both pass.
    const struct {
        QString total, comparison, first, second, net_pays;
    } cases[]{
        {"实发", "大于等于［>=］", "-0", "", "8428.00 4348.00 2080.00 2000.00"},
        {"实发", "介于两值之间", "4348", "2000", "4080.00 2080.00 2000.00"},
        {"实发", "介于两值之间", "2000", "2000", "0.00"},
        {"应发", "等于［=］", "4600.5", "", "4348.00 4348.00"},
        {"扣发", "小于等于［<=］", "80", "", "1970.00 2000.00 -30.00"},
    };
    for (const auto& each : cases) {
        const QStringList before = clerk.entries("Grid1");
        clerk.click_node({by_amount, "按" + each.total + "工资数打印工资表"});
        // The node only opens the panel. The grid keeps its rows until 确定 builds the new table,
        // but the outputs are off at once.
        EXPECT_EQ(clerk.entries("Grid1"), before);
        EXPECT_THAT(enabled_outputs(clerk), IsEmpty());
        clerk.press(each.comparison);
        clerk.type("Spinner1", each.first);
        // The case before may have left 2000 here, so this also checks that the panel starts
        // afresh.
        if (each.second.isEmpty())
            EXPECT_EQ(clerk.text("Spinner2"), "0.00");
        else
            clerk.type("Spinner2", each.second);
        clerk.picture("gzdyqbu.amounts");
        clerk.press("确定");
        EXPECT_EQ(net_pays(clerk), each.net_pays);
    }
    will_export();
    clerk.press("形成Excel表格");
    EXPECT_EQ(exported("2014年10月份工资表（【扣发工资】）.xlsx").cell("A2").text, "扣发小计");
}

TEST_F(SalaryTable, FallsBackOnlyWhenAnotherWindowHasBuiltOrWritten)
{
    const Driver clerk = open("gzdyqbu");
    // Builds the table anew, lets the step run while the summary is open and then enters the title
    // field, where the window notices what has changed. The result is 4 if its table still holds
    // and 0 if it had to fall back.
    const auto outputs_after = [&](const std::function<void(const Driver&)>& step) {
        clerk.click_node(everybody);
        const Driver summary = open("gzdyhuiz");
        step(summary);
        summary.close();
        clerk.enter("标题：");
        return enabled_outputs(clerk).size();
    };
    EXPECT_EQ(outputs_after([](const Driver&) {}), 4);
    EXPECT_EQ(outputs_after([](const Driver& summary) { summary.press("全部项目"); }), 0);
    // The grid now shows the columns of the summary, whose build took the place of the salary
    // table.
    EXPECT_THAT(clerk.headers("Grid1"), Contains("员工数"));
    EXPECT_EQ(outputs_after([&](const Driver&) { add_employees("姓名", {"孙七"}); }), 0);
    EXPECT_EQ(
        outputs_after([&](const Driver&) {
            drop_declared_columns(database(), tables::korvelgz, {"级别Y", "级别工资标准Y", "级别工资Y"});
        }),
        0);
    // Run twice, since each reopening of the tables has to be noticed, not just the first.
    for (int restores = 0; restores < 2; ++restores)
        EXPECT_EQ(outputs_after([&](const Driver&) { session().open_tables(); }), 0);

    clerk.click_node(everybody);
    clerk.click_node({"打印工资项目选择"});
    EXPECT_THAT(enabled_outputs(clerk), IsEmpty());
    EXPECT_EQ(clerk.headers("Grid1").value(2), "职务工资");
}

TEST_F(SalaryTable, ANewFormatHoldsFromTheNextBuild)
{
    // Without recorded days, Check4 would ask a question first.
    record_attendance_days();
    const Driver clerk = open("gzdyqbu");
    const Driver formats = open("gzdygsxz");
    clerk.click_node(everybody);
    QString before = "bzdy_y5k5";
    for (const auto& [box, report] : {std::pair{"Check1", "bzdy_y6k6"},
                                      {"Check2", "bzdy_y5k6"},
                                      {"Check4", "bzdy_y1k1"},
                                      {"Check5", "gzdy_zdbf"}}) {
        formats.press(box);
        clerk.press("打印工资表");
        // The exchange returns the report of the previous round and stores the new one. After
        // Check1 the first print is therefore still bzdy_y5k5, and only the next click on the node
        // brings bzdy_y6k6.
        EXPECT_EQ(dialogs.take_print().report.name, std::exchange(before, report));
        clerk.click_node(everybody);
        clerk.press("打印工资表");
        const Printed printed = dialogs.take_print();
        EXPECT_EQ(printed.report.name, report);
        EXPECT_TRUE(printed.text().contains("452.50 8398.00"));
    }
}

class FreeFormat : public WindowTest {
protected:
    /// One employee with earnings of 100 each and a deduction of 7, in a view of so many columns.
    Driver build_view_of(int columns, bool with_days = false)
    {
        // The deduction 津贴1ZK and the first earning 津贴1ZY are shown under the same name, so code
        // that finds items by the name shown would mix them up.
        QStringList items{"津贴1ZK"};
        QStringList amounts{"7"};
        // Five columns are always there: number, name, two subtotals and net pay. A view of 15
        // thus has 10 items, one deduction and nine earnings, which makes 900.00 - 7.00 = 893.00.
        while (items.size() < columns - 5 - with_days) {
            items << QString("津贴%1ZY").arg(items.size());
            amounts << "100";
        }
        create_items(items);
        database().erase(tables::korvelgz, in_month(database(), tables::korvelgz, "2014年10月"));
        add_rows(tables::korvelgz, "姓名|" + items.join(u'|'), {"张三|" + amounts.join(u'|')});
        const Driver clerk = open("gzdyqbu");
        // Both settings must be in place before the click, which builds the table from them.
        session().features.sfycqtsjl1 = with_days;
        session().gzdygsxzbl1 = "005";
        clerk.click_node(everybody);
        return clerk;
    }
};

TEST_F(FreeFormat, TheSheetFollowsTheNumberOfColumns)
{
    // The widths lie on the borders between the sheets: 15 is the last for zdbf, 16 the first for
    // qbzd, and 26 the last that fits without a choice of items.
    for (const auto& [columns, report, totals] : {std::tuple{15, "zdbf", "900.00 7.00 7.00 893.00"},
                                                  {16, "qbzd", "1000.00 7.00 7.00 993.00"},
                                                  {26, "qbdy", "2000.00 7.00 7.00 1993.00"}}) {
        const Driver clerk = build_view_of(columns);
        EXPECT_EQ(enabled_outputs(clerk), outputs);
        clerk.press("打印工资条");
        const Printed printed = dialogs.take_print();
        EXPECT_EQ(printed.report.name, QString("tdy_") + report);
        EXPECT_TRUE(printed.text().contains(totals)) << columns;
        clerk.close();
    }
}

TEST_F(FreeFormat, TooManyColumnsAskForElevenItemsAtMost)
{
    const Driver clerk = build_view_of(27, true);
    EXPECT_THAT(enabled_outputs(clerk), IsEmpty());
    EXPECT_EQ(clerk.entries("List1").size(), 21) << "20 earnings and a deduction, but not the days";
    EXPECT_FALSE(clerk.enabled("选择－>") || clerk.enabled("<-移回") || clerk.enabled("Command1"));

    clerk.choose("List1", 0);
    // Eleven presses move an item each, and the twelfth brings the message.
    for (int presses = 0; presses < 12; ++presses)
        clerk.press("选择－>");
    EXPECT_THAT(dialogs.take(),
                ElementsAre(Message{"您已经选择了11个供您打印的工资项目，不能再选择了！", title::special}));
    clerk.choose("List2", 10);
    clerk.press("<-移回");
    clerk.picture("gzdyqbu.chooser");
    clerk.press("Command1");
    // Ten earnings are left after the eleventh went back. No deduction was chosen, so one place
    // without a name stands before the net pay.
    EXPECT_EQ(clerk.headers("Grid1").mid(11).join(u'|'), "津贴10|应发工资|扣发小计| |实发工资");
    EXPECT_THAT(enabled_outputs(clerk), ElementsAre("打印工资表", "打印工资条", "逐个形成Excel表格"));

    clerk.click_node(everybody);
    EXPECT_THAT(clerk.entries("List2"), IsEmpty());
    clerk.choose("List1", 20); // the deduction that is named like an earning
    clerk.press("选择－>");
    clerk.press("Command1");
    // The chosen items limit the columns, not the sums: no earning was chosen, yet the total is
    // still 2000.00.
    clerk.press("打印工资表");
    EXPECT_THAT(dialogs.take_print().lines(), Contains("1 张三 2000.00 7.00 7.00 1993.00"));
}

using EmptyInstallation = WindowTest;

TEST_F(EmptyInstallation, EveryWindowWorksWithoutItemsAndWithoutStaff)
{
    // The second pass has items but nobody who was paid, so the headings stay as blank as in the
    // first.
    for (const bool with_items : {false, true}) {
        if (with_items)
            create_items({"职务工资Y", "个人所得税K"});
        const Driver table = open("gzdyqbu");
        table.click_node({by_amount, "按实发工资数打印工资表"});
        table.press("确定");
        EXPECT_EQ(net_pays(table), "0.00");
        table.press("打印工资表");
        table.press("打印工资条");
        table.close();

        const Driver summary = open("gzdyhuiz");
        EXPECT_EQ(summary.headers("Grid1").join(u'|'),
                  "序号|员工类别|员工数| | | |应发工资| | | |扣发小计|实发工资");
        summary.press("开始打印");
        summary.press("全部项目");
        summary.press("开始打印");
        EXPECT_EQ(summary.entries("Grid1").size(), 1);
        summary.close();
        // Two prints come from the salary table and two from the summary, so even empty tables
        // reach the printer.
        EXPECT_EQ(dialogs.take_prints().size(), 4U);

        // The two list windows share the passes, one each, and have to keep their buttons off
        // while there are no rows.
        const Driver list = open(with_items ? "gzsdsbbdy" : "gzdyyhzh");
        EXPECT_THAT(list.entries("Grid1"), IsEmpty());
        EXPECT_FALSE(list.enabled("开始打印") || list.enabled("形成Excel编辑表格") ||
                     list.enabled("编辑备注内容"));
    }
}

} // namespace
} // namespace korvel
