#pragma once

#include "model/output/staging_view.h"
#include "model/session.h"

// The ranges of employees for which the month's salary table is printed.
namespace korvel {

inline const QString all_staff = "全部人员";

struct SalaryRange {
    QString yglbmc; ///< the range's name, as it is printed
    QString text;   ///< as the window shows it, and the name of a workbook ends
    RowTest takes;
    /// A category or value that nobody has any more is no range at all.
    bool needs_rows = false;
};

/// The values that the rows have in a text column, in ascending order.
QStringList values_in(const Table& rows, const QString& column);

SalaryRange all_staff_range();
SalaryRange category_range(const QString& category);
/// Those who have a value in a column that the operator knows by `word`, such as 职务.
SalaryRange value_range(const QString& column, const QString& word, const QString& value);

/// A total that is compared with amounts, and the word that the operator knows it by.
struct TestedTotal {
    QString column;
    QString word;

    QString text() const { return "【" + word + "】"; }
};

struct AmountTest {
    enum Comparison { equal, at_least, at_most, between };

    Comparison comparison;
    Decimal first;
    Decimal second;

    /// Between two amounts, in either order, the lower is included and the higher is not.
    bool passes(Decimal amount) const;
};

SalaryRange amount_range(const TestedTotal& total, const AmountTest& test);

/// The columns of the month's views: the items that anybody is paid in the month, whatever the range.
ViewRule month_view_rule(const Session& session, const Table& month_rows);

} // namespace korvel
