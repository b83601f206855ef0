/*
 * Checks salary printing from the choice of sheet down to the words on the page. Salary rows,
 * built in memory or stored through the fixture, go through a view builder that adds the totals,
 * then through a layout builder that places the items in the fields of a report by format number
 * and layout rule. Some tests stop at the layout's table and captions, others print to PDF and
 * count texts. Table rows start with the total, so the first employee is at index 1.
 */
#include "model/output/print_layout.h"

#include "model/output/staging_view.h"
#include "model/salary_month.h"
#include "support/data_fixture.h"
#include "support/printed.h"

namespace korvel {
namespace {

using testing::Contains;

/// Salary rows in which every earning is `amount` and every deduction 1.
Table salary_rows(int employees, int earnings, int deductions, Decimal amount = 100)
{
    Table rows({Column::text(col::name, 20), number_column(), category_column(),
                Column::amount(col::gross_pay), Column::amount(col::deductions),
                Column::amount(col::net_pay)});
    // The product is taken in whole units with the decimals of amount, so that large amounts stay
    // exact: 21 times 9999999.99 is 209999999.79.
    const Decimal gross = Decimal::from_units(amount.units() * earnings, amount.decimals());
    for (int number = 1; number <= employees; ++number) {
        // Number 2 has a long name, and the second earning below a long heading, so the layouts
        // are also tried with text that needs more room.
        rows.append({number == 2 ? QString("阿卜杜热合曼买买提") : QString("员工%1").arg(number),
                     QString::number(number), QString("管理人员"), gross, Decimal(deductions),
                     gross - deductions});
    }
    const auto add_item = [&](const QString& name, Decimal value) {
        rows.add_column(Column::amount(name));
        for (const Row row : rows)
            row.set(name, value);
    };
    for (int item = 1; item <= earnings; ++item)
        add_item(QString(item == 2 ? "高温及有毒有害津贴%1ZY" : "津贴%1ZY").arg(item), amount);
    for (int item = 1; item <= deductions; ++item)
        add_item(QString("扣款%1ZK").arg(item), 1);
    return rows;
}

class PrintLayouts : public DataTest {
protected:
    // The page heading prints this name behind 单位, so it must be stored before a report is made.
    PrintLayouts() { store_unit_record(database(), {.name = "红星机械制造有限公司"}); }

