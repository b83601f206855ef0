/*
 * Builds the three kinds of period and loads their salary rows. Each kind carries its own first
 * and last month, and the filter uses only the first for a single month.
 */
#include "query/query_period.h"

#include "model/names.h"
#include "model/salary_month.h"

#include <algorithm>

namespace korvel {

QueryPeriod QueryPeriod::of_month(const QString& month)
{
    return {Kind::month, month, month, month};
}

QueryPeriod QueryPeriod::year_of(const QString& month)
{
    const int year = SalaryMonth::of(month).year;
    return {Kind::year, month.left(5), SalaryMonth{year, 1}.text(),
            SalaryMonth{year, SalaryMonth::extra}.text()};
}

QueryPeriod QueryPeriod::between(const QString& one_end, const QString& other_end)
{
    // Text order is month order here because year and month are zero-padded: 2014年10月 and 2014年01月
    // give 2014年01月至2014年10月.
    const auto& [first, last] = std::minmax(one_end, other_end);
    return {range, first + "至" + last, first, last};
}

Table QueryPeriod::salary_rows(const Database& database, const QStringList& columns) const
{
    return database.load(tables::korvelgz, filter(database), columns);
}

Filter QueryPeriod::filter(const Database& database) const
{
    return jlrqfw == month ? in_month(database, tables::korvelgz, first)
                           : in_months(database, tables::korvelgz, first, last);
}

} // namespace korvel
