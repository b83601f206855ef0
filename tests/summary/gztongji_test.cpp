/*
 * Checks the wage statistics of a month or a whole year, on screen, in print and as a workbook. A
 * click on the tree fills the boxes, and figures() joins them into one text, so a single
 * comparison covers them all.
 */
#include "support/two_years.h"

namespace korvel {
namespace {

using StatisticsTest = TwoYearsTest;

// The order of the boxes fixes the order of the expected texts; an empty box leaves nothing
// between two bars.
QString figures(const Driver& window)
{
    QStringList texts;
    for (const char* box :
         {"period", "employees", "days", "total", "annual_average", "monthly_average", "paid_count",
          "paid_amount", "unpaid_count", "unpaid_amount", "highest/name", "highest/net_pay",
          "highest/category", "lowest/name", "lowest/net_pay", "lowest/category"})
        texts << window.text(box);
    return texts.join(u'|');
}

TEST_F(StatisticsTest, ShowsTheFiguresOfAMonthAndOfAYear)
{
    // The row without a name adds its 10 to the total but is no employee, so January has no
    // averages. Here a date alone counts as paid. In February the equal pay makes 甲, the first
    // row, both highest and lowest.
    add_rows(tables::korvelgz, "工资日期|姓名|员工编号|实发工资|领取日期",
             {"2012年01月||00009|10|2012年01月31日", "2012年02月|甲|1|10|", "2012年02月|乙|2|10|"});
    const Driver window = open("gztongji");
    EXPECT_EQ(figures(window), "||0.0|||||||||||||");

    const std::pair<QStringList, QString> cases[]{
        {{"2012年", "2012年01月"}, "2012年01月|0|0.0|10.00|||1|10.00|0|||10.00|||10.00|"},
        {{"2012年", "2012年02月"}, "2012年02月|2|0.0|20.00|120.00|10.00|0||2|20.00|甲|10.00||甲|10.00|"},
        // The two employees called 张三 are two.
        {{"2014年", "2014年10月"},
         "2014年10月|4|63.5|9300.00|27900.00|2325.00|0||4|9300.00|张三|3200.00|管理|王五|1000.00|"},
        // 10320.55 / 4 rows is 2580.1375, and twelve times that is 30961.65.
        {{"2013年"},
         "2013年|2|63.0|10320.55|30961.65|2580.14|0||4|10320.55|张三|5000.00|生产|赵六|1400.00|后勤"}};
    for (const auto& [path, expected] : cases) {
        window.click_node(path);
        EXPECT_EQ(figures(window), expected);
    }
}

TEST_F(StatisticsTest, PrintsAndExportsFifteenLines)
{
    const Driver window = open("gztongji");
    window.click_node({"2014年", "2014年10月"});
    dialogs.will_answer(Yes);
    window.press("打印本资料");
    EXPECT_THAT(dialogs.take_print().lines(),
                testing::IsSupersetOf(
                    {"2014年10月工资资料统计情况", "7、已发放工资额：元", "14、实际发放工资：1000.00元"}));

    export_with(window, "形成Excel表格");
    const WrittenSheet sheet = workbook("2014年10月工资资料统计情况");
    ASSERT_EQ(sheet.rows.size(), 17);
    EXPECT_EQ(sheet.rows[1], "单位：东方机械厂|打印日期：2014.10.15");
    EXPECT_EQ(sheet.rows[3], "    2、本期共有员工：4人    出勤天数共：63.5天");
    EXPECT_EQ(sheet.cell("B2").style, "宋体 12 right medium-bottom");
    EXPECT_EQ(enabled_marks(window, {"打印本资料", "形成Excel表格"}), "✓✓");
}

} // namespace
} // namespace korvel
