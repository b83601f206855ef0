#pragma once

#include "model/names.h"
#include "model/salary_month.h"

namespace korvel {

/// The salary months that a view or a statistic covers. Month 13 belongs to its year.
struct SalaryPeriod {
    enum Kind { month, year_to_date, year };

    Kind jlfw = month;
    QString jlrq; ///< 2014年10月, which for a year to date is its last month, or 2014年

    static SalaryPeriod year_of(const QString& salary_month) { return {year, salary_month.left(5)}; }

    /// 2014年10月 or 2014年全年.
    QString text() const { return jlfw == year ? jlrq + "全年" : jlrq; }

    /// Its rows in the salary table.
    Filter filter(const Database& database) const
    {
        const int number = SalaryMonth::of(jlrq).year;
        if (jlfw == year)
            return in_year(database, tables::korvelgz, number);
        return jlfw == month ? in_month(database, tables::korvelgz, jlrq)
                             : in_months(database, tables::korvelgz, SalaryMonth{number, 1}.text(), jlrq);
    }
};

} // namespace korvel
