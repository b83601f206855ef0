/*
 * Drives the window gzsjkzlcx through its two uses, sorting the rows and putting the columns of
 * korvelgz in a new order, and reads the tables back to see the result. Tests create items and
 * employees before they open the window. The start button raises a question, so start_step queues
 * the answer before the press.
 */
#include "model/items.h"
#include "model/schema.h"
#include "support/sqlite_tool.h"
#include "support/window_fixture.h"

namespace korvel {
namespace {

class Reorganisation : public WindowTest {
protected:
    void start_step(const Driver& window)
    {
        dialogs.will_answer(Yes);
        window.press("开始整理");
    }
};

TEST_F(Reorganisation, SortsAreStableInBothDirectionsAndFollowTheCodePage)
{
    create_items({col::bonus});
    // Numbers 1 and 3 share a name and 2 and 4 share an amount, so the order inside each pair
    // shows whether a sort is stable.
    add_employees("姓名|员工编号|实发工资", {"张三|1|90", "李四|2|100", "张三|3|9", "阿三|4|100"});
    add_rows(tables::korvelgz, "工资日期|姓名|员工编号|实发工资", {"2014年09月|李四|9|95"});
    const Driver window = open("gzsjkzlcx");
    const auto numbers = [&](const QString& table) { return stored(table, "员工编号").join(""); };

    window.press("按员工姓名");
    start_step(window);
    // The September row 9 stays ahead of the October rows. Within October 阿三 (4) precedes 李四 (2)
    // and 张三 (1, 3), as in GBK; code points would give 1, 3, 2, 4.
    EXPECT_EQ(numbers(tables::korvelgz), "94213");
    EXPECT_EQ(numbers(tables::korvelry), "4213");
    EXPECT_EQ(dialogs.take().back(), (Message{"员工工资资料顺序整理完毕！", title::kind, Icon::exclamation}));

    window.press("升序");
    start_step(window);
    // Pressing 升序 has turned the order round to descending, yet 1 still stands before 3: equal
    // names are not reversed.
    EXPECT_THAT(window.entries("rows"), ElementsAre("1|张三", "3|张三", "2|李四", "4|阿三"));
    EXPECT_TRUE(window.shows("系统整理后的顺序列示【↓】"));

    window.press("按其他项目");
    EXPECT_THAT(window.entries("Combo1"), ElementsAre("应发工资", "扣发小计", "实发工资", "奖金", "领取日期",
                                                      "领取人签字", "银行账号"));
    window.press("全部月份");
    start_step(window);
    // Across the months the amounts fall as numbers: 100, 100, 95, 90, 9. The tie keeps 2 before 4
    // from the name sort, and korvelry keeps that sort's order.
    EXPECT_EQ(numbers(tables::korvelgz), "24913");
    EXPECT_EQ(numbers(tables::korvelry), "1324");
}

TEST_F(Reorganisation, ASortByATotalThatDoesNotExistMovesNothing)
{
    add_employees("员工编号", {"2", "1"});
    const Driver window = open("gzsjkzlcx");
    window.press("按其他项目");
    start_step(window);
    EXPECT_THAT(stored(tables::korvelgz, "员工编号"), ElementsAre("2", "1"));
}

TEST_F(Reorganisation, ARelayoutKeepsEveryValue)
{
    create_items({col::post_pay, col::bonus, "奖金ZY", "公积金K", "房租ZK"});
    add_declared_columns(database(), tables::korvelgz, {col::attendance_days, col::title});
    const QString header = "姓名|岗位名称Y|岗位工资Y|奖金Y|奖金ZY|公积金K|出勤天数|备注";
    const QStringList rows{"张三|一二三四五六七八九十一二三四五六七八九十|1.01|2.02|3.03|4.04|21.5|注",
                           "李四||5.00|6.00|7.00|8.00|0.0|"};
    add_employees(header, rows);

    const Driver window = open("gzsjkzlcx");
    window.choose("Pageframe1", "工资项目顺序整理");
    // Positions count from zero: 2 picks 奖金ZY, behind 岗位工资Y and 奖金Y. The list shows names without
    // their suffix, so two entries read 奖金.
    window.choose("List_qb1", 2);
    window.press("应发工资项目顺序设定/>");
    window.press("应发工资项目顺序设定/>>");
    EXPECT_THAT(window.entries("List_xz1"), ElementsAre("奖金", "岗位工资", "奖金"));
    // Start stays disabled until the deduction items are placed too.
    EXPECT_FALSE(window.enabled("开始整理") || window.enabled("应发工资项目顺序设定/>"));
    window.press("扣发工资项目顺序设定/>>");

    // The columns change after the window has read its lists: the dropped 房租ZK is passed over, and
    // the new 级别 columns end up last.
    drop_declared_columns(database(), tables::korvelgz, {"房租ZK"});
    create_items({col::grade_pay});
    start_step(window);
    EXPECT_EQ(names_of(session().salary_columns()).sliced(fixed_column_count).join(" "),
              "奖金ZY 岗位名称Y 岗位工资标准Y 岗位工资Y 奖金Y 应发工资 公积金K 扣发小计 实发工资 "
              "领取日期 领取人签字 银行账号 备注 出勤天数 级别Y 级别工资标准Y 级别工资Y");
    EXPECT_EQ(stored(tables::korvelgz, header), rows);
    EXPECT_FALSE(window.enabled("开始整理"));
}

TEST_F(Reorganisation, ARelayoutLeavesATableUnderItsScratchNameAlone)
{
    create_items({"交通补贴ZY", col::bonus});
    add_employees("姓名|交通补贴ZY|奖金Y", {"张三|100|20"});
    const QString container = session().data_folder().filePath(container_file);
    run_sqlite3(
        container,
        "CREATE TABLE korvelgz_rearranged (备注 TEXT); INSERT INTO korvelgz_rearranged VALUES ('留')");

    const Driver window = open("gzsjkzlcx");
    window.choose("Pageframe1", "工资项目顺序整理");
    window.choose("List_qb1", 1);
    window.press("应发工资项目顺序设定/>");
    window.press("应发工资项目顺序设定/>>");
    start_step(window);
    EXPECT_EQ(dialogs.take().back(),
              (Message{"工资项目数据库的重新排列完毕！", title::special, Icon::exclamation}));
    EXPECT_THAT(names_of(session().salary_columns()).sliced(fixed_column_count, 2),
                ElementsAre("奖金Y", "交通补贴ZY"));
    EXPECT_THAT(stored(tables::korvelgz, "姓名|交通补贴ZY|奖金Y"), ElementsAre("张三|100.00|20.00"));
    EXPECT_EQ(run_sqlite3(container, "SELECT * FROM korvelgz_rearranged"), "留");
}

} // namespace
} // namespace korvel
