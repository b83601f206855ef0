#pragma once

#include "model/salary_month.h"
#include "model/settings.h"

namespace korvel {

/// Makes the tables ready for work on a month: each table without rows of the month gets them from an
/// earlier one, the staff archive is brought up to date, and the latest month is put first.
void prepare_month(Database& database, SalaryMonth month, const Features& on);

} // namespace korvel
