#pragma once

#include "platform/tables/column.h"

#include <QStringList>

#include <vector>

namespace korvel {

struct Condition {
    enum Comparison { equal, unequal, at_least, at_most, one_of };

    QString column;
    Comparison comparison;
    Value value;            ///< what the column is compared with
    QStringList texts;      ///< for `one_of`, in place of the value
    bool as_stored = false; ///< the texts were read from the table: they are not cut to the column's width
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

/// Texts equal to one of the given ones; none for an empty list.
inline Filter where_one_of(const QString& column, const QStringList& texts)
{
    return Filter({column, Condition::one_of, {}, texts});
}

/// Texts equal to one of those that were read from the column, as they are stored, blanks included.
inline Filter where_stored_one_of(const QString& column, const QStringList& texts)
{
    return Filter({column, Condition::one_of, {}, texts, true});
}

/// Both ends are included.
inline Filter where_between(const QString& column, const Value& first, const Value& last)
{
    return Filter({column, Condition::at_least, first}) & Filter({column, Condition::at_most, last});
}

} // namespace korvel
