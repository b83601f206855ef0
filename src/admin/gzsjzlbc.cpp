/*
 * Saves the data to a folder and restores it from one, on two tabs of the same build. Each tab has
 * its own controls and texts; save() and restore() check the folder and then hand the actual work
 * to copy(), which shows the progress and reports the end. The work runs inside that call, so the
 * window has to redraw itself meanwhile.
 */
#include "admin/gzsjzlbc.h"

#include "platform/base/system.h"
#include "ui/bjykjcd.h"

#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>

namespace korvel {

// The wording in which the two tabs differ. The running text needs a %1 for the percentage.
struct gzsjzlbc::Texts {
    QString heading;
    QString prompt;
    QString starting;
    QString running;
    QString done;
};

// The texts are matched to the fields by position. The full-width ％ is plain text; only %1 is
// replaced.
const gzsjzlbc::Texts gzsjzlbc::saving_texts{
    "数据资料保存", "请选择数据保存的文件夹：", "正在保存数据资料，请等待（％）...........",
    "正在保存数据资料，请等待（目前已保存%1％）...........", "数据保存完毕！"};

const gzsjzlbc::Texts gzsjzlbc::restoring_texts{
    "数据资料恢复", "请选择您保存数据所在的文件夹：", "正在恢复数据资料，请等待（％）...........",
    "正在恢复数据资料，请等待（现已恢复%1％）...........", "数据恢复完毕！"};

gzsjzlbc::gzsjzlbc(const Context& context) : Window(context, "gzsjzlbc", "数据保存与恢复")
{
    const ButtonFace browse{.tooltip = "请选择......", .picture = "folder.ico"};
    auto* pages = named("Pageframe1", new QTabWidget);
    pages->addTab(lay_out(saving_, saving_texts, button(browse, [this] { browse_for_saving(); }),
                          button({{}, "开始保存", "保存数据资料", "baocun.gif"}, [this] { save(); })),
                  "数据保存");
    pages->addTab(
        lay_out(restoring_, restoring_texts, button(browse, [this] { browse_for_restoring(); }),
                button({{}, "开始恢复", "将数据恢复到系统中", "liulan1.ico"}, [this] { restore(); })),
        "数据恢复");
    // The folder to restore from can be changed only through the dialog. This line has to follow
    // lay_out(), which creates the box.
    restoring_.folder->setReadOnly(true);
    set_content(vbox({pages}));
    prefer_size({540, 280});
}

bool gzsjzlbc::opening()
{
    session().delete_bak_files();
    return true;
}

// Fills the page with new controls and arranges them. Both folders start at the default one, and
// the bar and its text stay hidden until copy() shows them.
QWidget* gzsjzlbc::lay_out(Page& page, const Texts& texts, QPushButton* browse, QPushButton* start)
{
    page = {without_bjykjcd(new TextBox({})), new QProgressBar, named("progress", label())};
    page.folder->setText(default_backup_folder());
    QWidget* sheet = tab_page(vbox({heading(texts.heading), texts.prompt, hbox({grow(page.folder), browse}),
                                    hbox({spring(), start}), page.bar, page.progress, spring()}));
    page.bar->hide();
    page.progress->hide();
    return sheet;
}

void gzsjzlbc::browse_for_saving()
{
    if (const auto folder =
            context().dialogs.choose_folder("请选择您想将文件保存所在的文件夹：", "数据库保存文件夹选择："))
        saving_.folder->setText(*folder);
}

// Without a choice the box is emptied, and restore() then refuses to start. browse_for_saving()
// keeps the former folder instead.
void gzsjzlbc::browse_for_restoring()
{
    restoring_.folder->setText(
        context().dialogs.choose_folder("请选择数据库文件所在的文件夹：", "数据库文件夹选择：").value_or(""));
}

void gzsjzlbc::save()
{
    const QString folder = saving_.folder->value();
    if (folder.isEmpty())
        return inform("保存的数据库名和路径不许为空！");
    copy(saving_, saving_texts,
         [&](const FileProgress& progress) { save_data(session(), folder, progress); });
}

void gzsjzlbc::restore()
{
    if (!confirm("您确定要将您保存的文件资料恢复到系统中吗？", title::kind))
        return;
    const QString folder = restoring_.folder->value();
    if (folder.isEmpty())
        return inform("恢复的数据库名和路径不许为空！");
    // Checked before anything is copied, so a folder without a saved set leaves the present data
    // as it is.
    if (!holds_saved_set(folder))
        return inform("该文件夹没有您要恢复的文件！", title::kind);
    copy(restoring_, restoring_texts,
         [&](const FileProgress& progress) { restore_data(session(), folder, progress); });
}

void gzsjzlbc::copy(const Page& page, const Texts& texts,
                    const std::function<void(const FileProgress&)>& step)
{
    const auto show_progress = [&](const QString& text, int done, int total) {
        page.progress->setText(text);
        page.bar->setRange(0, total);
        page.bar->setValue(done);
        page.bar->show();
        page.progress->show();
        // The event loop does not run until the work is over. The layout is therefore activated by
        // hand, to give the controls just shown their places, and the window painted at once.
        page.bar->parentWidget()->layout()->activate();
        repaint();
    };
    {
        // Hides the controls even if the step throws. The block ends before the closing message,
        // so they are gone by the time it appears.
        const auto hide_progress = qScopeGuard([&] {
            page.bar->hide();
            page.progress->hide();
        });
        // A total of 1 and not 0, because a range from 0 to 0 turns the bar into a busy indicator.
        show_progress(texts.starting, 0, 1);
        // The division drops the fraction: 2 of 3 files give 66. The total must not be 0.
        step([&](int done, int total) { show_progress(texts.running.arg(100 * done / total), done, total); });
    }
    inform(texts.done, title::kind);
}

} // namespace korvel
