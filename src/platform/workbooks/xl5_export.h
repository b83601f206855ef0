#pragma once

#include "platform/tables/table.h"

#include <QDir>

namespace korvel {

/// The plain copy of a table as an Excel 5.0/95 workbook: the headings, then the rows. Texts stay texts, in
/// code page 936; a character that it lacks becomes "?". The file gets the cleaned name and ".xls", and its
/// path is returned. Throws a `Refusal` when the table is too large or the file cannot be written.
QString xl5_export(const Table& table, const QDir& folder, const QString& name);

} // namespace korvel
