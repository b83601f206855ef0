#pragma once

#include "pay/month.h"

// The programs that compute a month. They work in memory; windows run them through pay/recalc.h.
namespace korvel {

/// The totals: gross pay, deductions and net pay of every salary row.
void gzxmhzjscx(Month& month);

/// What the totals add up in each salary row, for a program that needs them before the totals run.
class Totalled {
public:
    explicit Totalled(const Table& salary);
    Decimal gross_pay(ConstRow row) const;
    Decimal deductions(ConstRow row) const;

private:
    std::vector<Field> earnings_;
    std::vector<Field> deductions_;
};

/// Performance pay: base pay and commission by the rule of each post, cut by the stop rule, then copied into
/// the salary rows.
void jx_gzjs(Month& month);

/// The stop rule: no base pay, performance pay or net pay after too many months without sales.
void wyj_3tfgz(Month& month);

/// The performance rows that the stop rule will stop unless their partners of an earlier month sold, by
/// index, each with the number of months that it looks back.
QHash<int, qint64> idle_rows(const Month& month);

/// The day sums: each attendance row's monthly days, hours and counts.
void kq_hjyjlcs1(EmployeeRows& attendance, SalaryMonth period, QDate today);

/// Attendance pay: overtime pay, deductions and the daily rate, from the day sums and the salary items.
void kq_gzzljs1(Month& month);

} // namespace korvel
