/*
 * Checks the window in which the wages of a month are marked as paid and signed for. Choosing a
 * leaf of the tree shows the payout list, the paid rows or the unpaid rows. Opening the payout
 * list can itself write to the salary table, so the order in which lists are opened matters. Ticks
 * and signatures go straight to the database, which receipts() reads back without using the
 * window.
 */
#include "model/schema.h"
#include "support/two_years.h"
#include "ui/grid.h"

namespace korvel {
namespace {

class PayoutTest : public TwoYearsTest {
protected:
    // Opening the window again switches the list that earlier drivers show too, so tests go on
    // using the driver they already have.
    Driver open_list(const QString& leaf)
    {
        const Driver window = open("gzfafang");
        window.click_node({"2014年", "2014年10月", leaf});
        return window;
    }

    QStringList receipts()
    {
        return lines(database().load(tables::korvelgz, in_month(database(), tables::korvelgz, "2014年10月")),
                     {"领取日期", "领取人签字"});
    }

    static void toggle(const Driver& window, int row) { window.click_cell("full_list", row, "是否领取"); }

    static void sign(const Driver& window, int row, const QString& name)
    {
        window.type_cell("full_list", row, "领取人签字", name);
        window.key(Qt::Key_Return);
    }
};

TEST_F(PayoutTest, StoresTicksAndSignaturesAtOnce)
{
    // Looking at the paid list marks nothing. Opening the payout list next marks the untouched
    // month as paid, each row with today's date and the employee's own name.
    EXPECT_TRUE(open_list("已发工资").shows("本期已发放工资为【0】元"));
    const Driver window = open_list("发放工资");
    EXPECT_TRUE(window.shows("本期应发工资【9300.00】元"));
    EXPECT_TRUE(window.shows("已发放工资的员工为【4】人"));

    clock.set(QDateTime({2014, 10, 20}, {9, 0}));
    // While row 1 is unticked its signature is not stored, yet the list remembers it: ticking the
    // row again below writes 李妻 with the new date. Signing a paid row keeps its date of the 15th,
    // and a blank signature falls back to the employee's own name.
    toggle(window, 1);
    sign(window, 1, "李妻");
    sign(window, 2, "张父");
    sign(window, 3, " ");
    EXPECT_THAT(receipts(),
                ElementsAre("2014年10月15日|张三", "|", "2014年10月15日|张父", "2014年10月15日|王五"));
    // 9300 less the 2550 of the unticked row.
    EXPECT_TRUE(window.shows("实际已发放工资为【6750.00】元"));
    window.picture("gzfafang");

    toggle(window, 1);
    reopen();
    EXPECT_EQ(receipts()[1], "2014年10月20日|李妻");
}

TEST_F(PayoutTest, AMonthUntickedWholeStaysUnpaidAfterARestart)
{
    const Driver first = open_list("发放工资");
    // A month unticked by hand has the same empty rows as one never opened, and it must still not
    // be marked again after the restart.
    for (int row = 0; row < 4; ++row)
        toggle(first, row);
    start();
    EXPECT_TRUE(open_list("发放工资").shows("实际已发放工资为【0】元"));
    EXPECT_THAT(receipts(), testing::Each("|"));
}

TEST_F(PayoutTest, AMonthWithAPaidRowIsNotMarkedAndADateAloneIsNeitherPaidNorUnpaid)
{
    Table rows = database().load(tables::korvelgz, in_month(database(), tables::korvelgz, "2014年10月"));
    rows[0].set(col::paid_on, QString("2014年10月01日"));
    rows[0].set(col::signature, QString("张三"));
    // A date without a signature shows a tick in the list but counts in neither sum. Row 0 is paid
    // in full, which keeps the remaining rows from being marked.
    rows[1].set(col::paid_on, QString("2014年10月02日"));
    database().save(rows);

    const Driver window = open_list("发放工资");
    EXPECT_THAT(receipts(), ElementsAre("2014年10月01日|张三", "2014年10月02日|", "|", "|"));
    EXPECT_EQ(window.entries("full_list")[1], "2|李四|00002|2800.00|250.00|2550.00|2014年10月02日|√|");
    EXPECT_TRUE(window.shows("已发放工资的员工为【1】人"));
    EXPECT_TRUE(window.shows("实际已发放工资为【3200.00】元"));
    open_list("未发工资");
    EXPECT_TRUE(window.shows("本期未发放工资的员工有【2】人"));
    EXPECT_TRUE(window.shows("本期未发放工资金额为【3550.00】元")); // 2550 + 1000
}

TEST_F(PayoutTest, FindsRowsAgainInReplacedData)
{
    // The paid fifth row keeps the month from being marked on opening. It shares name and number
    // with row 1, so a row cannot be found by these two alone.
    add_rows(tables::korvelgz, "姓名|员工编号|领取日期|领取人签字", {"李四|00002|2014年10月01日|代领"});
    const Driver window = open_list("发放工资");
    EXPECT_THAT(receipts(), ElementsAre("|", "|", "|", "|", "2014年10月01日|代领"));

    Table restored = database().load(tables::korvelgz);
    // The window still shows five rows when the first one disappears from the table. Toggling row
    // 0 must then do nothing, row 2 must reach the other 张三, and row 4 must clear 代领 and not touch
    // the first 李四.
    restored.remove(0);
    replace_declared_table(database(), tables::korvelgz, restored);
    toggle(window, 0);
    toggle(window, 2);
    toggle(window, 4);
    EXPECT_THAT(receipts(), ElementsAre("|", "2014年10月15日|张三", "|", "|"));
}

TEST_F(PayoutTest, SearchesByNameAndNumber)
{
    const Driver window = open_list("发放工资");
    // A blank field does not restrict the search. The order of the cases matters: two blanks leave
    // the selection on row 3 from the case before, and a pair that does not match clears it.
    const std::tuple<QString, QString, std::optional<int>> cases[]{
        {"张三", "00003", 2}, {"张三", " ", 0}, {" ", "00004", 3}, {" ", " ", 3}, {"李四", "00001", {}}};
    for (const auto& [name, number, row] : cases) {
        window.type("name", name);
        window.type("number", number);
        window.press("员工搜索");
        EXPECT_EQ(window.find<Grid>("full_list").current_row(), row) << (name + number).toStdString();
    }
}

TEST_F(PayoutTest, PrintsAndCopiesTheShownList)
{
    const Driver window = open_list("发放工资");
    toggle(window, 1);
    window.press("打印本表");
    // The printed total covers all rows of the list, the unticked one included.
    EXPECT_THAT(dialogs.take_print().lines(),
                testing::IsSupersetOf({"2014年10月【发放工资】情况表", "总 计 10050.00 750.00 9300.00"}));
    EXPECT_EQ(enabled_marks(window, {"打印本表", "Excel表"}), "-✓");

    open_list("未发工资");
    EXPECT_TRUE(window.shows("本期未发放工资金额为【2550.00】元"));
    // A signature typed into the list of unpaid rows goes into the exported copy only; the table
    // keeps the row unsigned.
    window.type_cell("part_list", 0, "领取人签字", "待领");
    export_with(window, "Excel表");
    const WrittenSheet copy = read_workbook(output_folder().filePath("2014年10月【未发工资】情况表.xls"));
    EXPECT_THAT(copy.rows,
                ElementsAre("序号|姓名|员工编号|应发工资|扣发小计|实发工资|领取日期|领取人签字",
                            "| 总  计||2800.00|250.00|2550.00", "1|李四|00002|2800.00|250.00|2550.00||待领"));
    EXPECT_EQ(receipts()[1], "|");
    // Each output can be used once for a shown list, and showing another list makes both available
    // again.
    EXPECT_EQ(enabled_marks(window, {"打印本表", "Excel表"}), "✓-");
}

} // namespace
} // namespace korvel
