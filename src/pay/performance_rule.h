#pragma once

#include "model/performance.h"

namespace korvel {

/// What a rule counts.
enum class Measure { none, customers, sales, growth };

/// A row of `jx_jcsj`.
struct PerformanceRule {
    Measure base_measure = Measure::none;
    Decimal base_threshold;
    Decimal base_pay;

    Measure pay_measure = Measure::none;
    Decimal pay_threshold;
    Decimal commission; ///< percent of sales or growth; by customers it is the pay itself

    qint64 idle_months = 0; ///< months without sales after which pay stops; 0 for never

    /// Should several flags be set, customers come before sales, and sales before growth.
    static PerformanceRule of(ConstRow row);
};

/// The first rule of each post category.
QHash<QString, PerformanceRule> rules_by_post(const Table& jx_jcsj);

/// What an employee achieved in a month.
struct Achievement {
    Decimal customers;
    Decimal sales;
    Decimal previous_sales;

    /// The employee's own figures, from his performance rows of this and the previous month.
    static Achievement of(std::optional<ConstRow> current, std::optional<ConstRow> previous);
};

/// Reads what rules count from the performance rows of a month and of the month before, with the columns of
/// both tables found once.
class AchievementReader {
public:
    AchievementReader(const Table& current, const Table& previous);

    Decimal customers(ConstRow current) const { return current.number(customers_); }
    Decimal sales(ConstRow current) const { return sales_(current); }
    Decimal previous_sales(ConstRow previous) const { return previous_sales_(previous); }

    /// As `Achievement::of`.
    Achievement of(std::optional<ConstRow> current, std::optional<ConstRow> previous) const;

private:
    Field customers_;
    SalesReader sales_;
    SalesReader previous_sales_;
};

struct PerformancePay {
    Decimal base_pay;
    Decimal commission; ///< the percentage applied, or 0
    Decimal pay;
};

PerformancePay performance_pay(const PerformanceRule& rule, const Achievement& achieved);

} // namespace korvel
