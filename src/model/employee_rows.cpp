/*
 * Groups the rows of a table by employee and pairs them with rows of other tables. The constructor
 * turns each row's key into a number from the register, then sorts the row indexes by that number,
 * so that later lookups only slice an array. Tables that share a register give an employee the
 * same number, and pairing rests on that. The groups are built once, so rows may change their
 * values but not their keys or positions.
 */
#include "model/employee_rows.h"

#include "platform/tables/database.h"

#include <stdexcept>

namespace korvel {

Employee EmployeeRegister::add(const EmployeeKey& key, Employee likely)
{
    // A guess one past the last number fails the range test and falls through to the hash.
    if (const auto number = static_cast<std::size_t>(likely); number < keys_.size() && keys_[number] == key)
        return likely;
    if (const auto known = numbers_.constFind(key); known != numbers_.cend())
        return *known;
    // The number is the key's position in `keys_`, so both containers must grow together and no
    // key may be removed.
    const Employee added{static_cast<int>(keys_.size())};
    numbers_.insert(key, added);
    keys_.push_back(key);
    return added;
}

std::optional<Employee> EmployeeRegister::find(const EmployeeKey& key) const
{
    const auto found = numbers_.constFind(key);
    return found == numbers_.cend() ? std::nullopt : std::optional(*found);
}

EmployeeRows::EmployeeRows(Table rows, Kind kind)
    : EmployeeRows(std::move(rows), std::make_shared<EmployeeRegister>(), kind)
{
}

EmployeeRows EmployeeRows::alongside(Table rows, Kind kind) const
{
    return {std::move(rows), register_, kind};
}

EmployeeRows::EmployeeRows(Table rows, std::shared_ptr<EmployeeRegister> employees, Kind kind)
    : rows_(std::move(rows)), loaded_(rows_), register_(std::move(employees)), kind_(kind)
{
    // With no groups built, `indexes_of` finds nothing for any employee.
    if (rows_.empty())
        return;
    const KeyReader key_of(rows_);
    register_->reserve(rows_.size());
    employees_of_rows_.reserve(rows_.size());
    occurrences_of_rows_.reserve(rows_.size());
    std::vector<int> counts;
    Employee likely{0};
    for (const ConstRow row : std::as_const(rows_)) {
        const Employee employee = register_->add(key_of(row), likely);
        employees_of_rows_.push_back(employee);
        likely = Employee(static_cast<int>(employee) + 1);
        const auto counted = static_cast<std::size_t>(employee);
        // Numbers come from the shared register and may skip ahead: if the first row here is
        // employee 7, `counts` grows to 8 entries, and 0 to 6 stay at zero as empty groups.
        if (counted >= counts.size())
            counts.resize(counted + 1);
        const int occurrence = counts[counted]++;
        occurrences_of_rows_.push_back(occurrence);
        if (occurrence == 0)
            employees_.push_back(employee);
    }

    // Counted out, then filled in physical order.
    group_starts_.resize(counts.size() + 1);
    // For rows of employees 0, 1, 0 the counts are 2 and 1, the starts 0, 2, 3, and the grouped
    // rows 0, 2, 1. The extra last start closes the last group.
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
    // `nobody` needs its own test: as an unsigned number it is the largest there is, and adding 1
    // wraps it to 0, which would pass the range test. The range test itself catches employees whom
    // another table registered later.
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

std::optional<ConstRow> EmployeeRows::nth(Employee employee, int occurrence) const
{
    const std::span<const int> rows = indexes_of(employee);
    return occurrence < std::ssize(rows) ? std::optional(rows_[rows[occurrence]]) : std::nullopt;
}

std::optional<Row> EmployeeRows::nth(Employee employee, int occurrence)
{
    const std::span<const int> rows = indexes_of(employee);
    return occurrence < std::ssize(rows) ? std::optional(rows_[rows[occurrence]]) : std::nullopt;
}

std::optional<EmployeeRow> EmployeeRows::place_of_partner(const EmployeeRows& other, ConstRow row) const
{
    if (other.register_ != register_)
        throw std::logic_error("rows that were not made alongside each other cannot be paired");
    const EmployeeRow place = other.place(row);
    // An employee's second salary row thus finds no staff record, while between two month tables
    // it goes with the second row there.
    if (place.occurrence > 0 && (kind_ == one_record || other.kind_ == one_record))
        return std::nullopt;
    return place;
}

std::optional<ConstRow> EmployeeRows::partner(const EmployeeRows& other, ConstRow row) const
{
    const std::optional<EmployeeRow> place = place_of_partner(other, row);
    return place ? nth(place->employee, place->occurrence) : std::nullopt;
}

std::optional<Row> EmployeeRows::partner(const EmployeeRows& other, ConstRow row)
{
    const std::optional<EmployeeRow> place = place_of_partner(other, row);
    return place ? nth(place->employee, place->occurrence) : std::nullopt;
}

void EmployeeRows::save(Database& database)
{
    if (rows_.empty())
        return;
    rows_.keep_changes_since(loaded_);
    database.save(rows_);
    // The saved rows become the new baseline only after the save, so that should it throw, the
    // changes still count as unsaved.
    loaded_ = rows_;
}

} // namespace korvel
