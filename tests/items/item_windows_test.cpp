#include "model/items.h"
#include "model/schema.h"
#include "shell/commands.h"
#include "support/sqlite_tool.h"
#include "support/window_fixture.h"

namespace korvel {
namespace {

using testing::HasSubstr;

class ItemWindows : public WindowTest {
protected:
    Driver open_creation()
    {
        if (session().salary_columns().size() >= 14)
            dialogs.will_answer(Yes);
        return open("gzxmzdxz");
    }

    Driver open_deletion()
    {
        dialogs.will_answer(Yes);
        return open("gzzdxmxc");
    }

    void confirm(const Driver& window, const QString& control)
    {
        dialogs.take();
        dialogs.will_answer(Yes);
        window.press(control);
    }

    /// The columns that were added to the table as it is delivered.
    QString salary_items() { return names_of(session().salary_columns()).sliced(5).join(' '); }
    QString staff_items() { return names_of(database().columns(tables::korvelry)).sliced(12).join(' '); }

    bool opens(const QString& command) { return find_command(command).is_offered(session()); }
};

const QString totals_and_tail = "扣发小计 实发工资 领取日期 领取人签字 银行账号 备注";

TEST_F(ItemWindows, ItemsAreCreatedInTheOrderOfTheirPositionsAndLaterOnesAtTheEnd)
{
    const Driver window = open_creation();
    EXPECT_THAT(window.entries("List1"), ElementsAre("|本系统无工资项目|"));
    for (const char* item : {"奖金", "职务工资", "公积金"})
        window.tick(item);
    confirm(window, "确定");

    EXPECT_THAT(
        dialogs.take(),
        ElementsAre(question("您确定想添加工资项目吗？", title::sincere),
                    Message{"工资数据资料库形成完毕！\n请运行员工添加模块，添加员工资料！", title::kind}));
    const QString first_run = "奖金Y 职务名称Y 职务工资标准Y 职务工资Y 应发工资 公积金K " + totals_and_tail;
    EXPECT_EQ(salary_items(), first_run);
    EXPECT_EQ(staff_items(), "职务名称Y 职务工资标准Y 银行账号 备注");
    EXPECT_THAT(window.entries("List1"),
                ElementsAre("奖金|职务名称|职务工资标准", "职务工资|应发工资|公积金"));
    EXPECT_EQ(window.text("Label_shumu"), "本系统已有【6】个工资项目。");
    window.press("奖金");
    EXPECT_TRUE(window.ticked("奖金"));

    window.tick("个人所得税");
    window.tick("工资扣除项目选择/自定义2");
    window.tick("应发工资项目选择/自定义1");
    window.type("应发工资项目选择/自定义1名称", " 午餐补助 ");
    window.type("福利位置", "9");
    EXPECT_FALSE(opens("grsdsjs"));
    confirm(window, "确定");
    EXPECT_EQ(salary_items(), first_run + " 午餐补助ZY 福利Y 个人所得税K 扣发项目2ZK");
    EXPECT_TRUE(opens("grsdsjs"));

    window.close();
    dialogs.will_answer(No);
    EXPECT_FALSE(open("gzxmzdxz").is_open());
}

TEST_F(ItemWindows, PositionsFollowTheTicksAndChoosingAfreshClearsThem)
{
    const Driver window = open_creation();
    for (const char* item : {"奖金", "福利", "奖金", "级别工资", "应发工资项目选择/自定义3"})
        window.press(item);
    EXPECT_EQ(window.text("奖金位置") + window.text("福利位置") + window.text("级别工资位置"), "022");

    dialogs.will_answer(No);
    window.press("全部重选");
    EXPECT_FALSE(window.ticked("全部重选"));
    window.press("Check2");
    confirm(window, "全部重选");
    EXPECT_FALSE(window.ticked("福利"));
    EXPECT_EQ(window.text("应发工资项目选择/自定义3名称"), "");
    EXPECT_TRUE(window.ticked("岗位工资"));
    window.press("奖金");
    EXPECT_EQ(window.text("岗位工资位置") + window.text("奖金位置") + window.text("福利位置"), "110");
}

TEST_F(ItemWindows, ANameThatCannotBeAColumnIsRefusedBeforeAnythingIsCreated)
{
    const Driver window = open_creation();
    const QString name_box = "工资扣除项目选择/自定义1名称";
    window.tick("奖金");
    window.tick("工资扣除项目选择/自定义1");
    const std::pair<QString, const char*> cases[] = {
        {QString(20, u'扣'), "太长"}, {"水 电", "不能作为"}, {"1月", "不能作为"}, {"a\"b", "不能作为"}};
    for (const auto& [name, reason] : cases) {
        window.type(name_box, name);
        confirm(window, "确定");
        EXPECT_THAT(dialogs.take_texts().last().toStdString(), HasSubstr(reason));
        EXPECT_EQ(salary_items(), "");
    }

    window.type(name_box, "加班工资");
    EXPECT_THAT(
        dialogs.take(),
        ElementsAre(Message{"对不起，【加班工资】项目不能在此处设定！\n请在【应发工资项目】栏选择设定！"}));
    window.type(name_box, QString(19, u'扣'));
    confirm(window, "确定");
    EXPECT_TRUE(database().has_column(tables::korvelgz, QString(19, u'扣') + "ZK"));
}

TEST_F(ItemWindows, AnOwnItemIsTheColumnThatSQLiteFindsByItsName)
{
    create_items({"BonusZY", "äpfelZY"});
    const QString before = salary_items();
    const Driver window = open_creation();
    const auto run = [&](const QString& earning, const QString& deduction = {}) {
        for (const auto& [panel, name] :
             {std::pair("应发工资项目选择/自定义1", earning), {"工资扣除项目选择/自定义1", deduction}}) {
            if (window.ticked(panel) != !name.isEmpty())
                window.press(panel);
            window.type(QString(panel) + "名称", name);
        }
        confirm(window, "确定");
        return dialogs.take_texts().last();
    };
    const QString done = "工资数据资料库形成完毕！\n请运行员工添加模块，添加员工资料！";

    // SQLite ignores the case of ASCII letters in a column name: bonus is the item Bonus.
    EXPECT_EQ(run("bonus"), "工资项目【bonus】本系统已经存在，名称为【Bonus】！\n"
                            "工资项目名称不区分字母的大小写，请另外命名。");
    EXPECT_EQ(salary_items(), before);
    EXPECT_EQ(run("Bonus"), done);
    EXPECT_EQ(salary_items(), before);

    // A deduction of that name is a column of its own, and so is Äpfel beside äpfel.
    EXPECT_EQ(run("Äpfel", "bonus"), done);
    EXPECT_EQ(salary_items(), before + " ÄpfelZY bonusZK");

    window.tick("应发工资项目选择/自定义2");
    window.type("应发工资项目选择/自定义2名称", "PAY");
    EXPECT_EQ(run("Pay"), "工资项目【PAY】和【Pay】是同一个工资项目！\n"
                          "工资项目名称不区分字母的大小写，请另外命名。");
    EXPECT_EQ(salary_items(), before + " ÄpfelZY bonusZK");

    // Deleting äpfel leaves Äpfel and its figures.
    add_employees("姓名|äpfelZY|ÄpfelZY", {"张三|1|2"});
    window.close();
    const Driver deletion = open_deletion();
    deletion.choose("List1", "äpfel");
    confirm(deletion, "确定");
    EXPECT_EQ(salary_items(), "BonusZY 应发工资 " + totals_and_tail + " ÄpfelZY bonusZK");
    EXPECT_THAT(stored(tables::korvelgz, "姓名|ÄpfelZY"), ElementsAre("张三|2.00"));
}

TEST_F(ItemWindows, SwitchesActAtOnceAndAreStored)
{
    const Driver window = open_creation();
    for (const char* box : {"Check1", "Check2", "Check3"})
        window.press(box);
    EXPECT_EQ(flag_record(database()), (Features{true, true, true}));
    EXPECT_TRUE(opens("jx_gzjscx") && opens("kq_gzjscx"));
    const QString overtime = "加班天数Y 每天工资标准Y 加班工资Y 考勤扣发工资ZK";
    const QString post = " 岗位名称Y 岗位工资标准Y 岗位工资Y ";
    EXPECT_EQ(salary_items(), overtime);

    dialogs.take();
    window.press("岗位工资");
    window.press("加班工资");
    EXPECT_EQ(dialogs.take().size(), 2U);
    EXPECT_TRUE(window.ticked("岗位工资") && window.ticked("加班工资"));
    confirm(window, "确定");
    EXPECT_EQ(salary_items(),
              overtime + " 出勤天数" + post + "底薪ZY 绩效工资ZY 应发工资 " + totals_and_tail);
    add_employees("姓名|出勤天数|底薪ZY", {"张三|21|800"});

    dialogs.will_answer(No);
    window.press("Check1");
    EXPECT_TRUE(window.ticked("Check1"));
    EXPECT_EQ(window.text("Check1"), "是");
    confirm(window, "Check1");
    confirm(window, "Check2");
    window.press("Check3");
    EXPECT_EQ(window.text("Check3"), "否");
    EXPECT_EQ(flag_record(database()), Features());
    EXPECT_FALSE(opens("jx_gzjscx") || opens("kq_gzjscx"));
    EXPECT_EQ(salary_items(), overtime + post + "应发工资 " + totals_and_tail);
    EXPECT_EQ(staff_items(), "每天工资标准Y 岗位名称Y 岗位工资标准Y 银行账号 备注");
}

TEST_F(ItemWindows, ASwitchWaitsForAnotherProgramThatIsWritingTheSettings)
{
    BusyWaits waits;
    // The connection that waits is opened while they are watched.
    reopen();
    const Driver window = open_creation();
    const QString settings = session().data_folder().filePath(settings_file);
    // Only the settings, then the settings and the items of attendance pay, which the window tells of.
    const struct {
        const char* box;
        int waited;
        QStringList told;
    } switches[]{{"Check1", 1, {}},
                 {"Check3",
                  2,
                  {"您已经设置核算【考勤工资】！\n考勤情况将在【加班工资】和【考勤扣发工资】工资项目中核算！"
                   "系统已经添加了这两个工资项目！"}}};
    for (const auto& [box, waited, told] : switches) {
        HeldFile other(settings, "BEGIN IMMEDIATE; UPDATE dengluma SET 用户名 = 用户名;");
        waits.at_next_wait([&] { other.release(); });
        window.press(box);
        EXPECT_EQ(dialogs.take_texts(), told) << box;
        EXPECT_EQ(waits.waits(), waited) << box;
    }
    EXPECT_EQ(flag_record(database()), (Features{.sfycqtsjl1 = true, .sfyhskqzl1 = true}));
    EXPECT_THAT(salary_items().toStdString(), HasSubstr("加班工资Y"));
}

TEST_F(ItemWindows, ARunDropsTheColumnsOfSwitchedOffFeaturesOnlyWhenTheyHoldNothing)
{
    create_items({"底薪ZY", "绩效工资ZY"});
    for (const QString& table : {tables::korvelgz, tables::korvelry})
        add_declared_columns(database(), table, {col::attendance_days});
    add_rows(tables::korvelgz, "工资日期|姓名|底薪ZY", {"2013年01月|张三|0.01"});
    add_rows(tables::korvelry, "姓名|出勤天数", {"张三|21"});
    const Driver window = open_creation();
    confirm(window, "确定");
    EXPECT_EQ(salary_items(), "底薪ZY 应发工资 " + totals_and_tail + " 出勤天数");

    database().erase(tables::korvelgz);
    database().erase(tables::korvelry);
    confirm(window, "确定");
    EXPECT_EQ(salary_items(), "应发工资 " + totals_and_tail);
    EXPECT_EQ(staff_items(), "银行账号 备注");
}

TEST_F(ItemWindows, AnEntryDeletesItsOwnColumnOrItsGroup)
{
    create_items({"职务工资Y", "奖金Y", "奖金ZY", "职务工资ZY", "个人所得税K"});
    add_employees("姓名|奖金Y|奖金ZY", {"张三|1|2"});
    const Driver window = open_deletion();
    EXPECT_EQ(window.text("Label_shumu"), "1、本系统有【7】个可删除的工资项目。");
    for (const int entry : {5, 4}) {
        EXPECT_FALSE(window.enabled("确定"));
        window.choose("List1", entry);
        confirm(window, "确定");
    }
    EXPECT_EQ(salary_items(),
              "职务名称Y 职务工资标准Y 职务工资Y 奖金Y 应发工资 个人所得税K " + totals_and_tail);

    window.choose("List1", "职务工资标准");
    dialogs.will_answer(No);
    window.press("确定");
    confirm(window, "确定");
    EXPECT_EQ(dialogs.take().back(),
              (Message{"名称为【职务工资标准】的工资项目已经从系统中删除！", title::kind}));
    EXPECT_EQ(staff_items(), "银行账号 备注");

    window.choose("List1", "个人所得税");
    confirm(window, "确定");
    EXPECT_FALSE(opens("grsdsjs"));
    EXPECT_THAT(window.entries("List1"), ElementsAre("奖金"));
    EXPECT_THAT(stored(tables::korvelgz, "姓名|奖金Y"), ElementsAre("张三|1.00"));
}

TEST_F(ItemWindows, ItemsOfASwitchedOnFeatureAreNotDeleted)
{
    switch_on({false, true, true});
    const QString before = salary_items();
    const Driver window = open_deletion();
    const std::pair<const char*, QString> cases[] = {
        {"岗位名称", "绩效"}, {"绩效工资", "绩效"}, {"加班天数", "考勤"}, {"考勤扣发工资", "考勤"}};
    for (const auto& [item, feature] : cases) {
        window.choose("List1", item);
        confirm(window, "确定");
        EXPECT_EQ(dialogs.take().back(),
                  (Message{"系统已设置核算" + feature + "工资，不能删除该项目！", "特别提示", Icon::stop}));
        EXPECT_EQ(window.text("Text1"), "");
    }
    EXPECT_EQ(salary_items(), before);
}

TEST_F(ItemWindows, NothingCanBeDeletedFromANewInstallation)
{
    const Driver window = open_deletion();
    window.choose("List1", "本系统无工资项目");
    EXPECT_FALSE(window.enabled("确定"));
    EXPECT_EQ(window.text("Label_shumu"), "1、本系统有【0】个可删除的工资项目。");
}

} // namespace
} // namespace korvel
