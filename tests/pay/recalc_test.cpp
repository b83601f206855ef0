#include "pay/recalc.h"

#include "model/salary_month.h"
#include "platform/base/refusal.h"
#include "support/data_fixture.h"
#include "support/sqlite_tool.h"

namespace korvel {
namespace {

using Totals = DataTest;

TEST_F(Totals, AddItemsButNoHelpersAndTotalEachRowOnItsOwn)
{
    create_items({"工龄工资Y", "津贴ZY", "公积金K", "房租ZK"});
    add_employees("姓名|员工编号|工龄Y|工龄工资Y|津贴ZY|公积金K|房租ZK",
                  {"张三|1|9|90|1000.01|100|0.5", "||0|0|5|0|7", "张三|1|0|1|1|1|1", "张三|2|0|0|0|0|0"});

    gzxmhzjscx(session());

    EXPECT_THAT(stored(tables::korvelgz, "应发工资|扣发小计|实发工资"),
                ElementsAre("1090.01|100.50|989.51", "5.00|7.00|-2.00", "2.00|2.00|0.00", "0.00|0.00|0.00"));
}

TEST_F(Totals, ARowThatAnotherToolCopiedIsTotalledOnItsOwnItems)
{
    create_items({"岗位工资Y", "奖金Y", "公积金K"});
    add_employees("姓名|员工编号|岗位工资Y|奖金Y|公积金K", {"张三|1|2000|200|120", "李四|2|1000|0|0"});
    recalc_month(session());
    sqlite3("CREATE TEMP TABLE copied AS SELECT * FROM korvelgz WHERE 姓名 = '张三';"
            "UPDATE copied SET _id = NULL, _pos = (SELECT max(_pos) + 1 FROM korvelgz), 奖金Y = 50000;"
            "INSERT INTO korvelgz SELECT * FROM copied;");
    reopen();

    recalc_month(session());

    // The copy: 2000 + 500 less 120.
    EXPECT_THAT(stored(tables::korvelgz, "姓名|应发工资|扣发小计|实发工资"),
                ElementsAre("张三|2200.00|120.00|2080.00", "李四|1000.00|0.00|1000.00",
                            "张三|2500.00|120.00|2380.00"));
}

TEST_F(Totals, AnotherProgramThatIsWritingIsWaitedForUntilItLetsGo)
{
    create_items({"岗位工资Y", "公积金K"});
    add_employees("姓名|员工编号|岗位工资Y|公积金K", {"张三|1|2000|120"});
    BusyWaits waits;
    // The connection that waits is opened while they are watched.
    reopen();
    HeldFile other(session().data_folder().filePath(container_file),
                   "BEGIN IMMEDIATE; UPDATE korvelry SET 员工类别 = 员工类别;");
    waits.at_next_wait([&] { other.release(); });

    recalc_month(session());

    EXPECT_EQ(waits.waits(), 1);
    EXPECT_THAT(stored(tables::korvelgz, "应发工资|扣发小计|实发工资"),
                ElementsAre("2000.00|120.00|1880.00"));
}

TEST_F(Totals, AMonthWithoutTotalColumnsIsLeftAlone)
{
    add_employees("姓名|员工编号", {"张三|1"});
    session().features = {true, true, true};
    const qint64 revision = database().revision();

    recalc_month(session());

    EXPECT_EQ(database().revision(), revision);
    EXPECT_EQ(session().salary_columns().size(), 5);
}

TEST_F(Totals, ColumnsOfFeaturesJustSwitchedOnAreAddedFirst)
{
    create_items({"奖金Y"});
    add_employees("姓名|员工编号|奖金Y", {"张三|1|100"});
    add_rows(tables::jx_jcsj, "岗位类别|底薪|底薪按业绩", {"销售|50|√"});
    add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y", {"张三|1|销售"});
    add_rows(tables::kq_gzzk, "姓名|员工编号|考勤扣发|出勤天数", {"张三|1|20|9"});
    session().features = {true, true, true};

    recalc_month(session());

    EXPECT_THAT(stored(tables::korvelgz, "底薪ZY|考勤扣发工资ZK|出勤天数|实发工资"),
                ElementsAre("50.00|20.00|9.0|130.00"));
}

/// 张三 sells and works overtime; 李四 sold nothing in this and the last month, and took 41 hours of leave.
class BothModules : public DataTest {
protected:
    BothModules()
    {
        create_items({"岗位工资Y", "公积金K"});
        add_rows(tables::jx_jcsj, "岗位类别|底薪|底薪按业绩|提成标准|业绩达标额|绩效按业绩|无业绩月数",
                 {"销售|600|√|3|10000|√|1"});
        switch_on({true, true, true});
        add_employees("姓名|员工编号|岗位工资Y|公积金K", {"张三|1|4000|300", "李四|2|2080|0"});
        add_rows(tables::korvelgz, "工资日期|姓名|员工编号|岗位工资Y|实发工资", {"2014年09月|李四|2|2000|7"});
        add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|自销额", {"张三|1|销售|20000", "李四|2|销售|0"});
        add_rows(tables::kq_jcsj,
                 "员工类别|满勤天数|每天小时数|加班标准|病假标准|迟到扣发|迟到满次数|迟到项目|迟到标准",
                 {"职员|26|8|150|60|10|3|岗位工资|95"});
        add_rows(tables::kq_gzzk,
                 "姓名|员工编号|员工类别|出勤天数|加班小时数|旷工小时数|迟到次数|事假小时数|病假小时数",
                 {"张三|1|职员|14|10|4|3|0|0", "李四|2|职员|10|0|0|0|30|11"});
    }

