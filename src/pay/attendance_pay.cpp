#include "model/attendance.h"
#include "model/names.h"
#include "pay/programs.h"
#include "platform/base/rational.h"

namespace korvel {
namespace {

namespace kq = col::kq;

/// What a threshold cuts. The gross pay, the net pay, the overtime pay and the attendance deduction are
/// figures that this calculation changes, so they are taken as it will leave them; any other item as it is
/// stored.
enum class Cut { nothing, gross_pay, net_pay, overtime_pay, attendance_deduction, stored_item };

struct OffenceRule {
    Field count;     ///< of the attendance rows
    Field deduction; ///< of the attendance rows
    Rational fine;
    Decimal limit;
    Cut cut = Cut::nothing;    ///< from the limit on
    std::optional<Field> item; ///< the salary column of a stored item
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

/// The columns that the programs read and write, found once for all rows.
struct AttendanceFields {
    AttendanceFields(const Table& attendance, const Table& salary, const Table& staff)
        : totalled(salary),
          category(attendance.index_of(col::category)),
          overtime_pay(attendance.index_of(kq::overtime_pay)),
          overtime_hours(attendance.index_of(kq::overtime_hours)),
          absence_deduction(attendance.index_of(kq::absence_deduction)),
          absence_hours(attendance.index_of(kq::absence_hours)),
          personal_leave_deduction(attendance.index_of(kq::personal_leave_deduction)),
          personal_leave_hours(attendance.index_of(kq::personal_leave_hours)),
          sick_leave_deduction(attendance.index_of(kq::sick_leave_deduction)),
          sick_leave_hours(attendance.index_of(kq::sick_leave_hours)),
          deduction(attendance.index_of(kq::deduction)),
          attendance_days(attendance.index_of(col::attendance_days)),
          salary_overtime_pay(salary.index_of(col::overtime_pay)),
          salary_attendance_deduction(salary.index_of(col::attendance_deduction)),
          salary_attendance_days(salary.field(col::attendance_days)),
          salary_daily_rate(salary.field(col::daily_rate)),
          staff_daily_rate(staff.field(col::daily_rate))
    {
    }

