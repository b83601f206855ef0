/*
 * Totals the day columns of each attendance row and writes the results back into that same row.
 * Day codes are turned into days attended and hours absent, while the numeric day groups are plain
 * sums. Both passes first resolve their day columns against the table, and the rows are changed in
 * memory only.
 */
#include "model/attendance.h"
#include "model/names.h"
#include "pay/programs.h"

namespace korvel {
namespace {

std::vector<Field> day_fields(const Table& table, const DayGroup& group)
{
    std::vector<Field> fields;
    // Days count from 1, and the names are looked up once per table instead of once per row.
    for (int day = 1; day <= days_in_group; ++day)
        fields.emplace_back(table.index_of(group.day_name(day)));
    return fields;
}

void sum_numbers(EmployeeRows& attendance, const DayGroup& group)
{
    const std::vector<Field> days = day_fields(attendance.table(), group);
    for (const Row row : attendance.changeable_table()) {
        Decimal sum;
        for (const Field& day : days)
            sum += row.number(day);
        row.set_number(group.sum, sum);
    }
}

void sum_day_codes(EmployeeRows& attendance, SalaryMonth period, QDate today)
{
    const std::vector<Field> days = day_fields(attendance.table(), day_group::attendance);
    const int elapsed = period.elapsed_days(today);
    for (const Row row : attendance.changeable_table()) {
        int missed = 0;
        Decimal absence;
        for (const Field& day : days) {
            if (const QString code = row.text(day); day_kind(code) != DayKind::attended) {
                ++missed;
                absence += absent_hours(code);
            }
        }
        // With 22 elapsed days and 3 missed, 19 is stored. The extra month gets 0 days, but its
        // absence hours are still summed.
        const Decimal attended = period.month == SalaryMonth::extra ? 0 : elapsed - missed;
        row.set_number(col::attendance_days, attended);
        row.set_number(col::kq::absence_hours, absence);
    }
}

} // namespace

void kq_hjyjlcs1(EmployeeRows& attendance, SalaryMonth period, QDate today)
{
    sum_day_codes(attendance, period, today);
    for (const DayGroup& group : number_day_groups())
        sum_numbers(attendance, group);
}

} // namespace korvel
