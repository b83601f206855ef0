/*
 * Tests the window that deletes salary data up to a month, within a range, or altogether. The
 * fixture fills several tables with the same mix of regular months, thirteenth months, padded
 * texts and texts that are no month. Each test makes its choices, answers the questions through
 * `press_ok` and compares what is left in every month table.
 */
#include "support/window_fixture.h"

namespace korvel {
namespace {

const QString up_to = "在某月（含该月）之前的全部数据";
const QString between = "在选择的日期（含该月）之间的全部数据";
const QStringList month_tables{tables::korvelgz, tables::jx_gzzk, tables::kq_gzzk, tables::kq_sfjlzk,
                               tables::opened_payouts};

// Near misses of the month format: one digit for the month, month 00, a missing 月, and plain text.
const QStringList strays{"2012年9月", "2013年00月", "2013年12", "备用"};

class CleanUp : public WindowTest {
protected:
    CleanUp()
    {
        create_items({col::bonus});
        add_rows(tables::jx_jcsj, "岗位类别", {"销售"});
        switch_on({.sfyhsjxgz1 = true});
        add_rows(tables::korvelry, "姓名", {"张三"});
        // `cpjjgzzk` gets the same five months but is not in `month_tables`. `expect_months_left`
        // requires all five to survive each deletion.
        for (const QString& table : month_tables + QStringList{tables::cpjjgzzk})
            add_rows(table, "工资日期",
                     {"2014年10月", "2013年13月", "2013年12月", "2012年13月", "2012年10月"});
        // Texts that name no month, which only deleting all data removes.
        for (const QString& table : month_tables)
            add_rows(table, "工资日期", strays);
        // Months with blanks around them, as another tool wrote them, are those months.
        for (const QString& table : month_tables)
            sqlite3(
                QString("INSERT INTO %1 (_pos, 工资日期) VALUES (100, ' 2013年12月'), (101, '2012年10月' || "
                        "char(12288)), (102, '2013年13月 ')")
                    .arg(table));
    }

    // The answers are queued before the press, because the questions come up while the press is
    // being handled.
    void press_ok(const Driver& window, std::initializer_list<Answer> answers)
    {
        for (const Answer answer : answers)
            dialogs.will_answer(answer);
        window.press("确定");
    }

    void expect_months_left(const QStringList& months)
    {
        for (const QString& table : month_tables)
            EXPECT_THAT(stored(table, "工资日期"), testing::UnorderedElementsAreArray(months))
                << table.toStdString();
        EXPECT_EQ(database().count(tables::cpjjgzzk), 5);
    }
};

TEST_F(CleanUp, UpToDecemberKeepsThatYearsThirteenthMonth)
{
    const Driver window = open("gzxtsjqli");
    window.press("全部数据");
    window.press("部分数据");
    // Choosing partial data without saying which part must leave 确定 disabled.
    EXPECT_FALSE(window.enabled("确定"));
    window.press(up_to);
    window.type("limit_month", "12");
    // A No to either of the two questions must stop the deletion.
    press_ok(window, {No});
    press_ok(window, {Yes, No});
    // Eight rows are five plain months and three padded ones; the strays come on top.
    EXPECT_EQ(database().count(tables::korvelgz), 8 + strays.size());
    // Discards the messages of the two refused attempts, so that the next check sees only the
    // confirmed one.
    dialogs.take();

    press_ok(window, {Yes, Yes});
    EXPECT_THAT(
        dialogs.take(),
        ElementsAre(
            question("您确定清除系统中2013年12月（含该月）以前的所有资料吗？\n说明：清除后数据将不能恢复！",
                     "真情警示："),
            Message{"警告：如果您继续执行，该月期以前的资料将全部删除！", "特别警告：", Icon::stop},
            Message{"2013年12月（含该月）以前的所有资料清空完毕！", title::special},
            testing::Field(&Message::title, "郑重提示：")));
    // Of the eight months, five go: 2013年12月 and 2012年10月, each in a plain and a padded form, and
    // 2012年13月. The thirteenth month of 2013 sorts after December and stays, with its blank
    // untouched.
    expect_months_left(QStringList{"2014年10月", "2013年13月", "2013年13月 "} + strays);
    EXPECT_EQ(database().count(tables::korvelry), 1);
    EXPECT_FALSE(window.enabled("确定"));
}

TEST_F(CleanUp, ARangeIncludesBothEndsAndTheThirteenthMonthBetween)
{
    const Driver window = open("gzxtsjqli");
    window.press("部分数据");
    window.press(up_to);
    window.press(between);
    // Switching from one kind of limit to the other must hide the fields of the first.
    EXPECT_FALSE(window.visible("limit_year"));
    window.type("last_month", "12");
    press_ok(window, {Yes, Yes});
    // Index 2 is the report that follows the two questions.
    EXPECT_EQ(dialogs.take_texts().at(2),
              "2012年10月（含该月）－－－－2013年12月（含该月）之间的资料清空完毕！");
    // The range runs from 2012年10月 to 2013年12月, so 2012年13月 lies inside it and goes, while
    // 2013年13月 lies just outside.
    expect_months_left(QStringList{"2014年10月", "2013年13月", "2013年13月 "} + strays);
}

TEST_F(CleanUp, AllDataGoesWithItsRulesButTheItemsStay)
{
    const Driver window = open("gzxtsjqli");
    window.press("全部数据");
    press_ok(window, {Yes, Yes});
    // Here the strays go too, unlike in the partial deletions.
    expect_months_left({});
    for (const QString& table : {tables::korvelry, tables::korvygcd, tables::jx_jcsj})
        EXPECT_FALSE(database().any(table));
    // The column named after the category 销售 must go along with the category, while the item's own
    // column in the salary table stays.
    EXPECT_FALSE(database().has_column(tables::jx_gzzk, "销售隶属"));
    EXPECT_TRUE(database().has_column(tables::korvelgz, col::bonus));
    EXPECT_EQ(database().count(tables::gr_sds), 7);
}

} // namespace
} // namespace korvel
