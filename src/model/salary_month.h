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

/// The month to which a row belongs: its stored `工资日期` without the blanks around it, when that is a
/// `salary_month_text` as the program writes it, such as 2014年09月. A blank is what `QString::trimmed`
/// removes, as for the key of a row. Other texts, such as 2014年9月 or 备用, belong to no month.
std::optional<QString> month_of_text(const QString& stored);

/// The months of a month-keyed table, each with the texts that stand for it as they are stored, found
/// through the index when made.
class StoredMonths {
public:
    StoredMonths(const Database& database, const QString& table);

    /// Earliest first, each once.
    QStringList months() const { return texts_.keys(); }
    Filter in_month(const QString& month) const;
    /// Both ends are included.
    Filter in_months(const QString& first, const QString& last) const;

private:
    QMap<QString, QStringList> texts_;
};

/// The months of which the table has rows, earliest first.
QStringList stored_months(const Database& database, const QString& table);

/// The rows of a month-keyed table that belong to a month, to a range of months, or to a year, by the texts
/// stored for them when the filter is made. The month's own text is always among them, so that the filter
/// also takes the rows that the step writes into the month.
Filter in_month(const Database& database, const QString& table, const QString& month);
Filter in_months(const Database& database, const QString& table, const QString& first, const QString& last);
Filter in_year(const Database& database, const QString& table, int year);

/// The month of a stored text, or the text itself when it stands for none: as a sort of the rows by month
/// groups them, and as a row shows its month.
QString month_or_text(const QString& stored);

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