    static PrintLayout layout_of(const Table& rows, const QString& format)
    {
        return print_layout_builder(staging_view_builder(rows, {}), format, month_layout_rule(rows));
    }
};

TEST_F(PrintLayouts, FixedSlotsTakeTheLargestItemsAndEachRowKeepsItsOwnCategory)
{
    create_items({"奖金Y", "甲ZY", "乙ZY", "丙ZY", "丁ZY", "补贴KZY", "奖金ZK"});
    add_rows(tables::korvelgz, "员工类别|姓名|员工编号|奖金Y|甲ZY|乙ZY|丙ZY|补贴KZY|奖金ZK|应发工资",
             {"生产|张三|1|5|-1|30|5|7|99|46", "管理|张三|2|0|0|1|0|0|0|1"});

    const PrintLayout layout = layout_of(session().salary_rows(), "003");
    // The slots are ranked once, by the column totals, and then hold for each row. 乙 totals 31 and
    // takes zd_sz1, 补贴K totals 7 and takes zd_sz2, even for the row where it is 0.
    EXPECT_THAT(lines(layout.gzdy_gdzk,
                      {"序号", "员工类别", "出勤天数", "zd_sz1", "zd_sz2", "应发工资", "zd_szk1", "zd_szk2"}),
                ElementsAre("||0.0|31.00|7.00|47.00|99.00|0.00", "1|生产|0.0|30.00|7.00|46.00|99.00|0.00",
                            "2|管理|0.0|1.00|0.00|1.00|0.00|0.00"));
    // Six earnings compete for five slots. The totals are 31, 7, 5, 5 and 0, so 甲 with -1 drops
    // out; 奖金 and 丙 tie at 5 and stay in column order.
    ReportVariables captions = report_array("dy_yf", {"乙", "补贴K", "奖金", "丙", "丁"});
    captions.insert(report_array("dy_kf", {"奖金", "", "", "", ""}));
    EXPECT_EQ(layout.captions, captions);
    EXPECT_EQ(layout.gzdy_gdzk.column("zd_szk2").heading().trimmed(), "");
}

TEST_F(PrintLayouts, QueryAndBrowsingLookTheCategoryUpInTheirOwnWays)
{
    add_rows(
        tables::korvelgz, "工资日期|员工类别|姓名|员工编号",
        {"2014年10月||张三|1", "2014年10月|销售|张三|2", "2014年09月|生产|张三|1", "2014年09月|后勤|张三|2"});
    // Rows 2 and 3 are the September rows, so a category from October shows that it was looked up
    // and not copied.
    const Table view = staging_view_builder(database().load(tables::korvelgz).rows_at({2, 3}),
                                            {.leading = {number_column(), category_column()}});
    const auto categories = [&](const LayoutRule& rule) {
        return lines(print_layout_builder(view, "002", rule).gzdy_gdzk, {"员工编号", "员工类别"});
    };

    // The query passes over a blank category: the October row of number 1 has none, so 生产 comes
    // from September.
    EXPECT_THAT(categories(query_layout_rule(session(), view)), ElementsAre("|", "1|生产", "2|销售"));
    // Without the last argument browsing takes the October row as it stands, which leaves number 1
    // blank. With it, each row keeps its own category, so number 2 shows 后勤.
    EXPECT_THAT(categories(browse_layout_rule(session(), view, false)), ElementsAre("|", "1|", "2|销售"));
    EXPECT_THAT(categories(browse_layout_rule(session(), view, true)), ElementsAre("|", "1|生产", "2|后勤"));

    add_rows(tables::korvelgz, "工资日期|员工类别|姓名|员工编号",
             {"2014年10月||李四|7", "2014年09月|车间| 李四| 7", "2014年08月|仓库|李四|7",
              "2014年08月|门市|王五|8"});
    // Row 4 has no category. The match is row 5, whose name and number have blanks in front, and
    // its 车间 comes before 仓库 of the older row.
    const Table others = staging_view_builder(database().load(tables::korvelgz).rows_at({4, 7}),
                                              {.leading = {number_column(), category_column()}});
    EXPECT_THAT(lines(print_layout_builder(others, "002", query_layout_rule(session(), others)).gzdy_gdzk,
                      {"员工编号", "员工类别"}),
                ElementsAre("|", "7|车间", "8|门市"));
}

TEST_F(PrintLayouts, BrowsingPrintsEachRowOfAnEmployeeUnderTheCategoryOfItsPartnerInTheMonth)
{
    add_rows(tables::korvelgz, "工资日期|员工类别|姓名|员工编号",
             {"2014年10月|生产|张三|1", "2014年09月|门市|张三|1", "2014年10月|销售|李四|2",
              "2014年09月|仓库|张三|1", "2014年10月|后勤|张三 |1"});
    const auto categories = [&](const QString& month) {
        const Table view = staging_view_builder(
            database().load(tables::korvelgz, in_month(database(), tables::korvelgz, month)),
            {.leading = {number_column(), category_column()}});
        return lines(print_layout_builder(view, "002", browse_layout_rule(session(), view, false)).gzdy_gdzk,
                     {"员工编号", "员工类别"});
    };
    EXPECT_THAT(categories("2014年10月"), ElementsAre("|", "1|生产", "2|销售", "1|后勤"));
    // The September rows themselves say 门市 and 仓库. Printed are the categories of his first and
    // second October rows, matched by position, and the blank behind the name in the latter does
    // not matter.
    EXPECT_THAT(categories("2014年09月"), ElementsAre("|", "1|生产", "1|后勤"));
}

TEST_F(PrintLayouts, TheFreeFormatChoosesItsSheetByTheNumberOfColumnsAndAlwaysHoldsTheNetPay)
{
    // The net pay column counts earnings, two deductions and three totals: 8 + 2 + 3 gives
    // gz_mc13. With 20 earnings that would be 25, but the sheet ends at 24, so the net pay stays
    // in gz_mc24 and the user has to choose items.
    const struct {
        int earnings;
        bool printed_at_once;
        QString report;
        QString net_pay;
        bool choice = false;
    } cases[]{{8, false, "gzdy_zdbf", "gz_mc13"},      {9, false, "gzdy_qbzd", "实发工资"},
              {9, true, "gzdy_qbdy", "gz_mc14"},       {10, false, "gzdy_qbdy", "gz_mc15"},
              {19, false, "gzdy_qbdy", "gz_mc24"},     {20, true, "gzdy_qbdy", "gz_mc24", true},
              {30, true, "gzdy_qbdy", "gz_mc24", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.earnings);
        const Table view = staging_view_builder(salary_rows(1, each.earnings, 2), {});
        const PrintLayout layout = print_layout_builder(view, "005", {each.printed_at_once});
        EXPECT_EQ(layout.table_report, each.report);
        EXPECT_EQ(layout.gzdy_gdzk[1].number(each.net_pay), Decimal(each.earnings * 100 - 2));
        EXPECT_THAT(layout.captions.values(), testing::IsSupersetOf({col::gross_pay, col::deductions}));
        // Only more than 24 columns ask for a choice: 19 earnings fill them exactly and do not.
        EXPECT_EQ(needs_item_choice(view, "005"), each.choice);
        EXPECT_FALSE(needs_item_choice(view, "004"));
    }
}

TEST_F(PrintLayouts, ChosenItemsStandBeforeTheirTotalInTheChosenOrder)
{
    const Table view = staging_view_builder(salary_rows(1, 20, 3), {.attendance_days = true});
    const Printed printed = print_to_pdf(
        salary_table_report(session(), chosen_items_layout(view, {"扣款2ZK", "津贴7ZY", "津贴3ZY"}), "", ""));
    // The deduction was chosen first, yet it stands behind the earnings in front of 扣发小计. Within
    // the earnings the chosen order holds, 7 before 3.
    EXPECT_THAT(printed.lines(), Contains("序号 姓名 津贴7 津贴3 应发工资 扣款2 扣发小计 实发工资"));
    // The totals still cover the items left out: 20 earnings of 100.00 and 3 deductions of 1.00.
    EXPECT_THAT(printed.lines(), Contains("1 员工1 100.00 100.00 2000.00 1.00 3.00 1997.00"));
}

TEST_F(PrintLayouts, EveryTableAndSlipReportPrintsEachEmployeeOnce)
{
    // The net pay is 12345 per earning less 8 deductions of 1, and the total is 30 times that: 4 ×
    // 12345 - 8 = 49372, and 1481160 for all.
    const struct {
        QString format;
        int earnings;
        QString total;
        QString net_pay;
    } cases[]{{"001", 4, "1481160.00", "49372.00"},  {"002", 5, "1851510.00", "61717.00"},
              {"003", 7, "2592210.00", "86407.00"},  {"004", 10, "3703260.00", "123442.00"},
              {"005", 2, "740460.00", "24682.00"},   {"005", 3, "1110810.00", "37027.00"},
              {"005", 13, "4814310.00", "160477.00"}};
    for (const auto& each : cases) {
        const PrintLayout layout = layout_of(salary_rows(30, each.earnings, 8, 12345), each.format);
        SCOPED_TRACE(layout.table_report.toStdString());

        const Printed table =
            print_to_pdf(salary_table_report(session(), layout, " 十月工资表 ", "全部人员"));
        ASSERT_EQ(table.pages.size(), 2);
        for (const QStringList& page : table.pages) {
            EXPECT_THAT(page.first(2),
                        ElementsAre("十月工资表", "单位：红星机械制造有限公司 范围：全部人员 金额单位：元"));
            EXPECT_EQ(page.filter("姓名").size(), 1);
        }
        EXPECT_EQ(table.pages[1].last(), "打印日期：2014年10月15日 第2页 共2页");
        // The total row stands on the first page once and is not repeated on the second.
        EXPECT_EQ(table.pages[0].filter(each.total).size(), 1);
        EXPECT_EQ(table.text().count(each.net_pay), 30);

        const Printed slips = print_to_pdf(pay_slip_report(session(), layout));
        // As many headings and name lines as net pays on each page means that no slip is torn
        // across a page break.
        for (const QStringList& page : slips.pages) {
            const auto count = page.filter(each.net_pay).size();
            EXPECT_EQ(page.filter("工资条（2014年10月） 工资日期：2014.10").size(), count);
            EXPECT_EQ(page.filter("姓名").size(), count);
        }
        EXPECT_EQ(slips.text().count(each.net_pay), 30);
        // The total row of the layout gets no slip.
        EXPECT_FALSE(slips.text().contains(each.total));
    }
}

TEST_F(PrintLayouts, LargeAmountsAreWholeInAllTwentyFourColumns)
{
    // 21 earnings and the three totals fill the 24 columns without a choice of items.
    const Table rows = salary_rows(3, 21, 0, 9999999.99_d);
    const Printed printed =
        print_to_pdf(salary_table_report(session(), layout_of(rows, "005"), "工资表", ""));
    // The blank in front requires each amount to stand clear of its neighbour; digits that are cut
    // off or run together would lower the count. Three times 9999999.99 is 29999999.97.
    EXPECT_EQ(printed.text().count(" 29999999.97"), 21);
    EXPECT_EQ(printed.text().count(" 9999999.99"), 3 * 21);
}

TEST_F(PrintLayouts, AWideCategorySummaryLosesItemsButNoTotals)
{
    const Table view = category_summary_view(salary_rows(2, 24, 4), {}, {"管理人员"});
    const Printed printed = print_to_pdf(category_summary_report(session(), view, "汇总表"));
    EXPECT_EQ(printed.report.variables["gz_zd26"], "扣款1");
    // The line ends with the last earning, the gross, 扣款1, all deductions and the net pay. 扣款2 to
    // 扣款4 are not printed, yet 8.00 still includes them. The category and the total print the same
    // figures, hence two lines.
    EXPECT_EQ(printed.lines().filter("200.00 4800.00 2.00 8.00 4792.00").size(), 2);
}

} // namespace
} // namespace korvel
