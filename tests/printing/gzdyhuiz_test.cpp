/*
 * Follows the summary by employee category from the grid to the printed page and the workbook,
 * which must show the same sums. The window first shows a choice of the largest items and can
 * switch to all of them. The tests also cover the extra column for attendance days and a table
 * that sets the order of the categories.
 */
#include "small_month.h"

namespace korvel {
namespace {

// 王五 has no category, and so is in none of the sums.
using CategorySummary = SmallMonth;

TEST_F(CategorySummary, TheLargestItemsOnScreenPaperAndWorkbook)
{
    const Driver clerk = open("gzdyhuiz");
    EXPECT_EQ(clerk.headers("Grid1").join(u'|'),
              "序号|员工类别|员工数|职务工资|岗位工资|奖金|应发工资|养老金|个人所得税| |扣发小计|实发工资");
    // The subtotals count items that have no column here. In the last row 6000.00 + 2000.00 +
    // 600.50 makes 8600.50, and the 200.00 up to 8800.50 is the allowance that appears only among
    // all items. The column without a name is an unused place for a third deduction; paper leaves
    // out its 0.00, the workbook keeps it.
    EXPECT_THAT(clerk.entries("Grid1"),
                ElementsAre("1|管理|1|3000.00|1000.00|500.50|4600.50|240.00|12.50|0.00|252.50|4348.00",
                            "2|生产|1|1500.00|600.00|0.00|2200.00|120.00|0.00|0.00|120.00|2080.00",
                            "3|退出|1|1500.00|400.00|100.00|2000.00|0.00|0.00|0.00|0.00|2000.00",
                            "|  总  计|3|6000.00|2000.00|600.50|8800.50|360.00|12.50|0.00|372.50|8428.00"));

    record_attendance_days(); // too late for the table that was built
    clerk.press("开始打印");
    const Printed printed = dialogs.take_print();
    EXPECT_EQ(printed.report.name, "hzbb_dyb");
    EXPECT_THAT(printed.lines(),
                testing::IsSupersetOf({"职务工资 岗位工资 奖金 小计 养老金 个人所得税 小计",
                                       "总 计 3 6000.00 2000.00 600.50 8800.50 360.00 12.50 372.50 8428.00",
                                       "制表人：周会计 部门意见： 领导审批意见："}));

    will_export();
    clerk.press("形成Excel编辑表格");
    const WrittenSheet sheet = exported("2014年10月份工资汇总表工资表.xlsx");
    EXPECT_THAT(
        sheet.rows.mid(1, 3),
        ElementsAre(
            "单位：东方机械厂|||||打印日期：2014.10.15    ",
            "序号|员  工\n类  别|员工数\n（人）|应  发  工  资  （元）||||应  扣  工  资  （元）||||实发工资\n（元）",
            "|||应发工资1|应发工资2|应发工资3|小    计|扣发工资1|扣发工资2|扣发工资3|小    计"));
    EXPECT_THAT(sheet.rows.mid(7),
                ElementsAre("|总  计|3|6000.00|2000.00|600.50|8800.50|360.00|12.50|0.00|372.50|8428.00",
                            "制表人：周会计||||部门意见：||||领导审批意见："));
    EXPECT_THAT(sheet.heights.mid(7), ElementsAre(34.286, 57.143));
}

TEST_F(CategorySummary, AttendanceDaysTakeAColumnOfTheirOwn)
{
    record_attendance_days();
    const Driver clerk = open("gzdyhuiz");
    clerk.press("开始打印");
    const Printed printed = dialogs.take_print();
    EXPECT_EQ(printed.report.name, "hzbb_dyb_q");
    EXPECT_TRUE(printed.text().contains("总 计 3 64.5 6000.00"));

    will_export();
    clerk.press("形成Excel编辑表格");
    EXPECT_EQ(exported("2014年10月份工资汇总表工资表.xlsx").merges.join(u' '),
              "A1:M1 A2:E2 A3:A4 A9:D9 B3:B4 C3:C4 D3:D4 E3:H3 E9:H9 F2:M2 I3:L3 I9:L9 M3:M4");
}

TEST_F(CategorySummary, AllItemsFollowTheOrderTableWhereThereIsOne)
{
    const Driver clerk = open("gzdyhuiz");
    clerk.press("全部项目");
    EXPECT_FALSE(clerk.ticked("系统默认的项目"));
    EXPECT_EQ(clerk.entries("Grid1").value(3),
              "|  总  计|3|6000.00|2000.00|200.00|600.50|8800.50|12.50|360.00|372.50|8428.00");

    // A second press switches back to the largest items, so the allowance gives up column 5 to the
    // bonus.
    clerk.press("全部项目");
    clerk.press("开始打印");
    EXPECT_EQ(dialogs.take_print().report.name, "hzbb_dyb");
    EXPECT_EQ(clerk.headers("Grid1").value(5), "奖金");

    database().create_table(tables::yglbbjzk, {Column::text("类别名称", 20)});
    // The table decides both order and membership. 销售 has no staff, and the empty name and the
    // second 生产 add nothing. 退出 is not listed, so its 2000.00 drops out and the net total falls
    // from 8428.00 to 6428.00.
    add_rows(tables::yglbbjzk, "类别名称", {"生产", "销售", "", "管理", "生产"});
    clerk.press("全部项目");
    // The salary window builds a table of its own in between, and the summary must still print its
    // own sums.
    open("gzdyqbu").click_node({"打印工资表（按员工类别）", "打印全部人员工资表"});
    clerk.press("开始打印");
    EXPECT_THAT(dialogs.take_print().lines(),
                Contains("总 计 2 4500.00 1600.00 200.00 500.50 6800.50 12.50 360.00 372.50 6428.00"));

    will_export();
    clerk.press("形成Excel编辑表格");
    EXPECT_THAT(
        exported("2014年10月份工资汇总表.xlsx").rows.mid(2),
        ElementsAre(
            "序号|员工类别|员工数|职务工资|岗位工资|交通补贴|奖金|应发工资|个人所得税|养老金|扣发小计|实发工资",
            "1|生产|1|1500.00|600.00|100.00|0.00|2200.00|0.00|120.00|120.00|2080.00",
            "2|管理|1|3000.00|1000.00|100.00|500.50|4600.50|12.50|240.00|252.50|4348.00",
            "|总  计|2|4500.00|1600.00|200.00|500.50|6800.50|12.50|360.00|372.50|6428.00"));
}

} // namespace
} // namespace korvel
