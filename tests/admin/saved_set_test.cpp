/*
 * Saves the container to a set folder and restores it through the window gzsjzlbc, then compares
 * messages, rows and file bytes. A typical test saves first, changes the live data or damages the
 * set, and restores; adding 王五 after the save tells live rows from restored ones. Refusals have to
 * leave the data folder as it was, and a save runs the same checks so that it writes no set the
 * restore would turn down. Drafts carry new content beside the old files until it has been
 * checked, and the last test has the next start finish or abandon such drafts.
 */
#include "admin/saved_set.h"

#include "model/schema.h"
#include "platform/base/refusal.h"
#include "support/hang_guard.h"
#include "support/sqlite_tool.h"
#include "support/window_fixture.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <filesystem>

namespace korvel {
namespace {

// Every test starts with two employees in the month 2014年10月, whose stored bonuses are the
// integers 10000 and 20050.
class SavedSet : public WindowTest {
protected:
    SavedSet()
    {
        create_items({col::bonus});
        add_employees("姓名|员工编号|奖金Y", {"张三|1|100", "李四|2|200.5"});
    }

    std::vector<Message> save(const QString& folder)
    {
        const Driver window = open("gzsjzlbc");
        window.choose("Pageframe1", "数据保存");
        window.type("请选择数据保存的文件夹：", folder);
        window.press("开始保存");
        return dialogs.take();
    }

    /// Gives the last message.
    Message restore(const std::optional<QString>& folder)
    {
        const Driver window = open("gzsjzlbc");
        window.choose("Pageframe1", "数据恢复");
        // std::nullopt plays a folder dialog that was left without a choice; the path then stays
        // empty and the start is turned down.
        dialogs.will_choose(folder);
        window.press("请选择......");
        dialogs.will_answer(Yes);
        window.press("开始恢复");
        return dialogs.take().back();
    }

    // Amounts are stored as integers in hundredths and read back with two decimals: 20050 becomes
    // 200.50.
    QStringList salaries() { return stored(tables::korvelgz, "姓名|奖金Y"); }

    /// The files of the data folder, or of the set, one after the other.
    static QByteArray contents(const QDir& folder)
    {
        // Sorting by name fixes the order, and the names go into the bytes too, so a leftover,
        // missing or renamed file changes the result as much as an edited one.
        QByteArray bytes;
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QFile::ReadOnly));
            bytes += name.toUtf8() + file.readAll();
        }
        return bytes;
    }

    // The constructor makes neither folder level, so the first save has to create the path.
    // saved_container is built from this member and must be declared after it.
    const QDir set{output_folder().filePath("新建/备份")};
    const QString saved_container = set.filePath(container_file);
};

TEST_F(SavedSet, GivesBackEveryRowAndKeepsThePassword)
{
    // A file ending in .BAK lies in the data folder: the save must not copy it, and after the
    // restore it is gone.
    QFile::copy(program_folder().filePath("korvel.ini"), session().data_folder().filePath("old.BAK"));
    EXPECT_THAT(save(set.path()), ElementsAre(Message{"数据保存完毕！", title::kind}));
    EXPECT_THAT(set.entryList(QDir::Files), ElementsAre("korvelcx.db"));

    // The set holds the container without the settings file, so the later password survives while
    // the erased rows come back and the item created after the save disappears.
    database().erase(tables::korvelgz);
    create_items({col::income_tax});
    store_password(database(), "新密码");
    EXPECT_EQ(restore(set.path()), (Message{"数据恢复完毕！", title::kind}));
    EXPECT_THAT(salaries(), ElementsAre("张三|100.00", "李四|200.50"));
    EXPECT_FALSE(session().gz_qjblsds);
    EXPECT_TRUE(password_matches(database(), "新密码"));
    EXPECT_THAT(session().data_folder().entryList(QDir::Files), ElementsAre("dengluma.db", "korvelcx.db"));
}

TEST_F(SavedSet, AnOlderSetGetsWhatStartUpAndLoginEnsure)
{
    save(set.path());
    {
        // The scope closes this connection before the restore reads the file.
        Database older(saved_container);
        older.drop_table(tables::kq_gzzk);
        older.drop_table(tables::cpjjgzzk);
    }
    // Switched on after the save, so the set has no column for it; the restore has to add the
    // column along with the two dropped tables.
    switch_on({.sfyhskqzl1 = true});
    restore(set.path());
    EXPECT_TRUE(database().has_table(tables::kq_gzzk) && database().has_table(tables::cpjjgzzk));
    EXPECT_TRUE(database().has_column(tables::korvelgz, col::attendance_deduction));
}

