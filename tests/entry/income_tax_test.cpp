/*
 * Checks the withheld income tax in both places that work it out: the entry window tianjiagz
 * proposes it when its box is entered, and the batch window grsdsjs stores it for the rows of the
 * current month. Both add up the ticked items, subtract the allowance and apply the matching
 * bracket of the rate table that grsdsslxg edits. The ticks on items and employees outlive the
 * batch window once they are confirmed through Check1 and Check2.
 */
#include "support/window_fixture.h"

namespace korvel {
namespace {

class Withholding : public WindowTest {
protected:
    Withholding()
    {
        create_items({col::bonus, "津贴ZY", "养老金K", col::income_tax});
        // 养老金K is a deduction, so the first employee is taxed on 5000 + 200 - 200 = 5000. The old
        // tax of 9 shows later whether a row has been worked out again.
        add_employees(
            "姓名|员工编号|奖金Y|津贴ZY|养老金K|个人所得税K|实发工资",
            {"张三|1|5000|200|200|9|4991", "李四|1234567890|2600|0|0|9|2591", "王五|3|100000|0|0|9|99991"});
    }

    // Entering the box is what makes the window propose a tax. It is closed without saving, so the
    // stored rows stay as they were for the batch.
    QString tax_box_of(int employee)
    {
        const Driver entry = open("tianjiagz");
        entry.choose("List1", employee);
        entry.enter("个人所得税：");
        const QString tax = entry.text("个人所得税：");
        entry.close();
        return tax;
    }

    QStringList run(const Driver& batch)
    {
        // Clears earlier messages, so that exactly the closing one is expected. The batch closes
        // itself after a run, and a further run needs it opened again.
        dialogs.take();
        batch.press("开始计算代扣个人所得税");
        EXPECT_THAT(dialogs.take(), ElementsAre(Message{"代扣个人所得税计算完毕！"}));
        EXPECT_FALSE(batch.is_open());
        return stored(tables::korvelgz, col::income_tax);
    }

