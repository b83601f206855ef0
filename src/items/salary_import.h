#pragma once

#include "items/import_mapping.h"
#include "model/session.h"
#include "platform/workbooks/xls_reader.h"

namespace korvel {

enum class ImportMode {
    overwrite_columns, ///< 覆盖一: the paired columns of the month's rows, by position
    replace_rows,      ///< 覆盖二: the worksheet's rows take the place of the month's
    append_rows,       ///< 追加
};

/// The worksheet for a grid, its columns named by their letters.
Table worksheet_table(const SheetValues& sheet);

/// The month's rows with the worksheet's values in them. Throws a `Refusal` for a column that the worksheet
/// lacks and for a number that is too large.
Table with_sheet_values(Table rows, const SheetValues& sheet, const std::vector<ColumnPair>& pairs,
                        ImportMode mode);

/// Whether the salary month still has exactly the columns and rows of this copy.
bool month_is_unchanged(const Session& session, const Table& copy);

/// Reconciles the rows with the staff table, makes them the salary month and computes its totals, all in one
/// transaction. Returns the rows as they were before the totals.
Table store_imported_month(Session& session, Table rows);

} // namespace korvel