TEST_F(SavedSet, WhatCannotBeRestoredReplacesNothing)
{
    save(set.path());
    add_employees("姓名", {"王五"});
    const QStringList before = salaries();

    EXPECT_EQ(restore(std::nullopt).text, "恢复的数据库名和路径不许为空！");
    EXPECT_EQ(restore(output_folder().path()).text, "该文件夹没有您要恢复的文件！");
    EXPECT_TRUE(restore(session().data_folder().path()).text.contains("正在使用的数据文件夹"));
    // A folder in the way of a file of the set stops the restore before it has replaced anything.
    QFile note(set.filePath("说明.txt"));
    ASSERT_TRUE(note.open(QFile::WriteOnly) && note.write("备份说明") > 0);
    note.close();
    session().data_folder().mkdir("说明.txt");
    EXPECT_TRUE(restore(set.path()).text.contains("不能复制文件【说明.txt】"));
    session().data_folder().rmdir("说明.txt");
    note.remove();
    // One byte short, half and empty. SQLite would open a file of zero bytes as a valid empty
    // database, so the restore has to notice that case itself.
    const qint64 whole = QFileInfo(saved_container).size();
    for (const qint64 size : {whole - 1, whole / 2, qint64{0}}) {
        QFile::resize(saved_container, size);
        EXPECT_TRUE(restore(set.path()).text.contains("已经损坏或不完整")) << size;
    }
    EXPECT_EQ(salaries(), before);
    EXPECT_THAT(session().data_folder().entryList(QDir::Files), ElementsAre("dengluma.db", "korvelcx.db"));
}

TEST_F(SavedSet, ASetInWalModeComesBackInTheRollbackJournalUnlessItsLogHoldsSteps)
{
    save(set.path());
    QFile::copy(session().data_folder().filePath(settings_file), set.filePath(settings_file));
    // WAL mode is recorded in the file itself, so a plain copy would carry it into the data
    // folder; the checks below expect delete there instead.
    for (const QString& name : {container_file, settings_file})
        ASSERT_EQ(run_sqlite3(set.filePath(name), "PRAGMA journal_mode = WAL"), "wal");
    add_employees("姓名", {"王五"});
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_THAT(salaries(), ElementsAre("张三|100.00", "李四|200.50"));
    for (const QString& name : {container_file, settings_file})
        EXPECT_EQ(run_sqlite3(session().data_folder().filePath(name), "PRAGMA journal_mode"), "delete");

    // Another program that has the set open keeps its last steps in a log beside the file.
    SQLite::Database other_program(saved_container.toStdString(), SQLite::OPEN_READWRITE);
    // Without automatic checkpoints the DELETE stays in the -wal file. The main file alone still
    // shows the old rows, so restoring it would silently lose a committed step.
    other_program.exec("PRAGMA wal_autocheckpoint = 0; DELETE FROM korvelgz");
    ASSERT_GT(QFileInfo(saved_container + "-wal").size(), 0);
    EXPECT_TRUE(restore(set.path()).text.contains("已经损坏或不完整"));
    EXPECT_THAT(salaries(), ElementsAre("张三|100.00", "李四|200.50"));
    EXPECT_THAT(session().data_folder().entryList(QDir::Files), ElementsAre("dengluma.db", "korvelcx.db"));
}

