/*
 * Runs the exports through one shared sequence, `run_export`, into which the public functions put
 * their own writing step and done message. The sheets are built inside that step, so nothing is
 * computed for an operator who says No or picks no folder.
 */
#include "ui/export_steps.h"

#include "platform/workbooks/xl5_export.h"
#include "platform/workbooks/xlsx_writer.h"

namespace korvel {
namespace {

/// `write` fills the chosen folder and gives the done message.
void run_export(Dialogs& dialogs, const ExportOptions& options, const QString& usual_question,
                const std::function<Message(const QDir&)>& write)
{
    const QString& question = options.question.isEmpty() ? usual_question : options.question;
    if (!dialogs.ask({question, title::kind, Icon::question}))
        return;
    // What this changes stays changed when the operator then cancels the folder chooser.
    if (options.on_yes)
        options.on_yes();
    const auto folder = dialogs.choose_folder("请选择形成Excel文件所在的文件夹：", "文件目录选择：");
    if (!folder)
        return;
    // An exception from `write` passes straight through, so neither `on_written` nor the done
    // message follows a failed export.
    const Message done = write(*folder);
    if (options.on_written)
        options.on_written();
    dialogs.tell(done);
}

Message file_done(const QString& path)
{
    return {"Excel格式的文件形成完毕！\n（文件名称为：" + QDir::toNativeSeparators(path) + "）", title::plain,
            Icon::exclamation};
}

Message folder_done(const QDir& folder)
{
    // `absolutePath` ends in a slash only for a root such as `C:/`. `C:/pay` becomes `C:/pay/`,
    // and the root does not get a second one.
    QString path = folder.absolutePath();
    if (!path.endsWith(u'/'))
        path += u'/';
    return {"编辑用文件形成完毕！\n（所有人员的工资表格在【" + QDir::toNativeSeparators(path) +
                "】文件夹中）",
            title::plain};
}

// Makes and saves one sheet at a time, so that a long series is not held in memory as a whole.
// Progress counts the finished sheets: a series of three reports 1, 2 and 3 of 3.
void save_series(const SheetSeries& series, WorkbookFolder& folder, Cont_jindut1& progress,
                 const QString& caption_of_each)
{
    for (int index = 0; index < series.count; ++index) {
        const auto [file_name, sheet] = series.at(index);
        if (!caption_of_each.isEmpty())
            progress.set_caption(caption_of_each.arg(sheet.name()));
        folder.save(sheet, file_name);
        progress.advance(index + 1, series.count);
    }
}

} // namespace

void export_sheet(const Context& context, Cont_jindut1& progress, const std::function<Sheet()>& make_sheet,
                  const ExportOptions& options)
{
    run_export(context.dialogs, options, export_table_question, [&](const QDir& folder) {
        // Set inside the progress step and read after it for the done message.
        QString path;
        progress.during(options.caption, [&] {
            const Sheet sheet = make_sheet();
            path = WorkbookFolder(folder).save(sheet, sheet.name(), progress.reporter());
        });
        return file_done(path);
    });
}

void export_series(const Context& context, Cont_jindut1& progress,
                   const std::function<SheetSeries()>& make_series, const ExportOptions& options)
{
    run_export(context.dialogs, options, export_rows_question, [&](const QDir& folder) {
        progress.during(options.caption, [&] {
            WorkbookFolder workbooks(folder);
            save_series(make_series(), workbooks, progress, options.caption_of_each);
        });
        return folder_done(folder);
    });
}

void export_plain_copy(const Context& context, const Table& table, const QString& name,
                       const ExportOptions& options)
{
    run_export(context.dialogs, options, export_table_question,
               [&](const QDir& folder) { return file_done(xl5_export(table, folder, name)); });
}

} // namespace korvel
