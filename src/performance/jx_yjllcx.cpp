/*
 * Shows the month's performance pay of one employee or one post. A choice in the tree loads the
 * rows of its scope, fills the figure boxes and lists the memo of the page in front; turning the
 * page loads the rows again for the other list. Both paths share scope_ and view_, which a choice
 * in the tree sets. Export and print use view_ and the table of the visible grid, and their
 * buttons are enabled only after a list has been shown.
 */
#include "performance/jx_yjllcx.h"

#include "pay/recalc.h"
#include "ui/export_steps.h"
#include "ui/figures.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

struct ShownFigure {
    QString PerformanceView::*text;
    QString caption;
    QString unit;
};

// The order fixes that of boxes_: lay_out_figures() appends one box per entry, and jxxs1() fills
// the boxes by the same count. An entry without a unit gets a locked text box, one with a unit a
// figure box.
const ShownFigure shown_figures[] = {
    {&PerformanceView::name, "姓    名："},
    {&PerformanceView::number, "员工编号："},
    {&PerformanceView::post, "工作岗位："},
    {&PerformanceView::base_pay, "底    薪：", "元"},
    {&PerformanceView::commission, "业务提成：", "%"},
    {&PerformanceView::sales, "完成业绩：", "元"},
    {&PerformanceView::own_sales, "其中：自销额", "元"},
    {&PerformanceView::pay, "绩效工资：", "元"},
};

} // namespace

jx_yjllcx::jx_yjllcx(const Context& context) : Window(context, "jx_yjllcx", "绩效工资浏览")
{
    pages_->addTab(tab_page(customers_.lay_out("客户（或用户）资料表")), "客户（或用户）资料");
    pages_->addTab(tab_page(staff_.lay_out("直接管理人员资料")), "直接管理人员表");
    export_ = button({{}, "形成Excel表格", "形成Excel表格", "xiangmu.ico"}, [this] { export_list(); });
    print_ = button({{}, "打印工资条", "打印工资表", "dayin.ico"}, [this] { print(); });
    set_content(vbox({hbox({heading(windowTitle()), spring(), month_}),
                      grow(hbox({grow(tree_), grow(vbox({lay_out_figures(), grow(pages_)}), 3)})),
                      hbox({spring(), export_, print_})}));
    prefer_size({1040, 560});

    on(tree_, &Tree::chosen, [this] { jxxs1(*tree_->current<PerformanceScope>()); });
    on(pages_, &QTabWidget::currentChanged, [this] { turn_page(); });
    // A click on the tab already in front changes no index, so currentChanged stays silent and the
    // list is reloaded from here. The comparison leaves clicks on the other tab to currentChanged.
    on(pages_, &QTabWidget::tabBarClicked, [this](int page) {
        if (page == pages_->currentIndex())
            turn_page();
    });
}

bool jx_yjllcx::opening()
{
    context().desktop.show_waiting_note(loading_note);
    fill_tree();
    recalc_month(session());
    month_->setText("工资日期：" + session().gz_qjbl1);
    customers_.clear();
    staff_.clear();
    enable_outputs(false);
    return true;
}

QLayout* jx_yjllcx::lay_out_figures()
{
    std::vector<FormLine> lines;
    for (const ShownFigure& figure : shown_figures) {
        boxes_ << (figure.unit.isEmpty() ? locked(new TextBox({})) : figure_box({}));
        lines.push_back({figure.caption, with_unit(boxes_.last(), figure.unit)});
    }
    return form(lines, 3);
}

void jx_yjllcx::fill_tree()
{
    tree_->add_employees_by(
        session().month_rows(tables::jx_gzzk, {col::name, col::number, col::post}), col::post,
        [](const QString& post) {
            // A post's entry carries no employee, and an employee's entry below no post; whether
            // employee is set tells the two scopes apart later on.
            return Tree::Entry{post + "绩效工资浏览", PerformanceScope{post}};
        },
        [](const ShownRow& row) {
            return Tree::Entry{"【" + row.employee.name + "】绩效工资资料浏览",
                               PerformanceScope{.employee = row}};
        });
}

const ListOutput& jx_yjllcx::shown_output() const
{
    // Compares addresses, so shown_page() must return the member itself and not a copy.
    return &shown_page() == &customers_ ? customer_output : managed_staff_output;
}

void jx_yjllcx::jxxs1(const PerformanceScope& scope)
{
    const Table rows = scope.rows(session());
    scope_ = scope;
    view_ = PerformanceView::of(scope, rows);
    for (int box = 0; const ShownFigure& figure : shown_figures)
        boxes_[box++]->setText(view_.*figure.text);

    // A post without rows passes this test and shows an empty list with the outputs enabled.
    if (scope.employee && rows.empty()) {
        // An employee gone from the month empties the boxes; the lists keep what they showed.
        customers_.clear_count();
        staff_.clear_count();
        return enable_outputs(false);
    }
    // Both pages are emptied, though only the one in front is filled next; otherwise the page
    // behind would keep the list of the previous choice until it is turned to.
    customers_.clear();
    staff_.clear();
    show_list(rows);
}

void jx_yjllcx::turn_page()
{
    // The view has no post before the first choice, nor for an employee without rows, so turning
    // the page then leaves the lists alone.
    if (!view_.name.isEmpty() && !view_.post.isEmpty())
        show_list(scope_.rows(session()));
}

void jx_yjllcx::show_list(const Table& rows)
{
    shown_page().show(shown_page().kind.of(rows));
    enable_outputs(true);
}

void jx_yjllcx::enable_outputs(bool enabled)
{
    export_->setEnabled(enabled);
    print_->setEnabled(enabled);
}

void jx_yjllcx::export_list()
{
    export_sheet(context(), *progress_,
                 [this] {
                     return performance_sheet(session().gz_qjbl1, view_, shown_output(),
                                              shown_page().grid->table());
                 },
                 {.question = export_shown_data_question, .on_yes = [this] { export_->setEnabled(false); }});
}

void jx_yjllcx::print()
{
    print_report(context(),
                 performance_report(session().gz_qjbl1, view_, shown_output(), shown_page().grid->table()));
    // Stays off until show_list() enables the outputs again, by a new choice or a turned page.
    print_->setEnabled(false);
}

} // namespace korvel
