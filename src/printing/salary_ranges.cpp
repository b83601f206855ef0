/*
 * Makes the ranges of employees, each with its texts and a test that picks salary rows. The tests
 * hold copies of the column and value they compare, so a range may outlive the arguments it was
 * made from.
 */
#include "printing/salary_ranges.h"

#include "platform/base/text.h"

#include <algorithm>

namespace korvel {
namespace {

RowTest having(const QString& column, const QString& value)
{
    // Just the row's side is trimmed, so `value` has to come without blanks around it to match.
    return [=](ConstRow row) { return row.text_or_empty(column).trimmed() == value; };
}

} // namespace

QStringList values_in(const Table& rows, const QString& column)
{
    return sorted_distinct(rows.distinct(column));
}

SalaryRange all_staff_range()
{
    return {all_staff, all_staff, [](ConstRow) { return true; }};
}

SalaryRange category_range(const QString& category)
{
    return {category, category, having(col::category, category), true};
}

SalaryRange value_range(const QString& column, const QString& word, const QString& value)
{
    // The word 岗位 and the value 会计 give "岗位为：会计" for print and "岗位为【会计】" for the window.
    return {word + "为：" + value, word + "为【" + value + "】", having(column, value), true};
}

bool AmountTest::passes(Decimal amount) const
{
    switch (comparison) {
    case equal:
        return amount == first;
    case at_least:
        return amount >= first;
    case at_most:
        return amount <= first;
    case between:
        break;
    }
    // With 3000 and 2000, in either order, 2000 passes and 3000 does not. Two equal amounts let
    // nothing pass.
    return amount >= std::min(first, second) && amount < std::max(first, second);
}

SalaryRange amount_range(const TestedTotal& total, const AmountTest& test)
{
    // A row without an amount is tested as zero, so it passes "at most 500".
    return {total.column, total.text(),
            [=](ConstRow row) { return test.passes(row.number_or_zero(total.column)); }};
}

ViewRule month_view_rule(const Session& session, const Table& month_rows)
{
    return {.attendance_days = session.features.sfycqtsjl1, .shows_item = paid_in(month_rows)};
}

} // namespace korvel
