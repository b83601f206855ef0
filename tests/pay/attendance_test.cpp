/*
 * Checks how a month's attendance becomes hours, overtime pay and deductions, and how these reach
 * the salary rows. The tests store rules, salary and attendance rows through the fixture, run the
 * calculation and compare the stored text. Salary and attendance rows meet by name and number, so
 * both need the same key. Some tests recalculate, because results are stored beside the figures
 * they start from.
 */
#include "model/schema.h"
#include "pay/recalc.h"
#include "support/data_fixture.h"

namespace korvel {
namespace {

using DaySums = DataTest;

TEST_F(DaySums, CountAllDayColumnsAgainstTheElapsedDays)
{
    // Four day cells are filled and each takes off a day, even 出勤31 in a shorter month: 30 - 4 =
    // 26, and 29 - 4 = 25 in a leap year. 2014年10月 counts 15 days, giving 11. Month 13 has no days
    // and stays at 0 instead of falling to -4.
    const std::pair<QString, QString> cases[] = {{"2014年10月", "11.00"}, {"2014年09月", "26.00"},
                                                 {"2013年10月", "27.00"}, {"2012年02月", "25.00"},
                                                 {"2014年02月", "24.00"}, {"2014年13月", "0.00"}};
    for (const auto& [month, attended] : cases) {
        session().gz_qjbl1 = month;
        add_rows(tables::kq_gzzk,
                 "姓名|员工编号|出勤3|出勤9|出勤10|出勤31|加班1|加班31|事假10|病假2|迟到4|早退5|违反纪律31",
                 {"张三|1|旷工8.00|旷工2.50|事假|出差|1.5|2|8|4|1|2|3"});

        kq_hjyjlcs1(session());

        EXPECT_THAT(lines(session().month_rows(tables::kq_gzzk),
                          {"出勤天数", "旷工小时数", "加班小时数", "事假小时数", "病假小时数", "迟到次数",
                           "早退次数", "纪律次数"}),
                    ElementsAre(attended + "|10.5|3.5|8.0|4.0|1|2|3"));
    }
}

/// Full attendance is 26 days of 8 hours, so that 5200 is 25 an hour.
class AttendancePay : public DataTest {
protected:
    AttendancePay()
    {
        create_items({"奖金Y", "房租ZK"});
        switch_on({.sfyhskqzl1 = true});
    }

    void set_rule(const QString& header, const QString& rule)
    {
        add_rows(tables::kq_jcsj, "员工类别|满勤天数|每天小时数|" + header, {"职员|26|8|" + rule});
    }

