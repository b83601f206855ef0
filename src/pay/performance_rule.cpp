/*
 * Turns rule rows into typed rules, and an employee's monthly figures into base pay and
 * performance pay. `rules_by_post` finds the rule of a post, `AchievementReader` collects the
 * figures, and `performance_pay` sets them against the rule. The two kinds of pay are judged
 * apart, each by its own measure and threshold, so either can be earned without the other.
 */
#include "pay/performance_rule.h"

#include "model/names.h"
#include "model/performance.h"
#include "platform/base/rational.h"

namespace korvel {
namespace {

Measure first_set(bool by_customers, bool by_sales, bool by_growth)
{
    if (by_customers)
        return Measure::customers;
    if (by_sales)
        return Measure::sales;
    return by_growth ? Measure::growth : Measure::none;
}

/// The measured figure, when it reaches the threshold.
std::optional<Decimal> reached(const Achievement& achieved, Measure measure, Decimal threshold)
{
    const auto if_enough = [&](Decimal figure) {
        // A figure equal to the threshold is enough: with a threshold of 0, an employee with 0
        // sales still qualifies.
        return figure >= threshold ? std::optional(figure) : std::nullopt;
    };
    switch (measure) {
    case Measure::customers:
        return if_enough(achieved.customers);
    case Measure::sales:
        return if_enough(achieved.sales);
    case Measure::growth:
        // Growth may be negative: 5000 after 8000 gives -3000, which misses a threshold of 0.
        return if_enough(achieved.sales - achieved.previous_sales);
    case Measure::none:
        break;
    }
    return std::nullopt;
}

} // namespace

PerformanceRule PerformanceRule::of(ConstRow row)
{
    namespace jx = col::jx;
    return {.base_measure = first_set(row.flag(jx::base_by_customers), row.flag(jx::base_by_sales),
                                      row.flag(jx::base_by_growth)),
            .base_threshold = row.number(jx::base_threshold),
            .base_pay = row.number(jx::base_pay),
            .pay_measure = first_set(row.flag(jx::pay_by_customers), row.flag(jx::pay_by_sales),
                                     row.flag(jx::pay_by_growth)),
            .pay_threshold = row.number(jx::pay_threshold),
            .commission = row.number(jx::commission),
            .idle_months = row.number(jx::idle_months).whole_part()};
}

QHash<QString, PerformanceRule> rules_by_post(const Table& jx_jcsj)
{
    QHash<QString, PerformanceRule> rules;
    for (const ConstRow row : jx_jcsj) {
        const QString post = row.text(col::jx::post_category).trimmed();
        // Keys are trimmed, so a lookup has to trim its post too, as the stop rule does.
        if (!post.isEmpty() && !rules.contains(post))
            rules.insert(post, PerformanceRule::of(row));
    }
    return rules;
}

Achievement Achievement::of(std::optional<ConstRow> current, std::optional<ConstRow> previous)
{
    // Stands in for the table of an absent row, whose fields `AchievementReader::of` then leaves
    // unread.
    static const Table none;
    return AchievementReader(current ? current->table() : none, previous ? previous->table() : none)
        .of(current, previous);
}

AchievementReader::AchievementReader(const Table& current, const Table& previous)
    : customers_(current.field(col::jx::customer_count)), sales_(current), previous_sales_(previous)
{
}

Achievement AchievementReader::of(std::optional<ConstRow> current, std::optional<ConstRow> previous) const
{
    // An absent row counts as zero. Without a previous row, sales of 5000 are therefore also
    // growth of 5000.
    return {.customers = current ? customers(*current) : 0,
            .sales = current ? sales(*current) : 0,
            .previous_sales = previous ? previous_sales(*previous) : 0};
}

PerformancePay performance_pay(const PerformanceRule& rule, const Achievement& achieved)
{
    PerformancePay earned;
    if (reached(achieved, rule.base_measure, rule.base_threshold))
        earned.base_pay = rule.base_pay;

    const auto figure = reached(achieved, rule.pay_measure, rule.pay_threshold);
    // By customers the commission is a fixed amount, so `earned.commission`, a percentage, stays
    // 0.
    if (figure && rule.pay_measure == Measure::customers) {
        earned.pay = rule.commission;
    } else if (figure) {
        earned.commission = rule.commission;
        // The whole figure earns the percentage, not just the part above the threshold. The
        // product stays exact until the single rounding: 2 percent of 12345.67 is 246.9134, paid
        // as 246.91.
        earned.pay = rounded(exact(*figure) * exact(rule.commission) / 100, 2);
    }
    return earned;
}

} // namespace korvel
