#pragma once

#include "platform/tables/database.h"

#include <optional>

namespace korvel {

/// A pay period. Month 13 is an extra one after the twelfth.
struct SalaryMonth {
    static constexpr int extra = 13;

    int year = 0;
    int month = 0;

    /// From its text; a part without digits reads as 0.
    static SalaryMonth of(const QString& text);

    /// The `salary_month_text`, such as 2014年03月. Text order is time order.
    QString text() const;

    /// Month 12 comes before month 13 and also before month 01 of the next year.
    SalaryMonth previous() const;
    /// How many steps of `previous` lead to an earlier calendar month.
    int months_after(SalaryMonth earlier) const { return (year - earlier.year) * 12 + month - earlier.month; }

    /// Invalid for a day past the month's end, and in month 13.
    QDate date(int day) const { return {year, month, day}; }
    /// In days; 0 for month 13.
    int length() const { return date(1).daysInMonth(); }
    /// Today's day while this month is running, otherwise its length.
    int elapsed_days(QDate today) const;

    auto operator<=>(const SalaryMonth&) const = default;
};

/// The months of which the table has rows, earliest first. A stored text that is no `salary_month_text` as
/// the program writes it, such as 2014年9月, 备用 or one with blanks around it, is passed over.
QStringList stored_months(const Database& database, const QString& table);

/// The rows of a month-keyed table that belong to a month, to a range of months, or to a year. A row whose
/// text is no `salary_month_text` belongs to none. A range or a year stands for the table's months within
/// it, as they are stored when the filter is made.
Filter in_month(const QString& month);
Filter in_months(const Database& database, const QString& table, const QString& first, const QString& last);
Filter in_year(const Database& database, const QString& table, int year);

/// A calendar date as the tables keep it in text. It need not exist in the calendar.
struct CnDate {
    int year = 0;
    int month = 0;
    int day = 0;

    /// From its text; a part without digits reads as 0.
    static CnDate of(const QString& text);
    static CnDate of(QDate date) { return {date.year(), date.month(), date.day()}; }

    /// The `cn_date_text`, such as 1985年03月07日.
    QString text() const;

    bool operator==(const CnDate&) const = default;
};

} // namespace korvel