    /// An employee for each line of attendance figures.
    void add_attendance(const QString& header, const QStringList& rows, const QString& pay = "5200")
    {
        for (const QString& row : rows) {
            // The count grows with each employee added, so every row gets a number of its own
            // although all share one name. Take it once, before adding, or the salary and
            // attendance rows would not match.
            const QString key = "张三|" + QString::number(database().count(tables::korvelry)) + "|职员|";
            add_employees("姓名|员工编号|员工类别|奖金Y|房租ZK", {key + pay + "|200"});
            add_rows(tables::kq_gzzk, "姓名|员工编号|员工类别|" + header, {key + row});
        }
    }
};

TEST_F(AttendancePay, TheDailyRateIsTheBaseOfTheOvertimePayOverTheFullDays)
{
    set_rule("加班标准", "150");
    add_attendance("加班1|出勤2", {"10|旷工4.00"});
    session().features = {};
    const QString header = "加班工资Y|考勤扣发工资ZK|每天工资标准Y|应发工资";

    // 5200 over 26 days, at once, although the gross pay did not hold the overtime pay yet.
    for (int run = 0; run < 2; ++run) {
        recalc_after_attendance(session());
        // 10 hours at 25 and 150% are 375, and 4 hours of absence cost 100. By the second run the
        // stored gross pay is 5575, so the overtime pay must come out of it again to leave 200 a
        // day.
        EXPECT_THAT(stored(tables::korvelgz, header), ElementsAre("375.00|100.00|200.00|5575.00"));
        EXPECT_THAT(stored(tables::korvelry, "每天工资标准Y"), ElementsAre("200.00"));
    }
}

TEST_F(AttendancePay, AThresholdOnTheNetPayCutsTheNetPayWithoutTheAttendanceDeduction)
{
    add_rows(tables::kq_jcsj, "员工类别|迟到满次数|迟到项目|迟到标准", {"工人|3|实发工资|50"});
    add_employees("姓名|员工编号|员工类别|奖金Y", {"张三|1|工人|5000"});
    add_rows(tables::kq_gzzk, "姓名|员工编号|员工类别|出勤天数|迟到次数", {"张三|1|工人|26|3"});

    // He keeps half of his net pay, however often the month is recalculated.
    for (int run = 0; run < 4; ++run) {
        recalc_month(session());
        // If the cut were taken from the stored net pay, the second run would deduct 50% of 2500,
        // and the amounts would swing from run to run.
        EXPECT_THAT(stored(tables::korvelgz, "考勤扣发工资ZK|实发工资"), ElementsAre("2500.00|2500.00"));
        EXPECT_THAT(stored(tables::kq_gzzk, "迟到扣发|考勤扣发"), ElementsAre("2500.00|2500.00"));
    }
}

TEST_F(AttendancePay, LeaveIsFreeUpToTheMonthsSpareHoursAndThenAllDeducted)
{
    set_rule("事假标准|病假标准", "0|60");
    add_attendance("事假小时数|病假小时数", {"30|10", "30|11"});
    recalc_month(session());
    session().gz_qjbl1 = "2014年13月";
    add_attendance("事假小时数", {"1"});
    recalc_month(session());

    // 31 days less 26 leave 5 spare days, or 40 free hours. 30 + 10 just fit; with 30 + 11 all 41
    // count: 30 × 25 = 750, and 11 × 25 × 40% = 110, as 60% stays paid. Month 13 has no spare
    // hours.
    EXPECT_THAT(stored(tables::kq_gzzk, "事假扣发|病假扣发|考勤扣发"),
                ElementsAre("0.00|0.00|0.00", "750.00|110.00|860.00", "25.00|0.00|25.00"));
}

TEST_F(AttendancePay, OffencesCutTheirItemFromTheLimitOn)
{
    set_rule(
        "迟到扣发|迟到满次数|迟到项目|迟到标准|早退扣发|早退满次数|早退项目|早退标准|纪律扣发|纪律满次数|纪律项目",
        "10|3|应发工资|90|5|1|房租|75|7|0|奖金");
    add_attendance("迟到次数|早退次数|纪律次数", {"2|0|9", "3|1|0"});
    recalc_month(session());
    // A limit of 0 sets no threshold, so 9 offences cost 9 × 7 = 63. Three latenesses cost 30 plus
    // 10% of 5200; one early leave costs 5 plus 25% of the 200 rent.
    EXPECT_THAT(stored(tables::kq_gzzk, "迟到扣发|早退扣发|违纪扣发|考勤扣发"),
                ElementsAre("20.00|0.00|63.00|83.00", "550.00|55.00|0.00|605.00"));

    drop_declared_columns(database(), tables::korvelgz, {"房租ZK"});
    recalc_month(session());
    EXPECT_THAT(stored(tables::kq_gzzk, "早退扣发"), ElementsAre("0.00", "5.00"));
}

TEST_F(AttendancePay, TheDeductionIsTheRoundedSumOfExactParts)
{
    set_rule("事假标准", "0");
    add_attendance("旷工小时数|事假小时数", {"3|42"}, "1000");

    // The parts are added before rounding: the rounded ones would give 216.34.
    recalc_month(session());

    // 14.4231 + 201.9231
    EXPECT_THAT(stored(tables::kq_gzzk, "旷工扣发|事假扣发|考勤扣发"), ElementsAre("14.42|201.92|216.35"));
}

TEST_F(AttendancePay, WhatIsMissingCountsAsZeroOrIsLeftAsItStands)
{
    add_rows(tables::kq_jcsj, "员工类别|迟到扣发|迟到满次数|迟到项目|迟到标准", {"零|10|1|应发工资|100"});
    add_employees("姓名|员工编号|奖金Y|加班工资Y|每天工资标准Y",
                  {"零天|1|900|5|6", "无规则|2|900|5|6", "无考勤|3|900|5|6", "无编号||900|5|6"});
    add_rows(tables::kq_gzzk, "姓名|员工编号|员工类别|加班工资|旷工小时数|迟到次数",
             {"零天|1|零|44|8|1", "无规则|2|其他|44|8|1", "无编号||零|44|8|1", "已离职|4|零|44|8|2"});

    recalc_month(session());

    // Without full days there is no hourly rate, so 零天 pays just the 10 for lateness. Without a
    // rule the entered 44 is still carried over.
    EXPECT_THAT(stored(tables::korvelgz, "加班工资Y|考勤扣发工资ZK|每天工资标准Y"),
                ElementsAre("0.00|10.00|0.00", "44.00|0.00|6.00", "5.00|0.00|6.00", "5.00|0.00|6.00"));
    EXPECT_EQ(stored(tables::kq_gzzk, "考勤扣发").last(), "20.00");
}

} // namespace
} // namespace korvel
