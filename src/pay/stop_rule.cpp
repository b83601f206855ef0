#include "model/names.h"
#include "model/performance.h"
#include "pay/performance_rule.h"
#include "pay/programs.h"

namespace korvel {

QHash<EmployeeKey, qint64> idle_employees(const Month& month)
{
    const auto rules = rules_by_post(month.performance_rules);
    QHash<EmployeeKey, qint64> idle;
    for (const ConstRow row : month.performance.table()) {
        const qint64 months = rules.value(row.text(col::post).trimmed()).idle_months;
        const EmployeeKey& key = month.performance.key(row);
        // Of two rows with different posts, the stricter rule decides.
        if (months != 0 && sales_figure(*month.performance.first(key)).is_zero())
            idle.insert(key, std::min(months, idle.value(key, months)));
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
            row.set(col::jx::base_pay, Decimal());
            row.set(col::jx::pay, Decimal());
        }
        for (const Row row : month.salary.all(key))
            row.set_if_present(col::net_pay, Decimal());
    }
}

} // namespace korvel
