#pragma once

#include "model/attendance.h"
#include "model/employee_key.h"
#include "model/session.h"

// Recording daily attendance in `kq_gzzk`, and the log `kq_sfjlzk` of the recorded dates.
namespace korvel {

/// Gives a month without attendance rows one for each salary row. They are created only this once.
void create_attendance_rows(Session& session);

/// The employee's attendance rows of the salary month, with the named columns and those of the key.
Table attendance_rows(const Session& session, const EmployeeKey& employee, QStringList columns);
/// The row that a window shows, while it is still the employee's of the salary month; else none.
Table shown_attendance_row(const Session& session, const ShownRow& shown, const QStringList& columns);

/// The hours of a full working day; 0 for a category without a rule.
Decimal daily_hours(const Database& database, const QString& category);

/// Whether the partner of the shown attendance row in the date's own month holds anything for that day.
bool is_recorded(const Session& session, const ShownRow& shown, QDate date);

/// What the operator entered for one day.
struct DayEntry {
    Decimal overtime;
    Decimal personal_leave;
    Decimal sick_leave;
    Decimal late;
    Decimal early;
    Decimal breaches;
    Decimal absence;
    bool absence_ticked = false;
};

/// Puts a question to the operator; true for Yes.
using Ask = std::function<bool(const QString& question)>;

/// Records the entry in the shown row, under the date's day number in the salary month, whichever month the
/// date lies in. First asks about each cell that is filled already; then writes the cells, the monthly sums
/// and the employee's log in one transaction.
void record_attendance_day(Session& session, const ShownRow& shown, QDate date, const DayEntry& entry,
                           const Ask& ask);

/// The log of the salary month, newest date first: for one employee, or for all.
Table recorded_dates(const Session& session, const std::optional<EmployeeKey>& employee);

} // namespace korvel
