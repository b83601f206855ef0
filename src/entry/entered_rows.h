#pragma once

#include "model/employee_key.h"
#include "model/session.h"
#include "pay/month.h"

// What the entry windows share in reading and writing the month's rows.
namespace korvel {

/// Told how many rows of how many are done. It may be empty.
using RowProgress = std::function<void(int done, int total)>;

/// An employee category, the empty one included, or nothing for everyone.
using CategoryChoice = std::optional<QString>;

/// The categories of the month's salary rows in ascending order, the empty one included.
QStringList entered_categories(const Session& session);

/// The month's rows with name, number, category and those of the columns that the table still has.
Table entered_rows(const Session& session, const QString& table, const QStringList& columns,
                   const CategoryChoice& category = {});

/// The staff table with name, number and the column, if it has that.
Table staff_rows_with(const Database& database, const QString& column);

/// Calls `write` for each shown row with the stored row of its row id, where `is_same` still takes that row
/// for the one shown.
void write_by_id(Table& stored, const Table& shown, const std::function<bool(ConstRow, ConstRow)>& is_same,
                 const std::function<void(Row, ConstRow)>& write, const RowProgress& progress = {});

/// Calls `write` for each shown row with the stored row that it showed: the one of its row id, while that row
/// is still the employee's. A row that has gone since, or that names another employee now, is passed over.
void write_shown(EmployeeRows& stored, const Table& shown, const std::function<void(Row, ConstRow)>& write,
                 const RowProgress& progress = {});

/// For a step that cannot pass over an item that another window has deleted.
void refuse_deleted_item(const Session& session, const QString& column);

/// What the category's attendance rule pays for overtime, as a multiple of the daily rate.
std::optional<Decimal> overtime_multiplier(const Database& database, const QString& category);

} // namespace korvel
