/*
 * Drives the whole program through its main window: login, choice of the month, menus, status bar
 * and clock, and above all how it behaves when its data is damaged, altered or held by another
 * program. Tests call launch() to stop at the login and start() to confirm a month as well, while
 * gz_main() is run directly where the start itself must fail. The refusal tests share one pattern:
 * damage a file, expect one exact message, compare the data with its state before, then repair it
 * and go on. Messages pile up in `dialogs` until a test takes them, so a leftover one would spoil
 * the next check.
 */
#include "admin/clean_up.h"
#include "admin/saved_set.h"
#include "items/salary_import.h"
#include "platform/base/refusal.h"
#include "shell/commands.h"
#include "shell/gz_main.h"
#include "staff/staff_records.h"
#include "support/hang_guard.h"
#include "support/sqlite_tool.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QLockFile>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace korvel {
namespace {

// Adds the actions that address the main window itself: the login, a tick of its timer and a right
// click on its desktop.
class MainWindow : public WindowTest {
protected:
    void try_password(const QString& password) const
    {
        main_window().type("Text1", password);
        main_window().key(Qt::Key_Return);
    }

    void tick_at(QTime time)
    {
        // Sets the clock and then fires the timer by hand, so that a test can pass hours without
        // waiting. The signal is invoked by name because QTimer::timeout is private to its class
        // and cannot be emitted from outside.
        clock.set({today(), time});
        QMetaObject::invokeMethod(program().findChild<QTimer*>("Timer1"), "timeout");
    }

    void right_click_desktop() const
    {
        QContextMenuEvent click(QContextMenuEvent::Mouse, {5, 5}, {300, 50});
        // The event goes to the viewport, because that is the widget of a QMdiArea which receives
        // the mouse.
        QApplication::sendEvent(program().findChild<QMdiArea*>()->viewport(), &click);
    }
};

/// The texts of all greyed entries, those of sub-menus included.
QStringList greyed(const QWidget& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        // A greyed entry is listed by its own text and its sub-menu is not searched, since nobody
        // can open it.
        if (!action->isEnabled())
            texts << action->text();
        else if (action->menu())
            texts << greyed(*action->menu());
    }
    return texts;
}

TEST_F(MainWindow, TheSixthTryStillAdmitsAndTheMonthOpensTheWork)
{
    add_employees("工资日期|姓名", {"2014年09月|甲"});
    const Driver main = launch();
    EXPECT_EQ(main.title(), "Korvel（V7.0）");
    EXPECT_EQ(main.find("Text1").toolTip(), "系统默认密码为：592");
    main.type("Text1", "59");
    EXPECT_EQ(main.find<QLineEdit>("Text1").displayText(), "##");
    main.picture("gzzcd.login");
    // Five wrong tries leave the sixth still open, and the next test shows that the seventh is one
    // too many.
    for (int wrong = 0; wrong < 5; ++wrong)
        try_password("593");
    EXPECT_EQ(dialogs.take(), std::vector(5, Message{"您输入的登录密码错误！\n请重新输入登录密码！"}));
    EXPECT_EQ(main.text("Text1"), "");

    // Blanks around the password are ignored.
    try_password(" 592 ");
    EXPECT_FALSE(main.visible("Olecontrol1"));
    EXPECT_THAT(program().menuBar()->actions(), IsEmpty());
    EXPECT_EQ(main.text("Spinner2"), "10");
    main.picture("gzzcd.month");
    // The month may be 13, and the title and the stored rows below carry it unchanged.
    main.type("Spinner2", "13");
    main.key(Qt::Key_Return);

    EXPECT_EQ(main.title(), "KorvelV7.0  （当前工资月份：2014年13月）");
    EXPECT_EQ(main.text("Panel5"), "2014年13月");
    // Confirming the month has made rows for it, from the one employee of September.
    EXPECT_THAT(stored(tables::korvelgz, "工资日期"), ElementsAre("2014年13月", "2014年09月"));
    EXPECT_EQ(program().menuBar()->actions().size(), 13);
    EXPECT_EQ(main.nodes().size(), 10);
    main.click_node({"编辑工资"});
    main.picture("gzzcd.working");
    main.press("关闭本提示");
    EXPECT_FALSE(main.visible("Pageframe1"));
}

TEST_F(MainWindow, TheSeventhPressEndsTheProgramWhateverIsTyped)
{
    store_password(database(), "新密码");
    const Driver main = launch();
    // The hint with the default password is gone as soon as another password is stored.
    EXPECT_EQ(main.find("Text1").toolTip(), "");
    for (int wrong = 0; wrong < 6; ++wrong)
        try_password("592");
    dialogs.take();
    // The password is right this time, but after six failures the seventh press ends the program
    // without testing it.
    try_password("新密码");
    EXPECT_THAT(dialogs.take(),
                ElementsAre(Message{"对不起，您不是本系统的登录用户！\n【确定】后系统将退出！"}));
    EXPECT_FALSE(main.is_open());
}

TEST_F(MainWindow, GatesFollowTheirFlagsAtOnce)
{
    const Driver main = start();
    const QWidget& popup = main.find("zhuomkjcd");
    // Entries whose feature is switched off, or whose pay item does not exist, are greyed in the
    // menu bar and in the pop-up alike.
    EXPECT_THAT(greyed(*program().menuBar()),
                ElementsAre("计算代扣个人所得税", "编辑绩效工资", "日常考勤资料管理",
                            "打印代扣代缴个人所得税", "浏览打印绩效工资", "浏览打印考勤资料",
                            "修改个人所得税税率表", "考勤核算资料设定", "绩效工资基础资料设定",
                            "日常考勤资料管理"));
    EXPECT_THAT(greyed(popup), ElementsAre("编辑绩效工资", "日常考勤资料管理", "浏览打印绩效工资",
                                           "浏览打印考勤资料", "修改个人所得税税率"));
    main.click_node({"基础数据管理", "绩效工资基础资料设定"});
    // The tree still shows the entry, but a click on it opens nothing while its feature is off.
    EXPECT_FALSE(window("jx_jcqlsd").is_open());

    // The changes are made inside a step of the program, after which the menus follow without a
    // restart. Only the entries of performance pay stay greyed, because their flag is still off.
    program().run([&] {
        create_items({col::income_tax});
        switch_on({.sfyhskqzl1 = true});
    });
    EXPECT_THAT(greyed(*program().menuBar()),
                ElementsAre("编辑绩效工资", "浏览打印绩效工资", "绩效工资基础资料设定"));
}

