/*
 * Numbers employees by name and number, and groups the rows of a table by those numbers. Tables
 * that share a register agree on the numbers, so a row in one can be matched with rows in another.
 * A copy of the rows as loaded is kept, and saving compares against it.
 */
#include "pay/month.h"

#include "model/names.h"

namespace korvel {

Employee EmployeeRegister::add(const EmployeeKey& key)
{
    if (const auto known = numbers_.constFind(key); known != numbers_.cend())
        return *known;
    // The count before the insertion is the new number, so numbers run from 0 without gaps and can
    // index vectors.
    const Employee added{static_cast<int>(numbers_.size())};
    numbers_.insert(key, added);
    return added;
}

std::optional<Employee> EmployeeRegister::find(const EmployeeKey& key) const
{
    const auto found = numbers_.constFind(key);
    return found == numbers_.cend() ? std::nullopt : std::optional(*found);
}

EmployeeRows::EmployeeRows(Table rows) : EmployeeRows(std::move(rows), std::make_shared<EmployeeRegister>())
{
}

EmployeeRows::EmployeeRows(Table rows, std::shared_ptr<EmployeeRegister> employees)
    : rows_(std::move(rows)), loaded_(rows_), register_(std::move(employees))
{
    // Without rows the loop below never runs, so the placeholder fields are never used.
    const Field name = rows_.empty() ? Field(0) : rows_.index_of(col::name);
    const Field number = rows_.empty() ? Field(0) : rows_.index_of(col::number);
    keys_.reserve(rows_.size());
    employees_of_rows_.reserve(rows_.size());
    std::vector<int> counts;
    for (const ConstRow row : std::as_const(rows_)) {
        const EmployeeKey& key = keys_.emplace_back(row.text(name).trimmed(), row.text(number).trimmed());
        const auto employee = static_cast<std::size_t>(employees_of_rows_.emplace_back(register_->add(key)));
        if (employee >= counts.size())
            counts.resize(employee + 1);
        // Only the first row of an employee adds him, which keeps `employees_` free of duplicates
        // and in order of first appearance.
        if (counts[employee]++ == 0)
            employees_.push_back(Employee(employee));
    }

    // Counted out, then filled in physical order.
    group_starts_.resize(counts.size() + 1);
    // Rows of employees 0, 1, 0 give counts 2, 1, starts 0, 2, 3 and grouped rows 0, 2, 1.
    for (std::size_t employee = 0; employee < counts.size(); ++employee)
        group_starts_[employee + 1] = group_starts_[employee] + counts[employee];
    grouped_rows_.resize(rows_.size());
    std::vector<int> next(group_starts_.begin(), group_starts_.end() - 1);
    for (int row = 0; row < rows_.size(); ++row)
        grouped_rows_[next[static_cast<std::size_t>(employees_of_rows_[row])]++] = row;
}

std::span<const int> EmployeeRows::indexes_of(Employee employee) const
{
    const auto number = static_cast<std::size_t>(employee);
    // A shared register may hold numbers that this table never saw; they get an empty span.
    if (employee == nobody || number + 1 >= group_starts_.size())
        return {};
    return std::span(grouped_rows_)
        .subspan(group_starts_[number], group_starts_[number + 1] - group_starts_[number]);
}

std::optional<ConstRow> EmployeeRows::first(Employee employee) const
{
    const std::span<const int> rows = indexes_of(employee);
    return rows.empty() ? std::nullopt : std::optional(rows_[rows.front()]);
}

void EmployeeRows::save(Database& database)
{
    if (rows_.empty())
        return;
    rows_.keep_changes_since(loaded_);
    database.save(rows_);
    // The saved state becomes the base for the next comparison, so this must follow the save.
    loaded_ = rows_;
}

} // namespace korvel
