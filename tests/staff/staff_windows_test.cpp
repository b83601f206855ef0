/*
 * Drives the windows that add (tianjiary), change (xiugairy) and delete (shanqury) employees and
 * checks what each leaves in the staff, salary, performance and piece-rate tables. A test fills
 * the tables, opens a window by name, works its fields by label or control name, and reads the
 * stored rows back. Dialog answers are queued before the press that raises the questions, and the
 * messages are collected afterwards. The current month is October 2014, so rows of September serve
 * to show that other months are left alone.
 */
#include "support/window_fixture.h"
#include "ui/grid.h"

namespace korvel {
namespace {

// Used both to write and to read piece-rate rows, so the texts in the tests must follow this
// order, with the quantity last.
const QString products = "工资日期|姓名|员工编号|产品名称|产品工资额|合格品数量";

class StaffWindows : public WindowTest {
protected:
    /// 张三 and 李四 in this month and the one before; 张三 is paid for two products.
    void hire_two()
    {
        // The items come first because the rows below fill their columns, such as 奖金Y.
        create_items({"职务工资Y", "岗位工资Y", "工龄工资Y", "级别工资Y", "计件工资Y", "加班工资Y", "奖金Y"});
        // Rows given without a 工资日期 belong to the current month, October 2014.
        add_employees(
            "姓名|员工编号|员工类别|职务名称Y|职务工资标准Y|银行账号|奖金Y",
            {"张三|00001|车间|经理|900|6222020200112233445566|50", "李四|00002|科室|经理|700|9558800|60"});
        add_rows(tables::korvelgz, "工资日期|姓名|员工编号",
                 {"2014年09月|张三|00001", "2014年09月|李四|00002"});
        add_rows(tables::jx_gzzk, "姓名|员工编号", {"张三|00001"});
        // The two October rates, 1.50 and 0.75, are the source of the mean rate expected further
        // down.
        add_rows(tables::cpjjgzzk, products,
                 {"2014年09月|张三|00001|螺栓|1|5", "2014年10月|张三|00001|螺栓|1.50|7",
                  "2014年10月|张三|00001|螺母|0.75|8"});
    }

    // Presses the main button of the window with the answers to its questions in the order they
    // are asked. An empty list stands for a press that should ask nothing.
    void act(const Driver& window, std::initializer_list<Answer> answers = {Yes})
    {
        for (const Answer answer : answers)
            dialogs.will_answer(answer);
        window.press("Command1");
    }

