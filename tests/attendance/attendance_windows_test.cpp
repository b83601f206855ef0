/*
 * Drives three attendance windows end to end: kq_jcsjsd edits the pay rule of an employee
 * category, kq_gzjscx records a day of an employee, and kq_jgllcx browses, prints and exports the
 * result. A recorded day goes into the day columns of the employee's row in kq_gzzk and into the
 * log kq_sfjlzk, and quitting carries overtime pay and deductions into the salary row in korvelgz.
 * The fixture queues the answers before the click that asks for them, then compares messages and
 * stored rows. Date and employee are chosen before any hours are typed, because that choice loads
 * the day.
 */
#include "model/employee_key.h"
#include "support/window_fixture.h"
#include "support/workbook_reader.h"

#include <QCalendarWidget>

namespace korvel {
namespace {

using Typed = std::vector<std::pair<QString, QString>>;

const QString overtime = "今天【加班】：";
const QString personal_leave = "今天请【事假】：";
const QString sick_leave = "今天请【病假】：";
const QString late = "今天【迟到】：";
const QString absence = "今天【旷工】：";
const QString details = "kq_xxzlsjxs1";

// Ends a successful recording. The two questions below come ahead of it, update_day before
// update_absence when both are asked.
const QString recorded = "当前考勤资料记录完毕！";
const QString update_day = "该员工的【出勤记录】当前已经记录了！\n【更新】吗？";
const QString update_absence = "该员工的【旷工】记录当前已经记录了！\n【更新】吗？";

// Two of the three employees share a name, and their numbers 1 and 12 begin alike, so a key
// compared by name alone or by its beginning would mix up their rows.
class Attendance : public WindowTest {
protected:
    Attendance()
    {
        create_items({"职务工资Y", "房租ZK"});
        switch_on({.sfyhskqzl1 = true});
        add_employees("姓名|员工编号|员工类别|职务工资Y",
                      {"张三|1|工人|5200", "张三|12|工人|2600", "王五|3|干部|4000"});
    }

    void add_rule()
    {
        // Only 工人 gets a rule. 5200 / 26 / 8 is 25 an hour and 2600 / 26 / 8 is 12.5; 干部 has no
        // daily hours at all.
        add_rows(tables::kq_jcsj, "员工类别|满勤天数|每天小时数|加班标准|迟到扣发", {"工人|26|8|150|10"});
    }

    static void pick(const Driver& entry, QDate date)
    {
        entry.find<QCalendarWidget>("calendar").setSelectedDate(date);
    }

    /// Gives what the window said.
    QStringList record(const Driver& entry, const Typed& inputs, const QString& tick = {},
                       const std::vector<Answer>& answers = {})
    {
        // Ticks go before typing, since a tick fills boxes itself: the one for a day of overtime
        // puts in 8.0 and resets the lateness to 0, which would wipe out text typed earlier.
        if (!tick.isEmpty())
            entry.tick(tick);
        for (const auto& [box, text] : inputs)
            entry.type(box, text);
        // Drops what choosing the date or employee has said, so the returned texts begin with the
        // press below.
        dialogs.take();
        // Queued in the order in which the window asks its questions.
        for (const Answer answer : answers)
            dialogs.will_answer(answer);
        entry.press("记录");
        return dialogs.take_texts();
    }

    // The employee is a line of the list counted from 0, not a number, and the day is one of
    // October 2014. He is chosen anew on each call because a finished recording leaves 记录
    // disabled. Only the closing message is accepted, so this suits days that raise no question.
    void record_on(const Driver& entry, int day, int employee, const Typed& inputs)
    {
        pick(entry, {2014, 10, day});
        entry.choose("kq_ryls1", employee);
        EXPECT_THAT(record(entry, inputs), ElementsAre(recorded));
    }

