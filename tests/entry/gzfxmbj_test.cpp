/*
 * Exercises gzfxmbj, which edits one salary item for the employees of a category by cell, by one
 * uniform value or by a formula. Choosing item and category fills Grid1, edits stay there, and 保存
 * writes them to the item's column in korvelgz and totals the row; attendance days go to the staff
 * table korvelry as well. Lines have to be tied to rows and columns, since two items can show one
 * name and an employee can have two rows.
 */
#include "model/schema.h"
#include "support/window_fixture.h"

namespace korvel {
namespace {

class Gzfxmbj : public WindowTest {
protected:
    Gzfxmbj()
    {
        // The two bonus items are both shown as 奖金, at positions 1 and 2 of List1. A position
        // tells them apart, while the name finds the first.
        create_items({col::seniority_pay, col::bonus, "奖金ZY", col::income_tax});
        add_employees("姓名|员工编号|员工类别|奖金Y", {"张三|1234567890|工人|100", "李四|2||-0.5"});
    }

    void apply_formula(const Driver& window, const QString& operation, const QString& coefficient)
    {
        // Unticked first, so that the tick is a real change even if the formula mode is already
        // on.
        window.tick("按公式赋值", false);
        window.tick("按公式赋值");
        window.choose("Cont_gs1/Combo1", operation);
        window.type("Text2", coefficient);
        dialogs.will_answer(Yes);
        window.press("Cont_gs1/确定赋值");
    }
};

TEST_F(Gzfxmbj, EachEntrySavesItsOwnColumnForTheChosenCategory)
{
    const Driver window = open("gzfxmbj");
    window.press("统一赋相同值");
    EXPECT_THAT(dialogs.take_texts(), ElementsAre("您没有选择要赋值的工资项目！\n请选择！"));
    EXPECT_FALSE(window.ticked("统一赋相同值"));

    std::vector<qsizetype> messages;
    for (const char* category : {"", "工人", "工人"}) {
        window.choose("List1", 2);
        window.choose("员工类别", category);
        window.type_cell("Grid1", 0, "奖金", *category ? "20" : "30");
        window.press("保存");
        messages.push_back(dialogs.take_texts().size());
    }
    EXPECT_THAT(messages, ElementsAre(2, 2, 1)); // the note on the tax follows the first two
    EXPECT_THAT(stored(tables::korvelgz, "奖金Y|奖金ZY|实发工资"),
                ElementsAre("100.00|20.00|120.00", "-0.50|30.00|29.50"));
    EXPECT_FALSE(window.enabled("保存"));
}

TEST_F(Gzfxmbj, AnEmployeeListedTwiceKeepsWhatIsTypedForEachRow)
{
    add_employees("姓名|员工编号|奖金Y", {"李四|2|7"});
    const Driver window = open("gzfxmbj");
    window.choose("List1", 1);
    window.type_cell("Grid1", 1, "奖金", "30");
    window.press("保存");
    // Each row of 李四 is totalled on its own items.
    EXPECT_THAT(stored(tables::korvelgz, "奖金Y|实发工资"),
                ElementsAre("100.00|100.00", "30.00|30.00", "7.00|7.00"));
}

TEST_F(Gzfxmbj, WithACategoryChosenEachLineSavesTheRowThatItShows)
{
    // 李四's second row, of 工人; his staff record stays one.
    switch_on({.sfycqtsjl1 = true});
    add_rows(tables::korvelgz, "姓名|员工编号|员工类别|奖金Y", {"李四|2|工人|7"});
    const Driver window = open("gzfxmbj");
    window.choose("List1", "奖金");
    window.choose("员工类别", "工人");
    EXPECT_THAT(window.entries("Grid1"), ElementsAre("张三|1234567890|100.00", "李四|2|7.00"));
    window.type_cell("Grid1", 1, "奖金", "30");
    window.picture("gzfxmbj_category");
    window.press("保存");
    EXPECT_THAT(stored(tables::korvelgz, "奖金Y|实发工资"),
                ElementsAre("100.00|100.00", "-0.50|-0.50", "30.00|30.00"));

    // The staff record goes with his first row alone.
    for (const auto& [category, line, days] : {std::tuple{"工人", 1, "20"}, {"", 0, "22"}}) {
        // Chosen by name, because the attendance switch puts this entry first and moves the others
        // down.
        window.choose("List1", "出勤天数");
        window.choose("员工类别", category);
        window.type_cell("Grid1", line, "出勤天数", days);
        window.press("保存");
    }
    EXPECT_THAT(stored(tables::korvelgz, "出勤天数"), ElementsAre("0.0", "22.0", "20.0"));
    EXPECT_THAT(stored(tables::korvelry, "出勤天数"), ElementsAre("0.0", "22.0"));
}

TEST_F(Gzfxmbj, AUniformValueIsRememberedAndAttendanceDaysReachTheStaff)
{
    switch_on({.sfycqtsjl1 = true, .sfyhsjxgz1 = true});
    Driver window = open("gzfxmbj");
    EXPECT_THAT(window.entries("List1"),
                ElementsAre("出勤天数", "工龄工资", "奖金", "奖金", "个人所得税", "岗位工资"));
    window.choose("List1", "出勤天数");
    window.press("统一赋相同值");
    EXPECT_TRUE(window.shows("天"));
    EXPECT_FALSE(window.enabled("保存"));
    window.type("Container2/Text1", "12.5");
    dialogs.will_answer(Yes);
    window.press("Container2/确定赋值");
    EXPECT_THAT(dialogs.take(),
                ElementsAre(question("您确定想将【出勤天数】统一赋值吗？", ""),
                            Message{"【出勤天数】赋值完毕！\n请按【保存本资料】键对赋值结果进行保存！"}));
    window.press("保存");
    for (const QString& table : {tables::korvelgz, tables::korvelry})
        EXPECT_THAT(stored(table, "出勤天数"), ElementsAre("12.5", "12.5"));

    start();
    window = open("gzfxmbj");
    window.choose("List1", "出勤天数");
    // The remembered value comes back in whole days, 12.5 as 13.00, while the rows keep 12.5.
    EXPECT_EQ(window.text("Container2/Text1"), "13.00");
}

TEST_F(Gzfxmbj, FormulasRoundOnceAndHalvesAwayFromZero)
{
    const Driver window = open("gzfxmbj");
    // The exact result is rounded in one step: 100 + 0.495 gives 100.00, where rounding to 100.50
    // first would give 101.00. Halves move away from zero, so -0.5 - 0.005 becomes -0.51, and
    // dividing by 0 gives 0.00.
    const std::tuple<const char*, const char*, bool, const char*, const char*> cases[] = {
        {"÷", "3", true, "33.00", "0.00"},       {"÷", "3", false, "33.33", "-0.17"},
        {"÷", "0", false, "0.00", "0.00"},       {"×", "1.005", true, "101.00", "-1.00"},
        {"＋", "0.495", true, "100.00", "0.00"}, {"－", "0.005", false, "100.00", "-0.51"},
    };
    for (const auto& [operation, coefficient, whole, first, second] : cases) {
        // Choosing the item again reloads the stored 100 and -0.5, so no case starts from the
        // result of the one before.
        window.choose("List1", 1);
        window.press("按公式赋值");
        window.tick("Cont_gs1/Check1", whole);
        apply_formula(window, operation, coefficient);
        EXPECT_THAT(window.entries("Grid1"),
                    ElementsAre(QString("张三|1234567890|") + first, QString("李四|2|") + second));
    }
    EXPECT_EQ(window.text("Label_xs1"), "奖金＝奖金－0.0050");
}

TEST_F(Gzfxmbj, WhatCannotBeKeptIsRefusedAndChangesNothing)
{
    const Driver window = open("gzfxmbj");
    window.choose("List1", 1);
    // Doubled, this amount is too large. The first line then keeps 100.00 although its own 200
    // would fit, so a formula changes the whole grid or nothing.
    window.type_cell("Grid1", 1, "奖金", "9999999999999");
    apply_formula(window, "×", "2");
    EXPECT_TRUE(dialogs.take_texts().last().contains("太大"));
    EXPECT_EQ(window.entries("Grid1").first(), "张三|1234567890|100.00");

    // The column disappears while the window is open, so saving has to find out that it still
    // exists before it writes.
    drop_declared_columns(database(), tables::korvelgz, {col::bonus});
    window.press("保存");
    EXPECT_THAT(dialogs.take_texts(), ElementsAre("工资项目【奖金】已被删除，没有保存任何数值！"));
}

} // namespace
} // namespace korvel
