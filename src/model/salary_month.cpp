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

std::optional<QString> month_of_text(const QString& stored)
{
    QString month = stored.trimmed();
    return is_month_text(month) ? std::optional(std::move(month)) : std::nullopt;
}

QString month_or_text(const QString& stored)
{
    return month_of_text(stored).value_or(stored);
}

namespace {

/// The month's own text and those stored for it.
Filter with_texts(const QString& month, QStringList stored)
{
    if (!stored.contains(month))
        stored.prepend(month);
    return stored.size() == 1 ? where(col::month, month) : where_stored_one_of(col::month, stored);
}

} // namespace

StoredMonths::StoredMonths(const Database& database, const QString& table)
{
    for (const QString& text : database.indexed_values(table, col::month)) {
        if (const auto month = month_of_text(text))
            texts_[*month] << text;
    }
}

Filter StoredMonths::in_month(const QString& month) const
{
    return with_texts(month, texts_.value(month));
}

Filter StoredMonths::in_months(const QString& first, const QString& last) const
{
    // Texts that are no month lie between the months in text order, such as 2014年05 after 2014年01月, so the
    // range is the months found in it.
    QStringList stored;
    for (auto month = texts_.lowerBound(first); month != texts_.cend() && month.key() <= last; ++month)
        stored << *month;
    return where_stored_one_of(col::month, stored);
}

QStringList stored_months(const Database& database, const QString& table)
{
    return StoredMonths(database, table).months();
}

Filter in_month(const Database& database, const QString& table, const QString& month)
{
    // A text that stands for the month begins with it, or with a blank, which is no digit like the month's
    // first: so only those texts are read, not all the months.
    static const QString last_character = QString::fromUcs4(U"\U0010FFFF", 1);
    QStringList candidates = database.indexed_values(table, col::month, month, month + last_character);
    candidates << database.indexed_values(table, col::month, {}, "0")
               << database.indexed_values(table, col::month, ":");
    candidates.removeIf([&](const QString& text) { return month_of_text(text) != month; });
    return with_texts(month, candidates);
}

Filter in_months(const Database& database, const QString& table, const QString& first, const QString& last)
{
    return StoredMonths(database, table).in_months(first, last);
}

Filter in_year(const Database& database, const QString& table, int year)
{
    return in_months(database, table, SalaryMonth{year, 1}.text(),
                     SalaryMonth{year, SalaryMonth::extra}.text());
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
