/*
 * Drives the windows that set the pay rules (jx_jcqlsd), take sales and staff (jx_gzjscx) and
 * browse the results (jx_yjllcx), and checks what they show, print, export and store. A row of
 * jx_jcsj holds the rule of a post, customers and members change an employee's row in jx_gzzk, and
 * the computed pay ends in korvelgz. Answers to dialogs are queued with will_answer() before the
 * press that asks, and take() empties the list of dialogs shown, so the order of these calls
 * matters.
 */
#include "model/performance.h"
#include "model/schema.h"
#include "support/window_fixture.h"
#include "support/workbook_reader.h"

namespace korvel {
namespace {

const QString add_customer = "添加客户或用户资料";
const QString add_member = "添加直接管理人员资料";
const Message reminder{"数据资料添加完毕！\n请注意运行【保存】键对添加的资料进行保存！", "特别提醒：",
                       Icon::exclamation};

class Performance : public WindowTest {
protected:
    // The post comes from the same list as the category, so 张三 and 赵六 start as 销售 and 李四 and 王五 as
    // 业务, with no rule until a test adds one.
    Performance()
    {
        create_items({"奖金Y"});
        switch_on({.sfyhsjxgz1 = true});
        const QStringList staff{"张三|00001|销售", "李四|00002|业务", "王五|00003|业务", "赵六|00004|销售"};
        add_employees("姓名|员工编号|员工类别", staff);
        add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y", staff);
    }

    // 销售 gets base pay 150 from 200 on and 3 percent from 200 on. 业务 gets base pay 100 at a
    // threshold of 0 and a flat 60 once there are 2 customers.
    void add_rules()
    {
        add_rows(tables::jx_jcsj,
                 "岗位类别|底薪按业绩|底薪达标数|底薪|绩效按业绩|绩效按客户|业绩达标额|提成标准",
                 {"销售|√|200|150|√||200|3", "业务|√|0|100||√|2|60"});
    }

    // The customer goes to the employee chosen last, and the button is disabled until one is
    // chosen. A name already listed raises a question, so the caller must have queued an answer
    // for it.
    void sell(const Driver& entry, const QString& customer, const QString& sales)
    {
        entry.choose("pages", 0);
        entry.type("客户名称：", customer);
        entry.type("单位地址：", "人民路12号");
        entry.type("联系电话：", "02155");
        entry.type("销 售 额：", sales);
        entry.press(add_customer);
    }

    // The member goes to the employee chosen last and is picked by name alone.
    void manage(const Driver& entry, const QString& name)
    {
        entry.choose("pages", 1);
        entry.choose("姓    名：", name);
        entry.press(add_member);
    }

    /// 张三 sells for 50 and manages 李四 and 王五, who sell for 80 and 40.
    Driver enter_team()
    {
        // The two members sell first, so their 80 and 40 are there when 张三 adds them: 50 + 80 + 40
        // gives the 170 that the tests expect.
        const Driver entry = open("jx_gzjscx");
        entry.choose("岗位类别：", "业务");
        entry.choose("employees", "李四|00002");
        sell(entry, "东方商店", "80");
        entry.choose("employees", "王五|00003");
        sell(entry, "西湖饭店", "40");
        entry.choose("岗位类别：", "销售");
        entry.choose("employees", "张三|00001");
        sell(entry, "南山公司", "50");
        manage(entry, "李四");
        manage(entry, "王五");
        // Taking the dialogs here leaves none behind, so a caller that takes them next sees just
        // those of its own presses.
        EXPECT_THAT(dialogs.take(), testing::Each(reminder));
        return entry;
    }

