/*
 * Finds performance rows that have gone too long without sales and clears their pay. `IdleRows`
 * picks the rows that could stop this month, `idle_rows` reports them with their limits, and
 * `wyj_3tfgz` stops those whose entry in `month.last_sales` is missing or too old. `last_sales` is
 * keyed by row index, so the rows must keep their places between the filling of it and the stop
 * rule.
 */
#include "model/names.h"
#include "model/performance.h"
#include "pay/performance_rule.h"
#include "pay/programs.h"

namespace korvel {
namespace {

/// For each performance row, the months without sales after which its pay stops: by the rule of its own
/// post, and only when the row itself sold nothing this month. 0 where the pay cannot stop.
class IdleRows {
public:
    explicit IdleRows(const Month& month)
        : rules_(rules_by_post(month.performance_rules)),
          post_(month.performance.table().field(col::post)),
          sales_of_(month.performance.table())
    {
    }

    bool none() const { return rules_.isEmpty(); }

    qint64 months(ConstRow row) const
    {
        // A post without a rule yields a default rule with 0 idle months, so its pay does not
        // stop.
        const qint64 months = rules_.value(row.text(post_).trimmed()).idle_months;
        return months != 0 && sales_of_(row).is_zero() ? months : 0;
    }

private:
    QHash<QString, PerformanceRule> rules_;
    Field post_;
    SalesReader sales_of_;
};

} // namespace

QHash<int, qint64> idle_rows(const Month& month)
{
    QHash<int, qint64> idle;
    const IdleRows rows(month);
    if (rows.none() || month.performance.table().empty())
        return idle;
    for (const ConstRow row : month.performance.table()) {
        if (const qint64 months = rows.months(row); months != 0)
            idle.insert(row.index(), months);
    }
    return idle;
}

void wyj_3tfgz(Month& month)
{
    const IdleRows idle(month);
    if (idle.none() || month.performance.table().empty())
        return;
    for (const ConstRow each : month.performance.table()) {
        const qint64 months = idle.months(each);
        if (months == 0)
            continue;
        const auto last_sale = month.last_sales.constFind(each.index());
        // The limit itself is still allowed: with 3 idle months, a sale 3 months ago keeps the pay
        // and one 4 months ago does not. A row without an entry is stopped.
        if (last_sale != month.last_sales.cend() && month.period.months_after(*last_sale) <= months)
            continue;
        const Row row = month.performance.changeable_table()[each.index()];
        row.set_number(col::jx::base_pay, Decimal());
        row.set_number(col::jx::pay, Decimal());
        // An employee without a salary row still loses the pay in his performance row.
        if (const std::optional<Row> salary = month.salary.partner(month.performance, each))
            salary->set_if_present(col::net_pay, Decimal());
    }
}

} // namespace korvel
