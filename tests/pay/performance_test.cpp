/*
 * Checks how base pay and commission follow from the rule of an employee's post, his own and his
 * staff's figures, and earlier months. A test replaces the rules, adds performance rows for one or
 * more months, and runs the calculation for the session's month. Results are read from the
 * performance rows and, in some tests, from the salary rows they are carried to. Rows of one
 * employee are paired across months by their place, so the order in which a test adds them
 * matters.
 */
#include "model/performance.h"

#include "pay/recalc.h"
#include "support/data_fixture.h"
#include "support/sqlite_tool.h"

namespace korvel {
namespace {

class Performance : public DataTest {
protected:
    Performance() { create_items({"奖金Y"}); }

    // Replaces all rules, so that a loop can call it for each case without the rules of the case
    // before taking part. The header must name the columns in the order of the cells after the
    // post.
    void set_rules(const QString& header, const QStringList& rules)
    {
        database().erase(tables::jx_jcsj);
        add_rows(tables::jx_jcsj, "岗位类别|" + header, rules);
        switch_on({.sfyhsjxgz1 = true});
    }

    // Recalculates on every call, then gives the rows of the session's month alone, in their
    // stored order.
    QStringList calculated(const QString& header = "底薪|提成标准|绩效工资")
    {
        jx_gzjs(session());
        return lines(session().month_rows(tables::jx_gzzk, header.split(u'|')));
    }
};

TEST_F(Performance, AManagerIsPaidForHisDirectStaff)
{
    set_rules("底薪|底薪达标数|底薪按业绩|提成标准|业绩达标额|绩效按业绩",
              {"销售|150|100|√|3|200|√", "vip|0|0||3|0|√", "销售|9|0|√|9|0|√"});
    add_employees("姓名|员工编号|员工类别", {"张三|1|经理", "李四|2|职员"});
    add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|销售额|自销额|底薪|销售隶属|VIP隶属|其他资料",
             {"张三|1|销售|120|50|0|||旧", "李四|2|销售|0|80|150|张三1||旧", "王五|3|内勤|0|40|77|张三1||",
              "赵六|4|vip|0|12.5|0|李四2|张三1|"});

    // 张三 counts 120 + 50 of his own and 80 + 40 of his staff: 290 reaches both limits, and 3% is
    // 8.70. 赵六 is not among them, although his VIP隶属 names 张三. 李四 stays below 100 and loses the
    // 150 he had. 王五's post has no rule, so his 77 stands. The second rule for 销售, with its 9s, is
    // passed over.
    EXPECT_THAT(calculated(),
                ElementsAre("150.00|3.00|8.70", "0.00|0.00|0.00", "77.00|0.00|0.00", "0.00|3.00|0.38"));
    EXPECT_THAT(lines(jx_khzl_2(calculated("其他资料").first())),
                ElementsAre("1|李四|2|职员|销售|80.00", "2|王五|3||内勤|40.00"));
    EXPECT_THAT(stored(tables::korvelgz, "底薪ZY|绩效工资ZY"), ElementsAre("150.00|8.70", "0.00|0.00"));
}

TEST_F(Performance, CustomersComeBeforeSalesAndPayAFixedAmount)
{
    set_rules("底薪|底薪达标数|底薪按客户|底薪按业绩|提成标准|业绩达标额|绩效按客户|绩效按业绩",
              {"销售|150|5|√|√|80|3|√|√"});
    add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|用户数量|自销额|销售隶属",
             {"张三|1|销售|2|0|", "李四|2|销售|3|900|张三1", "王五|3|销售|2|900|"});

    // With both marks set, customers decide and the 900 of sales does not help. 张三 has 2 + 3 = 5
    // customers, enough for the base pay; 李四's 3 earn just the commission. The 80 is then an
    // amount, not a percentage, so 提成标准 shows 0.00.
    EXPECT_THAT(calculated(), ElementsAre("150.00|0.00|80.00", "0.00|0.00|80.00", "0.00|0.00|0.00"));
}

TEST_F(Performance, EachRowOfAnEmployeeGrowsFromHisRowOfTheSamePlaceInTheMonthBefore)
{
    set_rules("提成标准|绩效按新增", {"销售|10|√"});
    // These rows name their month; the ones added without 工资日期 belong to the session's month.
    add_rows(tables::jx_gzzk, "工资日期|姓名|员工编号|岗位名称Y|自销额",
             {"2014年09月|张三|1|销售|100", "2014年09月|张三|1|销售|300"});
    add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|自销额",
             {"张三|1|销售|500", "张三|1|销售|500", "张三|1|销售|500"});

    // 10% of 500 - 100, of 500 - 300, and of 500 for the third, which had no row then.
    EXPECT_THAT(calculated("绩效工资"), ElementsAre("40.00", "20.00", "50.00"));
}

