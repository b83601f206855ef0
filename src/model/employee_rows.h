#pragma once

#include "model/employee_key.h"

#include <QHash>

#include <deque>
#include <memory>
#include <ranges>
#include <vector>

namespace korvel {

/// An employee, by the number that an `EmployeeRegister` gave his key.
enum class Employee : int {};

/// Numbers the employees that rows name. The tables of a month share one, so that a row of one table finds
/// the rows of another by that number, without hashing and comparing names.
class EmployeeRegister {
public:
    /// The employee's number, which is new for a key not seen before. The tables of a month mostly list the
    /// same employees in the same order, so the number that would follow is tried first.
    Employee add(const EmployeeKey& key, Employee likely);
    std::optional<Employee> find(const EmployeeKey& key) const;
    /// Makes room for so many employees in all.
    void reserve(int employees) { numbers_.reserve(employees); }
    /// It stays where it is while others are added.
    const EmployeeKey& key(Employee employee) const { return keys_[static_cast<std::size_t>(employee)]; }

private:
    QHash<EmployeeKey, Employee> numbers_;
    std::deque<EmployeeKey> keys_;
};

/// Which of an employee's rows of a table a row is: his number, and 0 for his first row in physical order.
struct EmployeeRow {
    Employee employee;
    int occurrence = 0;
};

/// Rows that are found by employee. An employee may have several rows in a month (an import can give him
/// two); each is a row of its own. Rows of two tables, or of two months, go together by one rule, `partner`.
class EmployeeRows {
public:
    /// The staff table keeps one record for each employee, whatever the month: his first row there.
    enum Kind { month_rows, one_record };

    explicit EmployeeRows(Table rows = {}, Kind kind = month_rows);
    /// Rows of another table or month that are to go with these: their employees are numbered in the same
    /// register, which is the only way to rows that `partner` can pair.
    EmployeeRows alongside(Table rows, Kind kind = month_rows) const;

    const Table& table() const { return rows_; }
    /// For a step between programs that changes values in place. It must not add, remove or move rows.
    Table& changeable_table() { return rows_; }
    const EmployeeKey& key(ConstRow row) const { return register_->key(employee(row)); }
    Employee employee(ConstRow row) const { return employees_of_rows_[row.index()]; }
    /// Each employee once, in the order of his first row.
    const std::vector<Employee>& employees() const { return employees_; }

    /// Which of the employee's rows it is: 0 for his first in physical order.
    int occurrence(ConstRow row) const { return occurrences_of_rows_[row.index()]; }
    EmployeeRow place(ConstRow row) const { return {employee(row), occurrence(row)}; }

    std::optional<ConstRow> first(Employee employee) const;
    std::optional<ConstRow> first(const EmployeeKey& key) const { return first(number_of(key)); }

    /// The one rule that pairs an employee's rows: his n-th row of one table goes with his n-th row of
    /// another, and of another month; a record of the staff table goes only with his first row. A row without
    /// a partner takes nothing from it and gives nothing to it. The other rows must have been made alongside
    /// these, or alongside the same rows: any others are a fault of the program.
    std::optional<ConstRow> partner(const EmployeeRows& other, ConstRow row) const;
    std::optional<Row> partner(const EmployeeRows& other, ConstRow row);

    /// All rows of the employee.
    auto all(Employee employee)
    {
        return indexes_of(employee) | std::views::transform([this](int row) { return rows_[row]; });
    }
    auto all(const EmployeeKey& key) { return all(number_of(key)); }

    /// Writes the rows that differ from what was loaded. Values that one program changed and a later one
    /// put back do not count.
    void save(Database& database);

private:
    EmployeeRows(Table rows, std::shared_ptr<EmployeeRegister> employees, Kind kind);

    /// A number that no row has, for a key that the register does not know.
    static constexpr Employee nobody{-1};

    std::optional<ConstRow> nth(Employee employee, int occurrence) const;
    std::optional<Row> nth(Employee employee, int occurrence);
    /// Where the partner of a row of the other table stands, if it may have one.
    std::optional<EmployeeRow> place_of_partner(const EmployeeRows& other, ConstRow row) const;

    Employee number_of(const EmployeeKey& key) const { return register_->find(key).value_or(nobody); }
    std::span<const int> indexes_of(Employee employee) const;

    Table rows_;
    Table loaded_;
    std::shared_ptr<EmployeeRegister> register_;
    Kind kind_ = month_rows;
    std::vector<Employee> employees_of_rows_;
    std::vector<int> occurrences_of_rows_;
    std::vector<Employee> employees_;
    /// The indexes of each employee's rows lie in `grouped_rows_` from `group_starts_[employee]` on.
    std::vector<int> group_starts_;
    std::vector<int> grouped_rows_;
};

} // namespace korvel