    /// Puts a code and overtime into day 15 of the first employee, and chooses him.
    void begin_with(const Driver& entry, const QString& code, Decimal overtime_hours = 0)
    {
        Table rows = session().month_rows(tables::kq_gzzk);
        rows[0].set("出勤15", code);
        rows[0].set("加班15", overtime_hours);
        // The same row serves case after case, so leave hours kept from an earlier one, such as
        // 8.0, would show up in the next.
        rows[0].set("事假15", Decimal());
        rows[0].set("病假15", Decimal());
        database().save(rows);
        // Choosing an employee asks about updating only if his day already holds something, so an
        // empty day gets no answer queued.
        if (!code.isEmpty() || !overtime_hours.is_zero())
            dialogs.will_answer(Yes);
        entry.choose("kq_ryls1", 0);
    }
};

TEST_F(Attendance, RulesAndRecordedDaysReachTheSalaryRowWhenTheProgramIsQuit)
{
    const Driver rules = open("kq_jcsjsd");
    EXPECT_THAT(rules.entries("迟到项目"),
                ElementsAre("应发工资", "实发工资", "职务工资", "房租", "加班工资", "考勤扣发工资"));
    rules.choose("员工类别", "工人");
    // The limit of 3 is reached by the 1 + 2 times late recorded below, and 99 leaves 99% of 职务工资
    // payable, so 1% of it is deducted besides the fines.
    for (const auto& [box, text] : Typed{{"满勤天数", "26"},
                                         {"每天小时数", "8"},
                                         {"加班标准", "150"},
                                         {"迟到扣发", "10"},
                                         {"迟到满次数", "3"},
                                         {"迟到标准", "99"}})
        rules.type(box, text);
    rules.choose("迟到项目", "职务工资");
    dialogs.will_answer(Yes);
    rules.press("保存");
    rules.picture("kq_jcsjsd");

    const Driver entry = open("kq_gzjscx");
    record_on(entry, 3, 0, {{overtime, "10"}, {late, "1"}});
    record_on(entry, 9, 0, {{absence, "4"}, {late, "2"}});
    // 15 days up to the clock's 15 October, less the 9th with its absence code, make 14.
    EXPECT_EQ(entry.text("已出勤天数："), "14.00");
    EXPECT_FALSE(entry.enabled("记录"));
    entry.picture("kq_gzjscx");
    quit();

    // At 25 an hour: 10 hours at 150%; 4 hours, three fines and 1% of 5200.
    EXPECT_THAT(stored(tables::korvelgz, "加班工资Y|考勤扣发工资ZK|实发工资"),
                ElementsAre("375.00|182.00|5393.00", "0.00|0.00|2600.00", "0.00|0.00|4000.00"));
}

TEST_F(Attendance, EachLineOfAnEmployeeListedTwiceRecordsItsOwnRow)
{
    add_rule();
    add_rows(tables::korvelgz, "姓名|员工编号|员工类别|职务工资Y", {"张三|1|工人|2000"});
    const Driver entry = open("kq_gzjscx");
    record_on(entry, 3, 3, {{overtime, "10"}});
    EXPECT_THAT(stored(tables::kq_gzzk, "加班3"), ElementsAre("0.0", "0.0", "0.0", "10.0"));
    // Only the line whose row holds the day asks whether to update it.
    entry.choose("kq_ryls1", 0);
    EXPECT_THAT(dialogs.take_texts(), IsEmpty());
    dialogs.will_answer(No);
    entry.choose("kq_ryls1", 3);
    EXPECT_THAT(dialogs.take_texts(),
                ElementsAre("2014年10月3日该员工的考勤记录已经记录过了！\n您需要【更新】吗？"));
    quit();

    // His second row: 10 hours at 150% of 2000 / 26 / 8.
    EXPECT_THAT(stored(tables::korvelgz, "加班工资Y|实发工资"),
                ElementsAre("0.00|5200.00", "0.00|2600.00", "0.00|4000.00", "144.23|2144.23"));
}

TEST_F(Attendance, ASalaryRowWhoseMonthHasBlanksIsPairedInItsPlace)
{
    add_rule();
    add_rows(tables::korvelgz, "姓名|员工编号|员工类别|职务工资Y", {"张三|1|工人|2000"});
    // Amounts are stored in hundredths, so 200000 finds the 2000 of the row just added. Its month
    // gets the blank before the window opens and builds the attendance rows.
    sqlite3("UPDATE korvelgz SET 工资日期 = ' 2014年10月' WHERE 职务工资Y = 200000");
    const Driver entry = open("kq_gzjscx");
    // The attendance row has the month without the blank while the salary row keeps it, so the two
    // pair up only if blanks are ignored.
    EXPECT_THAT(stored(tables::kq_gzzk, "工资日期|员工编号"),
                ElementsAre("2014年10月|1", "2014年10月|12", "2014年10月|3", "2014年10月|1"));
    record_on(entry, 3, 3, {{overtime, "10"}});
    quit();

    // His second row: 10 hours at 150% of 2000 / 26 / 8.
    EXPECT_THAT(stored(tables::korvelgz, "工资日期|加班工资Y|实发工资"),
                ElementsAre("2014年10月|0.00|5200.00", "2014年10月|0.00|2600.00", "2014年10月|0.00|4000.00",
                            " 2014年10月|144.23|2144.23"));
}

// With 8 hours a day in the rule, 8 or more of personal leave give 事假; failing that, 8 or more of
// sick leave give 病假; failing that, hours of absence give 旷工 with their number. So 5.5 of leave
// and 2.5 of absence become 旷工2.50, and 7.5 of leave alone gives no code.
TEST_F(Attendance, TheDayCodeFollowsTheInputsAndTheAnswers)
{
    struct Case {
        QString before;
        QString tick;
        Typed inputs;
        std::vector<Answer> answers;
        QStringList questions;
        QString after; ///< 出勤, 事假, 病假
    };
    // The tick for absence counts as 8 hours, which No to update_absence keeps and a typed 0
    // cancels without a question. A stored 旷工8.00 with nothing typed is cleared by Yes to
    // update_absence and kept by No. In the last case No to update_day keeps 事假 although 4 hours
    // of absence were typed.
    const Case cases[] = {
        {"", "今天矿工", {}, {No}, {update_absence}, "旷工8.00|0.0|0.0"},
        {"", "今天矿工", {{absence, "0"}}, {}, {}, "|0.0|0.0"},
        {"", "今天请事假", {}, {}, {}, "事假|8.0|0.0"},
        {"", "", {{personal_leave, "8"}, {sick_leave, "8"}, {absence, "1"}}, {}, {}, "事假|8.0|8.0"},
        {"", "", {{sick_leave, "9"}, {absence, "1"}}, {}, {}, "病假|0.0|9.0"},
        {"", "", {{personal_leave, "5.5"}, {absence, "2.5"}}, {}, {}, "旷工2.50|5.5|0.0"},
        {"", "", {{personal_leave, "7.5"}}, {}, {}, "|7.5|0.0"},
        {"旷工8.00", "", {{overtime, "2"}}, {Yes}, {update_day}, "|0.0|0.0"},
        {"旷工8.00", "", {}, {No, Yes}, {update_day, update_absence}, "|0.0|0.0"},
        {"旷工8.00", "", {}, {No, No}, {update_day, update_absence}, "旷工8.00|0.0|0.0"},
        {"事假", "今天矿工", {{absence, "4"}}, {Yes, No}, {update_day, update_absence}, "旷工4.00|0.0|0.0"},
        {"事假", "今天矿工", {{absence, "4"}}, {No}, {update_day}, "事假|0.0|0.0"},
    };
    add_rule();
    const Driver entry = open("kq_gzjscx");
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        begin_with(entry, each.before);
        EXPECT_EQ(record(entry, each.inputs, each.tick, each.answers),
                  each.questions + QStringList{recorded});
        EXPECT_EQ(stored(tables::kq_gzzk, "出勤15|事假15|病假15").first(), each.after);
    }