TEST_F(Performance, GrowthIsMeasuredAgainstDecemberInJanuaryAndInMonth13)
{
    set_rules("底薪|底薪按新增|提成标准|绩效按新增", {"销售|150|√|10|√"});
    add_rows(tables::jx_gzzk, "工资日期|姓名|员工编号|自销额|销售隶属",
             {"2014年12月|张三|1|100|", "2014年12月|李四|2|500|", "2014年12月|王五|3|30|张三1"});
    // By the second pass the rows of month 13 are stored too. January must still be compared with
    // December, since against month 13 the growth would be zero.
    for (const QString month : {"2014年13月", "2015年01月"}) {
        session().gz_qjbl1 = month;
        add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|自销额|销售隶属",
                 {"张三|1|销售|300|", "李四|2|销售|400|张三1"});

        // 张三: (300 + 400) - (100 + 30). The sales of 李四 fell.
        EXPECT_THAT(calculated(), ElementsAre("150.00|10.00|57.00", "0.00|0.00|0.00"));
    }
}

TEST_F(Performance, AMonthWithoutAnyPostIsCleared)
{
    set_rules("底薪", {"销售|150"});
    add_employees("姓名|员工编号|底薪ZY", {"张三|1|150", "李四|2|60"});
    add_rows(tables::jx_gzzk, "姓名|员工编号|底薪|自销额|用户数量|用户记录", {"张三|1|150|80|1|甲"});

    // No row names a post, so even entered sales, customers and records are emptied, unlike a
    // single row whose post has no rule. 李四 has no performance row, and his salary row keeps its
    // 60.
    EXPECT_THAT(calculated("底薪|自销额|用户数量|用户记录"), ElementsAre("0.00|0.00|0|"));
    EXPECT_THAT(stored(tables::korvelgz, "底薪ZY"), ElementsAre("0.00", "60.00"));
}

TEST_F(Performance, PayStopsAfterTheMonthsWithoutSales)
{
    const struct {
        QString month, idle_months, sold_in, sales;
        bool stopped;
    } cases[] = {
        {"2014年02月", "3", "2014年02月", "-5", true},
        {"2014年02月", "3", "2014年01月", "-5", false},
        {"2014年02月", "3", "2013年11月", "5", false},
        {"2014年02月", "3", "2013年10月", "5", true},
        {"2014年02月", "3", "2014年01月", "0", true},
        {"2014年02月", "3", "2013年13月", "5", true},
        {"2014年02月", "3", "2014年03月", "5", true},
        {"2014年13月", "1", "2014年12月", "5", false},
        {"2014年13月", "1", "2014年11月", "5", true},
        {"2014年02月", "0", "2013年01月", "0", false},
        {"2014年02月", "-1", "2014年01月", "5", true},
        {"2014年02月", "9999999999", "2000年01月", "5", false},
        {"2014年02月", "9999999999", "2000年01月", "0", true},
    };
    // A growth rule of another post has the month before loaded already, which the stop rule then reads.
    for (const QString growth : {"", "经理||||||√"}) {
        // Three months back from February 2014 reach November 2013 but not October. Negative sales
        // count as sales. Month 13, a later month and rows of the month itself are no earlier
        // sales. An idle count of 0 turns the rule off, -1 leaves no month to look back on, and a
        // huge count must not overflow.
        for (const auto& [month, idle_months, sold_in, sales, stopped] : cases) {
            SCOPED_TRACE((month + " " + idle_months + " " + sold_in + " " + growth).toStdString());
            session().gz_qjbl1 = month;
            QStringList rules{"销售|150|√|80|√|" + idle_months + "|"};
            if (!growth.isEmpty())
                rules << growth;
            set_rules("底薪|底薪按客户|提成标准|绩效按客户|无业绩月数|绩效按新增", rules);
            database().erase(tables::jx_gzzk);
            // Of two rows of an earlier month, the first counts; the row of this month counts on its own.
            add_rows(
                tables::jx_gzzk, "工资日期|姓名|员工编号|岗位名称Y|销售额",
                {sold_in + "|张三|1|销售|" + sales, sold_in + "|张三|1|销售|7", month + "|张三|1|销售|0"});

            // The row under test was added last; when sold_in is the month itself, two other rows
            // of that month stand before it.
            EXPECT_EQ(calculated("底薪|绩效工资").last(), stopped ? "0.00|0.00" : "150.00|80.00");
        }
    }
}

