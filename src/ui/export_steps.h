#pragma once

#include "model/output/workbook_layouts.h"
#include "ui/context.h"
#include "ui/panels.h"

// The sequence of every export: the question, the folder, the writing behind the progress panel, and the done
// message. No and a cancelled chooser end it silently; a file that cannot be written ends it with a
// `Refusal`.
//
//     export_sheet(context(), *progress_, [&] { return excel_table_export(view_, title); },
//                  {.question = export_this_table_question, .on_yes = [&] { export_->setEnabled(false); }});
namespace korvel {

inline const QString export_table_question = "您确定将表形成Excel文件格式吗？";
inline const QString export_this_table_question = "您确定将该表形成Excel文件格式吗？";
inline const QString export_rows_question = "您确定将工资表按每个人逐个形成Excel文件格式吗？";
inline const QString export_shown_data_question = "您确定将以上资料形成Excel文件格式吗？";

/// Where the exports of the windows differ.
struct ExportOptions {
    QString question; ///< when empty, `export_table_question`, or `export_rows_question` for a series
    QString caption = "正在形成Excel表格，请等待..........."; ///< of the progress panel
    QString caption_of_each;      ///< in a series, takes its place for each sheet, whose name stands for %1
    std::function<void()> on_yes; ///< runs before the folder is chosen
    std::function<void()> on_written; ///< runs before the done message
};

/// One workbook, named as its sheet. The sheet is made once the folder is chosen.
void export_sheet(const Context& context, Cont_jindut1& progress, const std::function<Sheet()>& make_sheet,
                  const ExportOptions& options = {});

/// One workbook for each sheet of the series.
void export_series(const Context& context, Cont_jindut1& progress,
                   const std::function<SheetSeries()>& make_series, const ExportOptions& options = {});

/// The `xl5_export` of the table, which needs no progress panel.
void export_plain_copy(const Context& context, const Table& table, const QString& name,
                       const ExportOptions& options = {});

} // namespace korvel