TEST_F(SavedSet, ASetThatTheStartOrAStepWouldRefuseIsRefusedAndReplacesNothing)
{
    save(set.path());
    // A save writes no settings file, so it is copied by hand to let the cases damage that one
    // too.
    QFile::copy(session().data_folder().filePath(settings_file), set.filePath(settings_file));
    add_employees("姓名", {"王五"});
    const QStringList before = salaries();
    const QByteArray files = contents(session().data_folder());
    const QString failure = "数据恢复失败，系统现有的数据没有改变！\n";
    const QString or_restore = "或者恢复最近一次保存的数据后再试。";
    const QString trigger = "上的触发器【t】不是本系统建立的，不能使用这些数据！\n"
                            "触发器会改变或拦下本系统保存的数据。请删除该触发器，" +
                            or_restore;
    // The failure says once that nothing changed.
    const QString cell = "不是本系统保存的数值。\n请用其他程序改正或清空该值，" + or_restore;
    // damage is run on the set, refused is the text expected after the common first line, and
    // repair removes the damage so that the next case meets no other. The amounts are refused for
    // different reasons: abc is no number, 12.5 is no whole count of hundredths, and
    // 100000000000000000 has 18 digits where SCALED_INT(16,2) holds 16.
    const struct {
        QString damage;
        QString repair;
        QString refused;
        QString file = {};
    } sets[]{
        {"CREATE TRIGGER t AFTER UPDATE ON korvelgz BEGIN UPDATE korvelgz SET 实发工资 = 1 WHERE _id = NEW._id; END",
         "DROP TRIGGER t", "文件【korvelcx.db】中数据表【korvelgz】" + trigger},
        {"CREATE TRIGGER t BEFORE UPDATE ON dengluma BEGIN SELECT RAISE(IGNORE); END", "DROP TRIGGER t",
         "文件【dengluma.db】中数据表【dengluma】" + trigger, set.filePath(settings_file)},
        {"DROP TABLE IF EXISTS worked_months; "
         "CREATE TABLE worked_months (_id INTEGER PRIMARY KEY, _pos INTEGER, 工资日期 CHAR(20)) WITHOUT ROWID",
         "DROP TABLE worked_months",
         "文件【korvelcx.db】中数据表【worked_months】的声明末尾有本系统不建立的“WITHOUT ROWID”，不能使用这些数据！\n"
         "请按本系统的声明重建该表，" +
             or_restore},
        {"ALTER TABLE korvelgz DROP COLUMN 实发工资",
         "ALTER TABLE korvelgz ADD COLUMN 实发工资 SCALED_INT(16,2) DEFAULT 0",
         "文件【korvelcx.db】中数据表【korvelgz】缺少本系统需要的列【实发工资】，不能使用这些数据！\n请补上该列，" +
             or_restore},
        {"ALTER TABLE korvelgz ADD COLUMN 房租ZK SCALED_INT(30,25) DEFAULT 0",
         "ALTER TABLE korvelgz DROP COLUMN 房租ZK",
         "文件【korvelcx.db】中数据表【korvelgz】的列【房租ZK】声明为“房租ZK SCALED_INT(30,25) DEFAULT 0”，"
         "本系统建立的是“`房租ZK` SCALED_INT(16,2) DEFAULT 0”，不能使用这些数据！\n请改正该列的声明，" +
             or_restore},
        {R"(ALTER TABLE korvelgz ADD COLUMN "a""b" CHAR(10))", R"(ALTER TABLE korvelgz DROP COLUMN "a""b")",
         "文件【korvelcx.db】中数据表【korvelgz】的列名【a\"b】不是本系统能够使用的名称，不能使用这些数据！\n"
         "列名只能使用汉字、字母、数字和下划线，不能以数字开头。请改正或删除该列，" +
             or_restore},
        // A set with a constraint that would delete the rows of the month before at the next confirmation.
        {"CREATE UNIQUE INDEX u ON korvelgz (员工编号)", "DROP INDEX u",
         "文件【korvelcx.db】中数据表【korvelgz】上的索引【u】不是本系统建立的，不能使用这些数据！\n请删除该索引，" +
             or_restore},
        {"UPDATE korvelgz SET 奖金Y = 'abc' WHERE 姓名 = '李四'", "UPDATE korvelgz SET 奖金Y = 1",
         "数据表【korvelgz】已经损坏：工资日期为“2014年10月”、姓名为“李四”、员工编号为“2”的一行，【奖金】（列名“奖金Y”）"
         "中存储的“abc”" +
             cell},
        {"UPDATE korvelgz SET 奖金Y = 12.5 WHERE 姓名 = '张三'", "UPDATE korvelgz SET 奖金Y = 1",
         "数据表【korvelgz】已经损坏：工资日期为“2014年10月”、姓名为“张三”、员工编号为“1”的一行，【奖金】（列名“奖金Y”）"
         "中存储的“12.5”" +
             cell},
        {"UPDATE korvelgz SET 奖金Y = 100000000000000000 WHERE 姓名 = '李四'",
         "UPDATE korvelgz SET 奖金Y = 1",
         "数据表【korvelgz】已经损坏：工资日期为“2014年10月”、姓名为“李四”、员工编号为“2”的一行，【奖金】（列名“奖金Y”）"
         "中存储的“100000000000000000”" +
             cell},
        {"INSERT INTO jx_jcsj (岗位类别, 绩效按业绩) VALUES ('销售', '√')", "DELETE FROM jx_jcsj",
         "数据表【jx_jcsj】已经损坏：第1行，【绩效按业绩】中存储的“√”" + cell},
    };
    for (const auto& [damage, repair, refused, file] : sets) {
        sqlite3(damage, file.isEmpty() ? saved_container : file);
        EXPECT_EQ(restore(set.path()).text, failure + refused);
        EXPECT_EQ(salaries(), before);
        // Comparing inside EXPECT_TRUE makes a failure print the damaging statement and not the
        // bytes of two databases.
        EXPECT_TRUE(contents(session().data_folder()) == files) << damage.toStdString();
        sqlite3(repair, file.isEmpty() ? saved_container : file);
    }
    sqlite3("UPDATE korvelgz SET 奖金Y = NULL WHERE 姓名 = '李四'", saved_container);
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    // The repairs of the bonus cases set both rows to the integer 1, which reads 0.01. NULL is
    // accepted as an empty cell and reads 0.00.
    EXPECT_THAT(salaries(), ElementsAre("张三|0.01", "李四|0.00"));
}

