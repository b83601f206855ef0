/*
 * Runs a window that lists the month's pay and hands the list to a print report or a workbook.
 * What is listed, and how it becomes a sheet, comes from the Description that a derived class
 * passes in, so this code holds just the shared flow. Opening recalculates the month, fills the
 * category box and builds the list; choosing a category builds it afresh. Printing and export read
 * the table back from the grid, not from the salary rows.
 */
#include "printing/pay_list_window.h"

#include "model/output/print_layout.h"
#include "pay/recalc.h"
#include "printing/salary_ranges.h"
#include "ui/export_steps.h"
#include "ui/look.h"
#include "ui/print_report.h"

namespace korvel {

// The base class takes its name and caption before the description is moved into the member. In
// the body the parameter is already moved from, so everything there reads `description_`.
PayListWindow::PayListWindow(const Context& context, Description description)
    : Window(context, description.name, description.caption), description_(std::move(description))
{
    print_ = button({"Command1", "开始打印", "打印表格", "dayin.ico"}, [this] { print_list(); });
    export_ = button({"Command2", "形成Excel编辑表格", "形成Excel编辑表格", "xiangmu.ico"},
                     [this] { export_list(); });
    on(category_, &QComboBox::activated, [this] { xs_llsj1(); });
    on_press(edit_remarks_, [this] { grid_->set_read_only(!edit_remarks_->isChecked()); });
    category_->setMinimumWidth(180);
    grid_->lock_columns(2);

    set_content(vbox({hbox({heading(description_.heading), spring(), "日期：" + session().gz_qjbl1}),
                      hbox({"员工类别：", category_, spring(), edit_remarks_}), grow(grid_),
                      hbox({"打印标题：", grow(title_), print_, export_})}));
    prefer_size({description_.window_width, 560});
    setWindowIcon(picture("dayin.ico"));
    progress_ = new Cont_jindut1(this);
}

bool PayListWindow::opening()
{
    context().desktop.show_waiting_note(loading_note);
    // Comes before the first reading of salary rows, because both the category entries and the
    // list are taken from them.
    recalc_month(session());
    category_->set_entries(QStringList{all_staff} +
                           values_in(session().salary_rows({col::category}), col::category));
    category_->setCurrentIndex(0);
    xs_llsj1();
    return true;
}

void PayListWindow::xs_llsj1()
{
    // Entry 0 is told by its position, so a category that bears the same name as the first entry
    // is still filtered by value.
    const SalaryRange range =
        category_->currentIndex() == 0 ? all_staff_range() : category_range(category_->value());
    const Table list = description_.make_list(session().salary_rows().filtered(range.takes));
    title_->setText(session().gz_qjbl1 + description_.title + "（" + range.text + "）");

    std::vector<GridColumn> columns = description_.widths.of(list);
    // Typing is confined to the last column, so a list must have at least one column and end with
    // the one for remarks.
    columns.back().editable = true;
    // Each rebuild locks the grid again, and the check box is cleared below to agree with it.
    grid_->set_read_only(true);
    grid_->show_table(list, columns);
    edit_remarks_->setChecked(false);
    for (QWidget* control : QList<QWidget*>{edit_remarks_, print_, export_})
        control->setEnabled(!list.empty());
}

void PayListWindow::print_list()
{
    print_report(context(), {description_.report, grid_->table(), titled(session(), title_->value())});
}

void PayListWindow::export_list()
{
    export_sheet(context(), *progress_,
                 [this] { return description_.make_sheet(grid_->table(), title_->value()); },
                 {.question = description_.export_question});
}

} // namespace korvel
