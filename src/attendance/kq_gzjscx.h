#pragma once

#include "attendance/attendance_detail_popup.h"
#include "attendance/day_inputs.h"
#include "ui/figures.h"

#include <QCalendarWidget>

namespace korvel {

/// Recording daily attendance. Closing it turns the month's attendance into pay.
class kq_gzjscx : public Window {
public:
    explicit kq_gzjscx(const Context& context);

    bool opening() override;
    void closing() override;

private:
    QLayout* lay_out_sums();

    void list_employees();
    void choose_employee(const ShownRow& chosen);
    void show_employee();
    void release_switches(bool usable);

    void pick_date();
    void set_date(QDate date);
    void check_recorded_day();

    void record();
    void show_recorded_dates();

    std::optional<ShownRow> employee_; ///< the attendance row shown

    QLabel* month_ = label();
    ComboBox* filter_ = new ComboBox({}, ComboBox::chosen);
    Grid* employees_ = new Grid("kq_ryls1", Grid::list);
    // These boxes and the sums are named as their columns.
    TextBox* name_ = locked(new TextBox(col::name));
    TextBox* number_ = locked(new TextBox(col::number));
    TextBox* category_ = locked(new TextBox(col::category));
    QList<TextBox*> sums_;
    QCalendarWidget* calendar_ = named("calendar", new QCalendarWidget);
    TextBox* date_ = locked(new TextBox({}));
    DayInputs inputs_;
    QPushButton* record_;
    attendance_detail_popup* popup_ =
        new attendance_detail_popup(*this, [this] { return employee_.value(); });
};

} // namespace korvel
