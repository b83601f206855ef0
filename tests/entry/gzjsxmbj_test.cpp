/*
 * Exercises gzjsxmbj, which edits the inputs behind an earning and works the earning out from
 * them, such as a rate times a count. A tree node chooses the input, and 保存 writes input and
 * earning to korvelgz and standing inputs, such as the rate per piece, to korvelry too. Piece work
 * can also come from product lines in cpjjgzzk and hourly lines in gsjjgzzk, whose sums then
 * replace the figures in the salary row.
 */
#include "support/window_fixture.h"

namespace korvel {
namespace {

class Gzjsxmbj : public WindowTest {
protected:
    Gzjsxmbj()
    {
        create_items({col::post_pay, col::overtime_pay, col::piece_pay, col::seniority_pay, col::income_tax});
        // 计件工资Y starts at 99, which differs from the results expected of a calculation, so it
        // shows whether a save has replaced it.
        add_employees("姓名|员工编号|员工类别|岗位工资Y|每天工资标准Y|生产件数Y|计件工资Y|工龄工资标准Y",
                      {"张三|1|工人|7|100.01|10|99|10", "李四|2|干部|7|80|3|99|10"});
    }

    void add_products()
    {
        add_rows(
            tables::cpjjgzzk, "姓名|员工编号|员工类别|产品名称|规格|计量单位|产品工资额|合格品数量|计件工资",
            {"张三|1|工人|螺栓|M8|个|3|0|0", "张三|1|工人|螺母||只|4|5|20", "李四|2|干部|螺栓|M8|个|3|0|0"});
        // The second employee now has lines in both tables, so his sums are right only if both are
        // read.
        add_rows(tables::gsjjgzzk, "姓名|员工编号|员工类别|产品名称|产品工时|工时单价|完成工时数|计件工资",
                 {"李四|2|干部|装配|1|20|2|40"});
    }

