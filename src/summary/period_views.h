#pragma once

#include "model/salary_period.h"
#include "model/session.h"

// The views of the browse-all and annual windows. Each shows the items whose sum over the period is not 0.
namespace korvel {

/// The salary rows of a period, for reading. A column that the salary table lacks is blank.
Table period_rows(const Database& database, const SalaryPeriod& period, const Columns& columns);

/// Behind the totals row, each salary row of a month, or each employee's sums over a longer period.
Table employee_view(const Session& session, const SalaryPeriod& period, bool shows_category,
                    const std::function<void(int done, int steps)>& progress = {});

/// The `category_view` of the period.
Table period_category_view(const Session& session, const SalaryPeriod& period,
                           const std::optional<QString>& only_category, bool employee_lines);

} // namespace korvel