TEST_F(SavedSet, ASetWhoseTextIsNotInUtf8IsRefusedNamingItsFileAndReplacesNothing)
{
    save(set.path());
    QFile::copy(session().data_folder().filePath(settings_file), set.filePath(settings_file));
    add_employees("姓名", {"王五"});
    const QStringList before = salaries();
    const QByteArray files = contents(session().data_folder());
    for (const QString& file : {container_file, settings_file}) {
        QFile saved(set.filePath(file));
        ASSERT_TRUE(saved.open(QFile::ReadOnly));
        // SQLite cannot change the encoding of a database that already has tables, so the original
        // bytes are kept and written back at the end of the pass. The second pass then finds just
        // the settings file in the other encoding.
        const QByteArray bytes = saved.readAll();
        saved.close();
        rewrite_in_encoding(saved.fileName(), "UTF-16le");
        EXPECT_EQ(restore(set.path()).text, "数据恢复失败，系统现有的数据没有改变！\n文件【" + file +
                                                "】的文字是UTF-16le编码，不是UTF-8编码。");
        EXPECT_EQ(salaries(), before);
        EXPECT_TRUE(contents(session().data_folder()) == files) << file.toStdString();
        ASSERT_TRUE(saved.open(QFile::WriteOnly | QFile::Truncate) && saved.write(bytes) == bytes.size());
        saved.close();
    }
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_THAT(salaries(), ElementsAre("张三|100.00", "李四|200.50"));
}

// The start that ends a restore attaches the settings in force to the set's container: a restore checks them
// together, before it puts anything in place.
TEST_F(SavedSet, ARestoreWhileAnotherProgramHoldsTheSettingsChangesNothingAndSaysSo)
{
    save(set.path());
    add_employees("姓名", {"王五"});
    const QStringList before = salaries();
    const QByteArray files = contents(session().data_folder());
    {
        // The set has no settings file, so the lock lies on the one in the data folder. The
        // restore still needs to read it and stops before replacing the container.
        const HeldFile other(session().data_folder().filePath(settings_file));
        EXPECT_EQ(restore(set.path()).text, "数据恢复失败，系统现有的数据没有改变！\n"
                                            "文件【dengluma.db】正被另一个程序使用，本系统暂时不能读写。\n"
                                            "请关闭使用它的程序后再操作。");
        EXPECT_TRUE(contents(session().data_folder()) == files);
    }
    EXPECT_EQ(salaries(), before);
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_THAT(salaries(), ElementsAre("张三|100.00", "李四|200.50"));

    // Files that cannot be opened leave the session closed, never half-open.
    session().close_tables();
    {
        const HeldFile other(session().data_folder().filePath(settings_file));
        EXPECT_THROW(session().open_tables(), Refusal);
        // The container itself was free to open, but the failed open_tables must not leave it
        // behind: database() finds its optional empty.
        EXPECT_THROW(session().database(), std::bad_optional_access);
    }
    session().open_tables();
    EXPECT_THAT(salaries(), ElementsAre("张三|100.00", "李四|200.50"));
}