    // Changes the grid only; the caller still has to press 保存. The queued Yes is for the
    // confirmation that the button asks for.
    void assign(const Driver& window, const QString& value)
    {
        window.tick("统一赋值");
        window.type("Container2/Text1", value);
        dialogs.will_answer(Yes);
        window.press("确定赋值");
    }
};

TEST_F(Gzjsxmbj, AnInputIsSavedWithItsEarningAndAStandingOneReachesTheStaff)
{
    const Driver window = open("gzjsxmbj");
    EXPECT_THAT(window.nodes(),
                ElementsAre("岗位工资项目编辑", "加班工资项目编辑", "计件工资项目编辑", "工龄工资项目编辑"));
    const QString long_post(20, u'岗');
    // The cases build on one another: 800 + 1.25 x 10 + 4 x 10 is the 852.50 of the last. A post's
    // name is no amount, so the first case leaves the pay at 7.00.
    const std::tuple<QStringList, QString, const char*, const char*> cases[] = {
        {{"岗位工资项目编辑", "岗位名称"}, long_post, "岗位工资Y", "7.00"},
        {{"岗位工资项目编辑", "岗位工资标准"}, "800", "岗位工资Y", "800.00"},
        {{"计件工资项目编辑", "每件工资标准"}, "1.25", "计件工资Y", "12.50"},
        {{"工龄工资项目编辑", "工龄"}, "4", "工龄工资Y|实发工资", "40.00|852.50"},
    };
    for (const auto& [node, value, columns, expected] : cases) {
        window.click_node(node);
        assign(window, value);
        window.press("保存");
        EXPECT_EQ(stored(tables::korvelgz, columns).first(), expected);
    }
    EXPECT_EQ(stored(tables::korvelry, "岗位名称Y|岗位工资标准Y|每件工资标准Y|工龄Y").last(),
              long_post + "|800.00|1.25|4.0");
    EXPECT_EQ(dialogs.take_texts().last(), "【工龄】的值保存完毕！");

    // A node without an input below it has nothing to assign or save.
    window.click_node({"岗位工资项目编辑"});
    EXPECT_FALSE(window.enabled("保存") || window.enabled("统一赋值"));
}

TEST_F(Gzjsxmbj, OvertimeUsesTheRuleOfTheChosenCategory)
{
    add_rows(tables::kq_jcsj, "员工类别|加班标准", {"工人|150"});
    const Driver window = open("gzjsxmbj");
    window.choose("员工类别", "工人");
    window.click_node({"加班工资项目编辑", "本期加班天数"});
    EXPECT_EQ(window.text("工资倍数："), "1.5");
    window.type_cell("Grid1", 0, "加班天数", "2.5");
    window.press("保存");
    // 2.5 days x 100.01 x 1.5 is 375.0375, rounded to 375.04. The other category was not shown and
    // stays at zero.
    EXPECT_THAT(stored(tables::korvelgz, "加班天数Y|加班工资Y"), ElementsAre("2.5|375.04", "0.0|0.00"));
}

TEST_F(Gzjsxmbj, SavingAProductSumsBothTablesForEveryone)
{
    add_products();
    const Driver window = open("gzjsxmbj");
    window.choose("员工类别", "工人");
    window.click_node({"计件工资项目编辑", "本期生产件数"});
    EXPECT_THAT(window.entries("List1"), ElementsAre("螺栓【M8】", "螺母"));
    EXPECT_FALSE(window.enabled("保存"));
    window.choose("List1", 0);
    EXPECT_TRUE(window.shows("产品列表（个）"));
    window.type_cell("Grid1", 0, "合格品数量", "10");
    window.press("保存");

    EXPECT_EQ(dialogs.take_texts().first(), "您统一赋值的【计件工资】项目（按产品）保存完毕！");
    // The first employee has 10 x 3 + 5 x 4 = 50 for 15 pieces, or 3.33 each. The second is not of
    // the category shown but is summed as well: 40 for 2 hours, or 20.00 each.
    EXPECT_THAT(stored(tables::korvelgz, "生产件数Y|计件工资Y|每件工资标准Y|应发工资"),
                ElementsAre("15|50.00|3.33|0.00", "2|40.00|20.00|0.00"));
    EXPECT_THAT(stored(tables::korvelry, "每件工资标准Y"), ElementsAre("3.33", "20.00"));
}

TEST_F(Gzjsxmbj, ALineIsSavedWhileItIsStillOfItsEmployeeProductAndSize)
{
    add_products();
    const Driver window = open("gzjsxmbj");
    window.click_node({"计件工资项目编辑", "本期生产件数"});
    window.choose("List1", "螺栓【M8】");
    window.type_cell("Grid1", 0, "合格品数量", "10");
    window.type_cell("Grid1", 1, "合格品数量", "4");
    // Blanks around the key do not count; another size is another line.
    sqlite3("UPDATE cpjjgzzk SET 姓名 = '张三 ', 规格 = ' M8' WHERE 姓名 = '张三' AND 产品名称 = '螺栓';"
            "UPDATE cpjjgzzk SET 规格 = 'M10' WHERE 姓名 = '李四'");
    // The stored lines have changed since they were shown. The first still matches and takes 10 x
    // 3 = 30.00; the second is now of size M10, so the 4 typed for M8 is not written to it.
    window.press("保存");
    EXPECT_THAT(stored(tables::cpjjgzzk, "姓名|规格|合格品数量|计件工资"),
                ElementsAre("张三 | M8|10|30.00", "张三||5|20.00", "李四|M10|0|0.00"));
}

TEST_F(Gzjsxmbj, AUniformHourlyRateGoesToTheColumnOfTheCursor)
{
    add_products();
    const Driver window = open("gzjsxmbj");
    window.click_node({"计件工资项目编辑", "每件工资标准"});
    // Switches from the product lines to the hourly ones.
    window.choose("Cont_jj1", 1);
    window.choose("List1", "装配");
    // Before any cell is clicked the value goes to 产品工时; the click below directs the next one to
    // 工时单价. Together they give 1.5 x 30 x 2 hours = 90.00.
    assign(window, "1.5");
    window.click_cell("Grid1", 0, "工时单价");
    assign(window, "30");
    EXPECT_THAT(dialogs.take_texts(),
                ElementsAre("您确定想将【产品工时】统一赋值吗？", "您确定想将【工时单价】统一赋值吗？"));
    window.press("保存");
    EXPECT_THAT(stored(tables::gsjjgzzk, "产品工时|工时单价|计件工资"), ElementsAre("1.50|30.00|90.00"));
    // The first employee has no hourly line, so saving one leaves his 99.00 alone.
    EXPECT_THAT(stored(tables::korvelgz, "计件工资Y"), ElementsAre("99.00", "90.00"));
}

TEST_F(Gzjsxmbj, WithACategoryChosenEachLineSavesTheRowThatItShows)
{
    // 李四's second row, of 工人, and a line of his for each row, with one product.
    add_products();
    add_rows(tables::korvelgz,
             "姓名|员工编号|员工类别|岗位工资Y|每天工资标准Y|生产件数Y|计件工资Y|工龄工资标准Y",
             {"李四|2|工人|7|80|3|99|10"});
    add_rows(tables::cpjjgzzk, "姓名|员工编号|员工类别|产品名称|规格|计量单位|产品工资额|合格品数量|计件工资",
             {"李四|2|工人|螺栓|M8|个|3|0|0"});
    const Driver window = open("gzjsxmbj");
    window.choose("员工类别", "工人");
    window.click_node({"工龄工资项目编辑", "工龄"});
    EXPECT_THAT(window.entries("Grid1"), ElementsAre("张三|1|0.0|10.00", "李四|2|0.0|10.00"));
    window.type_cell("Grid1", 1, "工龄", "3");
    window.picture("gzjsxmbj_category");
    window.press("保存");
    // His staff record goes with his first row, which was not shown.
    EXPECT_THAT(stored(tables::korvelgz, "员工类别|工龄Y|工龄工资Y"),
                ElementsAre("工人|0.0|0.00", "干部|0.0|0.00", "工人|3.0|30.00"));
    EXPECT_THAT(stored(tables::korvelry, "工龄Y"), ElementsAre("0.0", "0.0"));

    window.click_node({"计件工资项目编辑", "本期生产件数"});
    window.choose("List1", "螺栓【M8】");
    EXPECT_THAT(window.entries("Grid1"), ElementsAre("1|张三|螺栓|M8|0", "2|李四|螺栓|M8|0"));
    window.type_cell("Grid1", 1, "合格品数量", "4");
    window.picture("gzjsxmbj_category_products");
    window.press("保存");
    EXPECT_THAT(stored(tables::cpjjgzzk, "员工类别|合格品数量|计件工资"),
                ElementsAre("工人|0|0.00", "工人|5|20.00", "干部|0|0.00", "工人|4|12.00"));
    // All his lines are his as a whole: their sums go into his first row and his staff record.
    EXPECT_THAT(stored(tables::korvelgz, "生产件数Y|计件工资Y|每件工资标准Y"),
                ElementsAre("5|20.00|4.00", "6|52.00|8.67", "3|99.00|0.00"));
    // 4 pieces for 12 and 2 hours for 40 make 52 / 6 = 8.67.
    EXPECT_THAT(stored(tables::korvelry, "每件工资标准Y"), ElementsAre("4.00", "8.67"));
}

} // namespace
} // namespace korvel
