/*
 * Tests the exports of one sheet, of a file per row and of a plain copy, by pressing the buttons
 * of a small window made for them. The fixture starts the program, puts that window into the
 * workspace and scripts the answers before each press. What the clerk was told, the files in the
 * output folder and the log of the two callbacks then show how far an export went.
 */
#include "ui/export_steps.h"

#include "shell/workspace.h"
#include "support/window_fixture.h"
#include "support/workbook_reader.h"
#include "ui/window.h"

#include <QProgressBar>

namespace korvel {
namespace {

using testing::HasSubstr;

/// A button for each export, and a log of the moments that a window can attach itself to.
class Exporter : public Window {
public:
    explicit Exporter(const Context& context) : Window(context, "exporter", "导出")
    {
        // The two rows for 张三 share number and name, so their files would have the same name. The
        // total has no number, which leaves its file name ending in "_".
        append_lines(view, "序号|姓名|实发工资", {"|总  计|300", "1|张三|100", "1|张三|200"});
        set_content(hbox({button({"sheet", "表格"}, [this] { export_table(); }),
                          button({"series", "逐个"}, [this] { export_rows(); }),
                          button({"copy", "副本"}, [this] { export_copy(); })}));
        prefer_size({600, 300});
    }

    Table view{{Column::text("序号", 10), Column::text("姓名", 20), Column::amount("实发工资")}};
    Cont_jindut1* progress = new Cont_jindut1(this);
    QStringList log;
    ExportOptions options{.on_yes = [this] { log << "yes"; }, .on_written = [this] { log << "written"; }};

private:
    void export_table()
    {
        // The slash in the name may not reach the file system; the tests expect 十月_工资.
        export_sheet(
            context(), *progress, [&] { return excel_table_export(view, "十月/工资"); }, options);
    }
    void export_rows()
    {
        export_series(
            context(), *progress, [&] { return excel_row_workbooks(view, "十月"); }, options);
    }
    void export_copy() { export_plain_copy(context(), view, "十月/工资", options); }
};

class ExportSteps : public WindowTest {
protected:
    Exporter& add_exporter()
    {
        start();
        auto made = std::make_unique<Exporter>(program().context());
        // The reference outlives the move, which hands over the pointer and leaves the window
        // where it is.
        Exporter& added = *made;
        static_cast<Workspace*>(program().findChild<QMdiArea*>())->add(std::move(made));
        settle();
        // Drops what was shown during the start, so that a test finds the messages of its export
        // alone.
        dialogs.take();
        return added;
    }

    std::vector<Message> export_with(const QString& button)
    {
        // Both answers are laid ready first, since the dialogs come up while the button is being
        // pressed.
        dialogs.will_answer(Yes);
        dialogs.will_choose(output_folder().path());
        clerk.press(button);
        return dialogs.take();
    }

    QString output(const QString& name) const
    {
        return QDir::toNativeSeparators(output_folder().path() + "/" + name);
    }

    const Message chooser{"请选择形成Excel文件所在的文件夹：", "文件目录选择："};
    // Made before the driver that points to it, and after the base class, whose dialogs and
    // program it uses.
    Exporter& exporter = add_exporter();
    Driver clerk{&exporter};
};

TEST_F(ExportSteps, OneFileIsAskedForWrittenAndNamed)
{
    // The sheet's message names the file without its ending, the copy's with ".xls", so the caller
    // passes the name as it is shown.
    const auto conversation = [&](const QString& file) {
        return ElementsAre(question("您确定将表形成Excel文件格式吗？", "温馨提示："), chooser,
                           Message{"Excel格式的文件形成完毕！\n（文件名称为：" + output(file) + "）",
                                   "提示：", Icon::exclamation});
    };
    EXPECT_THAT(export_with("sheet"), conversation("十月_工资"));
    EXPECT_EQ(read_workbook(output("十月_工资.xlsx")).rows.last(), "1|张三|200.00");
    EXPECT_EQ(exporter.findChild<QProgressBar*>()->value(), 100);
    EXPECT_FALSE(exporter.progress->isVisible());

    EXPECT_THAT(export_with("copy"), conversation("十月_工资.xls"));
    EXPECT_EQ(read_workbook(output("十月_工资.xls")).rows.last(), "1|张三|200.00");
    EXPECT_THAT(exporter.log, ElementsAre("yes", "written", "yes", "written"));
}

TEST_F(ExportSteps, EveryRowKeepsAFileOfItsOwn)
{
    EXPECT_THAT(
        export_with("series"),
        ElementsAre(question("您确定将工资表按每个人逐个形成Excel文件格式吗？", "温馨提示："), chooser,
                    Message{"编辑用文件形成完毕！\n（所有人员的工资表格在【" + output("") + "】文件夹中）",
                            "提示：", Icon::information}));
    // In order of name, "(" comes before ".", so the second file of 张三 is listed first.
    EXPECT_THAT(files_in(output_folder()), ElementsAre("张三_1(2).xlsx", "张三_1.xlsx", "总  计_.xlsx"));
    // The row with 200 is the later of the two and thus the one in "(2)". Its fields stand one
    // below the other, the third being 实发工资.
    EXPECT_EQ(read_workbook(output("张三_1(2).xlsx")).rows.last(), "3|实发工资|200.00元");
}

TEST_F(ExportSteps, NoAndACancelledChooserWriteNothing)
{
    exporter.options.question = "导出吗？";
    // After a No the chooser does not open, so no folder is scripted here.
    dialogs.will_answer(No);
    clerk.press("sheet");
    EXPECT_THAT(exporter.log, IsEmpty());

    dialogs.will_answer(Yes);
    dialogs.will_choose(std::nullopt);
    clerk.press("series");
    EXPECT_THAT(dialogs.take_texts(), ElementsAre("导出吗？", "导出吗？", chooser.text));
    // The one "yes" comes from the second export: the callback runs on agreement, before the
    // folder is chosen, and "written" does not follow a cancelled chooser.
    EXPECT_THAT(exporter.log, ElementsAre("yes"));
    EXPECT_THAT(files_in(output_folder()), IsEmpty());
}

TEST_F(ExportSteps, AFailureIsToldInPlaceOfTheDoneMessage)
{
    // A folder that bears the name of a file to be written makes the writing fail.
    output_folder().mkdir("张三_1.xlsx");
    const std::vector<Message> shown = export_with("series");
    ASSERT_EQ(shown.size(), 3);
    EXPECT_THAT(shown.back().text.toStdString(), HasSubstr("无法写入文件"));
    EXPECT_THAT(exporter.log, ElementsAre("yes"));
    EXPECT_FALSE(exporter.progress->isVisible());

    output_folder().rmdir("张三_1.xlsx");
    export_with("series");
    // Exactly three files, so the failed attempt has left nothing that would push a row to a
    // further name.
    EXPECT_EQ(files_in(output_folder()).size(), 3);
}

} // namespace
} // namespace korvel