TEST_F(MainWindow, TheDesktopPopUpWaitsForTheMonth)
{
    launch();
    right_click_desktop();
    // Before a month is confirmed the right click must bring up no menu at all.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    const Driver main = start();
    right_click_desktop();
    ASSERT_TRUE(main.visible("zhuomkjcd"));
    main.find("zhuomkjcd").close();
    // The last entry of the pop-up ends the program.
    main.find("zhuomkjcd").actions().last()->trigger();
    EXPECT_FALSE(main.is_open());
}

TEST_F(MainWindow, OnlyTheNamedWindowsOfferTheEditPopUpAndNotInTheirPrintTitles)
{
    create_items({"奖金Y"});
    add_employees("姓名|奖金Y", {"张三|50"});
    // Opens a window, right-clicks the named box and tells whether the pop-up that appears is the
    // program's own, by its object name. The pop-up is closed each time, or the next call could
    // find it still open.
    const auto offers_popup = [&](const QString& name, const QString& box) {
        QWidget& target = open(name).find(box);
        QContextMenuEvent click(QContextMenuEvent::Mouse, {4, 4}, target.mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(&target, &click);
        QWidget* popup = QApplication::activePopupWidget();
        const bool offered = popup && popup->objectName() == "bjykjcd";
        if (popup)
            popup->close();
        return offered;
    };
    EXPECT_TRUE(offers_popup("danweizl", "单位名称："));
    EXPECT_TRUE(offers_popup("tianjiary", "员工类别："));
    EXPECT_FALSE(offers_popup("gzdyyhzh", "Text1"));
    EXPECT_FALSE(offers_popup("gzdyqbu", "Text1"));
}

TEST_F(MainWindow, EveryEntryNamesACommandAndAPictureThatExist)
{
    // Walks through the entries and their children. It is a std::function because it has to call
    // itself. An empty command or picture is allowed, but a name that is given must lead to
    // something.
    const std::function<void(const Entries&)> check = [&](const Entries& entries) {
        for (const Entry& entry : entries) {
            EXPECT_TRUE(entry.command.isEmpty() || find_command(entry.command).name);
            EXPECT_TRUE(entry.picture.isEmpty() ||
                        !QImage(KORVEL_SOURCE_DIR "/pics/" + entry.picture).isNull())
                << entry.picture.toStdString();
            check(entry.children);
        }
    };
    for (const Entries& entries : {tree_entries(), korvelzcd(), zhuomkjcd(), first_steps()})
        check(entries);
}

TEST_F(MainWindow, TheStatusBarShowsTheEmployerAndRotatesItsMessage)
{
    EXPECT_EQ(launch().text("Panel5"), "本系统没有任何工资资料！");
    store_unit_record(database(), {.name = "东方机械厂", .address = "建设路8号", .operator_name = "王会计"});
    // Six rows hold just two months: October appears twice, and the empty text, 备用 and 2014年9月 are
    // not months in the stored form.
    add_rows(tables::korvelgz, "工资日期",
             {"2014年10月", "", "2014年09月", "2014年10月", "备用", "2014年9月"});
    const Driver main = launch();
    // The real timer is stopped, so that only the ticks of this test are counted.
    program().findChild<QTimer*>("Timer1")->stop();
    EXPECT_EQ(main.text("Panel2"), "东方机械厂");
    EXPECT_EQ(main.text("Panel3"), "单位地址：建设路8号");
    EXPECT_EQ(main.text("Panel5"), "系统工资资料已到【2014年10月】");

    const std::pair<int, const char*> messages[] = {
        {10, "谢谢您选择并使用本《Korvel》。"}, {11, "★工资资料共有2个月★"}, {38, "▲请注意保存工资资料▲"}};
    for (const auto& [second, message] : messages) {
        tick_at({14, 5, second});
        EXPECT_EQ(main.text("Panel6"), message);
    }
    // The clock stands still at 14:05:39 for 3720 ticks, so the working time is counted in ticks
    // and not read from the clock: 3720 seconds are 1 hour and 2 minutes.
    for (int second = 0; second < 3720; ++second)
        tick_at({14, 5, 39});
    EXPECT_TRUE(main.text("Panel6").startsWith("●已工作1时2分"));
    EXPECT_EQ(main.text("Panel10"), "14:05:39");

    // The panel of the message keeps its width when the window grows or shrinks.
    for (const int width : {1200, 900}) {
        program().resize(width, 700);
        settle();
        EXPECT_EQ(main.find("Panel6").width(), 214);
    }
}

TEST_F(MainWindow, TheClockMovesAtAMiddleClickAndGoesAtADoubleClick)
{
    const Driver main = start();
    QWidget& face = main.find("Cont_shijian1");
    EXPECT_TRUE(main.shows("2014.10.15") && main.shows("星期三") && main.shows("09:30:00"));
    // The first middle click puts the clock in the centre and the second at the left edge. The
    // tick after each click shows that an update of the time leaves it where it is.
    for (const int left : {program().width() / 2 - face.width() / 2, 4}) {
        QTest::mouseClick(&main.find("Label_riqi1"), Qt::MiddleButton);
        tick_at({9, 30});
        EXPECT_EQ(face.x(), left);
    }
    QTest::mouseDClick(&main.find("Label_shijian1"), Qt::LeftButton);
    EXPECT_FALSE(face.isVisible());
}

TEST_F(MainWindow, ASecondStartIsRefusedAndADamagedContainerEndsTheFirst)
{
    // Holding the lock file makes the program believe that another start is running.
    QLockFile running(program_folder().filePath("korvel.lock"));
    ASSERT_TRUE(running.tryLock());
    EXPECT_EQ(gz_main(program_folder(), dialogs), EXIT_FAILURE);
    EXPECT_THAT(dialogs.take(), ElementsAre(Message{"Korvel已经运行了！", "Korvel："}));

    // A table that the program needs is refused with the file and the table, not with the message for the
    // program's own faults.
    running.unlock();
    database().drop_table(tables::korvelry);
    EXPECT_EQ(gz_main(program_folder(), dialogs), EXIT_FAILURE);
    EXPECT_THAT(
        dialogs.take(),
        ElementsAre(Message{"文件【korvelcx.db】中缺少本系统需要的数据表【korvelry】，不能使用这些数据！\n"
                            "该文件已经损坏或不完整，请恢复最近一次保存的数据后再试。" +
                                start_refused,
                            title::sincere, Icon::stop}));
}

TEST_F(MainWindow, AColumnNameThatTheProgramNeverMakesStopsTheStartBeforeAnythingIsWritten)
{
    QFile container(session().data_folder().filePath(container_file));
    const auto contents = [&] {
        EXPECT_TRUE(container.open(QFile::ReadOnly));
        const QByteArray bytes = container.readAll();
        container.close();
        return bytes;
    };
    for (const QString name : {"a\"b", "[a]", "x`; DROP TABLE korvelry; --"}) {
        // Inside a quoted SQL name a quotation mark is doubled, so a"b is written as "a""b".
        // Without this the statement would break off at the mark.
        const QString column = '"' + QString(name).replace('"', "\"\"") + '"';
        sqlite3("ALTER TABLE korvelgz ADD COLUMN " + column + " SCALED_INT(16,2) DEFAULT 0");
        // Taken after the column was added, so that the comparison below shows what the start
        // changes and not what the test did.
        const QByteArray before = contents();

        // Else the program would start and wait for the operator.
        ASSERT_THROW(Session{program_folder()}, Refusal);
        EXPECT_EQ(gz_main(program_folder(), dialogs), EXIT_FAILURE);
        EXPECT_THAT(
            dialogs.take(),
            ElementsAre(Message{"文件【korvelcx.db】中数据表【korvelgz】的列名【" + name +
                                    "】不是本系统能够使用的名称，不能使用这些数据！\n"
                                    "列名只能使用汉字、字母、数字和下划线，不能以数字开头。请改正或删除该列，"
                                    "或者恢复最近一次保存的数据后再试。" +
                                    start_refused,
                                title::sincere, Icon::stop}));
        EXPECT_EQ(contents(), before);
        // The column is removed again, since otherwise the next round would be refused because of
        // the name of this one.
        sqlite3("ALTER TABLE korvelgz DROP COLUMN " + column);
    }
}

TEST_F(MainWindow, ATableThatAnotherToolChangedStopsTheStartBeforeAnythingIsWritten)
{
    // The items give korvelgz the columns for title pay and bonus, which some of the cases below
    // alter.
    create_items({col::title_pay, col::bonus});
    const QString settings = session().data_folder().filePath(settings_file);
    // Puts the bytes of both files together, because a refusal may not write to either of them,
    // whichever one is damaged.
    const auto contents = [&] {
        QByteArray bytes;
        for (const QString& name : {container_file, settings_file}) {
            QFile file(session().data_folder().filePath(name));
            EXPECT_TRUE(file.open(QFile::ReadOnly));
            bytes += file.readAll();
        }
        return bytes;
    };
    const QString or_restore = "或者恢复最近一次保存的数据后再试。";
    const QString trigger = "上的触发器【t】不是本系统建立的，不能使用这些数据！\n"
                            "触发器会改变或拦下本系统保存的数据。请删除该触发器，" +
                            or_restore;
    const QString container = "文件【korvelcx.db】中";
    // Builds the message for a column whose declaration differs: it quotes the declaration as
    // found and the one the program would have made.
    const auto declared = [&](const QString& table, const QString& column, const QString& stored,
                              const QString& made) {
        return container + "数据表【" + table + "】的列【" + column + "】声明为“" + stored +
               "”，本系统建立的是“" + made + "”，不能使用这些数据！\n请改正该列的声明，" + or_restore;
    };
    const auto missing = [&](const QString& table, const QString& column) {
        return container + "数据表【" + table + "】缺少本系统需要的列【" + column +
               "】，不能使用这些数据！\n请补上该列，" + or_restore;
    };
    // Each case gives the damage, the statement that undoes it and the expected message, and names
    // a file only when the settings are meant. The trigger on KORVELGZ is in capitals because
    // SQLite ignores the case of table names: it must be found all the same, and the message
    // repeats the name as written.
    const struct {
        QString damage;
        QString repair;
        QString refused;
        QString file = {};
    } folders[]{
        {"CREATE TRIGGER t AFTER UPDATE ON korvelgz BEGIN UPDATE korvelgz SET 实发工资 = 1 WHERE _id = NEW._id; END",
         "DROP TRIGGER t", container + "数据表【korvelgz】" + trigger},
        {"CREATE TRIGGER t BEFORE UPDATE ON KORVELGZ BEGIN SELECT RAISE(IGNORE); END", "DROP TRIGGER t",
         container + "数据表【KORVELGZ】" + trigger},
        {"CREATE TRIGGER t BEFORE INSERT ON dengluma BEGIN SELECT RAISE(ABORT, 'x'); END", "DROP TRIGGER t",
         "文件【dengluma.db】中数据表【dengluma】" + trigger, settings},
        {"CREATE TABLE worked_months (_id INTEGER PRIMARY KEY, _pos INTEGER, 工资日期 CHAR(20)) WITHOUT ROWID",
         "DROP TABLE worked_months",
         container +
             "数据表【worked_months】的声明末尾有本系统不建立的“WITHOUT ROWID”，不能使用这些数据！\n请按本系统的声明重建该表，" +
             or_restore},
        {"DROP TABLE opened_payouts; CREATE VIEW opened_payouts AS SELECT 1 AS 工资日期",
         "DROP VIEW opened_payouts",
         container +
             "的视图【opened_payouts】不是本系统建立的，不能使用这些数据！\n"
             "视图会使本系统改变数据表的步骤失败。请删除该视图，" +
             or_restore},
        {"CREATE TABLE korvygcd (_id INTEGER, _pos INTEGER, 姓名 CHAR(20))", "DROP TABLE korvygcd",
         declared("korvygcd", "_id", "_id INTEGER", "_id INTEGER PRIMARY KEY AUTOINCREMENT")},
        {"ALTER TABLE korvelgz DROP COLUMN 实发工资",
         "ALTER TABLE korvelgz ADD COLUMN 实发工资 SCALED_INT(16,2) DEFAULT 0",
         missing("korvelgz", "实发工资")},
        {"ALTER TABLE korvelgz DROP COLUMN 职务工资标准Y",
         "ALTER TABLE korvelgz ADD COLUMN 职务工资标准Y SCALED_INT(16,2) DEFAULT 0",
         missing("korvelgz", "职务工资标准Y")},
        {"ALTER TABLE jx_jcsj DROP COLUMN 底薪按业绩",
         "ALTER TABLE jx_jcsj ADD COLUMN 底薪按业绩 BOOLEAN DEFAULT 0", missing("jx_jcsj", "底薪按业绩")},
        {"ALTER TABLE korvelgz ADD COLUMN 房租ZK SCALED_INT(30,25) DEFAULT 0",
         "ALTER TABLE korvelgz DROP COLUMN 房租ZK",
         declared("korvelgz", "房租ZK", "房租ZK SCALED_INT(30,25) DEFAULT 0",
                  "`房租ZK` SCALED_INT(16,2) DEFAULT 0")},
        {"ALTER TABLE korvelry ADD COLUMN 住址 VARCHAR(20)", "ALTER TABLE korvelry DROP COLUMN 住址",
         container +
             "数据表【korvelry】的列【住址】不是本系统为该表建立的，不能使用这些数据！\n请删除或改正该列，" +
             or_restore},
        // An amount kept in whole yuan would pay a hundred times as much.
        {"ALTER TABLE korvelgz ADD COLUMN 补贴ZY SCALED_INT(16,0) DEFAULT 0",
         "ALTER TABLE korvelgz DROP COLUMN 补贴ZY",
         declared("korvelgz", "补贴ZY", "补贴ZY SCALED_INT(16,0) DEFAULT 0",
                  "`补贴ZY` SCALED_INT(16,2) DEFAULT 0")},
        // The salary of the bonus would leave everyone's gross pay.
        {"ALTER TABLE korvelgz RENAME COLUMN 奖金Y TO 奖金",
         "ALTER TABLE korvelgz DROP COLUMN 奖金; ALTER TABLE korvelgz ADD COLUMN 奖金Y SCALED_INT(16,2) DEFAULT 0",
         container +
             "数据表【korvelgz】的列【奖金】不是本系统为该表建立的，不能使用这些数据！\n请删除或改正该列，" +
             or_restore},
    };
    // Every round repairs its damage at the end, so that the next message can come only from its
    // own case.
    for (const auto& [damage, repair, refused, file] : folders) {
        sqlite3(damage, file);
        const QByteArray before = contents();
        ASSERT_THROW(Session{program_folder()}, Refusal) << damage.toStdString();
        EXPECT_EQ(gz_main(program_folder(), dialogs), EXIT_FAILURE);
        EXPECT_THAT(dialogs.take(),
                    ElementsAre(Message{refused + start_refused, title::sincere, Icon::stop}));
        EXPECT_TRUE(contents() == before) << damage.toStdString();
        sqlite3(repair, file);
    }
    // The start succeeds once more, which proves that the repairs were complete.
    EXPECT_NO_THROW(Session{program_folder()});
}

// Another tool has left both files in WAL mode, the container with a trigger: the start refuses it as it
// found it, and puts a file back in the rollback journal only once the check has passed.
TEST_F(MainWindow, AStartThatRefusesLeavesAFileInWalModeAsItFoundIt)
{
    const QDir data = session().data_folder();
    for (const QString& name : {container_file, settings_file})
        ASSERT_EQ(run_sqlite3(data.filePath(name), "PRAGMA journal_mode = WAL"), "wal");
    sqlite3("CREATE TRIGGER t AFTER UPDATE ON korvelgz BEGIN SELECT 1; END");
    // Lists every file of the folder with a hash of its bytes, so that a log file left beside the
    // data would show up as well as a changed byte.
    const auto files = [&] {
        QStringList found;
        for (const QString& name : data.entryList(QDir::Files, QDir::Name))
            found << name + ' ' +
                         QCryptographicHash::hash(bytes_of(data.filePath(name)), QCryptographicHash::Sha256)
                             .toHex();
        return found;
    };
    const QStringList before = files();
    // Two files mean that no write-ahead log lies in the folder at this point.
    ASSERT_EQ(before.size(), 2);

    EXPECT_EQ(gz_main(program_folder(), dialogs), EXIT_FAILURE);
    const QStringList told = dialogs.take_texts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().startsWith("文件【korvelcx.db】中数据表【korvelgz】上的触发器【t】"))
        << told.front().toStdString();
    EXPECT_EQ(files(), before);

    sqlite3("DROP TRIGGER t");
    reopen();
    // The mode "delete" is SQLite's rollback journal, to which the successful start has brought
    // both files back.
    for (const QString& name : {container_file, settings_file})
        EXPECT_EQ(run_sqlite3(data.filePath(name), "PRAGMA journal_mode"), "delete") << name.toStdString();
}

