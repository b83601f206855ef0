#pragma once

#include "model/employee_key.h"
#include "staff/staff_form.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace korvel {

/// How every message of the staff windows names an employee: 姓名为【…】，员工编号为【…】.
QString described(const EmployeeKey& key);

/// The frame of the three staff windows: the month's employees on the left, the form and its one action on
/// the right.
class StaffWindow : public Window {
public:
    struct Face {
        StaffForm::Purpose purpose;
        QString name;
        QString caption;
        QString heading;
        ButtonFace action;
    };

    bool opening() override;

protected:
    StaffWindow(const Context& context, const Face& face);

    /// The operator chose a line of the list, which shows one of the month's salary rows.
    virtual void choose(const ShownRow& line) = 0;
    /// The operator pressed the action.
    virtual void act() = 0;

    /// Empties the form and lists the employees afresh, with nobody chosen.
    virtual void reset();
    std::optional<EmployeeKey> chosen() const
    {
        return chosen_ ? std::optional(chosen_->employee) : std::nullopt;
    }
    /// The staff row, under the category, name and number of the salary row of the line.
    void show_stored(const ShownRow& line);

    StaffForm& form() const { return *form_; }
    QPushButton& action() const { return *action_; }
    /// A line beside the action, empty unless a window has something to say.
    QLabel& footnote() const { return *footnote_; }

private:
    void list_employees();

    Grid* employees_ = new Grid("List1", Grid::list);
    QLabel* count_ = named("Label2", label());
    StaffForm* form_;
    QLabel* footnote_ = note({});
    QPushButton* action_;
    std::optional<ShownRow> chosen_;
};

} // namespace korvel