// SQLite without memory stands for a fault of the program during the check: it reaches the error handler,
// and the set is not called damaged.
TEST_F(SavedSet, AFaultDuringTheCheckOfASetIsNoDamagedSet)
{
    save(set.path());
    // The limit equals the memory in use, so SQLite's next allocation that needs more fails with
    // SQLITE_NOMEM.
    sqlite3_hard_heap_limit64(sqlite3_memory_used());
    try {
        // Called directly, without the window, so the exception type is visible here. A Refusal
        // would mean that the fault was reported as a bad set.
        restore_data(session(), set, [](int, int) {});
        ADD_FAILURE() << "restored";
    } catch (const Refusal& refusal) {
        ADD_FAILURE() << refusal.message().toStdString();
    } catch (const SQLite::Exception& fault) {
        EXPECT_EQ(fault.getErrorCode(), SQLITE_NOMEM);
    }
    // The limit holds for the whole process and has to be lifted before the tables are read again;
    // zero removes it.
    sqlite3_hard_heap_limit64(0);
    EXPECT_THAT(salaries(), ElementsAre("张三|100.00", "李四|200.50"));
    EXPECT_THAT(session().data_folder().entryList(QDir::Files), ElementsAre("dengluma.db", "korvelcx.db"));
}

TEST_F(SavedSet, ASaveRefusesWhatTheRestoreWouldRefuseAndLeavesTheEarlierSet)
{
    add_rows(tables::korvelgz, "工资日期|姓名|员工编号|奖金Y", {"2013年05月|赵六|6|50"});
    save(set.path());
    const QByteArray saved = contents(set);

    // No step reads that month, so the start and the login go on as before.
    sqlite3("UPDATE korvelgz SET 奖金Y = 'abc' WHERE 工资日期 = '2013年05月'");
    reopen();
    const QString refused =
        "数据表【korvelgz】已经损坏：工资日期为“2013年05月”、姓名为“赵六”、员工编号为“6”的一行，"
        "【奖金】（列名“奖金Y”）中存储的“abc”不是本系统保存的数值。\n"
        "请用其他程序改正或清空该值，或者恢复最近一次保存的数据后再试。";
    EXPECT_THAT(save(set.path()),
                ElementsAre(Message{"数据保存失败，以前保存的数据没有改变！\n" + refused, title::sincere}));
    EXPECT_TRUE(contents(set) == saved);
    // What it made goes, what was there stays.
    const QDir made(output_folder().filePath("新的/备份"));
    const QDir there(output_folder().filePath("空的"));
    ASSERT_TRUE(there.mkpath("."));
    // Before the save neither level of made exists, while there is an empty folder. A refused save
    // removes both levels it created but keeps the folder it found.
    for (const QDir& folder : {made, there})
        EXPECT_THAT(
            save(folder.path()),
            ElementsAre(Message{"数据保存失败，以前保存的数据没有改变！\n" + refused, title::sincere}));
    EXPECT_FALSE(QFileInfo::exists(output_folder().filePath("新的")));
    EXPECT_TRUE(there.exists());
    EXPECT_THAT(there.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), IsEmpty());

    // The same checks as the restore: what is saved can be restored.
    sqlite3("UPDATE korvelgz SET 奖金Y = 5000 WHERE 工资日期 = '2013年05月'");
    // This trigger only runs a SELECT and alters no row, yet its presence is enough for a refusal.
    sqlite3("CREATE TRIGGER t AFTER UPDATE ON korvelgz BEGIN SELECT 1; END");
    const std::vector<Message> shown = save(set.path());
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_TRUE(shown.front().text.contains("上的触发器【t】")) << shown.front().text.toStdString();
    EXPECT_TRUE(contents(set) == saved);
    sqlite3("DROP TRIGGER t");
    EXPECT_THAT(save(set.path()), ElementsAre(Message{"数据保存完毕！", title::kind}));
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_THAT(stored(tables::korvelgz, "姓名|奖金Y"),
                ElementsAre("张三|100.00", "李四|200.50", "赵六|50.00"));
}

