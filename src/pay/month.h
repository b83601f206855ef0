#pragma once

#include "model/employee_rows.h"
#include "model/salary_month.h"
#include "model/settings.h"

namespace korvel {

struct PerformanceIndex;

/// All that the pay programs read and write. The parts of a feature that is off stay empty. The rows of the
/// other tables are made alongside the salary rows, so that a program finds an employee's rows in any of
/// them.
struct Month {
    SalaryMonth period;
    Features on;
    EmployeeRows salary;

    Table performance_rules;
    /// Without the lists of customers, which the programs never read: they only clear them all, and
    /// `clear_customer_lists` tells the save to do so.
    EmployeeRows performance = salary.alongside({});
    bool clear_customer_lists = false;
    EmployeeRows previous_performance = salary.alongside({});
    /// Of the performance rows that sold nothing in this month, by index: the last month in which their
    /// partners sold, if the stop rule can see it.
    QHash<int, SalaryMonth> last_sales;
    /// The rules by post and who reports to whom, which no program changes: found by the first run of
    /// performance pay on this month, and kept for the next.
    std::shared_ptr<const PerformanceIndex> performance_index;

    Table attendance_rules;
    EmployeeRows attendance = salary.alongside({});
    EmployeeRows staff = salary.alongside({}, EmployeeRows::one_record);
};

} // namespace korvel