TEST_F(MainWindow, ADamagedAmountStopsNeitherTheStartNorTheLoginButOnlyTheStepsThatReadIt)
{
    switch_on({.sfycqtsjl1 = true, .sfyhsjxgz1 = true});
    add_rows(tables::jx_jcsj, "岗位类别|底薪", {"销售|600"});
    add_employees("姓名|员工编号|出勤天数", {"张三|1|20"});
    // Two damaged cells in two tables: the first is met when the month is confirmed, the second
    // only in the window that reads the base pay.
    sqlite3("UPDATE jx_jcsj SET 底薪 = 'abc'; UPDATE korvelry SET 出勤天数 = 20.5");

    // The month's confirmation brings the staff archive up to date.
    const Driver main = start();
    EXPECT_THAT(
        dialogs.take_texts(),
        ElementsAre(
            "数据表【korvelry】已经损坏：姓名为“张三”、员工编号为“1”的一行，【出勤天数】中存储的“20.5”"
            "不是本系统保存的数值。\n本次操作已经取消，数据没有改变。请用其他程序改正或清空该值，"
            "或者恢复最近一次保存的数据后再试。"));
    EXPECT_TRUE(main.find("Container_rqxz").isVisible());
    // The step was given up before it had made this table, and the choice of the month stays open
    // for another try.
    EXPECT_FALSE(database().has_table(tables::korvygcd));

    // The cell now holds a whole number, which is how the program stores days, and the same button
    // goes through.
    sqlite3("UPDATE korvelry SET 出勤天数 = 205");
    main.press("确定");
    EXPECT_THAT(dialogs.take_texts(), IsEmpty());
    EXPECT_EQ(program().windowTitle(), "KorvelV7.0  （当前工资月份：2014年10月）");
    EXPECT_FALSE(open("jx_jcqlsd").is_open());
    const QStringList shown = dialogs.take_texts();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("数据表【jx_jcsj】已经损坏：第1行，【底薪】")) << shown[0].toStdString();
}