TEST_F(SavedSet, ASetWithAMonthCellThatIsNoTextIsRestoredAndTheCellBelongsToNoMonth)
{
    add_employees("工资日期|姓名", {"2014年09月|王五"});
    save(set.path());
    // The cast keeps the bytes of 张三's month but stores them as a blob. SQLite never treats a blob
    // as equal to a text, so the cell matches no month in a query.
    sqlite3(
        "UPDATE korvelgz SET 工资日期 = CAST(工资日期 AS BLOB) WHERE rowid = (SELECT min(rowid) FROM korvelgz)",
        saved_container);
    const HangGuard guard;
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_THAT(stored_months(database(), tables::korvelgz), ElementsAre("2014年09月", "2014年10月"));
    quit();
    // The new month takes over the employees of October. 张三 has dropped out of that month through
    // the blob and 王五 belongs to September, which leaves 李四.
    start({2014, 11});
    EXPECT_THAT(lines(database().load(tables::korvelgz, in_month(database(), tables::korvelgz, "2014年11月")),
                      {"姓名"}),
                ElementsAre("李四"));
    EXPECT_EQ(sqlite3("SELECT typeof(工资日期) FROM korvelgz WHERE 姓名 = '张三'"), "blob");
}

TEST_F(SavedSet, AFailedSaveSaysSoAndLeavesTheEarlierSet)
{
    save(set.path());
    add_employees("姓名", {"王五"});
    EXPECT_THAT(save(" "), ElementsAre(Message{"保存的数据库名和路径不许为空！"}));

    // A folder in the way stops the copy even for root, whom no permission stops.
    set.mkdir(container_file + ".draft");
    // Three ways to fail: a folder holds the name of the draft, the target lies below a file, and
    // the target is the data folder itself.
    for (const QString& folder : {set.path(), saved_container + "/inside", session().data_folder().path()}) {
        const std::vector<Message> shown = save(folder);
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_TRUE(shown.front().text.startsWith("数据保存失败")) << folder.toStdString();
    }
    EXPECT_EQ(Database(saved_container).count(tables::korvelgz), 2);
}

// The clerk may save into a folder of his own: only the drafts that a save writes are its to remove.
TEST_F(SavedSet, ASaveLeavesTheClerksOwnFilesInItsFolder)
{
    set.mkpath(".");
    // Names that come close to the draft's, with .draft in the middle, at the end or before
    // -journal. A cleanup by a loose pattern would delete some of them.
    const QStringList own{"工资说明.draft.docx", "备忘.drafts",  "草稿.txt",
                          "合同.draft",          "report.draft", "合同.draft-journal"};
    for (const QString& name : own) {
        QFile file(set.filePath(name));
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write("mine");
    }
    // What a save that was cut short left of its own.
    QFile::copy(set.filePath(own[0]), set.filePath(container_file + ".draft"));
    EXPECT_THAT(save(set.path()), ElementsAre(Message{"数据保存完毕！", title::kind}));
    QStringList found = own;
    EXPECT_THAT(set.entryList(QDir::Files, QDir::Name),
                testing::UnorderedElementsAreArray(found << container_file));
}

TEST_F(SavedSet, ASaveCopiesNoChangeThatAnotherProgramHasNotFinished)
{
    // Enough rows that the other program's change reaches the file before it commits.
    sqlite3("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
            "INSERT INTO korvelgz (_pos, 工资日期, 姓名) SELECT 100 + i, '2014年09月', '旧' || i FROM n");
    const QString container = session().data_folder().filePath(container_file);
    start();
    {
        // A cache of ten pages overflows under 3000 changed rows, so SQLite writes uncommitted
        // pages into the file while the exclusive lock is held. A plain file copy would pick up
        // the 99900.
        HeldFile other(container,
                       "PRAGMA cache_size = 10; BEGIN EXCLUSIVE; UPDATE korvelgz SET 奖金Y = 99900;");
        EXPECT_THAT(save(set.path()),
                    ElementsAre(Message{"文件【korvelcx.db】正被另一个程序使用，本系统暂时不能读写。\n"
                                        "请关闭使用它的程序后再操作。本次操作已经取消，数据没有改变。"}));
        EXPECT_FALSE(set.exists(container_file));
    }
    // The other program ended without committing.
    EXPECT_THAT(save(set.path()), ElementsAre(Message{"数据保存完毕！", title::kind}));
    EXPECT_EQ(run_sqlite3(saved_container, "SELECT count(*) FROM korvelgz WHERE 奖金Y = 0"), "3000");
    EXPECT_EQ(run_sqlite3(saved_container, "SELECT group_concat(奖金Y) FROM korvelgz WHERE 奖金Y > 0"),
              "10000,20050");
}

