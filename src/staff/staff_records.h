#pragma once

#include "model/employee_key.h"
#include "model/piece_rate.h"
#include "model/session.h"

#include <QMap>

// Adding, changing and deleting an employee. Each is one transaction, and none touches another month.
namespace korvel {

/// The lines that take the place of an employee's piece-rate rows in one of the two tables.
struct PieceLines {
    PieceMode mode;
    Table lines;
};

/// What the staff form holds.
struct StaffRecord {
    QMap<QString, Value> values; ///< by column; each is written to the tables that have it
    std::optional<PieceLines> piece_lines;

    QString text(const QString& column) const { return display_text(values.value(column)); }
    EmployeeKey key() const;
};

/// The rows that a line of the employee list stood for when it was chosen; 0 for none.
struct ChosenRows {
    EmployeeKey key;
    RowId weizhi = 0; ///< the employee's staff record
    RowId gzwz1 = 0;  ///< the salary row of the month that the line shows
    RowId jx_wz1 = 0; ///< the performance row of the month that goes with it
};

/// The employee's rows of the staff table, or of the salary month in another table.
Table rows_of_employee(const Session& session, const QString& table, const EmployeeKey& key);
/// `line` is a salary row of the month.
ChosenRows chosen_rows(const Session& session, const ShownRow& line);

/// A new employee gets the rows that the month lacks. Of a known one, only existing rows are overwritten.
void add_employee(Session& session, const StaffRecord& record);
/// Rewrites those of the chosen rows that still exist. An employee who is gone is a `Refusal`.
void modify_employee(Session& session, const ChosenRows& chosen, const StaffRecord& record);
/// The staff rows, and the month's salary and piece-rate rows. Performance and attendance stay.
void delete_employee(Session& session, const EmployeeKey& key);

} // namespace korvel
