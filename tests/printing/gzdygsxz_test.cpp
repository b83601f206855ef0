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
        const Table formats = Database(print_format_file(program_folder())).load(tables::gzxmgsxz);
        return ticked + " " + session().gzdygsxzbl1 + " " + lines(formats, {"格式选择"}).join(u',');
    }
};

TEST_F(PrintFormat, EveryClickIsStored)
{
    const Driver clerk = open("gzdygsxz");
    EXPECT_EQ(state(clerk), "--3-- 003 ,,003,,");
    for (const auto& [box, after] : {std::pair{"Check3", "----- 003 ,,,,"},
                                     {"Check1", "1---- 001 001,,,,"},
                                     {"Check5", "----5 005 ,,,,005"},
                                     {"Check5", "----- 003 ,,003,,"},
                                     {"Check2", "-2--- 002 ,002,,,"}}) {
        clerk.press(box);
        EXPECT_EQ(state(clerk), after);
    }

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

} // namespace
} // namespace korvel
