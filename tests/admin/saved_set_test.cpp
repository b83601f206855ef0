#include "support/hang_guard.h"
#include "support/sqlite_tool.h"
#include "support/window_fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace korvel {
namespace {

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
        dialogs.will_choose(folder);
        window.press("请选择......");
        dialogs.will_answer(Yes);
        window.press("开始恢复");
        return dialogs.take().back();
    }

    QStringList salaries() { return stored(tables::korvelgz, "姓名|奖金Y"); }

    const QDir set{output_folder().filePath("新建/备份")};
    const QString saved_container = set.filePath(container_file);
};

TEST_F(SavedSet, GivesBackEveryRowAndKeepsThePassword)
{
    QFile::copy(program_folder().filePath("korvel.ini"), session().data_folder().filePath("old.BAK"));
    EXPECT_THAT(save(set.path()), ElementsAre(Message{"数据保存完毕！", title::kind}));
    EXPECT_THAT(set.entryList(QDir::Files), ElementsAre("korvelcx.db"));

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
        Database older(saved_container);
        older.drop_table(tables::kq_gzzk);
        older.drop_table(tables::cpjjgzzk);
    }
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
    for (const QString& name : {container_file, settings_file})
        ASSERT_EQ(run_sqlite3(set.filePath(name), "PRAGMA journal_mode = WAL"), "wal");
    add_employees("姓名", {"王五"});
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_THAT(salaries(), ElementsAre("张三|100.00", "李四|200.50"));
    for (const QString& name : {container_file, settings_file})
        EXPECT_EQ(run_sqlite3(session().data_folder().filePath(name), "PRAGMA journal_mode"), "delete");

    // Another program that has the set open keeps its last steps in a log beside the file.
    SQLite::Database other_program(saved_container.toStdString(), SQLite::OPEN_READWRITE);
    other_program.exec("PRAGMA wal_autocheckpoint = 0; DELETE FROM korvelgz");
    ASSERT_GT(QFileInfo(saved_container + "-wal").size(), 0);
    EXPECT_TRUE(restore(set.path()).text.contains("已经损坏或不完整"));
    EXPECT_THAT(salaries(), ElementsAre("张三|100.00", "李四|200.50"));
    EXPECT_THAT(session().data_folder().entryList(QDir::Files), ElementsAre("dengluma.db", "korvelcx.db"));
}

TEST_F(SavedSet, ASetThatTheStartOrAStepWouldRefuseIsRefusedAndReplacesNothing)
{
    save(set.path());
    add_employees("姓名", {"王五"});
    const QStringList before = salaries();
    const QString failure = "数据恢复失败，系统现有的数据没有改变！\n";
    const struct {
        const char* damage;
        const char* repair;
        QString refused;
    } sets[]{
        {R"(ALTER TABLE korvelgz ADD COLUMN "a""b" CHAR(10))", R"(ALTER TABLE korvelgz DROP COLUMN "a""b")",
         "数据表【korvelgz】中的列名【a\"b】不是本系统能够使用的名称，不能使用这些数据！\n"
         "列名只能使用汉字、字母、数字和下划线，不能以数字开头。请改正或删除该列后再试。"},
        {"UPDATE korvelgz SET 奖金Y = 'abc' WHERE 姓名 = '李四'", "UPDATE korvelgz SET 奖金Y = 1",
         "数据表【korvelgz】已经损坏：姓名为“李四”、员工编号为“2”的一行，【奖金Y】中存储的“abc”不是本系统保存的"
         "数值。\n本次操作已经取消，数据没有改变。"},
        {"UPDATE korvelgz SET 奖金Y = 12.5 WHERE 姓名 = '张三'", "UPDATE korvelgz SET 奖金Y = 1",
         "数据表【korvelgz】已经损坏：姓名为“张三”、员工编号为“1”的一行，【奖金Y】中存储的“12.5”不是本系统保存的"
         "数值。\n本次操作已经取消，数据没有改变。"},
        {"UPDATE korvelgz SET 奖金Y = 100000000000000000 WHERE 姓名 = '李四'",
         "UPDATE korvelgz SET 奖金Y = 1",
         "数据表【korvelgz】已经损坏：姓名为“李四”、员工编号为“2”的一行，【奖金Y】中存储的“100000000000000000”"
         "不是本系统保存的数值。\n本次操作已经取消，数据没有改变。"},
        {"INSERT INTO jx_jcsj (岗位类别, 绩效按业绩) VALUES ('销售', '√')", "DELETE FROM jx_jcsj",
         "数据表【jx_jcsj】已经损坏：第1行，【绩效按业绩】中存储的“√”不是本系统保存的数值。\n"
         "本次操作已经取消，数据没有改变。"},
    };
    for (const auto& [damage, repair, refused] : sets) {
        sqlite3(damage, saved_container);
        EXPECT_EQ(restore(set.path()).text, failure + refused);
        EXPECT_EQ(salaries(), before);
        EXPECT_THAT(session().data_folder().entryList(QDir::Files),
                    ElementsAre("dengluma.db", "korvelcx.db"));
        sqlite3(repair, saved_container);
    }
    sqlite3("UPDATE korvelgz SET 奖金Y = NULL WHERE 姓名 = '李四'", saved_container);
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_THAT(salaries(), ElementsAre("张三|0.01", "李四|0.00"));
}

TEST_F(SavedSet, ASetWithAMonthCellThatIsNoTextIsRestoredAndTheCellBelongsToNoMonth)
{
    add_employees("工资日期|姓名", {"2014年09月|王五"});
    save(set.path());
    sqlite3(
        "UPDATE korvelgz SET 工资日期 = CAST(工资日期 AS BLOB) WHERE rowid = (SELECT min(rowid) FROM korvelgz)",
        saved_container);
    const HangGuard guard;
    EXPECT_EQ(restore(set.path()).text, "数据恢复完毕！");
    EXPECT_THAT(stored_months(database(), tables::korvelgz), ElementsAre("2014年09月", "2014年10月"));
    quit();
    start({2014, 11});
    EXPECT_THAT(lines(database().load(tables::korvelgz, in_month("2014年11月")), {"姓名"}),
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
    for (const QString& folder : {set.path(), saved_container + "/inside", session().data_folder().path()}) {
        const std::vector<Message> shown = save(folder);
        ASSERT_EQ(shown.size(), 1U);
        EXPECT_TRUE(shown.front().text.startsWith("数据保存失败")) << folder.toStdString();
    }
    EXPECT_EQ(Database(saved_container).count(tables::korvelgz), 2);
}

} // namespace
} // namespace korvel