    void remember(const Driver& batch, const QString& box, Answer answer = Yes)
    {
        dialogs.will_answer(answer);
        batch.press(box);
    }
};

TEST_F(Withholding, TheBoxAndTheBatchAgreeOnBothPresets)
{
    // The September row must keep its 7. With the preset of seven brackets, 5000 is 1500 over the
    // allowance of 3500, and 10% less 105 is 45; 100000 is 96500 over it, and 45% less 13505 is
    // 29920.
    add_rows(tables::korvelgz, "工资日期|姓名|员工编号|奖金Y|个人所得税K", {"2014年09月|张三|1|9000|7"});
    EXPECT_THAT((QStringList{tax_box_of(0), tax_box_of(1), tax_box_of(2)}),
                ElementsAre("45.00", "0.00", "29920.00"));
    EXPECT_THAT(run(open("grsdsjs")), ElementsAre("45.00", "0.00", "29920.00", "7.00"));
    EXPECT_EQ(stored(tables::korvelgz, "实发工资").first(), "4955.00");

    const Driver rates = open("grsdsslxg");
    rates.press("九级超额累进税率表");
    // The preset of nine brackets goes with an allowance of 2000: 600 at 10% less 25 is 35, and
    // 3000 at 15% less 125 is the 325 below.
    EXPECT_EQ(tax_box_of(1), "35.00");
    rates.press("计算");
    EXPECT_FALSE(rates.is_open());
    EXPECT_THAT(run(window("grsdsjs")), ElementsAre("325.00", "35.00", "28825.00", "7.00"));
}

TEST_F(Withholding, TheBoxUsesWhatIsTypedAndNeedsANetPay)
{
    const Driver entry = open("tianjiagz");
    entry.choose("List1", 0);
    // 6000 is 2500 over the allowance, and 10% less 105 is 145.
    for (const auto& [bonus, tax] : {std::pair("6000", "145.00"), {"100", "0.00"}}) {
        entry.type("奖金：", bonus);
        entry.enter("个人所得税：");
        EXPECT_EQ(entry.text("个人所得税："), tax);
    }
    entry.type("奖金：", "6000");
    // A tax as high as the pay leaves a net pay of 0, for which the box proposes 0.00.
    entry.type("个人所得税：", "6000");
    entry.enter("奖金：");
    entry.enter("个人所得税：");
    EXPECT_EQ(entry.text("个人所得税："), "0.00");
    EXPECT_EQ(run(open("grsdsjs")).first(), "45.00");
}

TEST_F(Withholding, RememberedChoicesOutliveARestartAndWhatTheyLackCountsOnlyInTheBatch)
{
    Driver batch = open("grsdsjs");
    batch.click_cell("Grid1", 2, "请选择");
    batch.click_cell("Grid2", 2, "请选择");
    remember(batch, "Check1");
    remember(batch, "Check2");
    EXPECT_EQ(dialogs.take().front(),
              question("您确定需要记住以上计算个人所得税的【工资项目】吗？", title::kind));
    EXPECT_THAT(lines(database().load(tables::grsds_xmjz)), ElementsAre("奖金|√", "津贴|√", "养老金|"));

    create_items({"夜班费ZY"});
    add_employees("姓名|员工编号|奖金Y|夜班费ZY|个人所得税K|实发工资", {"赵六|4|4000|1000|9|4991"});
    Table rows = session().salary_rows();
    rows[0].set("夜班费ZY", Decimal(1000));
    database().save(rows);
    start();
    // The box leaves out 养老金, which was unticked, and 夜班费, which the remembered list lacks: 5200
    // is 1700 over, at 10% less 105. The other two keep the stored 9, one unticked and one unknown
    // to the list.
    EXPECT_THAT((QStringList{tax_box_of(0), tax_box_of(2), tax_box_of(3)}),
                ElementsAre("65.00", "9.00", "9.00"));
    batch = open("grsdsjs");
    batch.picture("grsdsjs");
    // The batch does count the new item and the new employee: 6200 is 2700 over, which gives 165,
    // and 5000 gives 45. The unticked employee gets 0.
    EXPECT_THAT(run(batch), ElementsAre("165.00", "0.00", "0.00", "45.00"));

    batch = open("grsdsjs");
    // No drops the remembered employees but not the items, so the new employee is taxed on 4000
    // without 夜班费: 500 at 3% is 15.
    remember(batch, "Check2", No);
    EXPECT_FALSE(batch.ticked("Check2"));
    EXPECT_EQ(tax_box_of(3), "15.00");
}

TEST_F(Withholding, OnlyTheBatchKeepsTheNegativeAmountOfAMatchedBracket)
{
    const Driver rates = open("grsdsslxg");
    rates.press("修改");
    // 1500 at 10% less 200 is -50, which the box shows as 0.00 and the batch stores as it is.
    rates.type_cell("Grid1", 1, "速算扣除数", "200");
    rates.close();
    EXPECT_EQ(tax_box_of(0), "0.00");
    EXPECT_EQ(run(open("grsdsjs")).first(), "-50.00");
}

TEST_F(Withholding, ItemsOfOneDisplayNameStayApart)
{
    create_items({"奖金ZY"});
    add_employees("姓名|员工编号|奖金Y|奖金ZY|实发工资", {"赵六|4|9000|4000|13000"});
    Driver batch = open("grsdsjs");
    // Unticks the first 奖金 only. The other one's 4000 is still taxed, 500 at 3%; matching by the
    // shown name would drop both.
    batch.click_cell("Grid1", 0, "请选择");
    remember(batch, "Check1");
    batch.close();
    EXPECT_EQ(tax_box_of(3), "15.00");
    EXPECT_EQ(run(open("grsdsjs")).last(), "15.00");
}

TEST_F(Withholding, AnEmployeeWithTwoRowsPaysOneTaxOnHisMonth)
{
    add_employees("姓名|员工编号|奖金Y|个人所得税K", {"张三|1|3200|9"});
    // His ticked rows together: 5000 + 3200 is 4700 over the allowance, at 20% less 555, in the first of
    // them. Alone, his first row is 1500 over it, at 10% less 105, and his second lies below it.
    const struct {
        // The line of Grid2 to untick; -1 leaves all of them ticked.
        int unticked;
        QStringList taxes, net_pay;
    } cases[] = {
        {-1, {"385.00", "0.00", "29920.00", "0.00"}, {"4615.00", "2600.00", "70080.00", "3200.00"}},
        {3, {"45.00", "0.00", "29920.00", "0.00"}, {"4955.00", "2600.00", "70080.00", "3200.00"}},
    };
    for (const auto& [unticked, taxes, net_pay] : cases) {
        SCOPED_TRACE(unticked);
        const Driver batch = open("grsdsjs");
        EXPECT_EQ(batch.entries("Grid2").size(), 4);
        if (unticked >= 0)
            batch.click_cell("Grid2", unticked, "请选择");
        EXPECT_EQ(run(batch), taxes);
        EXPECT_EQ(stored(tables::korvelgz, "实发工资"), net_pay);
    }
    // The entry window proposes what the batch gives each row.
    EXPECT_EQ(tax_box_of(0), "385.00");
    EXPECT_EQ(tax_box_of(3), "0.00");

    // With his first line unticked, his second row alone is taxed, and carries the tax: 9000 is 5500 over the
    // allowance, at 20% less 555.
    sqlite3("UPDATE korvelgz SET 奖金Y = 900000 WHERE _id = (SELECT max(_id) FROM korvelgz)");
    Driver batch = open("grsdsjs");
    batch.click_cell("Grid2", 0, "请选择");
    remember(batch, "Check2");
    EXPECT_EQ(run(batch), (QStringList{"0.00", "0.00", "29920.00", "545.00"}));
    EXPECT_EQ(tax_box_of(0), "0.00"); // left out, so the box keeps what is stored
    EXPECT_EQ(tax_box_of(3), "545.00");
}

TEST_F(Withholding, AMonthWithoutRowsClosesTheBatchSilently)
{
    database().erase(tables::korvelgz);
    const Driver batch = open("grsdsjs");
    batch.press("Command1");
    EXPECT_FALSE(batch.is_open());
    EXPECT_THAT(dialogs.take(), IsEmpty());
}

TEST_F(Withholding, TheRateTableIsStoredAsItIsEdited)
{
    const Driver rates = open("grsdsslxg");
    EXPECT_TRUE(rates.ticked("七级超额累进税率表"));
    EXPECT_FALSE(rates.visible("Container1"));
    rates.press("修改");
    for (const char* button : {"删除行", "增加行", "增加行"}) {
        dialogs.will_answer(Yes);
        rates.press(button);
    }
    rates.type_cell("Grid1", 7, "适应税率", "50");
    rates.key(Qt::Key_Return);
    // Each edit is stored at once: the first bracket is gone, and of the two added rows one still
    // has a rate of 0 and the other the 50 just typed.
    EXPECT_THAT(stored(tables::gr_sds, "适应税率"),
                ElementsAre("10.00", "20.00", "25.00", "30.00", "35.00", "45.00", "0.00", "50.00"));
    rates.type_cell("Grid1", 0, "适应税率", "0");
    rates.picture("grsdsslxg.editing");
    // Going back to browsing drops the rows whose rate is 0, here the first and the unfilled one,
    // so 6 of 8 remain.
    rates.press("浏览");
    EXPECT_THAT(stored(tables::gr_sds, "级别"), ElementsAre("3", "4", "5", "6", "7", ""));
    EXPECT_EQ(rates.entries("Grid1").size(), 6);
}

} // namespace
} // namespace korvel