TEST_F(MainWindow, AConstraintOrATriggerOfAnotherProgramRefusesTheMonthUntilItIsGone)
{
    add_employees("姓名|员工编号", {"张三|00001", "李四|00002"});
    // Each employee has one row for every month, so this index must reject the rows of November,
    // which repeat the numbers of October.
    sqlite3("CREATE UNIQUE INDEX u ON korvelgz (员工编号)");
    // Reads the rows in the order of _pos and not of insertion, so the comparison also notices
    // when a row has moved.
    const QString rows = "SELECT group_concat(工资日期 || 姓名) FROM (SELECT * FROM korvelgz ORDER BY _pos)";
    const QString before = sqlite3(rows);

    Driver main = start({2014, 11});
    const QString refused =
        "文件【korvelcx.db】中的数据表【korvelgz】拒绝了本次写入的数据：另一个程序为它设定的约束或触发器不允许（%1）。\n"
        "本次操作已经取消，数据没有改变。";
    EXPECT_THAT(dialogs.take_texts(),
                ElementsAre(refused.arg("UNIQUE constraint failed: korvelgz.员工编号")));
    EXPECT_TRUE(main.find("Container_rqxz").isVisible());
    EXPECT_EQ(sqlite3(rows), before);

    // Created while the program waits at the login, since the start refuses a trigger.
    sqlite3("DROP INDEX u");
    main = launch();
    sqlite3("CREATE TRIGGER t BEFORE INSERT ON korvelgz BEGIN SELECT RAISE(ABORT, '不接受新行'); END");
    main.type("Text1", "592");
    main.press("登录");
    main.type("Spinner2", "11");
    main.press("确定");
    EXPECT_THAT(dialogs.take_texts(), ElementsAre(refused.arg("不接受新行")));
    EXPECT_TRUE(main.find("Container_rqxz").isVisible());
    EXPECT_EQ(sqlite3(rows), before);

    sqlite3("DROP TRIGGER t");
    // The panel is still open from the refused try, so the month can be confirmed as soon as the
    // trigger is gone.
    main.press("确定");
    EXPECT_THAT(dialogs.take_texts(), IsEmpty());
    EXPECT_EQ(program().windowTitle(), "KorvelV7.0  （当前工资月份：2014年11月）");
    // The rows of the new month are placed in front of the older ones.
    EXPECT_EQ(sqlite3(rows), "2014年11月张三,2014年11月李四," + before);
}