    // Stored overtime of 3 hours with nothing typed: No keeps it, Yes clears it, and the month's
    // sum follows the day.
    for (const auto& [answer, kept] : {std::pair(No, "3.0|3.0"), {Yes, "0.0|0.0"}}) {
        begin_with(entry, {}, 3);
        EXPECT_THAT(record(entry, {}, {}, {answer}),
                    ElementsAre("该员工的【加班】记录当前已经记录了！\n【更新】吗？", recorded));
        EXPECT_EQ(stored(tables::kq_gzzk, "加班15|加班小时数").first(), kept);
    }
}

// The window is opened on the 15th and used on the 16th. The count is taken afresh for all three
// rows: 16 days, less the first employee's sick day.
TEST_F(Attendance, ARecordAfterMidnightBringsEveryonesDaysUpToDate)
{
    add_rule();
    const Driver entry = open("kq_gzjscx");
    clock.set(QDateTime({2014, 10, 16}, {8, 0}));
    record_on(entry, 3, 0, {{sick_leave, "8"}});
    EXPECT_THAT(stored(tables::kq_gzzk, "出勤天数"), ElementsAre("15.00", "16.00", "16.00"));
}

// 干部 has no rule and so no daily hours to reach. Two hours of sick leave are then enough for 病假,
// while two hours of overtime leave the day's code blank.
TEST_F(Attendance, WithoutDailyHoursOnlyLeaveHoursMakeALeaveDay)
{
    add_rule();
    const Driver entry = open("kq_gzjscx");
    entry.choose("人员类别：", "干部");
    record_on(entry, 1, 0, {{overtime, "2"}});
    record_on(entry, 2, 0, {{sick_leave, "2"}});
    EXPECT_EQ(stored(tables::kq_gzzk, "姓名|出勤1|出勤2").last(), "王五||病假");
}

TEST_F(Attendance, TicksAndRecordedDaysLockTheInputs)
{
    add_rule();
    const Driver entry = open("kq_gzjscx");
    EXPECT_FALSE(entry.enabled("今天请病假"));
    entry.choose("kq_ryls1", 0);
    entry.type(late, "2");
    // Fills in the rule's 8 hours, resets the lateness to 0 and locks the other inputs, so the 3
    // typed next is not taken.
    entry.tick("今天加班一天");
    entry.type(late, "3");
    EXPECT_EQ(entry.text(overtime) + "|" + entry.text(late), "8.0|0");
    EXPECT_FALSE(entry.enabled("今天请病假"));
    entry.tick("今天加班一天", false);
    EXPECT_EQ(entry.text(overtime), "0.0");
    record(entry, {{late, "1"}});

    dialogs.will_answer(No);
    entry.choose("kq_ryls1", 0);
    EXPECT_THAT(dialogs.take(),
                ElementsAre(question("2014年10月15日该员工的考勤记录已经记录过了！\n您需要【更新】吗？",
                                     title::special)));
    EXPECT_TRUE(entry.find<QLineEdit>(late).isReadOnly());
    // No to updating makes the boxes read-only for that day alone; another day opens them again.
    pick(entry, {2014, 10, 14});
    EXPECT_FALSE(entry.find<QLineEdit>(late).isReadOnly());
}

// With month 13, which no calendar has, the window shows the clock's day; with September it shows
// the 30th, as there is no 31st. A day picked in October still goes into the row of the chosen
// month, here 迟到7 of 2014年09月, while the log keeps the real date 2014.10.07.
TEST_F(Attendance, TheShownDateIsAlwaysTheOneThatIsRecorded)
{
    add_rule();
    clock.set(QDateTime({2014, 10, 31}, {9, 30}));
    start({2014, 13});
    EXPECT_EQ(open("kq_gzjscx").text("资料日期："), "2014.10.31");
    start({2014, 9});
    const Driver entry = open("kq_gzjscx");
    EXPECT_EQ(entry.text("资料日期："), "2014.09.30");

    // Declining a day that lies ahead falls back to the clock's day, not to the date shown before.
    dialogs.will_answer(No);
    pick(entry, {2014, 11, 2});
    EXPECT_THAT(dialogs.take_texts(),
                ElementsAre("2014.11.02日期还没有到！\n您还需要记录该日的考勤记录吗？"));
    EXPECT_EQ(entry.text("资料日期："), "2014.10.31");
    record_on(entry, 7, 0, {{late, "1"}});
    EXPECT_THAT(stored(tables::kq_gzzk, "工资日期|迟到7"), testing::Contains("2014年09月|1"));
    EXPECT_THAT(stored(tables::kq_sfjlzk, "工资日期|记录日期|备注"),
                ElementsAre("2014年09月|2014.10.07|  张三1"));
}

// A log row holds one growing text of names with numbers. It has to keep these 124 characters
// uncut, must not take 张三12 for 张三1, and gains the key only once when the day is recorded twice.
TEST_F(Attendance, TheLogKeepsEveryEmployeeAndMatchesWholeKeys)
{
    add_rule();
    const QString crowd = QString("欧阳修00007  ").repeated(12) + "张三12";
    add_rows(tables::kq_sfjlzk, "记录日期|备注", {"2014.10.02|" + crowd, "2014.10.03|" + crowd});
    const Driver entry = open("kq_gzjscx");
    entry.press("本月已记录日期");
    EXPECT_THAT(entry.entries(details), ElementsAre("2014.10.03|", "2014.10.02|"));

    record_on(entry, 2, 0, {});
    record_on(entry, 2, 0, {});
    EXPECT_EQ(stored(tables::kq_sfjlzk, "备注").first(), crowd + "  张三1");
    entry.press("本月已记录日期");
    // The 3rd is gone, since its log names 张三12 but not the employee chosen by now.
    EXPECT_THAT(entry.entries(details), ElementsAre("2014.10.02|2014.10.15 09:30:00"));

    database().erase(tables::kq_gzzk);
    entry.choose("kq_ryls1", 1);
    EXPECT_THAT(record(entry, {}), ElementsAre("本月已经没有该员工的考勤资料，请重新打开本窗口！"));
}

TEST_F(Attendance, EachDetailViewListsItsDays)
{
    clock.set(QDateTime({2014, 10, 4}, {9, 30}));
    add_rows(tables::kq_gzzk,
             "姓名|员工编号|员工类别|出勤2|出勤3|出勤4|出勤9|事假3|病假4|加班1|加班31|迟到5|早退6|违反纪律7",
             {"张三|1|工人|旷工8.00|事假|病假|旷工2.50|8|7.5|2|3.5|1|2|3"});
    // The lists of hours and counts run backwards from the latest day and include days after the
    // clock's 4 October. The attendance list runs forwards and stops at the 4th, with one field
    // each for present, 旷工, 事假 and 病假. Hours of absence are read out of the code: 旷工2.50 gives
    // 2.5.
    const std::tuple<QString, QString, QStringList> views[] = {
        {"事假小时数", "【事假小时数】明细", {"2014.10.03|8.0"}},
        {"病假小时数", "【病假小时数】明细", {"2014.10.04|7.5"}},
        {"加班小时数", "【加班小时数】明细", {"2014.10.31|3.5", "2014.10.01|2.0"}},
        {"迟到次数", "【迟到次数】明细", {"2014.10.05|1"}},
        {"早退次数", "【早退次数】明细", {"2014.10.06|2"}},
        {"纪律次数", "【违反纪律次数】明细", {"2014.10.07|3"}},
        {"旷工小时数", "【旷工小时数】明细资料", {"2014.10.09|2.5", "2014.10.02|8.0"}},
        {"出勤天数",
         "【出勤天数】明细资料",
         {"2014.10.01|||", "|2014.10.02||", "||2014.10.03|", "|||2014.10.04"}},
    };
    const Driver browse = open("kq_jgllcx");
    browse.click_node({"按【工人】浏览考勤资料"});
    EXPECT_FALSE(browse.visible("出勤天数明细"));
    browse.click_node({"按【工人】浏览考勤资料", "【张三】考勤资料浏览"});
    for (const auto& [sum, title, days] : views) {
        browse.press(sum + "明细");
        EXPECT_TRUE(browse.shows("2014年10月" + title));
        EXPECT_EQ(browse.entries(details), days);
    }
    browse.picture("attendance_detail_popup");
    browse.press("确定");
    EXPECT_FALSE(browse.visible(details));
    EXPECT_TRUE(browse.ticked("出勤天数明细"));
}

TEST_F(Attendance, EachRowOfAnEmployeeListedTwiceIsBrowsedWithItsOwnDays)
{
    add_rule();
    add_rows(tables::korvelgz, "姓名|员工编号|员工类别", {"张三|1|干部"});
    const Driver entry = open("kq_gzjscx");
    record_on(entry, 3, 0, {{overtime, "10"}});
    record_on(entry, 4, 3, {{overtime, "2"}});
    entry.press("加班小时数明细");
    EXPECT_THAT(entry.entries(details), ElementsAre("2014.10.04|2.0"));
    entry.picture("kq_gzjscx.second_row_days");
    entry.close();

    const Driver browse = open("kq_jgllcx");
    for (const auto& [category, hours, day] :
         {std::tuple{"工人", "10.0", "2014.10.03|10.0"}, {"干部", "2.0", "2014.10.04|2.0"}}) {
        // The category in the path decides which of the two rows of the same employee is opened.
        browse.click_node({"按【" + QString(category) + "】浏览考勤资料", "【张三】考勤资料浏览"});
        EXPECT_EQ(browse.text("员工编号：") + browse.text("员工类别：") + browse.text("【加班】小时数："),
                  "1" + QString(category) + hours);
        browse.press("加班小时数明细");
        EXPECT_THAT(browse.entries(details), ElementsAre(day));
    }
    browse.picture("kq_jgllcx.second_row");
}

// The second employee earns 12.5 an hour, so his 2 hours at 150% add 37.50 to the first one's
// 375.00 and the category gets 412.50. His early leave deducts nothing, because the rule sets no
// amount for it. Attendance is 14 + 15 = 29 days.
TEST_F(Attendance, AnEmployeeIsExportedAndACategoryPrinted)
{
    add_rule();
    const Driver entry = open("kq_gzjscx");
    record_on(entry, 3, 0, {{overtime, "10"}, {late, "2"}, {absence, "4"}});
    record_on(entry, 4, 1, {{overtime, "2"}, {"今天【早退】：", "1"}});
    entry.close();

    const Driver browse = open("kq_jgllcx");
    EXPECT_THAT(browse.nodes(),
                ElementsAre("【本月】考勤资料浏览", "按【干部】浏览考勤资料", "按【工人】浏览考勤资料"));
    browse.click_node({"按【工人】浏览考勤资料"});
    browse.press("打印工资条");
    EXPECT_THAT(dialogs.take_print().lines(),
                ElementsAre("2014年10月考勤资料浏览表", "范围：工人【汇总数】", "数量：【共2人】",
                            "加班工资：412.50元 考勤扣发工资总额：120.00元", "事假扣发工资： 病假扣发工资：",
                            "迟到扣发工资：20.00元 早退扣发工资：",
                            "违反劳动或工作纪律扣发工资： 旷工扣发工资：100.00元",
                            "出勤天数：29.00天 加班小时数：12.00小时", "事假小时数： 病假小时数：",
                            "迟到次数：2次 早到次数：1次", "违反劳动或工作纪律次数： 旷工小时数：4.00小时"));
    EXPECT_FALSE(browse.enabled("打印工资条"));

    browse.click_node({"按【工人】浏览考勤资料", "【张三】考勤资料浏览"});
    dialogs.will_answer(Yes);
    dialogs.will_choose(output_folder().path());
    browse.press("形成Excel表格");
    const WrittenSheet sheet =
        read_workbook(output_folder().filePath("2014年10月考勤资料浏览表（张三）.xlsx"));
    EXPECT_THAT(sheet.rows.mid(2),
                ElementsAre("姓    名|张三|员工编号：1|员工类别：工人", "加班工资|375.00元",
                            "考勤扣发工资总额|120.00元", "其中：事假扣发工资||病假扣发工资",
                            "迟到扣发工资|20.00元|早退扣发工资",
                            "违反劳动或工作纪律扣发工资||旷工扣发工资|100.00元",
                            "出勤天数|14.00天|加班小时数|10.00小时", "事假小时数||病假小时数",
                            "迟到次数|2.00次|早退次数", "违反劳动或工作纪律次数||旷工小时数|4.00小时"));
    EXPECT_THAT(sheet.styles("A3:D12"), ElementsAre("宋体 10 center framed"));
    EXPECT_FALSE(browse.enabled("形成Excel表格"));
}

TEST_F(Attendance, ARuleIsPrintedUpdatedRefusedAndDeleted)
{
    add_rule();
    const Driver rules = open("kq_jcsjsd");
    rules.choose("kq_jcsjxs1", 0);
    rules.type("纪律满次数", "2");
    rules.choose("纪律项目", "实发工资");
    rules.type("纪律标准", "90");
    // Chosen without a limit or a standard, so the printed sentence leaves both places blank.
    rules.choose("早退项目", "房租");
    dialogs.will_answer(Yes);
    rules.press("打印");
    EXPECT_THAT(
        dialogs.take_print().lines(),
        testing::IsSupersetOf({"考勤基础资料表（工人）", "本月【满勤天数】：26.00天",
                               "【事假】按满勤工资的：", "【当月】【早退】超过：房租工资项目按【】",
                               "【当月】【违反劳动纪律】超过：2次，实发工资工资项目按【90.00%】计算"}));

    // Saving takes two answers, and the second decides whether the stored rule is replaced. After
    // No the edited boxes stay filled, so the next turn can save them.
    for (const auto& [update, kept] : {std::pair(No, "工人|0|"), {Yes, "工人|2|实发工资"}}) {
        dialogs.will_answer(Yes);
        dialogs.will_answer(update);
        rules.press("保存");
        EXPECT_THAT(stored(tables::kq_jcsj, "员工类别|纪律满次数|纪律项目"), ElementsAre(kept));
    }

    dialogs.take();
    rules.type("员工类别", "一二三四五六七八九十人");
    rules.press("保存");
    EXPECT_TRUE(dialogs.take_texts().join(u'|').startsWith("员工类别太长"));

    rules.choose("员工类别", "工人");
    dialogs.will_answer(Yes);
    rules.press("删除");
    EXPECT_EQ(database().count(tables::kq_jcsj), 0);
}

// 全勤奖 is not among the created items, yet saving another box must not blank it in the stored rule.
TEST_F(Attendance, AnUpdatedRuleKeepsTheNameOfADeletedItem)
{
    add_rows(tables::kq_jcsj, "员工类别|迟到项目", {"工人|全勤奖"});
    const Driver rules = open("kq_jcsjsd");
    rules.choose("kq_jcsjxs1", 0);
    rules.type("满勤天数", "22");
    dialogs.will_answer(Yes);
    dialogs.will_answer(Yes);
    rules.press("保存");
    EXPECT_THAT(stored(tables::kq_jcsj, "满勤天数|迟到项目"), ElementsAre("22.00|全勤奖"));
}

// Uses the plain fixture, so there are no items, employees or rules. No to the opening question
// leaves the window closed, and Yes opens it with an empty list.
TEST_F(WindowTest, TheAttendanceWindowsOpenOnAnEmptyInstallation)
{
    switch_on({.sfyhskqzl1 = true});
    dialogs.will_answer(No);
    EXPECT_FALSE(open("kq_gzjscx").is_open());
    dialogs.will_answer(Yes);
    EXPECT_THAT(open("kq_gzjscx").entries("kq_ryls1"), IsEmpty());

    const Driver browse = open("kq_jgllcx");
    browse.click_node({"【本月】考勤资料浏览"});
    EXPECT_EQ(browse.text("加班工资："), "");
    browse.press("打印工资条");
    EXPECT_THAT(dialogs.take_print().lines(), testing::Contains("数量：【共0人】"));
    // The rules are offered here even after attendance pay has been switched off meanwhile.
    session().features.sfyhskqzl1 = false;
    browse.press("查看标准");
    EXPECT_TRUE(window("kq_jcsjsd").is_open());
}

} // namespace
} // namespace korvel
