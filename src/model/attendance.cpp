/*
 * Builds the day columns of the attendance table, converts between absence hours and day codes,
 * and ties the offence rules to salary items. Absence hours are read only from a code that
 * `day_kind` classifies as an absence. Rules name items by display name, which `threshold_column`
 * turns back into a salary column.
 */
#include "model/attendance.h"

#include "model/items.h"
#include "model/names.h"

namespace korvel {
namespace {

const QString absence_prefix = "旷工";

Offence offence(const QString& word, const QString& count, const QString& deduction)
{
    // In the field order of `Offence`: 迟到 gives 迟到扣发, 迟到满次数, 迟到项目 and 迟到标准.
    return {count, deduction, word + "扣发", word + "满次数", word + "项目", word + "标准"};
}

} // namespace

const std::array<DayGroup, 6>& number_day_groups()
{
    using namespace day_group;
    static const std::array groups{overtime, personal_leave, sick_leave, late, early, breach};
    return groups;
}

Columns kq_day_columns()
{
    Columns columns;
    const auto add = [&](const DayGroup& group) {
        for (int day = 1; day <= days_in_group; ++day)
            columns << group.day_column(day);
    };
    add(day_group::attendance);
    // With attendance first, seven groups of 31 days give 217 columns.
    for (const DayGroup& group : number_day_groups())
        add(group);
    return columns;
}

QString absent_hours_code(Decimal hours)
{
    // Zero must leave the cell empty: `day_kind` would read 旷工0.00 as an absence.
    return hours.is_zero() ? QString() : absence_prefix + hours.text(2);
}

DayKind day_kind(QStringView code)
{
    code = code.trimmed();
    if (code.isEmpty())
        return DayKind::attended;
    if (code.startsWith(absence_prefix))
        return DayKind::absent;
    if (code.startsWith(personal_leave_code))
        return DayKind::personal_leave;
    return code.startsWith(sick_leave_code) ? DayKind::sick_leave : DayKind::unknown;
}

Decimal absent_hours(QStringView code)
{
    if (day_kind(code) != DayKind::absent)
        return 0;
    // `day_kind` trimmed only its own view, so trim again before cutting the prefix: " 旷工2.50"
    // leaves 2.50.
    return Decimal::leading(code.trimmed().sliced(absence_prefix.size()));
}

const std::array<Offence, 3>& offences()
{
    using namespace col::kq;
    static const std::array all{offence("迟到", late_count, late_deduction),
                                offence("早退", early_count, early_deduction),
                                offence("纪律", breach_count, breach_deduction)};
    return all;
}

QStringList threshold_items(const Columns& salary_columns)
{
    QStringList items{col::gross_pay, col::net_pay};
    for (const Column& column : items_of(salary_columns))
        items << zhuhuan_ziduan(column.name);
    return items;
}

std::optional<QString> threshold_column(const Columns& salary_columns, const QString& item)
{
    if (item == col::gross_pay || item == col::net_pay)
        return item;
    for (const Column& column : items_of(salary_columns)) {
        // An empty item matches no column; if display names coincide, the first column wins.
        if (!item.isEmpty() && zhuhuan_ziduan(column.name) == item)
            return column.name;
    }
    return std::nullopt;
}

} // namespace korvel