    // 张三: 4000 + 600 + 3% of 20000 = 5200, or 25 an hour. Overtime 375; absence 100; lateness 30 + 200.
    // 李四: 10 an hour. Personal leave 300; sick leave 44.
    void expect_the_month_worked_by_hand()
    {
        EXPECT_THAT(lines(session().salary_rows({"底薪ZY", "绩效工资ZY", "加班工资Y", "考勤扣发工资ZK",
                                                 "出勤天数", "应发工资", "扣发小计", "实发工资"})),
                    ElementsAre("600.00|600.00|375.00|330.00|14.0|5575.00|630.00|4945.00",
                                "0.00|0.00|0.00|344.00|10.0|2080.00|344.00|1736.00"));
        // 5200 and 2080 over 26 days.
        EXPECT_THAT(stored(tables::korvelry, "每天工资标准Y"), ElementsAre("200.00", "80.00"));
    }
};

TEST_F(BothModules, AMonthComesOutAsWorkedByHand)
{
    const QStringList september =
        lines(database().load(tables::korvelgz, in_month(database(), tables::korvelgz, "2014年09月")));

    recalc_month(session());

    expect_the_month_worked_by_hand();
    EXPECT_EQ(lines(database().load(tables::korvelgz, in_month(database(), tables::korvelgz, "2014年09月"))),
              september);
}

TEST_F(BothModules, TheTablesAreMatchedByEmployeeWhateverTheirOrder)
{
    // The performance and attendance rows in the other order, and the attendance of someone who has no pay.
    database().erase(tables::jx_gzzk);
    database().erase(tables::kq_gzzk);
    add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|自销额", {"李四|2|销售|0", "张三|1|销售|20000"});
    add_rows(tables::kq_gzzk,
             "姓名|员工编号|员工类别|出勤天数|加班小时数|旷工小时数|迟到次数|事假小时数|病假小时数",
             {"王五|3|职员|20|8|0|0|0|0", "李四|2|职员|10|0|0|0|30|11", "张三|1|职员|14|10|4|3|0|0"});

    recalc_month(session());

    expect_the_month_worked_by_hand();
}

TEST_F(BothModules, RowsWithBlanksAroundTheirMonthAreRowsOfTheMonth)
{
    // As another tool left them, each table with a blank of its own kind.
    sqlite3("UPDATE korvelgz SET 工资日期 = 工资日期 || ' ' WHERE 姓名 = '张三';"
            "UPDATE jx_gzzk SET 工资日期 = ' ' || 工资日期;"
            "UPDATE kq_gzzk SET 工资日期 = char(9) || 工资日期 || char(12288) WHERE 姓名 = '李四'");
    reopen();

    recalc_month(session());

    expect_the_month_worked_by_hand();
    EXPECT_THAT(stored(tables::korvelgz, "工资日期|姓名"),
                ElementsAre("2014年10月 |张三", "2014年10月|李四", "2014年09月|李四"));
}

TEST_F(BothModules, ASettledMonthIsNotWrittenAgain)
{
    recalc_month(session());
    EXPECT_THAT(stored(tables::korvelry, "每天工资标准Y"), ElementsAre("200.00", "80.00"));

    const qint64 revision = database().revision();
    recalc_month(session());
    EXPECT_EQ(database().revision(), revision);
}

TEST_F(BothModules, AThresholdCutsTheFiguresThatTheMonthEndsWith)
{
    // 张三's base is 5200, his overtime pay 375 and his other deductions 300. His lateness costs 30 and 5% of
    // the item from the limit on, besides 100 for his absence.
    const std::pair<QString, QString> cases[] = {
        {"应发工资", "408.75|4866.25"},     // 5% of 5575
        {"实发工资", "393.75|4881.25"},     // 5% of 5575 - 300
        {"加班工资", "148.75|5126.25"},     // 5% of 375
        {"考勤扣发工资", "136.50|5138.50"}, // 5% of 130, the deduction without any threshold part
        {"底薪", "160.00|5115.00"},         // 5% of 600
    };
    for (const auto& [item, pay] : cases) {
        SCOPED_TRACE(item.toStdString());
        sqlite3("UPDATE kq_jcsj SET 迟到项目 = '" + item + "'");
        reopen();
        for (int run = 0; run < 2; ++run) {
            recalc_month(session());
            EXPECT_THAT(lines(session().salary_rows({"考勤扣发工资ZK", "实发工资"})).first(), pay);
        }
    }
}

TEST_F(BothModules, SwitchedOffTheyPayNothing)
{
    session().features = {};
    recalc_month(session());
    EXPECT_THAT(lines(session().salary_rows({"实发工资"})), ElementsAre("3700.00", "2080.00"));
}

TEST_F(BothModules, TheTaxIsWithheldFromThePayThatTheMonthEndsWith)
{
    gzxmhzjscx(session());
    QStringList taxed;
    recalc_with_tax(session(), [&](EmployeeRows& salary) {
        taxed = lines(salary.table(), {"加班工资Y", "考勤扣发工资ZK", "应发工资", "实发工资"});
        return true;
    });

    // Attendance pay rests on the gross pay that the totals give, with the performance pay of this pass,
    // although the stored one was 4000. The stop rule comes last, and the recalculation after the tax
    // gives 李四 his net pay back.
    EXPECT_THAT(taxed, ElementsAre("375.00|330.00|5575.00|4945.00", "0.00|344.00|2080.00|0.00"));
    expect_the_month_worked_by_hand();
}

TEST_F(BothModules, AnAmountTooLargeIsRefusedAndNothingIsWritten)
{
    add_employees("姓名|员工编号|岗位工资Y|加班工资Y", {"王五|3|9999999999999|9999999999999"});
    const QStringList before = lines(database().load(tables::kq_gzzk));

    EXPECT_THROW(recalc_after_attendance(session()), Refusal);

    EXPECT_EQ(lines(database().load(tables::kq_gzzk)), before);
}

/// 张三 has two rows in each table of the month, as an import of a sheet that lists him twice leaves them.
/// His n-th row in one table goes with his n-th row in another.
using TwoRowsOfOneEmployee = DataTest;

TEST_F(TwoRowsOfOneEmployee, EachIsPaidForItsOwnPerformance)
{
    create_items({"岗位工资Y"});
    add_rows(tables::jx_jcsj, "岗位类别|底薪|底薪达标数|底薪按客户|提成标准|业绩达标额|绩效按业绩|无业绩月数",
             {"销售|600|3|√|3|10000|√|1"});
    switch_on({.sfyhsjxgz1 = true});
    add_employees("姓名|员工编号|岗位工资Y|底薪ZY", {"张三|1|4000|0", "李四|2|3000|9", "张三|1|4000|9"});
    add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|用户数量|自销额",
             {"张三|1|销售|5|20000", "张三|1|销售|5|0"});

