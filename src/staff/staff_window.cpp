/*
 * Builds the frame that the staff windows share: the month's employees on the left, the form on
 * the right. Choosing a line stores it in `chosen_`, fits the form to the session and calls the
 * derived window's `choose`, which fills the form. `opening` and `reset` list the employees afresh
 * and so drop the choice.
 */
#include "staff/staff_window.h"

#include "model/names.h"
#include "staff/staff_records.h"

namespace korvel {
namespace {

const QStringList listed_columns{col::name, col::number, col::category};

} // namespace

QString described(const EmployeeKey& key)
{
    return "姓名为【" + key.name + "】，员工编号为【" + key.number + "】";
}

StaffWindow::StaffWindow(const Context& context, const Face& face)
    : Window(context, face.name, face.caption),
      form_(new StaffForm(face.purpose)),
      action_(button(face.action, [this] { act(); }))
{
    employees_->setFixedWidth(286);
    set_content(
        hbox({vbox({heading(face.heading), hbox({"全部人员列示", count_, spring()}), grow(employees_)}),
              grow(vbox({form_, spring(), hbox({grow(footnote_), action_})}))}));
    prefer_size({largest.width(), 0});

    on(employees_, &Grid::row_chosen, [this](int row) {
        // Stored before `choose` runs, because a derived window may ask `chosen()` while it fills
        // the form.
        chosen_ = ShownRow::of(employees_->table()[row]);
        form_->adapt_to(session());
        choose(*chosen_);
    });
}

bool StaffWindow::opening()
{
    form_->adapt_to(session());
    list_employees();
    form_->box<TextBox>(col::name)->setFocus();
    return true;
}

void StaffWindow::reset()
{
    form_->adapt_to(session());
    form_->reset();
    list_employees();
    form_->box<TextBox>(col::name)->setFocus();
}

void StaffWindow::show_stored(const ShownRow& line)
{
    const Table staff = rows_of_employee(session(), tables::korvelry, line.employee);
    const Table salary = rows_of_employee(session(), tables::korvelgz, line.employee);
    // The staff row goes in first, so that the name, number and category of the salary row, shown
    // after it, win where the two differ.
    form_->clear();
    if (!staff.empty())
        form_->show_row(staff[0]);
    // Without a staff row the salary row tells all it knows, or a save would overwrite his rates and account.
    if (const std::optional<int> row = salary.find(is_shown(line)))
        form_->show_row(salary[*row], staff.empty() ? QStringList() : listed_columns);
}

void StaffWindow::list_employees()
{
    // The old line belongs to the table that is about to be replaced.
    chosen_.reset();
    employees_->show_table(session().salary_rows(listed_columns));
    count_->setText(QString("（共%1人）").arg(employees_->table().size()));
}

} // namespace korvel
