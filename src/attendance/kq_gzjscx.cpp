/*
 * Records one employee's attendance for one day at a time and shows the month's sums so far.
 * opening() creates the month's attendance rows and then lists the employees. Choosing an employee
 * sets employee_, on which saving, the sums and the detail toggles depend; choosing an employee or
 * a date leads to a check whether that day is already recorded. record() stores the entry and
 * rereads the sums, and closing() recalculates pay from the attendance.
 */
#include "attendance/kq_gzjscx.h"

#include "model/rule_table.h"
#include "model/salary_month.h"
#include "pay/recalc.h"
#include "platform/base/clock.h"

namespace korvel {
namespace {

const QString no_rules_question =
    "对不起，您已经设置计算考勤工资！\n"
    "为了能正确计算考勤工资，请首先运行【基础资料管理】-【考勤工资基础资料设定】模块，对考勤资料进行设置后，再运行本模块！\n"
    "您确定要运行本模块吗？";

struct ShownSum {
    QString caption;
    const QString& column;
    QString unit;
};

const ShownSum shown_sums[] = {
    {"已出勤天数：", col::attendance_days, "天"},
    {"【加班】小时数：", col::kq::overtime_hours, "时"},
    {"【事假】小时数：", col::kq::personal_leave_hours, "时"},
    {"【病假】小时数：", col::kq::sick_leave_hours, "时"},
    {"【迟到】次数：", col::kq::late_count, "次"},
    {"【早退】次数：", col::kq::early_count, "次"},
    {"【违反劳动或工作纪律】次数：", col::kq::breach_count, "次"},
    {"旷工小时数：", col::kq::absence_hours, "时"},
};

/// Today's day number in the salary month, or its last day if it is shorter. Month 13 has no days.
QDate first_offered_date(SalaryMonth month)
{
    // On the 31st, a month of 30 days gives day 30; on the 15th it gives day 15.
    return month.length() == 0 ? today() : month.date(std::min(today().day(), month.length()));
}

} // namespace

kq_gzjscx::kq_gzjscx(const Context& context) : Window(context, "kq_gzjscx", "日常考勤资料管理")
{
    record_ = button({.caption = "记录", .picture = "baocun.gif"}, [this] { record(); });
    QPushButton* dates =
        button({.caption = "……", .tooltip = "本月已记录日期"}, [this] { show_recorded_dates(); });
    calendar_->setLocale(QLocale::Chinese);
    // A stray key would otherwise change the date a moment later.
    calendar_->setDateEditEnabled(false);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    employees_->setFixedWidth(230);
    date_->setFixedWidth(90);

    QLayout* list = vbox({hbox({"人员类别：", grow(filter_)}), grow(employees_)});
    QLayout* employee = form({{"姓  名：", name_}, {"员工编号：", number_}, {"员工类别：", category_}}, 3);
    // Looked up when a tick is pressed, so the hours belong to the category shown at that moment.
    QLayout* inputs = inputs_.lay_out(*this, [this] { return daily_hours(database(), category_->value()); });
    QLayout* day =
        hbox({grow(group("请选择考勤资料发生的日期：", vbox({calendar_}))),
              group("当前考勤情况记录", vbox({hbox({"资料日期：", date_, spring()}), inputs, spring()}))});
    set_content(vbox({hbox({heading(windowTitle()), spring(), month_}),
                      grow(hbox({list, grow(vbox({employee, group("本月已经记录的考勤资料", lay_out_sums()),
                                                  grow(day)}))})),
                      hbox({spring(), record_, dates})}));
    prefer_size({1040, 560});
    forbid_maximising();

    on(filter_, &QComboBox::activated, [this] { list_employees(); });
    on(employees_, &Grid::row_chosen,
       [this](int row) { choose_employee(ShownRow::of(employees_->table()[row])); });
    on(calendar_, &QCalendarWidget::selectionChanged, [this] { pick_date(); });
}

QLayout* kq_gzjscx::lay_out_sums()
{
    std::vector<FormLine> lines;
    for (const auto& [caption, column, unit] : shown_sums) {
        // The box is named after its column, and show_employee finds its value by that name; the
        // toggle is tied to the same column.
        sums_ << figure_box(column);
        lines.push_back({caption, hbox({grow(sums_.last()), unit, popup_->make_toggle(column)})});
    }
    return form(lines, 2);
}

bool kq_gzjscx::opening()
{
    // Declining leaves before any attendance row is created.
    if (attendance_rules.listed(database()).empty() && !confirm(no_rules_question, title::special))
        return false;
    context().desktop.show_waiting_note(loading_note);
    const QString& month = session().gz_qjbl1;
    month_->setText("工资日期：" + month);
    set_date(first_offered_date(SalaryMonth::of(month)));
    // One transaction, so both steps are kept or neither is. It must come before list_employees,
    // which lists the month's attendance rows.
    database().transaction([this] {
        create_attendance_rows(session());
        kq_hjyjlcs1(session());
    });

    // Has to be the first entry: list_employees filters only for an index above 0.
    filter_->addItem("全部人员");
    filter_->addItems(session().month_values(tables::korvelgz, col::category));
    list_employees();
    record_->setEnabled(false);
    return true;
}

void kq_gzjscx::closing()
{
    context().desktop.show_waiting_note("正在计算考勤工资资料，请等待........");
    recalc_after_attendance(session());
}

void kq_gzjscx::list_employees()
{
    Table listed = session().month_rows(tables::kq_gzzk, {col::name, col::number, col::category});
    if (filter_->currentIndex() > 0)
        listed.remove_if(
            [this](ConstRow row) { return row.text(col::category).trimmed() != filter_->value(); });
    employees_->show_table(listed, {{.field = col::name, .width = 100}, {col::number}});
    release_switches(false);
}

void kq_gzjscx::choose_employee(const ShownRow& chosen)
{
    // Set first, as show_employee and check_recorded_day dereference it.
    employee_ = chosen;
    show_employee();
    // The ticks are enabled before the day is checked, because check_recorded_day may disable them
    // again; the other way round would reopen them on a day the user chose not to update.
    release_switches(true);
    record_->setEnabled(true);
    check_recorded_day();
}

void kq_gzjscx::show_employee()
{
    const QList<TextBox*> boxes = QList<TextBox*>{name_, number_, category_} + sums_;
    QStringList columns;
    for (const TextBox* box : boxes)
        columns << box->objectName();
    const Table rows = shown_attendance_row(session(), *employee_, columns);
    // The boxes are emptied when the row has gone, so no earlier employee's figures stay behind.
    for (TextBox* box : boxes)
        box->setText(rows.empty() ? QString() : rows[0].text(box->objectName()));
}

void kq_gzjscx::release_switches(bool usable)
{
    inputs_.untick();
    inputs_.enable_ticks(usable);
    // The pop-up may still show the days of the previous employee.
    popup_->dismiss();
    for (QPushButton* toggle : popup_->toggles())
        toggle->setEnabled(usable);
}

void kq_gzjscx::pick_date()
{
    const QDate picked = calendar_->selectedDate();
    // Today itself passes without a question; refusing a later day returns to today.
    if (picked > today() &&
        !confirm(display_text(picked) + "日期还没有到！\n您还需要记录该日的考勤记录吗？", title::special))
        return set_date(today());
    set_date(picked);
    if (employee_)
        check_recorded_day();
}

void kq_gzjscx::set_date(QDate date)
{
    // Without the blocker, setting the date would emit selectionChanged and run pick_date again,
    // which could ask its question unprompted.
    const QSignalBlocker not_picked(calendar_);
    calendar_->setSelectedDate(date);
    date_->setText(display_text(date));
}

void kq_gzjscx::check_recorded_day()
{
    const QDate date = calendar_->selectedDate();
    const QString day = SalaryMonth{date.year(), date.month()}.text() + QString::number(date.day());
    // An unrecorded day opens the inputs at once; for a recorded one the answer decides.
    inputs_.set_editable(
        !is_recorded(session(), *employee_, date) ||
        confirm(day + "日该员工的考勤记录已经记录过了！\n您需要【更新】吗？", title::special));
}

void kq_gzjscx::record()
{
    record_attendance_day(session(), *employee_, calendar_->selectedDate(), inputs_.entry(),
                          [this](const QString& question) { return confirm(question, {}); });
    // Read again after storing, so that the boxes show the new sums.
    show_employee();
    inputs_.clear();
    popup_->dismiss();
    // Only choose_employee enables this again, so a second press cannot store the inputs just
    // cleared.
    record_->setEnabled(false);
    inform("当前考勤资料记录完毕！", title::special);
}

void kq_gzjscx::show_recorded_dates()
{
    popup_->show_view(
        {session().gz_qjbl1 + "已记录的考勤资料",
         recorded_dates(session(), employee_ ? std::optional(employee_->employee) : std::nullopt), 160});
}

} // namespace korvel
