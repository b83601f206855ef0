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
    Decimal sum = Decimal::from_units(0, 2);
    for (const Field& field : fields)
        sum += row.number(field);
    return sum;
}

} // namespace

void gzxmhzjscx(Month& month)
{
    const Table& table = month.salary.table();
    if (table.empty())
        return;
    const std::vector<Field> earnings = fields_of(table, earnings_of(table.columns()));
    const std::vector<Field> deductions = fields_of(table, deductions_of(table.columns()));
    const Field gross_pay = table.index_of(col::gross_pay);
    const Field deducted_pay = table.index_of(col::deductions);
    const Field net_pay = table.index_of(col::net_pay);

    for (const Row row : month.salary.changeable_table()) {
        const Decimal gross = sum_of(row, earnings);
        const Decimal deducted = sum_of(row, deductions);
        row.set_number(gross_pay, gross);
        row.set_number(deducted_pay, deducted);
        row.set_number(net_pay, gross - deducted);
    }
}

} // namespace korvel
