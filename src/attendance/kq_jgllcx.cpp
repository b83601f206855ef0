/*
 * Shows the month's attendance results for one employee, one category or everyone, depending on
 * the tree node chosen. Opening fills the tree and recalculates the month; choosing a node builds
 * an AttendanceView, which show_view stores in view_ and copies into the boxes. Export, printing
 * and the detail popup work from that stored view, so the output buttons stay disabled until a
 * node has been chosen.
 */
#include "attendance/kq_jgllcx.h"

#include "pay/recalc.h"
#include "ui/export_steps.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

/// Equally wide in each of the two columns, so that the boxes line up across the groups.
QLabel* caption_label(const QString& caption, bool on_the_left)
{
    QLabel* made = label(caption);
    made->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    made->setMinimumWidth(made->fontMetrics().horizontalAdvance("元") * (on_the_left ? 15 : 10));
    return made;
}

} // namespace

kq_jgllcx::kq_jgllcx(const Context& context) : Window(context, "kq_jgllcx", "考勤资料浏览")
{
    // The constructor's parameter hides the member function context(), so the lambda needs this->
    // to reach it when the button is pressed later.
    QPushButton* rules = button({{}, "查看标准", "查看计算标准", "jisuan.ico"},
                                [this] { this->context().desktop.open_regardless_of_switches("kq_jcsjsd"); });
    export_ = button({{}, "形成Excel表格", "形成Excel表格", "xiangmu.ico"}, [this] { export_view(); });
    print_ = button({{}, "打印工资条", "打印工资表", "dayin.ico"}, [this] { print(); });
    tree_->setFixedWidth(250);
    set_content(
        vbox({hbox({heading(windowTitle()), spring(), month_}), grow(hbox({tree_, grow(lay_out_figures())})),
              hbox({spring(), rules, export_, print_})}));
    prefer_size({1040, 520});

    on(tree_, &Tree::chosen, [this] { choose_node(); });
}

bool kq_jgllcx::opening()
{
    context().desktop.show_waiting_note(loading_note);
    fill_tree();
    month_->setText("工资日期：" + session().gz_qjbl1);
    recalc_month(session());
    offer_details(false);
    enable_outputs(false);
    return true;
}

QLayout* kq_jgllcx::lay_out_figures()
{
    std::vector<FormLine> money;
    std::vector<FormLine> sums;
    for (const AttendanceFigure& figure : attendance_figures()) {
        // The parity is taken before the box is added: the first figure counts 0 and goes left,
        // the second counts 1 and goes right. This matches the form's columns only while each
        // group begins after an even number of figures.
        QLabel* caption = caption_label(figure.caption, figures_.size() % 2 == 0);
        figures_ << figure_box(figure.column);
        if (figure.is_money()) {
            money.push_back({caption, with_unit(figures_.last(), figure.unit)});
            continue;
        }
        QWidget* toggle = keeping_its_room(popup_->make_toggle(figure.column));
        sums.push_back({caption, hbox({grow(figures_.last()), figure.unit, toggle})});
    }

    // Overtime pay and the whole deduction stand above the deduction's parts.
    const auto parts = money.begin() + 2;
    // The split needs at least two money figures, since parts begins two past the start.
    return vbox({form({{"姓    名：", who_[0]}, {"员工编号：", who_[1]}, {"员工类别：", who_[2]}}, 3),
                 group({}, form({money.begin(), parts}, 2)), group("其中：", form({parts, money.end()}, 2)),
                 group({}, form(sums, 2)), spring()});
}

void kq_jgllcx::fill_tree()
{
    tree_->add(nullptr, "【本月】考勤资料浏览");
    // The type of a node's data tells choose_node what to show: a ShownRow stands for an employee,
    // a QString for a category, and the root carries neither.
    tree_->add_employees_by(
        session().month_rows(tables::kq_gzzk, {col::name, col::number, col::category}), col::category,
        [](const QString& category) {
            return Tree::Entry{"按【" + category + "】浏览考勤资料", category};
        },
        [](const ShownRow& row) {
            return Tree::Entry{"【" + row.employee.name + "】考勤资料浏览", row};
        });
}

void kq_jgllcx::choose_node()
{
    // When nrxs1 yields nothing, the view already on show is shown again.
    if (const auto* row = tree_->current<ShownRow>())
        show_view(nrxs1(session(), *row).value_or(view_));
    else if (const auto* category = tree_->current<QString>())
        show_view(flhzxs1(session(), *category));
    else
        show_view(qbhzxs1(session()));
}

void kq_jgllcx::show_view(const AttendanceView& view)
{
    view_ = view;
    for (std::size_t index = 0; TextBox * box : who_)
        box->setText(view.who[index++]);
    // Each box finds its figure by its object name, which is the column; a view without figures
    // empties the boxes.
    for (TextBox* box : figures_)
        box->setText(view.figures.isEmpty() ? QString() : view.figures[box->objectName()].text());
    // The popup takes its employee from view_, so view_ is set first and the toggles appear only
    // if it has one.
    offer_details(view.employee.has_value());
    enable_outputs(true);
}

void kq_jgllcx::offer_details(bool offered)
{
    popup_->dismiss();
    for (QPushButton* toggle : popup_->toggles())
        toggle->setVisible(offered);
}

void kq_jgllcx::enable_outputs(bool enabled)
{
    export_->setEnabled(enabled);
    print_->setEnabled(enabled);
}

void kq_jgllcx::export_view()
{
    const auto on_yes = [this] {
        popup_->hide();
        // It stays disabled until show_view enables it for the next chosen node.
        export_->setEnabled(false);
    };
    export_sheet(context(), *progress_, [this] { return attendance_sheet(session().gz_qjbl1, view_); },
                 {.question = export_shown_data_question, .on_yes = on_yes});
}

void kq_jgllcx::print()
{
    popup_->hide();
    print_report(context(), kq_jgdy1(session().gz_qjbl1, view_));
    print_->setEnabled(false);
}

} // namespace korvel