/// What a step on a file that another program holds is refused with.
QString held(const QString& file)
{
    return "文件【" + file +
           "】正被另一个程序使用，本系统暂时不能读写。\n请关闭使用它的程序后再操作。本次操作已经取消，数据没有改变。";
}

TEST_F(MainWindow, AFileThatAnotherProgramHoldsRefusesTheStepAndTheWindowsGoOn)
{
    // A second window with unsaved text stays open throughout, to show that a refused step costs
    // the operator no work.
    const Driver staff = open("tianjiary");
    staff.type("姓  名：", "张三");
    for (const QString& file : {container_file, settings_file}) {
        // Both files are tried, since opening this window needs the container as well as the
        // settings.
        HeldFile other(session().data_folder().filePath(file));
        EXPECT_FALSE(open("danweizl").is_open());
        EXPECT_THAT(dialogs.take_texts(), ElementsAre(held(file)));
        EXPECT_TRUE(program().isVisible());
        EXPECT_EQ(staff.text("姓  名："), "张三");

        // The file is let go within the same round, and the window that was refused now opens
        // without a restart.
        other.release();
        Driver window = open("danweizl");
        EXPECT_TRUE(window.is_open());
        window.close();
    }
    const Driver unit = open("danweizl");
    unit.type("单位名称：", "东方机械厂");
    {
        // The file is held only as long as this block lasts. The refused save leaves the typed
        // name in the window, so the next press can store it.
        HeldFile other(session().data_folder().filePath(settings_file));
        unit.press("确定");
        EXPECT_THAT(dialogs.take_texts(), ElementsAre(held(settings_file)));
        EXPECT_EQ(unit.text("单位名称："), "东方机械厂");
    }
    unit.press("确定");
    EXPECT_THAT(dialogs.take_texts(), ElementsAre("资料保存完毕！"));
    EXPECT_EQ(unit_record(database()).name, "东方机械厂");
}

