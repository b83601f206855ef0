#pragma once

#include "model/employee_key.h"
#include "model/session.h"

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

/// The texts of these columns, by which rows are matched.
QStringList trimmed_key(ConstRow row, const QStringList& columns);

/// Calls `write` for each entered row with the employee's first stored row, where there is one.
void write_by_employee(Table& stored, const Table& entered, const std::function<void(Row, ConstRow)>& write,
                       const RowProgress& progress = {});

/// Calls `write` for each entered row with the stored row of the same occurrence of the employee, where there
/// is one: an employee listed twice, for his two rows, writes each of them.
void write_in_turn(Table& stored, const Table& entered, const std::function<void(Row, ConstRow)>& write,
                   const RowProgress& progress = {});

/// For a step that cannot pass over an item that another window has deleted.
void refuse_deleted_item(const Session& session, const QString& column);

/// What the category's attendance rule pays for overtime, as a multiple of the daily rate.
std::optional<Decimal> overtime_multiplier(const Database& database, const QString& category);

} // namespace korvel