    QStringList salary_keys() { return stored(tables::korvelgz, "工资日期|姓名|员工编号"); }
};

TEST_F(StaffWindows, TheFirstEmployeeCanBeAddedBeforeAnyItem)
{
    const Driver window = open("tianjiary");
    EXPECT_EQ(window.text("员工编号："), "00001");
    EXPECT_FALSE(window.enabled("Text4") || window.enabled("Text18") || window.enabled("多产品"));
    window.type("姓  名：", "张三");
    // A name without a category is not enough: the press neither asks nor reports anything.
    act(window, {});
    EXPECT_THAT(dialogs.take(), IsEmpty());

    window.choose("员工类别：", "借调人员");
    act(window);
    EXPECT_THAT(
        dialogs.take(),
        ElementsAre(
            question("您确定将姓名为【张三】，员工编号为【00001】的员工资料添加到本系统中吗？", title::kind),
            Message{"姓名为【张三】，员工编号为【00001】的员工资料已经添加到本系统中！"}));
    // The boxes for sex and birth date were not touched, so the row gets 男 and the current date.
    EXPECT_THAT(stored(tables::korvelry, "序号|姓名|性别|出生年月"), ElementsAre("1|张三|男|2014年10月15日"));
    EXPECT_THAT(stored(tables::jx_gzzk, "工资日期|姓名|岗位名称Y"), ElementsAre("2014年10月|张三|"));
    EXPECT_THAT(window.entries("List1"), ElementsAre("张三|00001|借调人员"));
    EXPECT_EQ(window.text("Label2"), "（共1人）");
    // After saving, the form is ready for the next person: the two texts joined give 00002 only if
    // the box for sex is empty.
    EXPECT_EQ(window.text("员工编号：") + window.text("性  别："), "00002");
}

TEST_F(StaffWindows, AddingWritesEveryBoxAndProposesColleaguesValues)
{
    hire_two();
    switch_on({true, true, false});
    // With these features on and no post category in jx_jcsj, the window asks first, and No keeps
    // it from opening. Once 销售 has been added, it opens without a question.
    dialogs.will_answer(No);
    EXPECT_FALSE(open("tianjiary").is_open());
    add_rows(tables::jx_jcsj, "岗位类别", {"销售"});
    const Driver window = open("tianjiary");
    window.type("姓  名：", "王五");
    window.type("员工类别：", "门市");
    // The date boxes do not check the calendar: 31 February is stored as 1985年02月31日.
    window.type("Spinner1", "1985");
    window.type("Spinner2", "2");
    window.type("Spinner3", "31");
    window.choose("职务名称：", "经理");
    // Entering the box proposes the rate of a colleague with the same title. Both colleagues are
    // 经理, with 900 and 700, and the first one's 900 is expected.
    window.enter("职务工资标准：");
    window.choose("岗位名称：", "销售");
    window.type("工    龄：", "2.5");
    window.type("每天工资标准：", "80.5");
    window.type("出勤天数：", "21.5");
    // Entering the first account box takes over the leading twelve digits of 张三's account,
    // 622202020011. The 9999 typed into Text7 completes them to 6222020200119999.
    window.enter("Text4");
    window.type("Text7", "9999");
    window.type("说  明：", " 新人");
    window.picture("tianjiary.filled");
    act(window);

    const QString columns =
        "序号|员工编号|员工类别|职务工资标准Y|工龄Y|级别Y|每天工资标准Y|出勤天数|银行账号|备注";
    // The 2.5 typed for 工龄 is stored as 2.0 while 21.5 days keep their half, 级别 gets 五 without any
    // input, and the leading blank of the note survives.
    const QString expected = "3|00003|门市|900.00|2.0|五|80.50|21.5|6222020200119999| 新人";
    EXPECT_EQ(stored(tables::korvelry, columns).last(), expected);
    EXPECT_EQ(stored(tables::korvelgz, columns).last(), expected);
    EXPECT_EQ(stored(tables::korvelry, "出生年月").last(), "1985年02月31日");
    EXPECT_EQ(stored(tables::jx_gzzk, "姓名|岗位名称Y").last(), "王五|销售");
    EXPECT_EQ(window.entries("员工类别：").last(), "门市");
}

TEST_F(StaffWindows, ListsOfferTheTextsOfAllMonthsInTheOrderOfTheirFirstRow)
{
    hire_two();
    // The blanks around 后勤 and 车间 test that texts are trimmed before they are compared, so 车间 is
    // offered once.
    add_rows(tables::korvelgz, "工资日期|姓名|员工编号|员工类别|职务名称Y|岗位名称Y",
             {"2014年13月|王五|00003| 后勤|主管|门卫", "2014年09月|赵六|00004|车间 |科长|"});
    // The lists follow the order of the rows, so the table is sorted to bring the row of month 13,
    // with 后勤 and 主管, to the front.
    database().sort_descending(tables::korvelgz, col::month);
    EXPECT_THAT(stored(tables::korvelgz, "员工编号"),
                ElementsAre("00003", "00001", "00002", "00001", "00002", "00004"));

    const Driver adding = open("tianjiary");
    // Texts from the table come first and the built-in ones, from 高层管理人员 on, follow them.
    EXPECT_THAT(adding.entries("员工类别：").first(4), ElementsAre("后勤", "车间", "科室", "高层管理人员"));
    EXPECT_THAT(adding.entries("职务名称：").first(4), ElementsAre("主管", "经理", "科长", "董事长"));
    EXPECT_THAT(adding.entries("岗位名称："), ElementsAre("门卫"));
    EXPECT_THAT(adding.entries("员工编号："), ElementsAre("00001", "00002", "00003"));
    adding.close();
    // The window for changes lists the number of each salary row, so repeated numbers stay and the
    // order is that of the table.
    EXPECT_THAT(open("xiugairy").entries("员工编号："),
                ElementsAre("00003", "00001", "00002", "00001", "00002", "00004"));
}

TEST_F(StaffWindows, TheProposedNumberFollowsTheLargestText)
{
    // The rows add up over the rounds and the largest number is found by comparing texts. 9 beats
    // 00012 and gives 00010; 99999 gives 100000, wider than five digits; A12 beats them all but is
    // no number, so counting restarts at 00001.
    const std::pair<const char*, const char*> cases[] = {
        {"00012", "00013"}, {"9", "00010"}, {"99999", "100000"}, {"A12", "00001"}};
    for (const auto& [added, proposed] : cases) {
        add_employees("员工编号", {added});
        const Driver window = open("tianjiary");
        EXPECT_EQ(window.text("员工编号："), proposed);
        window.close();
    }
}

TEST_F(StaffWindows, OverwritingAsksAgainAndAddsNoRow)
{
    hire_two();
    const Driver window = open("tianjiary");
    // The first round refuses the overwrite and the second accepts it. The check at the top of the
    // second round proves that the refusal wrote nothing, and the name is cleared either way.
    for (const Answer answer : {No, Yes}) {
        EXPECT_EQ(stored(tables::korvelry, "籍贯").last(), "");
        window.choose("List1", 1);
        window.type("籍  贯：", "河北");
        act(window, {Yes, answer});
        EXPECT_EQ(dialogs.take_texts()[1],
                  "姓名为【李四】，员工编号为【00002】的员工资料本系统已经存在，覆盖吗？");
        EXPECT_EQ(window.text("姓  名："), "");
    }
    EXPECT_THAT(stored(tables::korvelry, "姓名|籍贯"), ElementsAre("张三|", "李四|河北"));
    // Only 李四's October row is rewritten and gets its 序号; his bonus, his September row and the
    // number of rows stay as they were.
    EXPECT_THAT(stored(tables::korvelgz, "序号|奖金Y"), ElementsAre("|50.00", "2|60.00", "|0.00", "|0.00"));
    // Overwriting does not create a performance row for 李四, who had none.
    EXPECT_THAT(stored(tables::jx_gzzk, "姓名"), ElementsAre("张三"));
}

TEST_F(StaffWindows, ProductsAreCopiedFromAColleagueAndGiveTheMeanRate)
{
    hire_two();
    const Driver window = open("tianjiary");
    window.choose("List1", 1);
    window.tick("多产品");
    window.press("按产品");
    // Clearing is possible only after a cell has been clicked, which also hides the list of
    // colleagues.
    EXPECT_FALSE(window.enabled("清空本表"));
    dialogs.will_answer(Yes);
    window.press("从其他员工取得资料");
    // Only 张三 has products to copy, so he is the only one offered.
    EXPECT_THAT(window.entries("List2"), ElementsAre("张三|00001|"));
    window.choose("List2", 0);
    window.picture("tianjiary.products");
    window.click_cell("cplsgzzk", 0, "规格");
    EXPECT_FALSE(window.visible("List2"));
    EXPECT_TRUE(window.enabled("清空本表"));
    EXPECT_EQ(window.entries("cplsgzzk").size(), 100);
    // A rate without a product name must be ignored. If it counted, the mean would be (1.50 + 0.75
    // + 99) / 3 = 33.75 and not 1.125, rounded to 1.13.
    window.type_cell("cplsgzzk", 5, "单位产品工资额", "99");
    window.press("执行后将返回");
    act(window, {Yes, Yes});

    // The first three rows are those of hire_two. Products and rates are copied, but the
    // quantities 7 and 8 become 0.
    EXPECT_THAT(stored(tables::cpjjgzzk, products).sliced(3),
                ElementsAre("2014年10月|李四|00002|螺栓|1.50|0", "2014年10月|李四|00002|螺母|0.75|0"));
    EXPECT_EQ(stored(tables::korvelry, "每件工资标准Y").last(), "1.13");
    EXPECT_FALSE(window.ticked("多产品"));
}

TEST_F(StaffWindows, EnterWalksDownTheRatesAndAnEmptiedPageRemovesTheProductsOfTheMonth)
{
    hire_two();
    const Driver window = open("tianjiary");
    window.choose("List1", 0);
    window.press("按产品");
    const Grid& grid = window.find<Grid>("cplsgzzk");
    // Enter moves one row down within the rate column, index 3, and from the last of the 100 rows
    // returns to the first.
    for (const auto& [from, to] : {std::pair{99, 0}, {0, 1}}) {
        window.click_cell("cplsgzzk", from, "单位产品工资额");
        window.key(Qt::Key_Return);
        EXPECT_EQ(grid.currentIndex(), grid.model()->index(to, 3));
    }

    dialogs.will_answer(Yes);
    window.press("清空本表");
    EXPECT_EQ(grid.currentIndex().row(), 0);
    window.press("执行后将返回");
    // The first answer confirms the entry, the second the overwriting of 张三.
    act(window, {Yes, Yes});
    // Saving the emptied page removes both October products and leaves that of September.
    EXPECT_THAT(stored(tables::cpjjgzzk, products), ElementsAre("2014年09月|张三|00001|螺栓|1.00|5"));
}

TEST_F(StaffWindows, HoursLinesAreSavedInTheirOwnTable)
{
    hire_two();
    const Driver window = open("xiugairy");
    window.choose("List1", 0);
    // 张三 already has products, which blocks the page for hours. Pressing 多产品 off and on again
    // makes the choice free.
    EXPECT_FALSE(window.enabled("按工时"));
    window.press("多产品");
    window.press("多产品");
    window.press("按工时");
    window.type_cell("gslsgzzk", 0, "产品名称", "车轴");
    window.type_cell("gslsgzzk", 0, "单位产品定额工时", "1.5");
    window.type_cell("gslsgzzk", 0, "工时单价", "12.25");
    window.press("执行后将返回");
    act(window);
    EXPECT_THAT(stored(tables::gsjjgzzk, "姓名|员工类别|产品名称|产品工时|工时单价"),
                ElementsAre("张三|车间|车轴|1.50|12.25"));
    // Saving hours leaves the three piece-rate rows in place, although the rate per piece now
    // comes from the hours: 1.5 * 12.25 = 18.375, rounded to 18.38.
    EXPECT_EQ(database().count(tables::cpjjgzzk), 3);
    EXPECT_EQ(stored(tables::korvelry, "每件工资标准Y").first(), "18.38");
}

TEST_F(StaffWindows, RenamingTouchesOnlyTheRowsOfTheMonthWhereverTheyHaveMoved)
{
    hire_two();
    const Driver window = open("xiugairy");
    EXPECT_FALSE(window.enabled("保存"));
    window.choose("List1", 0);
    window.picture("xiugairy.chosen");
    // The rows of the month are moved after the window has read them, so saving must find them
    // again and cannot rely on their old positions.
    Table month = session().salary_rows();
    database().move_to_end(month);
    window.type("员工编号：", "00007");
    window.press("按产品");
    window.press("执行后将返回");
    // Refusing the question must leave the entry usable, since the next press saves it.
    act(window, {No});
    act(window);

    EXPECT_EQ(dialogs.take_texts().last(),
              "姓名为【张三】，员工编号为【00007】员工的修改资料已经保存到本系统中！");
    // 序号 becomes the place of the row in its table: third after the move here, first in the staff
    // table.
    EXPECT_THAT(stored(tables::korvelgz, "序号|员工编号|奖金Y"),
                ElementsAre("|00001|0.00", "|00002|0.00", "3|00007|50.00", "|00002|60.00"));
    EXPECT_THAT(stored(tables::korvelry, "序号|员工编号"), ElementsAre("1|00007", "|00002"));
    EXPECT_THAT(stored(tables::jx_gzzk, "员工编号"), ElementsAre("00007"));
    // Opening the product page rewrites the October products, which sets their quantities 7 and 8
    // to 0; the September row keeps its number and its 5.
    EXPECT_THAT(stored(tables::cpjjgzzk, "员工编号|合格品数量"),
                ElementsAre("00001|5", "00007|0", "00007|0"));
    EXPECT_FALSE(window.enabled("保存"));
}

TEST_F(StaffWindows, AnEmployeesSecondLineShowsAndRewritesHisSecondRowsOfTheMonth)
{
    hire_two();
    add_rows(tables::jx_gzzk, "工资日期|姓名|员工编号", {"2014年09月|张三|00001"});
    // The blank after the name must not make this another employee: it is the second October row
    // of 张三.
    add_rows(tables::korvelgz, "姓名|员工编号|员工类别|奖金Y", {"张三 |00001|后勤|20"});
    add_rows(tables::jx_gzzk, "姓名|员工编号", {"张三|00001"});
    const Driver window = open("xiugairy");
    EXPECT_THAT(window.entries("List1"),
                ElementsAre("张三|00001|车间", "李四|00002|科室", "张三|00001|后勤"));
    window.choose("List1", 2);
    window.picture("xiugairy.second_line");
    // The second salary row has no account, so the 445566 shown is the end of the account in his
    // staff row.
    EXPECT_EQ(window.text("员工类别：") + window.text("Text8"), "后勤445566");
    window.type("员工编号：", "00007");
    act(window);

    EXPECT_THAT(stored(tables::korvelgz, "工资日期|员工编号|员工类别|奖金Y"),
                ElementsAre("2014年10月|00001|车间|50.00", "2014年10月|00002|科室|60.00",
                            "2014年10月|00007|后勤|20.00", "2014年09月|00001||0.00",
                            "2014年09月|00002||0.00"));
    // The second salary row goes with the second performance row of the same month. The September
    // row in between is not counted and keeps its number.
    EXPECT_THAT(stored(tables::jx_gzzk, "工资日期|员工编号"),
                ElementsAre("2014年10月|00001", "2014年09月|00001", "2014年10月|00007"));
    // The single staff row takes over the number and category of the line saved last.
    EXPECT_THAT(stored(tables::korvelry, "员工编号|员工类别"), ElementsAre("00007|后勤", "00002|科室"));
    EXPECT_THAT(stored(tables::cpjjgzzk, "员工编号"), ElementsAre("00001", "00001", "00001"));
}

TEST_F(StaffWindows, ASecondLineWithoutAPerformanceRowOfItsOwnRenamesNone)
{
    // 张三 has one performance row, which belongs to his first line, so renaming the second line
    // must not touch it.
    hire_two();
    add_rows(tables::korvelgz, "姓名|员工编号|员工类别", {"张三|00001|后勤"});
    const Driver window = open("xiugairy");
    window.choose("List1", 2);
    window.type("员工编号：", "00007");
    act(window);
    EXPECT_THAT(stored(tables::korvelgz, "员工编号|员工类别"),
                ElementsAre("00001|车间", "00002|科室", "00007|后勤", "00001|", "00002|"));
    EXPECT_THAT(stored(tables::jx_gzzk, "员工编号"), ElementsAre("00001"));
}

TEST_F(StaffWindows, SavingUnchangedKeepsAccountsAndEmptyDates)
{
    hire_two();
    const Driver window = open("xiugairy");
    for (const int line : {0, 1}) {
        window.choose("List1", line);
        // An empty date shows as 0 in the boxes and has to be saved as empty again, not as a date
        // of zeros.
        EXPECT_EQ(window.text("Spinner1") + window.text("Spinner2"), "00");
        // In the window for adding, this step proposes a colleague's account. Here 李四 must keep
        // his short 9558800.
        window.enter("Text4");
        act(window);
    }
    EXPECT_THAT(stored(tables::korvelry, "银行账号|出生年月|参加工作时间"),
                ElementsAre("6222020200112233445566||", "9558800||"));
}

TEST_F(StaffWindows, AnEmployeeWithoutAStaffRowDoesNotGetTheAccountShownBefore)
{
    hire_two();
    add_rows(tables::korvelgz, "姓名|员工编号|银行账号", {"王五|00003|123"});
    const Driver window = open("xiugairy");
    window.choose("List1", 0);
    // Choosing 张三 first fills the account boxes; 王五 has no staff row to replace them, and his 123
    // must still survive the save.
    window.choose("List1", 2);
    act(window);
    EXPECT_EQ(lines(session().salary_rows(), {"姓名", "银行账号"}).last(), "王五|123");
    EXPECT_EQ(database().count(tables::korvelry), 2);
}

TEST_F(StaffWindows, SavingAnEmployeeWhoWasDeletedMeanwhileIsNotReportedAsDone)
{
    add_employees("姓名|员工编号", {"张三|1"});
    const Driver window = open("xiugairy");
    window.choose("List1", 0);
    // The rows vanish while the window still shows the employee, so the save finds nothing to
    // change and must say so.
    database().erase(tables::korvelry);
    database().erase(tables::korvelgz);
    dialogs.will_answer(Yes);
    window.press("保存");
    EXPECT_EQ(dialogs.take().back().text, "该员工的资料已经被删除或更改，本次修改没有保存！");
}

TEST_F(StaffWindows, DeletingLeavesOtherMonthsNamesakesAndPerformance)
{
    hire_two();
    // A leading blank still means the same employee, so that row goes as well; the 张三 with number
    // 00009 is someone else and stays.
    add_rows(tables::korvelgz, "姓名|员工编号", {" 张三|00001", "张三|00009"});
    const Driver window = open("shanqury");
    EXPECT_FALSE(window.enabled("Command1"));
    window.choose("List1", 0);
    window.enter("Text4");
    EXPECT_EQ(window.text("Text8"), "445566");
    window.picture("shanqury.chosen");
    act(window, {No});
    act(window);

    EXPECT_EQ(dialogs.take().back(),
              Message{"姓名为【张三】，员工编号为【00001】员工的资料已经从本系统删除！"});
    EXPECT_THAT(salary_keys(), ElementsAre("2014年10月|李四|00002", "2014年10月|张三|00009",
                                           "2014年09月|张三|00001", "2014年09月|李四|00002"));
    EXPECT_THAT(stored(tables::korvelry, "姓名"), ElementsAre("李四"));
    // The products of the current month go with the employee, but the performance row checked next
    // remains.
    EXPECT_THAT(stored(tables::cpjjgzzk, "工资日期"), ElementsAre("2014年09月"));
    EXPECT_EQ(database().count(tables::jx_gzzk), 1);
    EXPECT_EQ(window.text("Label2") + window.text("Text9") + window.text("Text10"), "（共2人）0.00");
    EXPECT_FALSE(window.enabled("Command1"));
}

} // namespace
} // namespace korvel