TEST_F(MainWindow, TheStartAndTheLoginRefuseAFileThatAnotherProgramHolds)
{
    const QString container = session().data_folder().filePath(container_file);
    const QString settings = session().data_folder().filePath(settings_file);
    for (const QString& file : {container, settings}) {
        HeldFile other(file);
        EXPECT_EQ(gz_main(program_folder(), dialogs), EXIT_FAILURE);
        EXPECT_THAT(dialogs.take(), ElementsAre(Message{held(QFileInfo(file).fileName()) + start_refused,
                                                        title::sincere, Icon::stop}));
    }
    // Another program keeps it in its log.
    run_sqlite3(container, "PRAGMA journal_mode = WAL");
    {
        // Here the other program merely reads. That is enough to stop the start, because SQLite
        // can take a file out of WAL mode only when nobody else is using it.
        HeldFile other(container, "SELECT count(*) FROM korvelgz;");
        EXPECT_EQ(gz_main(program_folder(), dialogs), EXIT_FAILURE);
        EXPECT_THAT(dialogs.take(),
                    ElementsAre(Message{held(container_file) + start_refused, title::sincere, Icon::stop}));
    }

    // Launched after the holders are gone, so that the file is taken only at the moment of the
    // login.
    const Driver main = launch();
    {
        HeldFile other(settings);
        // The password is kept in the settings file, so the try cannot be judged while that file
        // is held. It is refused as a held file, not as a wrong password.
        try_password("592");
        EXPECT_THAT(dialogs.take_texts(), ElementsAre(held(settings_file)));
        EXPECT_TRUE(main.find("Cont_dl").isVisible());
    }
    try_password("592");
    EXPECT_THAT(dialogs.take_texts(), IsEmpty());
    EXPECT_TRUE(main.find("Container_rqxz").isVisible());
}

TEST_F(MainWindow, AMonthCellThatIsNoTextBelongsToNoMonthAndTheStartGoesOn)
{
    switch_on({.sfyhsjxgz1 = true, .sfyhskqzl1 = true});
    // These are the tables whose rows carry a month, and each of them gets one row with a text and
    // one with a blob.
    const QStringList month_tables{tables::korvelgz, tables::jx_gzzk, tables::kq_gzzk, tables::cpjjgzzk,
                                   tables::gsjjgzzk};
    for (const QString& table : month_tables) {
        add_rows(table, "工资日期|姓名", {"2014年09月|甲", "2014年09月|乙"});
        // As a spreadsheet's database link may leave it: the same bytes, but no text.
        sqlite3(QString("UPDATE %1 SET 工资日期 = CAST(工资日期 AS BLOB) WHERE rowid = "
                        "(SELECT min(rowid) FROM %1)")
                    .arg(table));
    }
    const Driver main = [&] {
        // The guard covers the start alone, which must come to an end although one month cell fits
        // no month.
        const HangGuard guard;
        return start();
    }();
    EXPECT_EQ(main.title(), "KorvelV7.0  （当前工资月份：2014年10月）");
    EXPECT_EQ(main.text("Panel5"), "2014年10月");
    for (const QString& table : {tables::korvelgz, tables::jx_gzzk}) {
        // Only 乙 is carried into October, because the row of 甲 belongs to no month that could be
        // copied.
        EXPECT_THAT(lines(database().load(table, in_month(database(), table, "2014年10月")), {"姓名"}),
                    ElementsAre("乙"));
        // The cell is left as the other tool wrote it and not turned into text.
        EXPECT_EQ(sqlite3("SELECT typeof(工资日期) FROM " + table + " WHERE 姓名 = '甲'"), "blob");
    }
    for (const QString& table : month_tables)
        EXPECT_THAT(lines(database().load(table, in_month(database(), table, "2014年09月")), {"姓名"}),
                    ElementsAre("乙"));
}

TEST_F(MainWindow, AConfirmationThatWouldCopyADamagedCellIsRefusedBeforeAnythingIsWritten)
{
    switch_on({.sfyhsjxgz1 = true});
    create_items({col::bonus});
    add_employees("姓名|员工编号|奖金Y", {"张三|1|100", "李四|2|200"});
    add_rows(tables::jx_gzzk, "姓名|员工编号|底薪", {"张三|1|150", "李四|2|0"});
    add_rows(tables::cpjjgzzk, "姓名|员工编号|合格品数量", {"张三|1|15"});
    // The employee has a row in each month, and the clerk knows the item by its display name.
    const QString damaged =
        "数据表【%1】已经损坏：工资日期为“2014年10月”、姓名为“%2”、员工编号为“%3”的一行，%4中存储的“%5”不是本系统"
        "保存的数值。\n本次操作已经取消，数据没有改变。请用其他程序改正或清空该值，或者恢复最近一次保存的数据后再试。";
    const struct {
        QString damage;
        QString refused;
    } months[]{
        {"UPDATE korvelgz SET 奖金Y = 'abc' WHERE 姓名 = '李四'",
         damaged.arg("korvelgz", "李四", "2", "【奖金】（列名“奖金Y”）", "abc")},
        {"UPDATE korvelgz SET 奖金Y = 100000000000000000 WHERE 姓名 = '李四'",
         damaged.arg("korvelgz", "李四", "2", "【奖金】（列名“奖金Y”）", "100000000000000000")},
        {"UPDATE jx_gzzk SET 底薪 = 12.345 WHERE 姓名 = '张三'",
         damaged.arg("jx_gzzk", "张三", "1", "【底薪】", "12.345")},
        {"UPDATE cpjjgzzk SET 合格品数量 = 'x' WHERE 姓名 = '张三'",
         damaged.arg("cpjjgzzk", "张三", "1", "【合格品数量】", "x")},
        // A text column holds no blob.
        {"UPDATE korvelgz SET 员工类别 = CAST('生产' AS BLOB) WHERE 姓名 = '李四'",
         "数据表【korvelgz】已经损坏：工资日期为“2014年10月”、姓名为“李四”、员工编号为“2”的一行，【员工类别】中"
         "存储的二进制数据不是本系统保存的文本。\n本次操作已经取消，数据没有改变。请用其他程序改正或清空该值，"
         "或者恢复最近一次保存的数据后再试。"},
    };
    for (const auto& [damage, refused] : months) {
        // Sets all the tested cells right before it adds the damage of this round. The refused
        // step repairs nothing, so the damage of the round before would otherwise still be there
        // and be reported first.
        sqlite3("UPDATE korvelgz SET 奖金Y = 20000, 员工类别 = ''; UPDATE jx_gzzk SET 底薪 = 15000; "
                "UPDATE cpjjgzzk SET 合格品数量 = 15;" +
                damage);
        // The three tables are copied in one step. Damage in the last of them must therefore also
        // keep the rows of the others from being written.
        const QByteArray before = bytes_of();
        const Driver main = start({2014, 11});
        EXPECT_THAT(dialogs.take_texts(), ElementsAre(refused));
        EXPECT_EQ(bytes_of(), before);
        EXPECT_TRUE(main.find("Container_rqxz").isVisible());
    }

    sqlite3("UPDATE cpjjgzzk SET 合格品数量 = 15; UPDATE korvelgz SET 员工类别 = ''");
    main_window().press("确定");
    EXPECT_EQ(program().windowTitle(), "KorvelV7.0  （当前工资月份：2014年11月）");
    for (const QString& table : {tables::korvelgz, tables::jx_gzzk, tables::cpjjgzzk})
        EXPECT_TRUE(database().any(table, in_month(database(), table, "2014年11月"))) << table.toStdString();
    // Both have 200.00 because the loop stored 20000 hundredths for everyone, in place of the 100
    // that 张三 began with.
    EXPECT_THAT(lines(database().load(tables::korvelgz, in_month(database(), tables::korvelgz, "2014年11月")),
                      {"姓名", "奖金Y"}),
                ElementsAre("张三|200.00", "李四|200.00"));
}