    recalc_month(session());

    // The first: 5 customers earn the base pay, and 3% of 20000 is 600. The second has customers too, but
    // sold nothing in this month or before, so its pay stops. 李四 has no performance row and keeps his.
    EXPECT_THAT(stored(tables::jx_gzzk, "底薪|绩效工资"), ElementsAre("600.00|600.00", "0.00|0.00"));
    EXPECT_THAT(lines(session().salary_rows({"底薪ZY", "绩效工资ZY", "实发工资"})),
                ElementsAre("600.00|600.00|5200.00", "9.00|0.00|3009.00", "0.00|0.00|4000.00"));
}

TEST_F(TwoRowsOfOneEmployee, ARowWithBlanksAroundItsMonthIsOneOfHisRowsInItsPlace)
{
    create_items({"岗位工资Y"});
    add_rows(tables::jx_jcsj, "岗位类别|底薪|底薪达标数|底薪按客户|提成标准|业绩达标额|绩效按业绩|无业绩月数",
             {"销售|600|3|√|3|10000|√|1"});
    switch_on({.sfyhsjxgz1 = true});
    add_employees("姓名|员工编号|岗位工资Y", {"张三|1|4000", "张三|1|3000"});
    add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|用户数量|自销额",
             {"张三|1|销售|5|20000", "张三|1|销售|5|0"});
    // His first salary row and his second performance row as another tool left them.
    sqlite3("UPDATE korvelgz SET 工资日期 = ' 2014年10月' WHERE _pos = (SELECT min(_pos) FROM korvelgz);"
            "UPDATE jx_gzzk SET 工资日期 = '2014年10月 ' WHERE 自销额 = 0");
    reopen();

