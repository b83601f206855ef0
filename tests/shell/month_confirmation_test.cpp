/*
 * Checks what opening a salary month writes to the salary, performance, piece-rate and archive
 * tables. The tests fill tables through the fixture, call prepare_month directly or through
 * confirm, and compare the rows read back as texts joined with '|'. The order of rows is part of
 * the contract, so many inputs are added out of order on purpose. Several tests confirm a second
 * time, because a month that is already present must not be copied again.
 */
#include "shell/month_confirmation.h"

#include "support/data_fixture.h"

namespace korvel {
namespace {

class MonthConfirmation : public DataTest {
protected:
    // Takes the features from the session, so a switch_on in a test must come first. Tests that
    // need other features call prepare_month themselves.
    void confirm(SalaryMonth month) { prepare_month(database(), month, session().features); }
};

TEST_F(MonthConfirmation, ANewMonthIsAnUnpaidCopyOfTheLatest)
{
    create_items({col::bonus, "房租ZK"});
    const QString header = "工资日期|姓名|奖金Y|应发工资|扣发小计|实发工资|领取日期|领取人签字|银行账号";
    // 乙 is stored with a net pay of 0, yet his copy must show 100 - 30.5 = 69.50: net pay is
    // worked out anew for the new month, while the old row keeps its 0.00. The copy also loses the
    // payment date and signature but keeps the account 62.
    add_rows(tables::korvelgz, header,
             {"2014年09月|乙|7|100|30.5|0|2014年09月30日|乙|62", "2014年08月|旧|1|1|0|1|||",
              "2014年09月|甲|8|200|0|200|||"});
    confirm({2014, 10});
    const QStringList expected{
        "2014年10月|乙|7.00|100.00|30.50|69.50|||62", "2014年10月|甲|8.00|200.00|0.00|200.00|||",
        "2014年09月|乙|7.00|100.00|30.50|0.00|2014年09月30日|乙|62",
        "2014年09月|甲|8.00|200.00|0.00|200.00|||", "2014年08月|旧|1.00|1.00|0.00|1.00|||"};
    EXPECT_EQ(stored(tables::korvelgz, header), expected);

    // An unchanged revision shows that the second confirmation wrote nothing, which comparing rows
    // alone could not show.
    const qint64 revision = database().revision();
    confirm({2014, 10});
    EXPECT_EQ(database().revision(), revision);
}

TEST_F(MonthConfirmation, AnEarlierMonthAlsoCopiesTheLatestAndTakesItsPlaceInTime)
{
    // Month 13 counts as a month and is the latest here, so 2013年05月 is copied from 甲 and not from
    // 旧, its nearest predecessor.
    add_rows(tables::korvelgz, "工资日期|姓名", {"2012年01月|旧", "2014年13月|甲", "2014年12月|乙"});
    confirm({2013, 5});
    EXPECT_THAT(stored(tables::korvelgz, "工资日期|姓名"),
                ElementsAre("2014年13月|甲", "2014年12月|乙", "2013年05月|甲", "2012年01月|旧"));
}

TEST_F(MonthConfirmation, ATextThatIsNoMonthIsNeverTheLatest)
{
    // As plain text both 备用 and 2014年9月 sort after 2014年09月, since 9 is greater than 0. Taking the
    // largest text as the latest month would copy 乙 or 丙.
    for (const QString& table : {tables::korvelgz, tables::jx_gzzk})
        add_rows(table, "工资日期|姓名", {"2014年09月|甲", "备用|乙", "2014年9月|丙"});
    prepare_month(database(), {2014, 10}, {.sfyhsjxgz1 = true});
    for (const QString& table : {tables::korvelgz, tables::jx_gzzk})
        EXPECT_THAT(lines(database().load(table, in_month(database(), table, "2014年10月")), {"姓名"}),
                    ElementsAre("甲"));
}

TEST_F(MonthConfirmation, RowsWithBlanksAroundTheirMonthAreCopiedAndKeepTheirPlaceInIt)
{
    const QString header = "工资日期|姓名|员工编号";
    // The rows of 甲 are equal on purpose and enclose 乙, so the two sort rules below give different
    // results. In the SQL, char(12288) is the ideographic space and char(9) the tab.
    for (const QString& table : {tables::korvelgz, tables::jx_gzzk})
        add_rows(table, header, {"2014年09月|甲|1", "2014年09月|乙|2", "2014年09月|甲|1", "2014年08月|旧|9"});
    // As another tool left them: in the salary table the first row of 甲 and the row of 乙, in the
    // performance table the whole month.
    sqlite3("UPDATE korvelgz SET 工资日期 = '2014年09月 ' WHERE _pos = (SELECT min(_pos) FROM korvelgz);"
            "UPDATE korvelgz SET 工资日期 = char(12288) || 工资日期 WHERE 姓名 = '乙';"
            "UPDATE jx_gzzk SET 工资日期 = ' ' || 工资日期 || char(9) WHERE 工资日期 = '2014年09月'");
    reopen();

    prepare_month(database(), {2014, 10}, {.sfyhsjxgz1 = true});

    // Each table copies its latest month whole, in its order, under the new month as the program writes it.
    // The rows of a month stay together, so that 甲's two rows keep their order.
    EXPECT_THAT(stored(tables::korvelgz, header),
                ElementsAre("2014年10月|甲|1", "2014年10月|乙|2", "2014年10月|甲|1", "2014年09月 |甲|1",
                            "\u30002014年09月|乙|2", "2014年09月|甲|1", "2014年08月|旧|9"));
    // Within a month the performance table is ordered by employee number, giving 1, 1, 2, whereas
    // the salary table above keeps 1, 2, 1.
    EXPECT_THAT(stored(tables::jx_gzzk, header),
                ElementsAre("2014年10月|甲|1", "2014年10月|甲|1", "2014年10月|乙|2", " 2014年09月\t|甲|1",
                            " 2014年09月\t|甲|1", " 2014年09月\t|乙|2", "2014年08月|旧|9"));
    // The differently padded texts of September are one month here, listed without blanks.
    EXPECT_THAT(session().salary_months(), ElementsAre("2014年08月", "2014年09月"));

    // A month that the table has, with blanks or without, is not copied again.
    prepare_month(database(), {2014, 9}, {.sfyhsjxgz1 = true});
    // Four rows and the three copied for October make 7.
    EXPECT_EQ(database().count(tables::korvelgz), 7);
    EXPECT_EQ(database().count(tables::jx_gzzk), 7);
}

TEST_F(MonthConfirmation, PerformanceRowsKeepOnlyTheirStandingValues)
{
    add_rows(tables::jx_jcsj, "岗位类别", {"经理"});
    const QString header = "工资日期|员工编号|岗位名称Y|底薪|提成标准|绩效工资|自销额|用户记录|经理隶属";
    switch_on({.sfyhsjxgz1 = true});
    add_rows(tables::jx_gzzk, header,
             {"2014年09月|2|销售|800|5|9|9|客户|甲1", "2014年09月|1|经理|900|0|0|0||"});
    // The features passed in decide, not those of the session: without the performance switch the
    // table stays at 2 rows, which leaves October free for the confirmation below.
    prepare_month(database(), {2014, 10}, {});
    EXPECT_EQ(database().count(tables::jx_gzzk), 2);

    confirm({2014, 10});
    // Base pay and commission rate are carried over; results, sales, notes and 经理隶属 start empty.
    // Employee 2 was added first but follows 1 in both months.
    EXPECT_THAT(stored(tables::jx_gzzk, header),
                ElementsAre("2014年10月|1|经理|900.00|0.00|0.00|0.00||",
                            "2014年10月|2|销售|800.00|5.00|0.00|0.00||",
                            "2014年09月|1|经理|900.00|0.00|0.00|0.00||",
                            "2014年09月|2|销售|800.00|5.00|9.00|9.00|客户|甲1"));
}

TEST_F(MonthConfirmation, PerformanceRowsAddedInEarlierRunsAreSortedByNumber)
{
    const QString header = "工资日期|员工编号";
    const Features performance{.sfyhsjxgz1 = true};
    add_rows(tables::jx_gzzk, header, {"2014年08月|5", "2014年09月|5", "2014年10月|5"});
    // All three months already have a row, so no call copies anything and only the sorting is at
    // work.
    prepare_month(database(), {2014, 8}, performance);
    add_rows(tables::jx_gzzk, header, {"2014年08月|1"});
    prepare_month(database(), {2014, 9}, {});
    add_rows(tables::jx_gzzk, header, {"2014年09月|2"});
    prepare_month(database(), {2014, 10}, performance);
    // Numbers 1 and 2 were added after the 5 of their month and must still end up before it.
    EXPECT_THAT(stored(tables::jx_gzzk, header),
                ElementsAre("2014年10月|5", "2014年09月|2", "2014年09月|5", "2014年08月|1", "2014年08月|5"));
}

TEST_F(MonthConfirmation, EachPieceRateTableCopiesTheCalendarMonthBefore)
{
    add_rows(tables::cpjjgzzk, "工资日期|产品名称|合格品数量", {"2014年12月|螺栓|15", "2014年11月|螺母|1"});
    add_rows(tables::gsjjgzzk, "工资日期|产品名称", {"2014年12月|装配", "2015年01月|检修"});
    // Only the month directly before is a source. Month 13 gets no rows although December has
    // some, March finds an empty February, and January 2015 reaches back over the turn of the year
    // to December 2014.
    confirm({2014, 13});
    confirm({2015, 3});
    confirm({2015, 1});
    // The copy stays at the end, as this table is not put in month order, and the quantity 15 is
    // copied too.
    EXPECT_THAT(stored(tables::cpjjgzzk, "工资日期|产品名称|合格品数量"),
                ElementsAre("2014年12月|螺栓|15", "2014年11月|螺母|1", "2015年01月|螺栓|15"));
    // January already has 检修 in this table, so 装配 is not copied to it.
    EXPECT_EQ(database().count(tables::gsjjgzzk), 2);
}

TEST_F(MonthConfirmation, TheArchiveKeepsTheStaffColumnsOfItsFirstConfirmationUnderTenByteNames)
{
    add_rows(tables::korvelry, "员工类别|姓名|员工编号|参加工作时间", {"管理|甲|1|2001年01月01日"});
    confirm({2014, 10});
    // At two bytes a character 参加工作时间 needs twelve bytes; the limit of ten leaves five characters,
    // 参加工作时.
    const QStringList archived{"员工类别", "序号",       "姓名",     "员工编号", "性别",     "出生年月",
                               "籍贯",     "参加工作时", "身份证号", "学历",     "联系电话", "通讯号码"};
    EXPECT_EQ(names_of(database().columns(tables::korvygcd)), archived);

    // The new item brings a staff column after the archive has its shape. The second confirmation
    // must add 乙 without widening the archive, even though the month itself is no longer new.
    create_items({col::title_pay});
    add_rows(tables::korvelry, "员工类别|姓名|员工编号|职务名称Y", {"生产|乙|2|车间主任"});
    confirm({2014, 10});
    EXPECT_EQ(names_of(database().columns(tables::korvygcd)), archived);
    EXPECT_THAT(stored(tables::korvygcd, "姓名|员工编号|员工类别|参加工作时"),
                ElementsAre("甲|1|管理|2001年01月01日", "乙|2|生产|"));
}

TEST_F(MonthConfirmation, AFailureLeavesNothingHalfDone)
{
    add_employees("工资日期|姓名", {"2014年09月|甲"});
    // The missing table makes the confirmation throw, and no October row may then remain in the
    // salary table.
    database().drop_table(tables::gsjjgzzk);
    EXPECT_ANY_THROW(confirm({2014, 10}));
    EXPECT_THAT(stored(tables::korvelgz, "工资日期"), ElementsAre("2014年09月"));
}

} // namespace
} // namespace korvel
