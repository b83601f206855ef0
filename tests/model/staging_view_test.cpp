/*
 * Checks the views built from salary rows before they are shown or printed. One set of four rows
 * over two months feeds the plain, merged, by-category and summary views; a rule decides which
 * items appear, and the views add totals and running numbers. Two employees share the name 张三, so
 * number as well as name matters for merging.
 */
#include "model/output/staging_view.h"

#include "support/data_fixture.h"

namespace korvel {
namespace {

class StagingView : public DataTest {
protected:
    StagingView()
    {
        // 房租 exists as an earning and as a deduction, so two columns end up with the same display
        // name.
        create_items({"职务工资Y", "房租ZK", "补贴KZY", "奖金Y", "房租ZY"});
        add_rows(
            tables::korvelgz,
            "工资日期|员工类别|姓名|员工编号|职务工资Y|补贴KZY|奖金Y|房租ZY|应发工资|房租ZK|扣发小计|实发工资",
            {"2014年10月|生产|张三|1|1000|10|50|0|1060|100|100|960",
             "2014年10月|管理|张三|2|2000|0|-50|5|1955|0|0|1955",
             "2014年10月|生产|李四|3|3000|0|0|0|3000|0.5|0.5|2999.5",
             "2014年09月|管理|张三|1|900|0|0|0|900|0|0|900"});
    }

    Table year() { return database().load(tables::korvelgz); }
};

QString headings(const Table& view)
{
    QStringList texts;
    for (const Column& column : view.columns())
        texts << column.heading();
    return texts.join(u'|');
}

TEST_F(StagingView, ShowsTheItemsPaidInTheMonthUnderTheirDisplayNames)
{
    const Table month = session().salary_rows();
    // The items are judged by their sums over the whole month, not over the rows in the view. 奖金Y
    // has 50 and -50 and disappears, while 房租ZY, paid only to an employee left out below, stays
    // with 0.00.
    const ViewRule rule{.attendance_days = true, .shows_item = paid_in(month)};

    Table view = staging_view_builder(month.rows_at({0, 2}), rule);
    rename_to_display_names(view);
    EXPECT_EQ(headings(view), "序号|姓名|出勤天数|职务工资|补贴K|房租|应发工资|房租|扣发小计|实发工资");
    EXPECT_THAT(lines(view), ElementsAre("| 总  计|0.0|4000.00|10.00|0.00|4060.00|100.50|100.50|3959.50",
                                         "1|张三|0.0|1000.00|10.00|0.00|1060.00|100.00|100.00|960.00",
                                         "2|李四|0.0|3000.00|0.00|0.00|3000.00|0.50|0.50|2999.50"));

    // A view of no rows still has its total row.
    EXPECT_THAT(lines(staging_view_builder(month.rows_at({}), rule), {"姓名", "实发工资"}),
                ElementsAre(" 总  计|0.00"));
}

TEST_F(StagingView, MergesByNameAndNumberAtThePlaceOfTheFirstRow)
{
    const ViewRule rule{.leading = {number_column(), category_column()},
                        .shows_item = [](const Column& item) { return item.name == col::title_pay; },
                        .pay_totals = false,
                        .merged = true};
    std::vector<int> percents;
    const Table view = staging_view_builder(
        year(), rule, [&](int done, int steps) { percents.push_back(100 * done / steps); });

    // The two rows of number 1 add up to 1000 + 900 and keep the category of the first, 生产,
    // although the second says 管理.
    EXPECT_THAT(lines(view), ElementsAre("| 总  计|||6900.00", "1|张三|1|生产|1900.00",
                                         "2|张三|2|管理|2000.00", "3|李四|3|生产|3000.00"));
    EXPECT_THAT(percents, ElementsAre(25, 50, 75, 100));
}

TEST_F(StagingView, ListsAnEmployeeOnceUnderTheCategoryOfHisFirstRow)
{
    const QStringList shown{"序号", "姓名", "员工类别", "职务工资Y"};
    // A category line adds the rows that carry the category, 1000 + 3000 for 生产. The employees
    // below it show their pay from all their rows, so 张三 has 1900 there and the lines need not add
    // up.
    EXPECT_THAT(lines(category_view(year(), {}, {}, true), shown),
                ElementsAre("||总  计|6900.00", "1||生产|4000.00", "1||    张三|1900.00",
                            "2||    李四|3000.00", "2||管理|2900.00", "1||    张三|2000.00"));
    // Here the rows of 管理 alone count, and 2000 and 900 under the name 张三 become one line.
    EXPECT_THAT(lines(category_view(year(), {}, "管理", false), shown),
                ElementsAre("||总  计|2900.00", "1|张三|管理|2900.00"));
}

TEST_F(StagingView, SummarisesTheListedCategoriesThatHaveRows)
{
    // The given order holds, 销售 has no rows and gets no line, and the total stands last instead of
    // first.
    const Table view = category_summary_view(session().salary_rows(), {}, {"管理", "销售", "生产"});
    EXPECT_EQ(view.column(col::name).heading(), "员工类别");
    EXPECT_THAT(
        lines(view, {"序号", "姓名", "员工数", "职务工资Y", "实发工资"}),
        ElementsAre("1|管理|1|2000.00|1955.00", "2|生产|2|4000.00|3959.50", "|  总  计|3|6000.00|5914.50"));
}

} // namespace
} // namespace korvel