TEST_F(Performance, EachRowOfAnEmployeeLooksBackOnHisRowOfTheSamePlaceForTheStopRule)
{
    session().gz_qjbl1 = "2014年03月";
    // His second row sold in January; his first never did. Read from the month before as well, which a growth
    // rule of another post loads.
    for (const QString growth : {"", "经理||||||√"}) {
        // Two months back from March reach both February and January, so either must give the same
        // pay.
        for (const QString january : {"2014年02月", "2014年01月"}) {
            SCOPED_TRACE((january + " " + growth).toStdString());
            QStringList rules{"销售|150|√|80|√|2|"};
            if (!growth.isEmpty())
                rules << growth;
            set_rules("底薪|底薪按客户|提成标准|绩效按客户|无业绩月数|绩效按新增", rules);
            database().erase(tables::jx_gzzk);
            add_rows(tables::jx_gzzk, "工资日期|姓名|员工编号|岗位名称Y|销售额",
                     {january + "|张三|1|销售|0", january + "|张三|1|销售|5", "2014年03月|张三|1|销售|0",
                      "2014年03月|张三|1|销售|0"});
            // If the sales of his rows were pooled, the 5 would save the first row as well.
            EXPECT_THAT(calculated("底薪|绩效工资"), ElementsAre("0.00|0.00", "150.00|80.00"));
        }
    }
}

TEST_F(Performance, OnlyTheMonthsBeforeCountForTheStopRuleAndOtherTextsArePassedOver)
{
    // In 2014年11月 张三 has no sales; each case holds his earlier rows and others, as another tool wrote
    // them (销售额 500 is 5.00). Base pay 150 is granted to all, and lost by a stopped employee.
    const struct {
        QString idle_months;
        QStringList rows;
        bool stopped;
    } cases[] = {
        {"1", {"2014年10月|张三|500", "2014年9月|李四|0"}, false},
        {"1", {"2014年10月|张三|500", "备用|李四|0"}, false},
        {"1", {"备用|张三|0", "2014年10月|张三|500", "2014年9月|张三|0"}, false},
        // Blanks around a month leave it the month; of two rows of his in it, the first pairs his only one.
        {"1", {" 2014年10月 |张三|500"}, false},
        {"1", {"2014年10月 |张三|0", "2014年10月|张三|500"}, true},
        {"1", {"\t2014年10月\u3000|张三|500", "2014年10月|张三|0"}, false},
        {"2", {"2014年9月|张三|500", "2014年10月|李四|500"}, true},
        {"2", {"2014年9|张三|500", "2014年10|张三|500", "2014年00月|张三|500"}, true},
        {"13", {"备用|张三|500", "2013年13月|张三|500", "2014年14月|张三|500"}, true},
    };
    const QString file = session().data_folder().filePath(container_file);
    session().gz_qjbl1 = "2014年11月";
    // A month text must have two digits and end in 月: 2014年9月 and 2014年10 are passed over, as are
    // months 00, 13 and 14. In the case with 13 idle months the window runs back past the end of
    // 2013, and 2013年13月 still does not count.
    for (const auto& [idle_months, rows, stopped] : cases) {
        SCOPED_TRACE((idle_months + " " + rows.join(u',')).toStdString());
        set_rules("底薪|底薪按客户|无业绩月数", {"销售|150|√|" + idle_months});
        database().erase(tables::jx_gzzk);
        for (const QString& row : rows) {
            const QStringList cells = row.split(u'|');
            // The next _pos puts each row after those already there, which keeps the order that
            // decides which of his rows is the first.
            run_sqlite3(file,
                        QString("INSERT INTO jx_gzzk (_pos, 工资日期, 姓名, 员工编号, 岗位名称Y, 销售额) "
                                "SELECT coalesce(max(_pos), 0) + 1, '%1', '%2', '', '销售', %3 FROM jx_gzzk")
                            .arg(cells[0], cells[1], cells[2]));
        }
        // His rows have no number here, in this month or before, and are still paired by name.
        add_rows(tables::jx_gzzk, "姓名|岗位名称Y", {"张三|销售"});

        EXPECT_EQ(calculated("姓名|底薪|绩效工资").last(),
                  QString(stopped ? "张三|0.00|0.00" : "张三|150.00|0.00"));
    }
}

} // namespace
} // namespace korvel
