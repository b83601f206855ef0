/*
 * Lists the days behind a monthly sum, for the pop-up to show. mxzl_xszk sends 出勤天数 to
 * days_by_kind, which spreads the elapsed days over columns by kind, and the other sums to
 * days_with_figure, which lists date and figure as figure_view describes. Both read the employee's
 * row through cells_until, whose cells stand in day order, so a position in that list gives the
 * day of the month.
 */
#include "attendance/detail_views.h"

#include "attendance/attendance_days.h"
#include "model/salary_month.h"
#include "platform/base/clock.h"

namespace korvel {
namespace {

/// A view of the days on which a figure is not 0, latest first.
struct FigureView {
    QString sum;
    const DayGroup& group;
    QString title;
    Column date;
    Column figure;
    int column_width = 120;
};

Column hours(const QString& name)
{
    return Column::number(name, 10, 1);
}

Column times(const QString& name)
{
    return Column::number(name, 10, 0);
}

// The sum must be one of the seven listed here, as the search result is used without a test;
// mxzl_xszk handles 出勤天数 before calling. 旷工 reads the attendance group, whose cells hold codes and
// not hours.
const FigureView& figure_view(const QString& sum)
{
    using namespace col::kq;
    using namespace day_group;
    const auto date = Column::date;
    static const FigureView views[] = {
        {personal_leave_hours, personal_leave, "【事假小时数】明细", date("事假日期").captioned("请事假时间"),
         hours(personal_leave_hours).captioned("请假数（小时）")},
        {sick_leave_hours, sick_leave, "【病假小时数】明细", date("病假日期").captioned("请病假时间"),
         hours(sick_leave_hours).captioned("请假数（小时）")},
        {overtime_hours, overtime, "【加班小时数】明细", date("加班日期"), hours(overtime_hours)},
        {late_count, late, "【迟到次数】明细", date("迟到日期"), times(late_count)},
        {early_count, early, "【早退次数】明细", date("早退日期"), times(early_count)},
        {breach_count, breach, "【违反纪律次数】明细", date("违纪日期").captioned("违反劳动或工作纪律日期"),
         times("违纪次数").captioned("违反劳动或工作纪律次数"), 180},
        {absence_hours, attendance, "【旷工小时数】明细资料", date("旷工日期"), hours(absence_hours), 160},
    };
    return *std::ranges::find(views, sum, &FigureView::sum);
}

/// The group's cells of the shown row, from day 1 to the last day; none when the row has gone.
QList<Value> cells_until(int last_day, const Session& session, const ShownRow& shown, const DayGroup& group)
{
    QStringList names;
    for (int day = 1; day <= days_in_group; ++day)
        names << group.day_name(day);
    const Table rows = shown_attendance_row(session, shown, names);
    QList<Value> cells;
    // last_day must not exceed days_in_group, since only those columns are loaded.
    for (int day = 1; day <= last_day && !rows.empty(); ++day)
        cells << rows[0].value(group.day_name(day));
    return cells;
}

/// Each elapsed day stands in the column of its kind.
Table days_by_kind(const Session& session, const ShownRow& shown)
{
    const SalaryMonth month = SalaryMonth::of(session.gz_qjbl1);
    const QMap<DayKind, QString> columns{{DayKind::attended, "出勤日期"},
                                         {DayKind::absent, "矿工日期"},
                                         {DayKind::personal_leave, "事假日期"},
                                         {DayKind::sick_leave, "病假日期"}};
    Table days;
    // A QMap iterates by key, so the columns appear in the order of the DayKind values, not in the
    // order written above.
    for (const QString& name : columns)
        days.add_column(Column::date(name));
    int day = 0;
    for (const Value& code :
         cells_until(month.elapsed_days(today()), session, shown, day_group::attendance)) {
        // Counted before the kind is tested, so a day of another kind is skipped without shifting
        // the later dates.
        ++day;
        // Each listed day gets a row of its own, with one column filled.
        if (const DayKind kind = day_kind(std::get<QString>(code)); columns.contains(kind))
            days.append().set(columns[kind], month.date(day));
    }
    return days;
}

std::optional<Decimal> listed_figure(const Value& cell)
{
    // A text cell is an attendance code and counts only when it means absence; the hours then come
    // from the code.
    if (const auto* code = std::get_if<QString>(&cell))
        return day_kind(*code) == DayKind::absent ? std::optional(absent_hours(*code)) : std::nullopt;
    const auto figure = std::get<Decimal>(cell);
    return figure.is_zero() ? std::nullopt : std::optional(figure);
}

Table days_with_figure(const Session& session, const ShownRow& shown, const FigureView& view)
{
    const SalaryMonth month = SalaryMonth::of(session.gz_qjbl1);
    // Takes the whole month and not just the elapsed days, because kq_gzjscx lets a coming day be
    // recorded after a question.
    const QList<Value> cells = cells_until(month.length(), session, shown, view.group);
    Table days({view.date, view.figure});
    for (int day = static_cast<int>(cells.size()); day >= 1; --day) {
        if (const auto figure = listed_figure(cells[day - 1]))
            days.append({month.date(day), *figure});
    }
    return days;
}

} // namespace

DetailView mxzl_xszk(const Session& session, const ShownRow& shown, const QString& sum)
{
    if (sum == col::attendance_days)
        return {session.gz_qjbl1 + "【出勤天数】明细资料", days_by_kind(session, shown), 80, 100};
    const FigureView& view = figure_view(sum);
    // With no fourth value the first column takes column_width too, for example 160 for 旷工.
    return {session.gz_qjbl1 + view.title, days_with_figure(session, shown, view), view.column_width};
}

} // namespace korvel
