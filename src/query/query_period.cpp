#include "query/query_period.h"

#include "model/names.h"
#include "model/salary_month.h"

#include <algorithm>

namespace korvel {

QueryPeriod QueryPeriod::of_month(const QString& month)
{
    return {Kind::month, month, in_month(month)};
}

QueryPeriod QueryPeriod::year_of(const QString& month)
{
    return {year, month.left(5), in_year(SalaryMonth::of(month).year)};
}

QueryPeriod QueryPeriod::between(const QString& one_end, const QString& other_end)
{
    const auto& [first, last] = std::minmax(one_end, other_end);
    return {range, first + "至" + last, in_months(first, last)};
}

Table QueryPeriod::salary_rows(const Database& database, const QStringList& columns) const
{
    return database.load(tables::korvelgz, filter, columns);
}

} // namespace korvel