// Another program has switched the container to WAL while Korvel runs: the steps from then on stay in the
// log beside the file until SQLite takes them into it.
TEST_F(SavedSet, ASaveHoldsTheStepsThatAreStillInTheLogOfAFileInWalMode)
{
    const QString container = session().data_folder().filePath(container_file);
    ASSERT_EQ(run_sqlite3(container, "PRAGMA journal_mode = WAL"), "wal");
    add_employees("姓名|奖金Y", {"王五|300"});
    // Proves that the log still holds steps when the save begins; with an empty log, copying the
    // main file alone would pass too.
    ASSERT_GT(QFileInfo(container + "-wal").size(), 0);

    EXPECT_THAT(save(set.path()), ElementsAre(Message{"数据保存完毕！", title::kind}));
    // The saved copy reports the rollback journal and has the row of 王五, so the set is one
    // complete file that needs no log beside it.
    EXPECT_EQ(
        run_sqlite3(saved_container, "PRAGMA journal_mode; SELECT group_concat(姓名 || 奖金Y) FROM korvelgz"),
        "delete\n张三10000,李四20050,王五30000");
    EXPECT_THAT(set.entryList(QDir::Files), ElementsAre(container_file));
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_THAT(salaries(), ElementsAre("张三|100.00", "李四|200.50", "王五|300.00"));

    // The other program keeps the file open, with a step of its own in the log.
    ASSERT_EQ(run_sqlite3(container, "PRAGMA journal_mode = WAL"), "wal");
    // This update runs outside an explicit transaction and is committed at once, though only to
    // the log. The save has to include it: 40000, that is 400.00.
    HeldFile other(container,
                   "PRAGMA wal_autocheckpoint = 0; UPDATE korvelgz SET 奖金Y = 40000 WHERE 姓名 = '王五';");
    ASSERT_GT(QFileInfo(container + "-wal").size(), 0);
    EXPECT_THAT(save(set.path()), ElementsAre(Message{"数据保存完毕！", title::kind}));
    EXPECT_EQ(run_sqlite3(saved_container, "SELECT 奖金Y FROM korvelgz WHERE 姓名 = '王五'"), "40000");
}

TEST_F(SavedSet, ARestoredSetBringsItsSwitchesIntoForce)
{
    save(set.path());
    QFile::copy(session().data_folder().filePath(settings_file), set.filePath(settings_file));
    {
        // Turns on the three switches in the set's settings; the session must take them over, and
        // the restored container gets the columns they need.
        Database settings(set.filePath(settings_file));
        store_flag_record(settings, {true, true, true});
    }
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_EQ(session().features, (Features{true, true, true}));
    EXPECT_TRUE(database().has_column(tables::korvelgz, col::attendance_days));
    EXPECT_TRUE(database().has_column(tables::korvelgz, col::performance_pay));

    // A set without settings is brought up to the switches in force.
    QFile::remove(set.filePath(settings_file));
    {
        // The older container lacks the column while the switch stays on, so the restore has to
        // add it again.
        Database older(saved_container);
        drop_declared_columns(older, tables::korvelgz, {col::attendance_days});
    }
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_EQ(session().features, (Features{true, true, true}));
    EXPECT_TRUE(database().has_column(tables::korvelgz, col::attendance_days));
}

