#pragma once

#include "model/output/workbook_layouts.h"
#include "model/session.h"
#include "platform/reports/report.h"

// One person's pay as labels with their values, one below the other, as both query windows show and print it.
namespace korvel {

using LabelledSheet = std::vector<SheetLine>;

/// Under the columns 项目 and 工资数额.
Table labelled_sheet_table(const LabelledSheet& lines);

/// The report of a labelled sheet.
Report ayggz_dy(const Session& session, const QString& title, const LabelledSheet& lines);

} // namespace korvel
