#pragma once

#include "model/salary_month.h"
#include "model/session.h"

namespace korvel {

/// Deletes the salary, performance and attendance rows of these months, both included.
void delete_months(Session& session, SalaryMonth first, SalaryMonth last);

/// Deletes all salaries, staff, performance and attendance, with their rules. The items stay, as do the
/// piece-rate and tax tables and the settings.
void delete_all_data(Session& session);

} // namespace korvel