    // Joins five boxes in a fixed order: total sales, own sales, base pay, rate and performance
    // pay. One customer of 80 under the 业务 rule of add_rules() gives 80.00|80.00|100.00|0.00|0.00.
    static QString figures(const Driver& entry)
    {
        QStringList texts;
        for (const char* box : {"完成业绩：", "自销额：", "底   薪：", "业务提成标准：", "绩效工资："})
            texts << entry.text(box);
        return texts.join(u'|');
    }
};

// The figures in the entry window are a preview, which 保存 leaves as it was. The saved figures
// appear once the employee is chosen again.
TEST_F(Performance, RulesCustomersAndStaffReachTheSalaryRow)
{
    const Driver rules = open("jx_jcqlsd");
    for (const QString post : {"业务", "销售"}) {
        rules.press("……");
        rules.choose("posts", post);
        rules.type("底薪达标数", "200");
        rules.type("底薪", "150");
        rules.type("业绩达标额", "200");
        rules.type("提成标准", "3");
        dialogs.will_answer(Yes);
        rules.press("保存");
    }
    EXPECT_THAT(rules.entries("jx_jcsjxs1"),
                ElementsAre("业务|150.00|200.00|3.00", "销售|150.00|200.00|3.00"));
    // enter_team() accepts nothing but reminders among the dialogs, so those of the rule saves
    // have to go first.
    dialogs.take();

    const Driver entry = enter_team();
    // 170 stays below the 200 that both parts of the rule ask for, hence the three zeros.
    EXPECT_EQ(figures(entry), "170.00|50.00|0.00|0.00|0.00");
    EXPECT_THAT(entry.entries("jx_khzl_2"), ElementsAre("1|李四|00002", "2|王五|00003"));
    entry.press("保存");
    EXPECT_THAT(dialogs.take(), ElementsAre(Message{"绩效工资资料保存完毕！", title::kind}));
    EXPECT_FALSE(entry.enabled("保存"));
    // 8.70 is 3 percent of 290, which equals the 170 shown plus the 120 of the two members; 290
    // also passes the 200 for base pay.
    EXPECT_EQ(stored(tables::korvelgz, "姓名|底薪ZY|绩效工资ZY").first(), "张三|150.00|8.70");

    EXPECT_EQ(figures(entry), "170.00|50.00|0.00|0.00|0.00");
    entry.choose("employees", "张三|00001");
    EXPECT_EQ(figures(entry), "170.00|50.00|150.00|3.00|8.70");
}

// The two lines of 李四 read the same, so they are chosen by index, and name and number cannot tell
// their rows apart. The 80 must land on the second row and leave the first at 0.00 without
// customers.
TEST_F(Performance, EachLineOfAnEmployeeListedTwiceWritesItsOwnRow)
{
    add_rows(tables::korvelgz, "姓名|员工编号|员工类别", {"李四|00002|业务"});
    add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y", {"李四|00002|业务"});
    add_rules();
    const Driver entry = open("jx_gzjscx");
    entry.choose("岗位类别：", "业务");
    EXPECT_THAT(entry.entries("employees"), ElementsAre("李四|00002", "李四|00002", "王五|00003"));
    entry.choose("employees", 1);
    sell(entry, "东方商店", "80");
    entry.press("保存");
    EXPECT_THAT(stored(tables::jx_gzzk, "姓名|自销额|用户数量"),
                ElementsAre("张三|0.00|0", "李四|0.00|0", "李四|80.00|1", "王五|0.00|0", "赵六|0.00|0"));
    entry.choose("employees", 0);
    EXPECT_EQ(entry.text("自销额："), "0.00");
    EXPECT_THAT(entry.entries("jx_khzl_1"), IsEmpty());
}

// The blanks are put in by plain SQL. The employee list shows the name as stored, while the post
// filter and the list of members work with the trimmed text.
TEST_F(Performance, ANameAndAPostStoredWithABlankAreFoundTrimmed)
{
    sqlite3("UPDATE jx_gzzk SET 姓名 = '李四 ' WHERE 员工编号 = '00002';"
            "UPDATE korvelgz SET 姓名 = '李四 ' WHERE 员工编号 = '00002';"
            "UPDATE jx_gzzk SET 岗位名称Y = '业务 ' WHERE 员工编号 = '00003';");
    add_rules();
    const Driver entry = open("jx_gzjscx");
    entry.choose("岗位类别：", "业务");
    EXPECT_THAT(entry.entries("employees"), ElementsAre("李四 |00002", "王五|00003"));
    entry.choose("岗位类别：", "销售");
    entry.choose("employees", "张三|00001");
    manage(entry, "李四");
    EXPECT_THAT(entry.entries("jx_khzl_2"), ElementsAre("1|李四|00002"));
}

TEST_F(Performance, AFlagThatIsNeitherZeroNorOneIsRefusedAndNothingIsWritten)
{
    add_rules();
    // Amounts are stored in hundredths: 100000 is 1000.00, and 3 percent of it is the 30.00
    // expected below.
    sqlite3("UPDATE jx_gzzk SET 自销额 = 100000 WHERE 姓名 = '张三'");
    // Opening the browse window is enough to compute the pay and write it to korvelgz.
    open("jx_yjllcx").close();
    const QString paid = "张三|150.00|30.00";
    ASSERT_EQ(stored(tables::korvelgz, "姓名|底薪ZY|绩效工资ZY").first(), paid);

    // As a spreadsheet's database link writes them.
    sqlite3("UPDATE jx_jcsj SET 底薪按业绩 = 'true', 绩效按业绩 = '√'");
    // Comparing bytes proves that nothing was written, which equal salary figures alone would not.
    const QByteArray before = bytes_of();
    EXPECT_FALSE(open("jx_yjllcx").is_open());
    EXPECT_THAT(
        dialogs.take_texts(),
        ElementsAre(
            "数据表【jx_jcsj】已经损坏：第1行，【底薪按业绩】中存储的“true”不是本系统保存的数值。\n"
            "本次操作已经取消，数据没有改变。请用其他程序改正或清空该值，或者恢复最近一次保存的数据后再试。"));
    EXPECT_EQ(bytes_of(), before);
    EXPECT_EQ(stored(tables::korvelgz, "姓名|底薪ZY|绩效工资ZY").first(), paid);

    // 1.0 counts as the whole number 1, so both flags are accepted.
    sqlite3("UPDATE jx_jcsj SET 底薪按业绩 = 1, 绩效按业绩 = 1.0");
    EXPECT_TRUE(open("jx_yjllcx").is_open());
    EXPECT_EQ(stored(tables::korvelgz, "姓名|底薪ZY|绩效工资ZY").first(), paid);
}

// The superior is stored as name and number run together in the column of the manager's post.
// Adding 王五 to 赵六 therefore replaces 张三00001 by 赵六00004. The 120.00 stored for 张三 stays through
// this save, while his list follows the links and is down to 李四.
TEST_F(Performance, ALinkMovesToTheSecondManager)
{
    add_rules();
    const Driver entry = enter_team();
    entry.choose("employees", "赵六|00004");
    // Choosing the number fills in the member's other boxes, such as the category checked next.
    entry.choose("pages/员工编号：", "00003");
    EXPECT_EQ(entry.text("员工类别："), "业务");
    entry.press(add_member);
    entry.press("保存");
    EXPECT_THAT(stored(tables::jx_gzzk, "姓名|销售额|销售隶属"),
                ElementsAre("张三|120.00|", "李四|0.00|张三00001", "王五|0.00|赵六00004", "赵六|40.00|"));
    entry.choose("employees", "张三|00001");
    EXPECT_THAT(entry.entries("jx_khzl_2"), ElementsAre("1|李四|00002"));
}

TEST_F(Performance, ACustomerIsUpdatedOnlyOnYesAndThePreviewFollowsTheRule)
{
    add_rules();
    const Driver entry = open("jx_gzjscx");
    EXPECT_EQ(entry.text("岗位类别："), "销售");
    EXPECT_FALSE(entry.enabled(add_customer));
    entry.choose("岗位类别：", "业务");
    entry.choose("employees", 0);
    sell(entry, "东方商店", "80");
    dialogs.take();

    // A declined update still ends with the reminder, and the figures keep the 80.
    dialogs.will_answer(No);
    sell(entry, "东方商店", "90");
    EXPECT_THAT(dialogs.take(), ElementsAre(question("该客户（或用户）已经存在，更新吗？", {}), reminder));
    EXPECT_EQ(figures(entry), "80.00|80.00|100.00|0.00|0.00");
    // Without a name the press does nothing: no dialog appears, and the 5 is missing from the
    // later total.
    sell(entry, "", "5");
    EXPECT_THAT(dialogs.take(), IsEmpty());

    // A new name raises no question, so Yes is queued only for the repeated one. 90 - 12.5 gives
    // 77.50, and the second customer brings the flat 60.00.
    sell(entry, "西湖饭店", "-12.5");
    dialogs.will_answer(Yes);
    sell(entry, "东方商店", "90");
    EXPECT_EQ(figures(entry), "77.50|77.50|100.00|0.00|60.00");
    EXPECT_TRUE(entry.shows("【共2位】"));
    entry.choose("jx_khzl_1", 1);
    EXPECT_EQ(entry.text("销 售 额："), "-12.50");

    entry.press("核算标准");
    EXPECT_TRUE(entry.ticked("rule_panel/绩效工资计算标准/按客户或管理人员"));
    // add_rules() gives no number of months, which shows as 0.
    EXPECT_TRUE(entry.shows("连续0个月无业绩停发工资。"));
    entry.picture("rule_panel");
    entry.press("×");
    EXPECT_FALSE(entry.visible("rule_panel"));
}

TEST_F(Performance, WhatHasGoneUnderTheOpenWindowHarmsNobodyElse)
{
    add_rules();
    const Driver entry = enter_team();
    drop_declared_columns(database(), tables::jx_gzzk, {"销售隶属"});
    // 张三 is still the chosen employee, and the column that would hold the link to him has just
    // gone.
    manage(entry, "赵六");
    EXPECT_THAT(dialogs.take_texts(),
                ElementsAre("请先在【绩效工资基础资料设定】中保存岗位【销售】的资料！"));

    // The window still lists 赵六 after his row is gone. Saving him must be refused and must not
    // fall on another row.
    database().erase(tables::jx_gzzk, where(col::name, "赵六"));
    entry.choose("employees", "赵六|00004");
    entry.press("保存");
    EXPECT_THAT(dialogs.take_texts(), ElementsAre("员工姓名和编号为空，不能保存！"));
    // These totals were stored by adding customers and members, without a 保存 having succeeded.
    EXPECT_EQ(stored(tables::jx_gzzk, "姓名|自销额|销售额").first(), "张三|50.00|120.00");
}

TEST_F(Performance, ARuleIsUpdatedPrintedAndDeletedWithItsColumn)
{
    add_rules();
    const Driver rules = open("jx_jcqlsd");
    // The list follows the order of add_rules(): 0 is 销售 and 1 is 业务.
    rules.choose("jx_jcsjxs1", 1);
    EXPECT_TRUE(rules.shows("绩效工资：") && rules.shows("人"));
    // The edits live in the window until a save is confirmed. The print takes them from there, so
    // it already shows the new basis and the 3 months.
    rules.press("底薪达标标准：/按新增业绩");
    rules.type("无业绩月数", "3");
    dialogs.will_answer(Yes);
    rules.press("打印");
    const Printed printed = dialogs.take_print();
    EXPECT_TRUE(printed.label);
    // A threshold of 0 prints as nothing, hence no amount after 新增业绩达到.
    EXPECT_THAT(printed.lines(),
                ElementsAre("绩效工资基础资料表（业务）", "岗位名称：业务", "新增业绩达到：底薪：100.00元",
                            "客户或直接管理人员达到：2.00人，绩效工资：60.00元",
                            "连续无业绩的月份（符合将停发工资）：3个月", "备注："));
    rules.picture("jx_jcqlsd");

    // Saving a post that exists asks twice, and the second answer decides. After No the row keeps
    // its old basis and 0 months, but the edits stay in the window, so the round with Yes can
    // store them.
    for (const auto& [update, kept] : {std::pair(No, "业务|√||0"), {Yes, "业务||√|3"}}) {
        dialogs.will_answer(Yes);
        dialogs.will_answer(update);
        rules.press("保存");
        EXPECT_THAT(stored(tables::jx_jcsj, "岗位类别|底薪按业绩|底薪按新增|无业绩月数"),
                    ElementsAre("销售|√||0", kept));
    }

    rules.choose("jx_jcsjxs1", 0);
    dialogs.will_answer(Yes);
    rules.press("删除");
    EXPECT_THAT(stored(tables::jx_jcsj, "岗位类别"), ElementsAre("业务"));
    EXPECT_FALSE(database().has_column(tables::jx_gzzk, "销售隶属"));
    EXPECT_FALSE(rules.enabled("删除"));
}

// ab and AB are two posts, but the superior column takes the upper-cased name, so both use AB隶属.
// Deleting ab must keep the column and its links for AB.
TEST_F(Performance, APostKeepsTheSuperiorColumnThatItSharesWithADeletedOne)
{
    const Driver rules = open("jx_jcqlsd");
    const auto save = [&](const QString& post) {
        rules.type("岗位名称：", post);
        dialogs.will_answer(Yes);
        rules.press("保存");
    };
    // The separator after the post keeps i from matching a longer post that begins with i. The
    // post must be listed, since otherwise the index is one past the last row.
    const auto erase = [&](const QString& post) {
        const QStringList shown = rules.entries("jx_jcsjxs1");
        rules.choose(
            "jx_jcsjxs1",
            static_cast<int>(
                std::ranges::find_if(shown, [&](const QString& row) { return row.startsWith(post + "|"); }) -
                shown.begin()));
        dialogs.will_answer(Yes);
        rules.press("删除");
    };
    const auto superior_columns = [&] {
        QStringList names = names_of(database().columns(tables::jx_gzzk));
        names.removeIf([](const QString& name) { return !name.endsWith("隶属"); });
        return names;
    };
    // AB: base pay 180 once he and his staff have one customer between them.
    save("ab");
    rules.press("底薪达标标准：/按客户或管理人员");
    rules.type("底薪达标数", "1");
    rules.type("底薪", "180");
    save("AB");
    EXPECT_THAT(stored(tables::jx_jcsj, "岗位类别|底薪|底薪按客户"), ElementsAre("ab|0.00|", "AB|180.00|√"));
    // 李四 has 1 customer and reports to 王五, who has none, so together they reach the threshold of 1
    // and 王五 gets 180.
    sqlite3("UPDATE jx_gzzk SET 岗位名称Y = 'AB' WHERE 姓名 = '王五';"
            "UPDATE jx_gzzk SET AB隶属 = '王五00003', 用户数量 = 1 WHERE 姓名 = '李四'");
    open("jx_gzjscx").close();
    EXPECT_THAT(stored(tables::korvelgz, "姓名|底薪ZY"), testing::Contains("王五|180.00"));

    erase("ab");
    EXPECT_THAT(stored(tables::jx_jcsj, "岗位类别"), ElementsAre("AB"));
    // An assertion, because the next query names this column.
    ASSERT_EQ(superior_columns(), QStringList{"AB隶属"});
    EXPECT_THAT(stored(tables::jx_gzzk, "姓名|AB隶属"), testing::Contains("李四|王五00003"));
    open("jx_gzjscx").close();
    EXPECT_THAT(stored(tables::korvelgz, "姓名|底薪ZY"), testing::Contains("王五|180.00"));

    // The column goes with the last post that names it. Upper-casing makes ß and ss one name, and ı one
    // with i; the Kelvin sign K stays apart from k, as SQLite keeps them apart.
    for (const auto& [first, second, columns] : {std::tuple("ß", "ss", QStringList{"SS隶属"}),
                                                 {"ı", "i", {"I隶属"}},
                                                 {"\u212A", "k", {"\u212A隶属", "K隶属"}}}) {
        save(first);
        save(second);
        EXPECT_EQ(superior_columns(), QStringList{"AB隶属"} + columns) << first;
        erase(first);
        // Where both posts share a column, last() is that column, kept by the second post. For the
        // Kelvin sign and k it is K隶属, the column of the post still there.
        EXPECT_EQ(superior_columns(), (QStringList{"AB隶属", columns.last()})) << first;
        erase(second);
        EXPECT_EQ(superior_columns(), QStringList{"AB隶属"}) << second;
    }
    erase("AB");
    EXPECT_THAT(superior_columns(), IsEmpty());
}

// The post becomes part of a column name, so a leading digit, a blank or a quote is refused. No
// answer is queued, since the refusal comes before any question.
TEST_F(Performance, ACategoryThatCannotNameAColumnIsRefused)
{
    const Driver rules = open("jx_jcqlsd");
    for (const char* name : {"1组", "销售 部", "a\";--"}) {
        rules.type("岗位名称：", name);
        rules.press("保存");
        EXPECT_TRUE(dialogs.take_texts().join(u'|').startsWith("岗位名称不能")) << name;
    }
    EXPECT_EQ(database().count(tables::jx_jcsj), 0);
}

// Both rows belong to 张三 with number 00001, so the node has to find its row by the post above it:
// 0.00 under 销售 and 30.00 under 业务.
TEST_F(Performance, EachRowOfAnEmployeeListedTwiceIsBrowsedWithItsOwnFigures)
{
    add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|自销额", {"张三|00001|业务|30"});
    const Driver browse = open("jx_yjllcx");
    for (const auto& [post, sales] : {std::pair{"销售", "0.00"}, {"业务", "30.00"}}) {
        browse.click_node({QString(post) + "绩效工资浏览", "【张三】绩效工资资料浏览"});
        EXPECT_EQ(browse.text("工作岗位：") + browse.text("其中：自销额"), post + QString(sales));
    }
    browse.picture("jx_yjllcx.second_row");
}

TEST_F(Performance, AnEmployeeIsExportedAndAPostPrinted)
{
    add_rules();
    enter_team().close();
    const Driver browse = open("jx_yjllcx");
    EXPECT_THAT(browse.nodes(), ElementsAre("销售绩效工资浏览", "业务绩效工资浏览"));
    // Page 1 holds the members and page 0 the customers; the open page decides which list the
    // printout carries.
    browse.choose("pages", 1);
    EXPECT_FALSE(browse.enabled("打印工资条"));

    browse.click_node({"销售绩效工资浏览", "【张三】绩效工资资料浏览"});
    dialogs.will_answer(Yes);
    dialogs.will_choose(output_folder().path());
    browse.press("形成Excel表格");
    EXPECT_FALSE(browse.enabled("形成Excel表格"));
    const QString title = "2014年10月直接管理人员绩效工资浏览表（张三）";
    const WrittenSheet sheet = read_workbook(output_folder().filePath(title + ".xlsx"));
    EXPECT_THAT(sheet.rows,
                ElementsAre(title, "姓名：|张三|员工编号：00001|岗位名称：|销售",
                            "底薪：|150.00元|业务提成：|3.00%", "完成业绩：|170.00元|其中：自销额|50.00元",
                            "绩效工资：|8.70元", "|直接管理人员表||||金额单位：元",
                            "序号|姓名|员工编号|员工类别|工作岗位|销售额|备注",
                            "1|李四|00002|业务|业务|80.00", "2|王五|00003|业务|业务|40.00"));
    EXPECT_THAT(sheet.merges, ElementsAre("A1:G1", "B6:D6"));
    // Row 7 holds the headings, rows 8 and 9 the two members.
    EXPECT_THAT(sheet.styles("D7:G9"), ElementsAre("宋体 10 center framed"));
    browse.press("打印工资条");
    EXPECT_THAT(dialogs.take_print().lines(), testing::Contains("2 王五 00003 业务 业务 40.00"));

    // The node of a post shows sums over its employees. Base pay and rate stay blank, and
    // performance pay is 0.00 because 李四 and 王五 have one customer each where the rule asks for 2.
    browse.click_node({"业务绩效工资浏览"});
    browse.choose("pages", 0);
    browse.press("打印工资条");
    EXPECT_THAT(
        dialogs.take_print().lines(),
        testing::IsSupersetOf({"2014年10月绩效工资浏览表（【汇总数】）", "底薪： 业务提成： 绩效工资：0.00元",
                               "1 东方商店 人民路12号 02155 80.00", "2 西湖饭店 人民路12号 02155 40.00"}));
    EXPECT_FALSE(browse.enabled("打印工资条"));

    // An employee gone from the month empties the boxes and disables both outputs; the list stays.
    database().erase(tables::jx_gzzk, where(col::name, "张三"));
    // The tree keeps the node of the erased employee, and the customers still listed are those of
    // the node chosen before.
    browse.click_node({"销售绩效工资浏览", "【张三】绩效工资资料浏览"});
    EXPECT_EQ(browse.text("姓    名：") + browse.text("工作岗位：") + browse.text("完成业绩："), "");
    EXPECT_FALSE(browse.enabled("形成Excel表格") || browse.enabled("打印工资条"));
    EXPECT_THAT(browse.entries("jx_khzl_1"), ElementsAre("1|东方商店|人民路12号|", "2|西湖饭店|人民路12号|"));
    EXPECT_FALSE(browse.shows("【共2位】"));
}

// Runs without the staff and rules of the Performance tests. No to the question at opening keeps
// the entry window shut, and Yes lets it open.
TEST_F(WindowTest, ThePerformanceWindowsOpenOnAnEmptyInstallation)
{
    switch_on({.sfyhsjxgz1 = true});
    dialogs.will_answer(No);
    EXPECT_FALSE(open("jx_gzjscx").is_open());
    dialogs.will_answer(Yes);
    const Driver entry = open("jx_gzjscx");
    // With no rule to show, the panel stays hidden.
    entry.press("核算标准");
    EXPECT_FALSE(entry.visible("rule_panel"));
    EXPECT_THAT(open("jx_yjllcx").nodes(), IsEmpty());

    const Driver rules = open("jx_jcqlsd");
    // The post is printed without having been saved, and its zero amounts come out blank.
    rules.type("岗位名称：", "销售");
    dialogs.will_answer(Yes);
    rules.press("打印");
    EXPECT_THAT(dialogs.take_print().lines(), testing::Contains("完成业绩达到：底薪："));
}

} // namespace
} // namespace korvel
