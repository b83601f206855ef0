#pragma once

#include "platform/tables/database.h"

namespace korvel {

/// The salary months that a window looks at: one, those of a year, or a range.
struct QueryPeriod {
    enum Kind { month, year, range };

    static QueryPeriod of_month(const QString& month);
    /// The year in which a salary month lies, month 13 included.
    static QueryPeriod year_of(const QString& month);
    /// The ends may come in either order, and both belong to the range.
    static QueryPeriod between(const QString& one_end, const QString& other_end);

    /// Its salary rows in physical order, with the named columns or with all.
    Table salary_rows(const Database& database, const QStringList& columns = {}) const;
    /// Its rows in the salary table.
    Filter filter(const Database& database) const;

    Kind jlrqfw = month; ///< the kind of period
    QString jlsj1;       ///< its text: 2014年10月, 2014年 or 2014年01月至2014年10月
    QString first;       ///< its first month
    QString last;        ///< its last month
};

} // namespace korvel
