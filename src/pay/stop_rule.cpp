#include "model/names.h"
#include "model/performance.h"
#include "pay/performance_rule.h"
#include "pay/programs.h"

namespace korvel {

QHash<EmployeeKey, qint64> idle_employees(const Month& month)
{
    const auto rules = rules_by_post(month.performance_rules);
    const Table& table = month.performance.table();
    QHash<EmployeeKey, qint64> idle;
    if (rules.isEmpty() || table.empty())
        return idle;
    const Field post = table.index_of(col::post);
    const SalesReader sales_of(table);
    for (const ConstRow row : table) {
        const qint64 months = rules.value(row.text(post).trimmed()).idle_months;
        if (months == 0)
            continue;
        // Of two rows with different posts, the stricter rule decides.
        if (sales_of(*month.performance.first(month.performance.employee(row))).is_zero()) {
            const EmployeeKey& key = month.performance.key(row);
            idle.insert(key, std::min(months, idle.value(key, months)));
        }
    }
    return idle;
}

void wyj_3tfgz(Month& month)
{
    const auto idle = idle_employees(month);
    for (const auto& [key, months] : idle.asKeyValueRange()) {
        const auto last_sale = month.last_sales.constFind(key);
        if (last_sale != month.last_sales.cend() && month.period.months_after(*last_sale) <= months)
            continue;
        for (const Row row : month.performance.all(key)) {
            row.set_number(col::jx::base_pay, Decimal());
            row.set_number(col::jx::pay, Decimal());
        }
        for (const Row row : month.salary.all(key))
            row.set_if_present(col::net_pay, Decimal());
    }
}

} // namespace korvel
