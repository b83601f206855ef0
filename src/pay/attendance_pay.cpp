#include "model/attendance.h"
#include "model/names.h"
#include "pay/programs.h"
#include "platform/base/rational.h"

namespace korvel {
namespace {

namespace kq = col::kq;

struct OffenceRule {
    Offence columns;
    Rational fine;
    Decimal limit;
    std::optional<QString> item; ///< the salary column that is cut from the limit on
    Rational share_lost;
};

/// A row of `kq_jcsj`, with its percentages as shares of 1.
struct AttendanceRule {
    Rational full_days;
    Rational full_hours;
    Rational free_leave_hours; ///< what the month's days offer beyond full attendance
    Rational overtime_share;
    Rational personal_leave_share_lost;
    Rational sick_leave_share_lost;
    std::vector<OffenceRule> offences;
};

using Rules = QHash<QString, AttendanceRule>;

AttendanceRule read_rule(ConstRow row, const Month& month)
{
    const auto value = [row](const QString& column) { return exact(row.number(column)); };
    const auto share_lost = [&](const QString& percent_kept) { return (100 - value(percent_kept)) / 100; };

    const Rational full_hours = value(kq::full_days) * value(kq::daily_hours);
    AttendanceRule rule{.full_days = value(kq::full_days),
                        .full_hours = full_hours,
                        .free_leave_hours = month.period.length() * value(kq::daily_hours) - full_hours,
                        .overtime_share = value(kq::overtime_percent) / 100,
                        .personal_leave_share_lost = share_lost(kq::personal_leave_percent),
                        .sick_leave_share_lost = share_lost(kq::sick_leave_percent)};
    for (const Offence& offence : offences()) {
        rule.offences.push_back(
            {.columns = offence,
             .fine = value(offence.fine),
             .limit = row.number(offence.limit),
             .item = threshold_column(month.salary.table().columns(), row.text(offence.item).trimmed()),
             .share_lost = share_lost(offence.percent_kept)});
    }
    return rule;
}

/// The first rule of each employee category.
Rules rules_by_category(const Month& month)
{
    Rules rules;
    for (const ConstRow row : month.attendance_rules) {
        if (const QString category = row.text(col::category).trimmed(); !rules.contains(category))
            rules.insert(category, read_rule(row, month));
    }
    return rules;
}

/// Gross pay without overtime, spread over so many days or hours.
Rational rate_per(const Rational& units, std::optional<ConstRow> salary)
{
    if (!salary || units.is_zero())
        return 0;
    return exact(salary->number(col::gross_pay) - salary->number(col::overtime_pay)) / units;
}

Rational offence_deduction(const OffenceRule& rule, ConstRow sums, std::optional<ConstRow> salary)
{
    const Decimal times = sums.number(rule.columns.count);
    Rational deduction = exact(times) * rule.fine;
    if (!rule.limit.is_zero() && times >= rule.limit && rule.item && salary)
        deduction += exact(salary->number(*rule.item)) * rule.share_lost;
    return deduction;
}

/// Turns the day sums into the money columns of an attendance row.
void price(Row row, ConstRow sums, const AttendanceRule& rule, std::optional<ConstRow> salary)
{
    const auto hours = [sums](const QString& column) { return exact(sums.number(column)); };
    const Rational hourly = rate_per(rule.full_hours, salary);
    row.set(kq::overtime_pay, rounded(hours(kq::overtime_hours) * hourly * rule.overtime_share, 2));

    // The total is made of the exact parts, so it can differ by a cent from the sum of the stored ones.
    Rational total;
    const auto deduct = [&](const QString& column, const Rational& part) {
        row.set(column, rounded(part, 2));
        total += part;
    };
    deduct(kq::absence_deduction, hours(kq::absence_hours) * hourly);

    // Once leave exceeds the free hours, all of it is deducted.
    const Rational personal = hours(kq::personal_leave_hours);
    const Rational sick = hours(kq::sick_leave_hours);
    const Rational leave_rate = personal + sick <= rule.free_leave_hours ? 0 : hourly;
    deduct(kq::personal_leave_deduction, personal * leave_rate * rule.personal_leave_share_lost);
    deduct(kq::sick_leave_deduction, sick * leave_rate * rule.sick_leave_share_lost);

    for (const OffenceRule& offence : rule.offences)
        deduct(offence.columns.deduction, offence_deduction(offence, sums, salary));
    row.set(kq::deduction, rounded(total, 2));
}

void copy_to_salary(Month& month, const EmployeeKey& key, ConstRow attendance)
{
    for (const Row row : month.salary.all(key)) {
        row.set(col::overtime_pay, attendance.number(kq::overtime_pay));
        row.set(col::attendance_deduction, attendance.number(kq::deduction));
        if (month.on.sfycqtsjl1)
            row.set(col::attendance_days, attendance.number(col::attendance_days));
    }
}

void set_daily_rate(Month& month, const EmployeeKey& key, const AttendanceRule& rule)
{
    const Decimal rate = rounded(rate_per(rule.full_days, month.salary.first(key)), 2);
    for (const Row row : month.salary.all(key))
        row.set(col::daily_rate, rate);
    for (const Row row : month.staff.all(key))
        row.set(col::daily_rate, rate);
}

} // namespace

void kq_gzzljs1(Month& month)
{
    const Rules rules = rules_by_category(month);
    // Visits the rows that name an employee, each with its rule or with null.
    const auto for_each_employee = [&](const auto& step) {
        for (const ConstRow row : month.attendance.table()) {
            const EmployeeKey& key = month.attendance.key(row);
            const auto rule = rules.constFind(row.text(col::category).trimmed());
            if (!key.name.isEmpty() && !key.number.isEmpty())
                step(row, key, rule == rules.cend() ? nullptr : &*rule);
        }
    };

    for_each_employee([&](ConstRow, const EmployeeKey& key, const AttendanceRule* rule) {
        if (!rule)
            return;
        const auto rows = month.attendance.all(key);
        for (const Row row : rows)
            price(row, rows.front(), *rule, month.salary.first(key));
    });
    for_each_employee([&](ConstRow row, const EmployeeKey& key, const AttendanceRule* rule) {
        copy_to_salary(month, key, row);
        if (rule)
            set_daily_rate(month, key, *rule);
    });
}

} // namespace korvel
