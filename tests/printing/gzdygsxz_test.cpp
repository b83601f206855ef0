/*
 * Drives the window that picks one of five print formats and follows each choice into the session
 * and into a small SQLite file. The choice must survive a restart, and 003 takes over when the
 * file is missing or damaged. A file locked by another program is a different case: it stops the
 * work and must stay as it was.
 */
#include "platform/base/refusal.h"
#include "support/sqlite_tool.h"
#include "support/window_fixture.h"

namespace korvel {
namespace {

class PrintFormat : public WindowTest {
protected:
    /// The ticked boxes, the code in force and the stored marks.
    QString state(const Driver& clerk)
    {
        QString ticked;
        for (const QChar number : QString("12345"))
            ticked += clerk.ticked("Check" + QString(number)) ? number : u'-';
        // The file is read anew here, so the text sets what was stored beside what the window and
        // the session hold. In "-2--- 002 ,002,,," box 2 is ticked, 002 is in force and the second
        // of five rows is marked.
        const Table formats = Database(print_format_file(program_folder())).load(tables::gzxmgsxz);
        return ticked + " " + session().gzdygsxzbl1 + " " + lines(formats, {"格式选择"}).join(u',');
    }
};

TEST_F(PrintFormat, EveryClickIsStored)
{
    const Driver clerk = open("gzdygsxz");
    EXPECT_EQ(state(clerk), "--3-- 003 ,,003,,");
    // Each step starts from the state that the one before left, so the order matters. Clearing box
    // 3 removes its mark while 003 stays in force. Clearing box 5 goes back to 003 and marks it in
    // the file, yet ticks no box.
    for (const auto& [box, after] : {std::pair{"Check3", "----- 003 ,,,,"},
                                     {"Check1", "1---- 001 001,,,,"},
                                     {"Check5", "----5 005 ,,,,005"},
                                     {"Check5", "----- 003 ,,003,,"},
                                     {"Check2", "-2--- 002 ,002,,,"}}) {
        clerk.press(box);
        EXPECT_EQ(state(clerk), after);
    }

    // Format 4 asks first when no attendance days are set up. No must leave all three parts of the
    // state alone.
    dialogs.will_answer(No);
    clerk.press("Check4");
    EXPECT_EQ(state(clerk), "-2--- 002 ,002,,,");
    EXPECT_THAT(
        dialogs.take(),
        ElementsAre(question(
            "对不起，您没有设定【出勤天数】工资项目！\n选择此表格，打印的表格里出勤天数没有数值！\n\n您继续要选择该打印格式吗？",
            title::special)));
    dialogs.will_answer(Yes);
    clerk.press("Check4");
    EXPECT_EQ(state(clerk), "---4- 004 ,,,004,");
}

TEST_F(PrintFormat, OutlivesARestartButNotItsFile)
{
    open("gzdygsxz").press("Check2");
    start();
    const Driver clerk = open("gzdygsxz");
    EXPECT_EQ(state(clerk), "-2--- 002 ,002,,,");
    clerk.press("确定");
    EXPECT_FALSE(clerk.is_open());

    QFile::remove(print_format_file(program_folder()));
    EXPECT_EQ(state(open("gzdygsxz")), "--3-- 003 ,,003,,");
}

QByteArray contents(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

TEST_F(PrintFormat, ADamagedFileReadsAsAMissingOneUntilAChoiceReplacesIt)
{
    const QString file = print_format_file(program_folder());
    const auto random_bytes = [&] {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (int byte = 0; byte < 3000; ++byte)
            out.putChar(static_cast<char>(byte * 7919 % 251));
    };
    const auto no_mark_column = [&] {
        run_sqlite3(file,
                    "CREATE TABLE gzxmgsxz (格式说明 CHAR(150)); INSERT INTO gzxmgsxz VALUES ('a'), ('b');");
    };
    start();
    for (const auto& damage : {std::function<void()>(random_bytes), std::function<void()>(no_mark_column)}) {
        open("gzdygsxz").press("Check2");
        // The second kind of damage creates the table afresh, which would fail if the old file
        // with that table were still there.
        QFile::remove(file);
        damage();
        const QByteArray damaged = contents(file);
        start();
        EXPECT_EQ(session().gzdygsxzbl1, "003");

        const Driver clerk = open("gzdygsxz");
        EXPECT_TRUE(clerk.ticked("Check3") && !clerk.ticked("Check2"));
        // Opening the window falls back to 003 without writing; the next press is what replaces
        // the damaged file.
        EXPECT_EQ(contents(file), damaged);
        clerk.press("Check2");
        EXPECT_EQ(state(clerk), "-2--- 002 ,002,,,");
    }
}

TEST_F(PrintFormat, AFileThatAnotherProgramHoldsIsNeitherReadAsMissingNorReplaced)
{
    const QString file = print_format_file(program_folder());
    open("gzdygsxz").press("Check2");
    const QByteArray stored = contents(file);
    const QString held = "文件【gzxmgsxz.db】正被另一个程序使用，本系统暂时不能读写。\n"
                         "请关闭使用它的程序后再操作。本次操作已经取消，数据没有改变。";
    start();
    {
        // The lock lasts until the end of this block. The session was started before it and so
        // keeps 002, but a new start has to read the file and is refused.
        HeldFile other(file);
        EXPECT_FALSE(open("gzdygsxz").is_open());
        EXPECT_THAT(dialogs.take_texts(), ElementsAre(held));
        EXPECT_EQ(session().gzdygsxzbl1, "002");
        quit();
        EXPECT_THROW(reopen(), Refusal);
    }
    EXPECT_EQ(contents(file), stored);
    reopen();
    EXPECT_EQ(session().gzdygsxzbl1, "002");
    EXPECT_EQ(state(open("gzdygsxz")), "-2--- 002 ,002,,,");
}

} // namespace
} // namespace korvel
