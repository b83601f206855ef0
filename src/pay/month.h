#pragma once

#include "model/employee_key.h"
#include "model/salary_month.h"
#include "model/settings.h"

#include <ranges>

namespace korvel {

/// Rows that are found by employee. Should a key occur twice, its first row is read and all are written.
class EmployeeRows {
public:
    explicit EmployeeRows(Table rows = {});

    const Table& table() const { return rows_; }
    const EmployeeKey& key(ConstRow row) const { return keys_[row.index()]; }

    /// The row to read.
    std::optional<ConstRow> first(const EmployeeKey& key) const;

    /// The rows to write.
    auto all(const EmployeeKey& key)
    {
        return index_.all(key) | std::views::transform([this](int row) { return rows_[row]; });
    }

    /// Writes the rows that differ from what was loaded. Values that one program changed and a later one
    /// put back do not count.
    void save(Database& database);

private:
    Table rows_;
    Table loaded_;
    KeyIndex index_;
    std::vector<EmployeeKey> keys_;
};

/// All that the pay programs read and write. The parts of a feature that is off stay empty.
struct Month {
    SalaryMonth period;
    Features on;
    EmployeeRows salary;

    Table performance_rules;
    EmployeeRows performance;
    EmployeeRows previous_performance;
    /// Of those who sold nothing in this month: their last month with sales, if the stop rule can see it.
    QHash<EmployeeKey, SalaryMonth> last_sales;

    Table attendance_rules;
    EmployeeRows attendance;
    EmployeeRows staff;
};

} // namespace korvel