    Totalled totalled;
    Field category;
    Field overtime_pay;
    Field overtime_hours;
    Field absence_deduction;
    Field absence_hours;
    Field personal_leave_deduction;
    Field personal_leave_hours;
    Field sick_leave_deduction;
    Field sick_leave_hours;
    Field deduction;
    Field attendance_days;
    Field salary_overtime_pay;
    Field salary_attendance_deduction;
    Field salary_attendance_days;
    Field salary_daily_rate;
    Field staff_daily_rate;
};

Cut cut_of(const std::optional<QString>& column)
{
    if (!column)
        return Cut::nothing;
    if (*column == col::gross_pay)
        return Cut::gross_pay;
    if (*column == col::net_pay)
        return Cut::net_pay;
    if (same_column_name(*column, col::overtime_pay))
        return Cut::overtime_pay;
    return same_column_name(*column, col::attendance_deduction) ? Cut::attendance_deduction
                                                                : Cut::stored_item;
}

AttendanceRule read_rule(ConstRow row, const Month& month)
{
    const auto value = [row](const QString& column) { return exact(row.number(column)); };
    const auto share_lost = [&](const QString& percent_kept) { return (100 - value(percent_kept)) / 100; };

    const Table& attendance = month.attendance.table();
    const Table& salary = month.salary.table();
    const Rational full_hours = value(kq::full_days) * value(kq::daily_hours);
    AttendanceRule rule{.full_days = value(kq::full_days),
                        .full_hours = full_hours,
                        .free_leave_hours = month.period.length() * value(kq::daily_hours) - full_hours,
                        .overtime_share = value(kq::overtime_percent) / 100,
                        .personal_leave_share_lost = share_lost(kq::personal_leave_percent),
                        .sick_leave_share_lost = share_lost(kq::sick_leave_percent)};
    for (const Offence& offence : offences()) {
        const auto item = threshold_column(salary.columns(), row.text(offence.item).trimmed());
        const Cut cut = cut_of(item);
        rule.offences.push_back(
            {.count = attendance.index_of(offence.count),
             .deduction = attendance.index_of(offence.deduction),
             .fine = value(offence.fine),
             .limit = row.number(offence.limit),
             .cut = cut,
             .item = cut == Cut::stored_item ? std::optional<Field>(salary.index_of(*item)) : std::nullopt,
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

/// The figures of the salary row that an attendance row goes with, as the totals give them and as this
/// calculation will leave them. They never take back in what the last run wrote, so that a second run with
/// nothing changed changes nothing, nor what the totals have not yet added up.
struct PayFigures {
    std::optional<ConstRow> salary;
    Rational base;             ///< gross pay without overtime, on which the rates rest
    Rational other_deductions; ///< the deductions but the attendance deduction

    PayFigures(std::optional<ConstRow> row, const AttendanceFields& fields) : salary(row)
    {
        if (!salary)
            return;
        base = exact(fields.totalled.gross_pay(*salary) - salary->number(fields.salary_overtime_pay));
        other_deductions =
            exact(fields.totalled.deductions(*salary) - salary->number(fields.salary_attendance_deduction));
    }

    /// The base spread over so many days or hours.
    Rational rate_per(const Rational& units) const { return units.is_zero() ? Rational() : base / units; }
};

/// What an offence costs from its limit on. `overtime_pay` is this calculation's, and `plain_deduction` its
/// deduction without any such part.
Rational threshold_part(const OffenceRule& rule, Decimal times, const PayFigures& pay, Decimal overtime_pay,
                        Decimal plain_deduction)
{
    if (rule.limit.is_zero() || times < rule.limit || !pay.salary)
        return 0;
    Rational cut;
    switch (rule.cut) {
    case Cut::nothing:
        return 0;
    case Cut::gross_pay:
        cut = pay.base + exact(overtime_pay);
        break;
    case Cut::net_pay:
        cut = pay.base + exact(overtime_pay) - pay.other_deductions;
        break;
    case Cut::overtime_pay:
        cut = exact(overtime_pay);
        break;
    case Cut::attendance_deduction:
        cut = exact(plain_deduction);
        break;
    case Cut::stored_item:
        cut = exact(pay.salary->number(*rule.item));
        break;
    }
    return cut * rule.share_lost;
}

/// Turns the day sums of an attendance row into its money columns.
void price(Row row, const AttendanceRule& rule, const PayFigures& pay, const AttendanceFields& fields)
{
    const ConstRow sums = row;
    const auto hours = [sums](const Field& column) { return exact(sums.number(column)); };
    const Rational hourly = pay.rate_per(rule.full_hours);
    const Decimal overtime_pay = rounded(hours(fields.overtime_hours) * hourly * rule.overtime_share, 2);
    row.set_number(fields.overtime_pay, overtime_pay);

    // The total is made of the exact parts, so it can differ by a cent from the sum of the stored ones.
    Rational total;
    const auto deduct = [&](const Field& column, const Rational& part) {
        row.set_number(column, rounded(part, 2));
        total += part;
    };
    deduct(fields.absence_deduction, hours(fields.absence_hours) * hourly);

    // Once leave exceeds the free hours, all of it is deducted.
    const Rational personal = hours(fields.personal_leave_hours);
    const Rational sick = hours(fields.sick_leave_hours);
    const Rational leave_rate = personal + sick <= rule.free_leave_hours ? 0 : hourly;
    deduct(fields.personal_leave_deduction, personal * leave_rate * rule.personal_leave_share_lost);
    deduct(fields.sick_leave_deduction, sick * leave_rate * rule.sick_leave_share_lost);

    std::vector<Rational> fines;
    Rational plain = total;
    for (const OffenceRule& offence : rule.offences) {
        fines.push_back(hours(offence.count) * offence.fine);
        plain += fines.back();
    }
    for (std::size_t each = 0; each < rule.offences.size(); ++each) {
        const OffenceRule& offence = rule.offences[each];
        deduct(offence.deduction, fines[each] + threshold_part(offence, sums.number(offence.count), pay,
                                                               overtime_pay, rounded(plain, 2)));
    }
    row.set_number(fields.deduction, rounded(total, 2));
}

void copy_to_salary(Month& month, ConstRow attendance, const AttendanceFields& fields)
{
    const std::optional<Row> row = month.salary.partner(month.attendance, attendance);
    if (!row)
        return;
    row->set_number(fields.salary_overtime_pay, attendance.number(fields.overtime_pay));
    row->set_number(fields.salary_attendance_deduction, attendance.number(fields.deduction));
    if (month.on.sfycqtsjl1)
        row->set_number(fields.salary_attendance_days, attendance.number(fields.attendance_days));
}

/// The base from which the overtime pay was computed, over the days of full attendance.
void set_daily_rate(Month& month, ConstRow attendance, const AttendanceRule& rule, const PayFigures& pay,
                    const AttendanceFields& fields)
{
    const Decimal rate = rounded(pay.rate_per(rule.full_days), 2);
    if (const std::optional<Row> salary = month.salary.partner(month.attendance, attendance))
        salary->set_number(fields.salary_daily_rate, rate);
    if (const std::optional<Row> staff = month.staff.partner(month.attendance, attendance))
        staff->set_number(fields.staff_daily_rate, rate);
}

} // namespace

void kq_gzzljs1(Month& month)
{
    if (month.attendance.table().empty())
        return;
    const AttendanceFields fields(month.attendance.table(), month.salary.table(), month.staff.table());
    const Rules rules = rules_by_category(month);
    // The rows that name an employee, each with its rule or with null, and the figures of its salary row
    // before this calculation writes any.
    struct Named {
        ConstRow row;
        const AttendanceRule* rule;
        PayFigures pay;
    };
    std::vector<Named> named;
    for (const ConstRow row : month.attendance.table()) {
        const EmployeeKey& key = month.attendance.key(row);
        const auto rule = rules.constFind(row.text(fields.category).trimmed());
        if (!key.name.isEmpty() && !key.number.isEmpty())
            named.push_back({row, rule == rules.cend() ? nullptr : &*rule,
                             PayFigures(std::as_const(month.salary).partner(month.attendance, row), fields)});
    }

    // Each row is priced on its own sums and on the salary row that goes with it.
    Table& attendance = month.attendance.changeable_table();
    for (const Named& each : named) {
        if (each.rule)
            price(attendance[each.row.index()], *each.rule, each.pay, fields);
    }
    for (const Named& each : named) {
        copy_to_salary(month, each.row, fields);
        if (each.rule)
            set_daily_rate(month, each.row, *each.rule, each.pay, fields);
    }
}

} // namespace korvel
