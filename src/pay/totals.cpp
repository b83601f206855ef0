/*
 * Adds up the earning and deduction columns of each salary row and writes gross pay, deductions
 * and net pay. `Totalled` finds the columns once, from the table's own column list, and can then
 * sum one row after another without searching by name.
 */
#include "model/items.h"
#include "model/names.h"
#include "pay/programs.h"

namespace korvel {
namespace {

std::vector<Field> fields_of(const Table& table, const Columns& columns)
{
    std::vector<Field> fields;
    for (const Column& column : columns)
        fields.emplace_back(table.index_of(column.name));
    return fields;
}

Decimal sum_of(ConstRow row, const std::vector<Field>& fields)
{
    // Starts from a zero with two decimals, which is also the result when there are no columns to
    // add.
    Decimal sum = Decimal::from_units(0, 2);
    for (const Field& field : fields)
        sum += row.number(field);
    return sum;
}

} // namespace

Totalled::Totalled(const Table& salary)
    : earnings_(fields_of(salary, earnings_of(salary.columns()))),
      deductions_(fields_of(salary, deductions_of(salary.columns())))
{
}

Decimal Totalled::gross_pay(ConstRow row) const
{
    return sum_of(row, earnings_);
}

Decimal Totalled::deductions(ConstRow row) const
{
    return sum_of(row, deductions_);
}

void gzxmhzjscx(Month& month)
{
    const Table& table = month.salary.table();
    if (table.empty())
        return;
    const Totalled totalled(table);
    // The three total columns have to exist by now; the sequences in pay/recalc.cpp check this
    // with `has_totals`.
    const Field gross_pay = table.index_of(col::gross_pay);
    const Field deducted_pay = table.index_of(col::deductions);
    const Field net_pay = table.index_of(col::net_pay);

    for (const Row row : month.salary.changeable_table()) {
        const Decimal gross = totalled.gross_pay(row);
        const Decimal deducted = totalled.deductions(row);
        row.set_number(gross_pay, gross);
        row.set_number(deducted_pay, deducted);
        // Net pay may fall below zero: gross pay of 1000 with deductions of 1200 stores -200.
        row.set_number(net_pay, gross - deducted);
    }
}

} // namespace korvel
