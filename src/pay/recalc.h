#pragma once

#include "model/session.h"
#include "pay/month.h"

// The sequences that windows run on the salary month. Each is one transaction, or part of the caller's. An
// amount too large for its column is a `Refusal`. Those that need the totals do nothing before the first
// items, and with them the total columns, are created.
namespace korvel {

/// The month recalculation: performance pay, attendance pay and the totals, as far as they are switched on.
void recalc_month(Session& session);

/// The totals alone, as after an import.
void gzxmhzjscx(Session& session);

/// Performance pay alone, whatever its switch says. The totals are not brought up to date.
void jx_gzjs(Session& session);

/// The day sums alone.
void kq_hjyjlcs1(Session& session);

/// The batch tax, on one load of the month: performance pay, attendance pay, totals and stop rule, then
/// `withhold` on the salary rows, then, unless it returned false, the month recalculation. Without the total
/// columns `withhold` runs alone. It may change values, but not add, remove or move rows.
void recalc_with_tax(Session& session, const std::function<bool(EmployeeRows& salary)>& withhold);

/// After attendance was entered: day sums, totals, attendance pay whatever its switch says, totals.
void recalc_after_attendance(Session& session);

} // namespace korvel
