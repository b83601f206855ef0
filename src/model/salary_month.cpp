#include "model/salary_month.h"

#include "model/names.h"

#include <QRegularExpression>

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

/// A `salary_month_text`, month 13 included.
bool is_month_text(const QString& text)
{
    static const QRegularExpression form(QRegularExpression::anchoredPattern("[0-9]{4}年(0[1-9]|1[0-3])月"));
    return form.match(text).hasMatch();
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

Filter in_months(const Database& database, const QString& table, const QString& first, const QString& last)
{
    // Texts that are no month lie between the months in text order, such as 2014年05 after 2014年01月, so the
    // range is the months found in it.
    QStringList months = stored_months(database, table);
    months.removeIf([&](const QString& month) { return month < first || month > last; });
    return where_one_of(col::month, months);
}

Filter in_year(const Database& database, const QString& table, int year)
{
    return in_months(database, table, SalaryMonth{year, 1}.text(),
                     SalaryMonth{year, SalaryMonth::extra}.text());
}

QStringList stored_months(const Database& database, const QString& table)
{
    QStringList months = database.indexed_values(table, col::month);
    months.removeIf([](const QString& text) { return !is_month_text(text); });
    return months;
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
