#pragma once

#include "model/employee_key.h"

#include <array>

namespace korvel {

/// Where an employee's net pay stands among others.
struct NetPayStanding {
    int position = 0;
    Decimal below_highest;
    Decimal above_lowest;
};

/// Position and the two gaps among all, then the same within the category.
using RankingTexts = std::array<QString, 6>;

/// Salary rows by their net pay, largest first. Equal pay keeps the order of the rows, so no place is shared.
class net_pay_ranking {
public:
    explicit net_pay_ranking(const Table& competitors);

    /// Such as 第2位 and 300.00, the gaps followed by `unit`. Empty for someone who does not compete.
    RankingTexts texts(const EmployeeKey& employee, const QString& category, const QString& unit = {}) const;

private:
    /// Competitors who are compared with each other.
    class League {
    public:
        /// The best paid comes first.
        void enter(const EmployeeKey& employee, Decimal net_pay);
        std::optional<NetPayStanding> standing(const EmployeeKey& employee) const;

    private:
        std::vector<Decimal> net_pays_;
        QHash<EmployeeKey, int> best_places_;
    };

    League all_;
    QHash<QString, League> categories_;
};

} // namespace korvel