/// What the start and the steps say of a damaged file.
QString damaged(const QString& file)
{
    return "文件【" + file +
           "】已经损坏或缺失，本系统不能使用其中的数据！\n"
           "请按说明文件README中“Where the data lies”一节的步骤，\n换上最近一次保存的数据。本次操作已经取消。";
}

TEST_F(MainWindow, EveryStartNamesADamagedFileAndItsRemedy)
{
    const QDir data = session().data_folder();
    const QString container = data.filePath(container_file);
    const QString settings = data.filePath(settings_file);
    // The whole files are kept in memory, because a file that was emptied or replaced cannot be
    // repaired by a statement.
    const QByteArray container_bytes = bytes_of(container);
    const QByteArray settings_bytes = bytes_of(settings);
    const auto text = [](const QString& file) {
        QFile written(file);
        EXPECT_TRUE(written.open(QFile::WriteOnly) && written.write("姓名,实发工资\n张三,1000\n") > 0);
    };
    // Each case names the file that the message must blame and a function that does the damage.
    // Between them they cover files that are empty, of another kind, replaced by a folder, or
    // readable but incomplete.
    const struct {
        const char* damage;
        QString file;
        std::function<void()> make;
    } damages[] = {
        {"an empty container", container_file, [&] { QFile::resize(container, 0); }},
        {"a text for the container", container_file, [&] { text(container); }},
        {"a folder for the container", container_file,
         [&] { EXPECT_TRUE(QFile::remove(container) && data.mkdir(container_file)); }},
        {"empty settings", settings_file, [&] { QFile::resize(settings, 0); }},
        {"settings without their rows", settings_file, [&] { sqlite3("DELETE FROM dengluma", settings); }},
        // Else 592 would be refused as a wrong password.
        {"a password's hash cut short", settings_file,
         [&] { sqlite3("UPDATE dengluma SET 密码 = substr(密码, 1, 40) WHERE _id = 1", settings); }},
    };
    for (const auto& [damage, file, make] : damages) {
        make();
        EXPECT_EQ(gz_main(program_folder(), dialogs), EXIT_FAILURE) << damage;
        EXPECT_THAT(dialogs.take(),
                    ElementsAre(Message{damaged(file) + start_refused, title::sincere, Icon::stop}))
            << damage;
        // In the case with the folder it has to go before a file of that name can be written
        // again. In the other cases there is no such folder and the call does nothing.
        data.rmdir(container_file);
        for (const auto& [path, bytes] :
             {std::pair{container, container_bytes}, {settings, settings_bytes}}) {
            QFile whole(path);
            EXPECT_TRUE(whole.open(QFile::WriteOnly) && whole.write(bytes) == bytes.size());
        }
    }
    EXPECT_NO_THROW(Session{program_folder()});
}

// SQLite attaches no file of another text encoding to one in UTF-8.
TEST_F(MainWindow, AFileWhoseTextIsNotInUtf8StopsTheStartNamingIt)
{
    const QDir data = session().data_folder();
    for (const QString& file : {container_file, settings_file}) {
        const QString path = data.filePath(file);
        const QByteArray before = bytes_of(path);
        rewrite_in_encoding(path, "UTF-16le");
        // The comparison below is with the rewritten file: the start must not convert it, only
        // refuse it.
        const QByteArray rewritten = bytes_of(path);
        EXPECT_EQ(gz_main(program_folder(), dialogs), EXIT_FAILURE);
        EXPECT_THAT(
            dialogs.take(),
            ElementsAre(Message{"文件【" + file +
                                    "】的文字是UTF-16le编码，不是UTF-8编码，\n本系统不能使用其中的数据！\n"
                                    "请按说明文件README中“Where the data lies”一节的步骤，\n"
                                    "换上最近一次保存的数据。本次操作已经取消。" +
                                    start_refused,
                                title::sincere, Icon::stop}));
        EXPECT_TRUE(bytes_of(path) == rewritten) << file.toStdString();
        QFile whole(path);
        ASSERT_TRUE(whole.open(QFile::WriteOnly | QFile::Truncate) && whole.write(before) == before.size());
    }
    EXPECT_NO_THROW(Session{program_folder()});
}