// A restore that was cut short once its drafts were checked and marked: the container with 王五, the settings
// of another employer.
TEST_F(SavedSet, AStartFinishesACutShortRestoreOnlyWithTheDraftsThatWereChecked)
{
    const QDir data = session().data_folder();
    // The suffix turns the copies into drafts, such as korvelcx.db.draft. Overwriting is needed
    // because the loop copies onto files that are already in the data folder, which QFile::copy
    // would refuse.
    const auto copy_files = [&](const QDir& from, const QDir& to, const QString& suffix = {}) {
        to.mkpath(".");
        for (const QString& name : {settings_file, container_file})
            std::filesystem::copy_file(from.filePath(name).toStdString(),
                                       to.filePath(name + suffix).toStdString(),
                                       std::filesystem::copy_options::overwrite_existing);
    };
    const QDir before(output_folder().filePath("before"));
    const QDir restored(output_folder().filePath("restored"));
    session().close_tables();
    copy_files(data, before);
    reopen();
    add_employees("姓名", {"王五"});
    store_unit_record(database(), {.name = "西山机械厂"});
    session().close_tables();
    copy_files(data, restored);

    // Size in bytes, a space and the SHA-256 in hexadecimal. The loop adds the file name and a
    // line end, which gives one line of checked.drafts per draft.
    const auto fingerprint = [](const QString& file) {
        QFile read(file);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        EXPECT_TRUE(read.open(QFile::ReadOnly) && hash.addData(&read));
        return QByteArray::number(read.size()) + ' ' + hash.result().toHex();
    };
    QByteArray random(5000, 0);
    // A fixed seed gives the same 5000 bytes on each run, filled as 1250 numbers of four bytes.
    QRandomGenerator(21).fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);

    enum Draft { as_checked, random_bytes, missing };
    const QStringList old_salaries{"张三|100.00", "李四|200.50"};
    const QString advice = "\n恢复用的文件已经损坏或不完整，请重新恢复数据。";
    // The employer comes from the settings file and the salaries from the container, so each pair
    // of values shows which of the two files was replaced. In the last case the settings are
    // already in place and stay new, while the ruined container draft is given up and the old
    // salaries remain.
    const struct {
        bool settings_in_place; ///< the renames were cut short after the first
        Draft container;
        QStringList stored_salaries;
        QString employer;
        QString told;
    } cases[]{
        {true, as_checked, old_salaries + QStringList{"王五|0.00"}, "西山机械厂", {}},
        {false, random_bytes, old_salaries, "", "上次的数据恢复没有完成，系统现有的数据没有改变！" + advice},
        {false, missing, old_salaries, "", "上次的数据恢复没有完成，系统现有的数据没有改变！" + advice},
        {true, random_bytes, old_salaries, "西山机械厂",
         "上次的数据恢复没有全部完成：文件【dengluma.db】已经恢复，文件【korvelcx.db】没有恢复！" + advice},
    };
    for (const auto& [settings_in_place, container, stored_salaries, employer, told] : cases) {
        // Puts back the old files and the intact drafts, so a case inherits nothing from the one
        // before.
        copy_files(before, data);
        copy_files(restored, data, ".draft");
        QFile mark(data.filePath("checked.drafts"));
        ASSERT_TRUE(mark.open(QFile::WriteOnly));
        // The fingerprints are taken while both drafts are intact. Written after the damage below,
        // they would vouch for the random bytes.
        for (const QString& name : {settings_file, container_file})
            mark.write(fingerprint(data.filePath(name + ".draft")) + ' ' + name.toUtf8() + '\n');
        mark.close();
        if (settings_in_place)
            std::filesystem::rename(data.filePath(settings_file + ".draft").toStdString(),
                                    data.filePath(settings_file).toStdString());
        const QString container_draft = data.filePath(container_file + ".draft");
        if (container == random_bytes) {
            QFile draft(container_draft);
            ASSERT_TRUE(draft.open(QFile::WriteOnly | QFile::Truncate) &&
                        draft.write(random) == random.size());
        } else if (container == missing) {
            QFile::remove(container_draft);
        }

        reopen();
        launch();
        EXPECT_EQ(dialogs.take_texts(), told.isEmpty() ? QStringList() : QStringList{told}) << container;
        EXPECT_EQ(salaries(), stored_salaries) << container;
        EXPECT_EQ(unit_record(database()).name, employer);
        // Drafts and mark are gone whether the restore was finished or given up, so the second
        // launch has nothing to report.
        EXPECT_THAT(data.entryList(QDir::Files), ElementsAre("dengluma.db", "korvelcx.db"));
        launch();
        EXPECT_THAT(dialogs.take(), IsEmpty()) << "told once";
        quit();
        // The next pass copies over these files, which must not be open then.
        session().close_tables();
    }
}

} // namespace
} // namespace korvel