    recalc_month(session());

    // His first row sold 20000: 600 of base pay and 3% of it; his second sold nothing and is stopped.
    EXPECT_THAT(stored(tables::jx_gzzk, "底薪|绩效工资"), ElementsAre("600.00|600.00", "0.00|0.00"));
    EXPECT_THAT(lines(session().salary_rows({"底薪ZY", "绩效工资ZY", "实发工资"})),
                ElementsAre("600.00|600.00|5200.00", "0.00|0.00|3000.00"));
}

TEST_F(TwoRowsOfOneEmployee, EachIsPaidForItsOwnAttendance)
{
    create_items({"岗位工资Y"});
    add_rows(tables::kq_jcsj, "员工类别|满勤天数|每天小时数|加班标准", {"职员|26|8|150"});
    switch_on({.sfyhskqzl1 = true});
    add_employees("员工类别|姓名|员工编号|岗位工资Y", {"职员|张三|1|4160"});
    add_rows(tables::korvelgz, "员工类别|姓名|员工编号|岗位工资Y", {"职员|张三|1|2080"});
    // Another employee was given his name and number: the staff table still keeps one record of his.
    add_rows(tables::korvelry, "员工类别|姓名|员工编号", {"职员|张三|1"});
    add_rows(tables::kq_gzzk, "员工类别|姓名|员工编号|加班1|加班2", {"职员|张三|1|6|4", "职员|张三|1|4|0"});

    recalc_after_attendance(session());

    // 4160 over 26 days of 8 hours is 20 an hour, and 10 hours at 150% are 300; the second row earns 10 an
    // hour, 60 for 4 hours. The daily rates are 4160 / 26 and 2080 / 26. The staff record, his first staff
    // row, goes with his first row alone.
    EXPECT_THAT(stored(tables::kq_gzzk, "加班小时数|加班工资"), ElementsAre("10.0|300.00", "4.0|60.00"));
    EXPECT_THAT(lines(session().salary_rows({"加班工资Y", "每天工资标准Y", "应发工资"})),
                ElementsAre("300.00|160.00|4460.00", "60.00|80.00|2140.00"));
    EXPECT_THAT(stored(tables::korvelry, "每天工资标准Y"), ElementsAre("160.00", "0.00"));
}

} // namespace
} // namespace korvel