// Such as a restore whose files, once in place, another program takes before they open again.
TEST_F(MainWindow, ARefusalAfterWhichTheProgramCannotGoOnIsShownAndEndsIt)
{
    start();
    // An ordinary refusal leaves the program running. This one is shown with the ending of a
    // failed start, hides the window and marks the program as failed.
    program().run([] { throw FinalRefusal("保存的数据已经恢复到系统中，但是现在不能打开。"); });
    EXPECT_THAT(dialogs.take(),
                ElementsAre(Message{"保存的数据已经恢复到系统中，但是现在不能打开。" + start_refused,
                                    title::sincere, Icon::stop}));
    EXPECT_TRUE(program().has_failed());
    EXPECT_FALSE(program().isVisible());
}

TEST_F(MainWindow, OnlyAFolderWithNeitherFileIsAFirstStart)
{
    // A start that took a missing file for a first start would wait at the login.
    const HangGuard guard;
    const QDir data = session().data_folder();
    // Each file is missing once while the other is there. The one that is left shows that data
    // existed, so this is damage and not a first start.
    for (const auto& [missing, kept] :
         {std::pair{container_file, settings_file}, std::pair{settings_file, container_file}}) {
        const QString away = output_folder().filePath(missing);
        ASSERT_TRUE(QFile::rename(data.filePath(missing), away));
        EXPECT_EQ(gz_main(program_folder(), dialogs), EXIT_FAILURE) << missing.toStdString();
        EXPECT_THAT(dialogs.take(),
                    ElementsAre(Message{damaged(missing) + start_refused, title::sincere, Icon::stop}));
        // Nothing is made in its place.
        EXPECT_THAT(data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre(kept));
        ASSERT_TRUE(QFile::rename(away, data.filePath(missing)));
    }
    EXPECT_NO_THROW(Session{program_folder()});

    for (const QString& file : {container_file, settings_file})
        ASSERT_TRUE(QFile::rename(data.filePath(file), output_folder().filePath(file)));
    // With both files gone the session makes new ones and does not refuse.
    const Session first(program_folder());
    EXPECT_TRUE(first.data_folder().exists(container_file) && first.data_folder().exists(settings_file));
}

TEST_F(MainWindow, ADamagedTableRefusesTheMonthAsADamagedFileAndTheProgramGoesOn)
{
    create_items({col::bonus});
    QStringList rows;
    for (int row = 1; row <= 50; ++row)
        rows << QString("张%1|%1|100").arg(row);
    add_employees("姓名|员工编号|奖金Y", rows);
    // 64 bytes over the start of the salary table's first page.
    const qint64 page = sqlite3("PRAGMA page_size").toLongLong();
    const qint64 root = sqlite3("SELECT rootpage FROM sqlite_master WHERE name = 'korvelgz'").toLongLong();
    QFile file(session().data_folder().filePath(container_file));
    // SQLite numbers its pages from 1, so the page with number root begins at (root − 1) × page
    // bytes.
    ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek((root - 1) * page));
    file.write(QByteArray(64, '\xff'));
    file.close();
    // The session is opened anew on the altered file, which still passes the checks of the start.
    // The damage is met only when the month is confirmed and the rows are read.
    reopen();

    const Driver main = start({2014, 11});
    EXPECT_THAT(dialogs.take_texts(), ElementsAre(damaged(container_file)));
    EXPECT_TRUE(main.find("Container_rqxz").isVisible());
    EXPECT_TRUE(program().isVisible());
}

TEST_F(MainWindow, TheStatusBarCountsTheMonthsThatTheStepsLeaveAndNeverReadsTheFiles)
{
    add_employees("工资日期|姓名|员工编号", {"2014年09月|张三|1"});
    // Saved before the start, so the saved copy holds September alone, which the restore at the
    // end relies on.
    save_data(session(), output_folder(), [](int, int) {});
    const Driver main = start();
    program().findChild<QTimer*>("Timer1")->stop();
    const auto months = [&] {
        // At this second the panel shows the number of months.
        tick_at({14, 5, 20});
        return main.text("Panel6");
    };
    EXPECT_EQ(months(), "★工资资料共有2个月★");
    {
        // With the container held for a whole minute of ticks, any reading of it would fail. The
        // count stays and no message appears, so it comes from what the program has in memory.
        HeldFile other(session().data_folder().filePath(container_file));
        for (int second = 0; second < 60; ++second)
            tick_at({14, 5, second});
        EXPECT_EQ(months(), "★工资资料共有2个月★");
        EXPECT_THAT(dialogs.take_texts(), IsEmpty());
    }

    // His row was the only one of the month.
    delete_employee(session(), EmployeeKey::typed("张三", "1"));
    EXPECT_EQ(months(), "★工资资料共有1个月★");
    // The new employee gets a row in the current month, which brings October back beside
    // September.
    add_employee(session(), {.values = {{col::name, QString("李四")}, {col::number, QString("2")}}});
    EXPECT_EQ(months(), "★工资资料共有2个月★");
    // October is kept aside here, to be stored again as an import after everything has been
    // deleted.
    const Table imported = session().salary_rows();
    delete_months(session(), {2014, 9}, {2014, 9});
    EXPECT_EQ(months(), "★工资资料共有1个月★");
    delete_all_data(session());
    EXPECT_EQ(months(), "★工资资料共有0个月★");
    store_imported_month(session(), imported);
    EXPECT_EQ(months(), "★工资资料共有1个月★");
    // The restore replaces the imported October with the saved September. The count is 1 before
    // and after, so the list of months is checked as well.
    restore_data(session(), output_folder(), [](int, int) {});
    EXPECT_EQ(months(), "★工资资料共有1个月★");
    EXPECT_THAT(session().salary_months(), ElementsAre("2014年09月"));
    EXPECT_THAT(dialogs.take_texts(), IsEmpty());
}

} // namespace
} // namespace korvel
