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
    const std::vector<Field> earnings = fields_of(table, earnings_of(table.columns()));
    const std::vector<Field> deductions = fields_of(table, deductions_of(table.columns()));

    for (const ConstRow each : table) {
        const auto rows = month.salary.all(month.salary.key(each));
        const Decimal gross = sum_of(rows.front(), earnings);
        const Decimal deducted = sum_of(rows.front(), deductions);
        for (const Row row : rows) {
            row.set(col::gross_pay, gross);
            row.set(col::deductions, deducted);
            row.set(col::net_pay, gross - deducted);
        }
    }
}

} // namespace korvel
