/*
 * Records one employee's entry for one day, keeps the monthly sums up to date and logs the date.
 * record_attendance_day() reads the stored row and lets agreed_cells() settle which cells may
 * change; only then does it open the transaction for write_and_sum() and log_date(), so no
 * question waits inside it. Rows are looked up in the session's salary month, whereas
 * is_recorded() looks in the month of the date itself. The month's rows have to exist beforehand,
 * which create_attendance_rows() sees to.
 */
#include "attendance/attendance_days.h"

#include "model/rule_table.h"
#include "pay/programs.h"
#include "pay/recalc.h"
#include "platform/base/clock.h"
#include "platform/base/refusal.h"

namespace korvel {
namespace {

struct NumberPass {
    const DayGroup& group;
    Decimal DayEntry::*value;
    const char* word;
};

// This is also the order of the questions. Absence is not among them, because its hours are kept
// inside the day code.
const NumberPass number_passes[] = {
    {day_group::overtime, &DayEntry::overtime, "加班"},
    {day_group::personal_leave, &DayEntry::personal_leave, "事假"},
    {day_group::sick_leave, &DayEntry::sick_leave, "病假"},
    {day_group::late, &DayEntry::late, "迟到"},
    {day_group::early, &DayEntry::early, "早退"},
    {day_group::breach, &DayEntry::breaches, "违反劳动或工作纪律"},
};

/// New values by the names of their columns.
using Cells = QList<std::pair<QString, Value>>;

const QString log_separator = "  ";

QStringList cells_of_day(int day)
{
    QStringList names{day_group::attendance.day_name(day)};
    for (const DayGroup& group : number_day_groups())
        names << group.day_name(day);
    return names;
}

// A ticked absence outranks leave, and personal leave outranks sick leave. Leave shorter than the
// day gives no code and shows only in its number cell.
QString day_code(const DayEntry& entry, Decimal full_day)
{
    if (entry.absence_ticked)
        return absent_hours_code(entry.absence);
    // Hours are entered with one decimal, so a whole day of 7.24 hours arrives as 7.2.
    const auto fills_the_day = [&](Decimal leave) { return leave > 0 && leave >= full_day.rounded(1); };
    // A category without a rule has a full day of 0. The test for leave above 0 then keeps an
    // entry of 0 hours from counting as a whole day, since 0 >= 0 holds.
    if (fills_the_day(entry.personal_leave))
        return personal_leave_code;
    return fills_the_day(entry.sick_leave) ? sick_leave_code : QString();
}

/// The day code goes in first. Hours of absence follow, unless the day is then one of leave.
std::optional<QString> agreed_code(const QString& stored, const DayEntry& entry, Decimal full_day,
                                   const Ask& ask)
{
    // Stays empty when the operator declines, which means that the stored code is not touched.
    std::optional<QString> code;
    if (day_kind(stored) == DayKind::attended || ask("该员工的【出勤记录】当前已经记录了！\n【更新】吗？"))
        code = day_code(entry, full_day);

    const DayKind kind = day_kind(code.value_or(stored));
    // A day of absence gets its own question, even right after the first one. If the first is
    // declined and this one accepted, the hours are still updated. On a day that is neither leave
    // nor absence, the hours go in without asking.
    const bool stays =
        kind == DayKind::personal_leave || kind == DayKind::sick_leave ||
        (kind == DayKind::absent && !ask("该员工的【旷工】记录当前已经记录了！\n【更新】吗？"));
    return stays ? code : absent_hours_code(entry.absence);
}

// Returns only the cells to write, so a declined cell is missing from the list and keeps its
// stored value.
Cells agreed_cells(ConstRow stored, int day, const DayEntry& entry, Decimal full_day, const Ask& ask)
{
    Cells cells;
    const QString code_cell = day_group::attendance.day_name(day);
    if (const auto code = agreed_code(stored.text(code_cell), entry, full_day, ask))
        cells.emplaceBack(code_cell, *code);
    for (const auto& [group, value, word] : number_passes) {
        const QString cell = group.day_name(day);
        // A stored 0 is overwritten without a question. After a yes the entry goes in even if it
        // is 0, which clears the cell.
        if (stored.number(cell).is_zero() ||
            ask(QString("该员工的【%1】记录当前已经记录了！\n【更新】吗？").arg(word)))
            cells.emplaceBack(cell, entry.*value);
    }
    return cells;
}

/// Leaves the sums of the whole month up to date. Those of the other employees change only with today's date,
/// and all are counted up to the same day: so their rows are read only when this employee's count was behind.
void write_and_sum(Session& session, const ShownRow& shown, const Cells& cells)
{
    QStringList names{col::name, col::number, col::attendance_days, col::kq::absence_hours};
    for (const DayGroup& group : number_day_groups())
        names << group.sum;
    EmployeeRows rows(attendance_rows(session, shown.employee, names + names_of(kq_day_columns())));
    const SalaryMonth month = SalaryMonth::of(session.gz_qjbl1);
    const Decimal stored_days = rows.table().sum(col::attendance_days);
    // Counting before the new cells go in separates the effect of today's date from that of the
    // entry. If the stored days sum to 20 and this count gives 21, the month was behind.
    kq_hjyjlcs1(rows, month, today());
    const bool behind = rows.table().sum(col::attendance_days) != stored_days;

    // The employee may have several rows in the month; all are counted, but only the shown one
    // receives the cells.
    if (const std::optional<int> row = rows.table().find(is_shown(shown))) {
        for (const auto& [cell, value] : cells)
            rows.changeable_table()[*row].set(cell, value);
    }
    // The second count takes in the cells just written.
    kq_hjyjlcs1(rows, month, today());
    // Saved before the count over the whole session, which gets no rows passed and so has to find
    // the new cells in the database.
    rows.save(session.database());
    if (behind)
        kq_hjyjlcs1(session);
}

QString log_key(const EmployeeKey& employee)
{
    return employee.name + employee.number;
}

/// Keys are matched whole, so that 张三1 is not found in 张三12. They are not split apart, since a name may
/// itself hold two blanks.
bool is_logged(ConstRow logged, const EmployeeKey& employee)
{
    // The remark is enclosed too, because its first and last keys may have no separator on their
    // outer side.
    const auto enclosed = [](const QString& text) -> QString { return log_separator + text + log_separator; };
    return enclosed(logged.text(col::remark)).contains(enclosed(log_key(employee)));
}

void log_date(Session& session, const EmployeeKey& employee, QDate date)
{
    Database& database = session.database();
    Table log = database.load(tables::kq_sfjlzk, session.in_salary_month(tables::kq_sfjlzk) &
                                                     where(col::kq::recorded_day, date));
    // A date not yet logged gets its row here, so that the loop below treats it like a stored one.
    if (log.empty())
        log.append({session.gz_qjbl1, date});
    for (const Row row : log) {
        // The time is renewed even when the employee is already logged for this date.
        row.set(col::kq::recorded_at, now());
        if (!is_logged(row, employee))
            row.set(col::remark,
                    QString(row.text(col::remark).trimmed() + log_separator + log_key(employee)));
    }
    database.save(log);
}

} // namespace

void create_attendance_rows(Session& session)
{
    if (session.database().any(tables::kq_gzzk, session.in_salary_month(tables::kq_gzzk)))
        return;
    Table rows = session.salary_rows({col::month, col::name, col::number, col::category});
    for (const Row row : rows) {
        row.set(col::month, session.gz_qjbl1);
        // The key is written back before the check for blanks, which therefore sees the name and
        // number as they will be stored.
        EmployeeKey::of(row).write_to(row);
    }
    // Attendance rows are looked up by name and number, so a row lacking either could not be told
    // apart by its key.
    rows.remove_if(
        [](ConstRow row) { return row.text(col::name).isEmpty() || row.text(col::number).isEmpty(); });
    session.database().append(tables::kq_gzzk, rows);
}

Table attendance_rows(const Session& session, const EmployeeKey& employee, QStringList columns)
{
    // An empty list is passed on empty; adding the key would narrow it to these columns alone.
    for (const QString& key : {col::name, col::number}) {
        if (!columns.isEmpty() && !contains_column_name(columns, key))
            columns << key;
    }
    return load_rows_of(session.database(), tables::kq_gzzk, session.in_salary_month(tables::kq_gzzk),
                        employee, columns);
}

Table shown_attendance_row(const Session& session, const ShownRow& shown, const QStringList& columns)
{
    return attendance_rows(session, shown.employee, columns).filtered(is_shown(shown));
}

Decimal daily_hours(const Database& database, const QString& category)
{
    const Table rule = attendance_rules.of(database, category.trimmed());
    return rule.empty() ? 0 : rule[0].number(col::kq::daily_hours);
}

bool is_recorded(const Session& session, const ShownRow& shown, QDate date)
{
    const int day = date.day();
    // For 31 July in the salary month of August, this makes the day's cells come from the July
    // rows.
    const Filter in_its_month =
        in_month(session.database(), tables::kq_gzzk, SalaryMonth{date.year(), date.month()}.text());
    const EmployeeRows current(attendance_rows(session, shown.employee, {col::name, col::number}));
    const EmployeeRows of_month =
        current.alongside(load_rows_of(session.database(), tables::kq_gzzk, in_its_month, shown.employee,
                                       cells_of_day(day) << col::name << col::number));
    // The shown row is first found among the rows of the salary month, and its partner then in the
    // date's month. If either is missing, nothing counts as recorded.
    const auto own = current.table().find(is_shown(shown));
    const std::optional<ConstRow> row = own ? of_month.partner(current, current.table()[*own]) : std::nullopt;
    if (!row)
        return false;
    const auto is_filled = [&](const DayGroup& group) { return !row->number(group.day_name(day)).is_zero(); };
    return day_kind(row->text(day_group::attendance.day_name(day))) != DayKind::attended ||
           std::ranges::any_of(number_day_groups(), is_filled);
}

void record_attendance_day(Session& session, const ShownRow& shown, QDate date, const DayEntry& entry,
                           const Ask& ask)
{
    const Table stored = attendance_rows(session, shown.employee, cells_of_day(date.day()) << col::category)
                             .filtered(is_shown(shown));
    // The row can disappear while the window is open. The refusal comes before the first question,
    // so no answers are wasted.
    if (stored.empty())
        throw Refusal("本月已经没有该员工的考勤资料，请重新打开本窗口！");
    const Decimal full_day = daily_hours(session.database(), stored[0].text(col::category));
    const Cells cells = agreed_cells(stored[0], date.day(), entry, full_day, ask);
    session.database().transaction([&] {
        write_and_sum(session, shown, cells);
        log_date(session, shown.employee, date);
    });
}

Table recorded_dates(const Session& session, const std::optional<EmployeeKey>& employee)
{
    // Filtering has to precede the projection, which drops the remark that is_logged() reads.
    Table log = session.month_rows(tables::kq_sfjlzk)
                    .filtered([&](ConstRow row) { return !employee || is_logged(row, *employee); })
                    .projected({Column::date(col::kq::recorded_day).captioned("已记录的考勤时间"),
                                Column::date_time(col::kq::recorded_at)});
    log.sort({{col::kq::recorded_day, Qt::DescendingOrder}});
    return log;
}

} // namespace korvel
