#pragma once

#include "payroll.h"
#include "plain_sqlite.h"
#include "trial.h"

#include <span>

namespace korvel {

/// What the floors work on: a payroll of their own, whose figures they spoil.
struct Floor {
    Payroll& payroll;
    PlainSqlite sqlite{payroll.container()};
};

/// A step of the clerk's beside its floor: the least that SQLite or libxlsxwriter alone must do for it.
struct Step {
    const char* name;
    Trial (*trial)(Payroll&);
    Trial (*floor)(Floor&);
    double most_times_floor;
    double or_under_ms = 0;
    bool one_month = true; ///< its time should not depend on how many months are stored
};

std::span<const Step> all_steps();

/// The month as the general query shows it, which is what the exports write.
Table month_view(Payroll& payroll);

} // namespace korvel
