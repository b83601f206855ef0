#pragma once

#include "model/employee_key.h"
#include "query/labelled_sheet.h"
#include "query/query_period.h"

#include <array>

// The general query: what the operator chose, and the view that it gives.
namespace korvel {

/// An operator of the value condition.
struct ValueComparison {
    const char* sign;
    bool (*holds)(std::strong_ordering figure_to_value);
};

/// In the order in which they are offered.
inline constexpr std::array<ValueComparison, 4> value_comparisons{{
    {"≥", [](std::strong_ordering order) { return std::is_gteq(order); }},
    {"≤", [](std::strong_ordering order) { return std::is_lteq(order); }},
    {"＝", [](std::strong_ordering order) { return std::is_eq(order); }},
    {"≠", [](std::strong_ordering order) { return std::is_neq(order); }},
}};

/// A test on one column of a single month's salary row.
struct ValueCondition {
    QString column = col::net_pay;
    ValueComparison comparison = value_comparisons.front();
    Decimal value;

    bool holds(ConstRow row) const { return comparison.holds(row.number(column) <=> value); }
    /// 天 or 元.
    QString unit() const;
    /// Such as 数值范围：奖金≥500.00元.
    QString text() const;
};

struct SalaryQuery {
    struct Everybody {};
    struct Category {
        QString name;
    };
    /// They are listed in this order.
    using Chosen = std::vector<EmployeeKey>;

    struct Items {
        QStringList columns;         ///< when empty, all items
        bool pay_totals = true;      ///< 应发工资, 扣发小计 and 实发工资
        bool attendance_days = true; ///< as far as they are recorded
    };

    QueryPeriod period;
    std::variant<Everybody, Category, Chosen> employees;
    Items items;
    std::optional<ValueCondition> condition;
};

/// The rows that the query selects, behind their totals row. Over a year or a range each employee's rows are
/// summed, after the condition has been applied. Refuses a condition on an item that no longer exists.
Table query_view(const Session& session, const SalaryQuery& query,
                 const std::function<void(int done, int steps)>& progress = {});

/// Number and name of those who have both: of a month row by row, of a longer period sorted and each once.
Table choosable_employees(const Database& database, const QueryPeriod& period);

SalaryQuery::Chosen employees_of(const Table& rows);

/// One row of a view, column by column: the texts, the days and the totals, then the items.
LabelledSheet row_detail(ConstRow row);

} // namespace korvel
