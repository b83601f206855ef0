#pragma once

#include "model/names.h"
#include "platform/tables/table.h"

#include <array>

// The day columns of the attendance table `kq_gzzk`, and the rule columns of `kq_jcsj` that come in threes.
namespace korvel {

/// Every group has this many day columns, whatever the length of the month.
inline constexpr int days_in_group = 31;

/// One group of the `kq_day_columns`: a column for each day, and the column of the monthly sum.
struct DayGroup {
    Column cell; ///< the type of a day's column; its name is the group's prefix
    QString sum;

    /// Such as 加班7.
    QString day_name(int day) const { return cell.name + QString::number(day); }
    Column day_column(int day) const { return {day_name(day), cell.type, cell.width, cell.decimals}; }
};

/// The first holds day codes; all others hold hours or counts.
namespace day_group {
inline const DayGroup attendance{Column::text("出勤", 30), col::attendance_days};
inline const DayGroup overtime{Column::number("加班", 6, 1), col::kq::overtime_hours};
inline const DayGroup personal_leave{Column::number("事假", 6, 1), col::kq::personal_leave_hours};
inline const DayGroup sick_leave{Column::number("病假", 6, 1), col::kq::sick_leave_hours};
inline const DayGroup late{Column::number("迟到", 4, 0), col::kq::late_count};
inline const DayGroup early{Column::number("早退", 4, 0), col::kq::early_count};
inline const DayGroup breach{Column::number("违反纪律", 4, 0), col::kq::breach_count};
} // namespace day_group

/// The six groups of hours and counts, in the order of the table.
const std::array<DayGroup, 6>& number_day_groups();

Columns kq_day_columns();

/// What an `attendance_day_code` says. Only an empty cell is a day attended.
enum class DayKind { attended, absent, personal_leave, sick_leave, unknown };

inline const QString personal_leave_code = "事假";
inline const QString sick_leave_code = "病假";
/// Such as 旷工2.50; empty for 0 hours.
QString absent_hours_code(Decimal hours);

DayKind day_kind(QStringView code);
/// 0 for any code but that of an absence.
Decimal absent_hours(QStringView code);

/// The columns of lateness, early leaving or a breach of discipline.
struct Offence {
    QString count;     ///< of `kq_gzzk`: times in the month
    QString deduction; ///< of `kq_gzzk`: what they cost

    QString fine;         ///< rule: deducted for each time
    QString limit;        ///< rule: from this many times on the item is cut; 0 for never
    QString item;         ///< rule: one of the `threshold_items`
    QString percent_kept; ///< rule: what is left of the item
};

/// Lateness, early leaving and breaches, in this order.
const std::array<Offence, 3>& offences();

/// What a rule can cut: gross pay, net pay, and each salary item by its display name.
QStringList threshold_items(const Columns& salary_columns);
/// The salary column that such a text means, unless it has been deleted since.
std::optional<QString> threshold_column(const Columns& salary_columns, const QString& item);

} // namespace korvel
