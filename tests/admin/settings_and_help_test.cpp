/*
 * Drives the windows for the password, the employer and the help texts, and checks what they store
 * or show. change_password runs one full attempt in a window it opens itself; other tests type
 * into a window, press its button and read the result from the tables or from a window opened
 * later.
 */
#include "support/window_fixture.h"

#include <QDirIterator>
#include <QSettings>

namespace korvel {
namespace {

class Settings : public WindowTest {
protected:
    QStringList change_password(const QString& present, const QString& first, const QString& second)
    {
        const Driver window = open("dlmashed");
        window.type("原 登 录 密 码：", present);
        window.type("请输入新登录密码：", first);
        window.type("再一次输入新密码：", second);
        dialogs.will_answer(Yes);
        window.press("确定");
        // The first text is the question answered with Yes. An empty rest means that no message
        // followed, as with two unequal entries, where the notice stands in the window.
        return dialogs.take_texts().sliced(1);
    }
};

TEST_F(Settings, ThePasswordChangesOnlyForThePresentOneAndTwoEqualEntries)
{
    EXPECT_THAT(change_password("5921", "x", "x"), ElementsAre("您没有进行登录密码设置！"));
    EXPECT_THAT(change_password("592", " ", " "), ElementsAre("您没有进行登录密码设置！"));
    EXPECT_THAT(change_password("592", "x", "y"), IsEmpty());
    EXPECT_TRUE(window("dlmashed").shows("您两次输入的密码不一致！"));
    EXPECT_TRUE(password_matches(database(), "592"));

    // Spaces around the entries are ignored: both new ones count as Secret-77.
    EXPECT_THAT(change_password(" 592", " Secret-77", "Secret-77 "),
                ElementsAre("登录密码设置完成！\n特别提示：请一定要记住本次设置的登录密码！"));
    const Driver main = launch();
    // The old password draws the one message and the new one logs in without any.
    for (const QString password : {"592", "Secret-77"}) {
        main.type("Text1", password);
        main.press("登录");
    }
    EXPECT_EQ(dialogs.take().size(), 1U);
    EXPECT_TRUE(main.visible("Container_rqxz"));

    // Searches the program folder and its subfolders for the new password as plain text.
    for (QDirIterator files(program_folder().path(), QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("Secret-77")) << file.fileName().toStdString();
    }
}

TEST_F(Settings, TheEmployerIsStoredTrimmedByItsButtonAlone)
{
    Driver window = open("danweizl");
    window.type("单位名称：", "不要");
    window.close();

    window = open("danweizl");
    EXPECT_EQ(window.text("单位名称："), "");
    window.type("单位名称：", " 东方机械厂 ");
    window.type("操作者姓名：", "王会计");
    window.type("操作者职务：", "出纳");
    window.press("确定");
    EXPECT_THAT(dialogs.take(), ElementsAre(Message{"资料保存完毕！", title::kind}));
    EXPECT_FALSE(window.is_open());
    EXPECT_THAT(stored(tables::dengluma, "单位名称|用户名|职务|开户银行"),
                ElementsAre("东方机械厂|王会计|出纳|"));
    EXPECT_EQ(open("danweizl").text("操作者姓名："), "王会计");
}

using Help = WindowTest;

TEST_F(Help, EachTopicShowsItsOwnTextInTheChosenSize)
{
    const Driver window = open("caozshm");
    const QString welcome = window.text("Edit1");
    // 14 is taken and 7 is turned down, so the size is still 14 at the end.
    for (const QString size : {"14", "7"}) {
        window.type("改变字体大小", size);
        window.key(Qt::Key_Return);
    }
    ASSERT_EQ(window.entries("List1").size(), 9);
    for (const QString& topic : window.entries("List1")) {
        window.choose("List1", topic);
        EXPECT_TRUE(window.text("Edit1").startsWith(topic)) << topic.toStdString();
        EXPECT_NE(window.text("Edit1"), welcome);
    }
    EXPECT_EQ(window.find("Edit1").font().pointSize(), 14);
}

TEST_F(Help, TheContactLinesComeFromTheInstallation)
{
    // The comma matters: QSettings reads an unquoted comma in an INI file as a list separator, and
    // the name must come back as one text. The temporary object writes the file when it is
    // destroyed, at the end of the statement.
    QSettings(program_folder().filePath("korvel.ini"), QSettings::IniFormat)
        .setValue("contact/name", "信息科, 二楼");
    EXPECT_TRUE(open("guanyubxt").shows("版本：《Korvel》V7.0"));
    main_window().click_node({"关于...", "联系我们"});
    EXPECT_EQ(window("lianxiwm").text("name"), "信息科, 二楼");
    EXPECT_EQ(window("lianxiwm").text("mobile"), "未提供");

    // Opening it again must not add a second window.
    open("guanyubxt");
    EXPECT_EQ(program().findChildren<QWidget*>("guanyubxt").size(), 1);
}

} // namespace
} // namespace korvel
