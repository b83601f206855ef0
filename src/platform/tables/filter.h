#pragma once

#include "platform/tables/column.h"

#include <vector>

namespace korvel {

struct Condition {
    enum Comparison { equal, unequal, at_least, at_most, matching, not_matching };

    QString column;
    Comparison comparison;
    Value value;
};

/// The stored rows that meet all conditions; without any, every row. Texts are compared exactly and by code
/// point, so a range suits months and dates but not names.
class Filter {
public:
    Filter() = default;
    explicit Filter(Condition condition) : conditions_{std::move(condition)} {}

    const std::vector<Condition>& conditions() const { return conditions_; }

    friend Filter operator&(Filter left, const Filter& right)
    {
        left.conditions_.insert(left.conditions_.end(), right.conditions_.begin(), right.conditions_.end());
        return left;
    }

private:
    std::vector<Condition> conditions_;
};

inline Filter where(const QString& column, const Value& value)
{
    return Filter({column, Condition::equal, value});
}

inline Filter where_not(const QString& column, const Value& value)
{
    return Filter({column, Condition::unequal, value});
}

/// Texts that match the pattern as a whole: `?` is any one character, `*` any run of them, and `[0-9]` one of
/// a class. Case counts.
inline Filter where_matching(const QString& column, const QString& pattern)
{
    return Filter({column, Condition::matching, pattern});
}

inline Filter where_not_matching(const QString& column, const QString& pattern)
{
    return Filter({column, Condition::not_matching, pattern});
}

/// Both ends are included.
inline Filter where_between(const QString& column, const Value& first, const Value& last)
{
    return Filter({column, Condition::at_least, first}) & Filter({column, Condition::at_most, last});
}

} // namespace korvel
