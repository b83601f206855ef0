#include "model/salary_month.h"

#include "model/names.h"

namespace korvel {
namespace {

int number_at(const QString& text, int position, int length)
{
    return static_cast<int>(Decimal::leading(text.mid(position, length)).whole_part());
}

QString two_digits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace

SalaryMonth SalaryMonth::of(const QString& text)
{
    return {number_at(text, 0, 4), number_at(text, 5, 2)};
}

QString SalaryMonth::text() const
{
    return QString::number(year) + "年" + two_digits(month) + "月";
}

SalaryMonth SalaryMonth::previous() const
{
    return month > 1 ? SalaryMonth{year, month - 1} : SalaryMonth{year - 1, 12};
}

int SalaryMonth::elapsed_days(QDate today) const
{
    return year == today.year() && month == today.month() ? today.day() : length();
}

Filter in_month(const QString& month)
{
    return where(col::month, month);
}

Filter in_months(const QString& first, const QString& last)
{
    return where_between(col::month, first, last);
}

Filter in_year(int year)
{
    return in_months(SalaryMonth{year, 1}.text(), SalaryMonth{year, SalaryMonth::extra}.text());
}

QStringList stored_months(const Database& database, const QString& table)
{
    return database.indexed_values(table, col::month);
}

CnDate CnDate::of(const QString& text)
{
    return {number_at(text, 0, 4), number_at(text, 5, 2), number_at(text, 8, 2)};
}

QString CnDate::text() const
{
    return SalaryMonth{year, month}.text() + two_digits(day) + "日";
}

} // namespace korvel
