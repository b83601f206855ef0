/*
 * Shows who has been paid in a month and records receipts as they are entered. A choice in the
 * tree sets `gzrqjl`, the month that later loads and stores use, and opens the full list or the
 * paid or unpaid one, each in its panel. An edit in the full list goes through `take_edit` to the
 * database at once, and the paid figures are then read back from there. Prints and copies take
 * their rows from the grid and add the totals.
 */
#include "summary/gzfafang.h"

#include "model/employee_key.h"
#include "model/output/print_layout.h"
#include "pay/recalc.h"
#include "ui/export_steps.h"
#include "ui/look.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

/// In the order of `PayoutList`.
const QStringList list_names{"发放工资", "已发工资", "未发工资"};

constexpr int locked_columns = 3;

void show_list(Grid& grid, const Table& list)
{
    std::vector<GridColumn> columns;
    for (const QString& name : names_of(list.columns())) {
        // The spaced heading is for display only; `field` keeps the column's real name. Only the
        // tick and the signature can be edited.
        columns.push_back({.field = name,
                           .header = name == col::name ? "姓  名" : name,
                           .editable = name == received_column || name == col::signature});
    }
    grid.show_table(list, columns);
    grid.lock_columns(locked_columns);
}

QString net_pay_of(const Table& list)
{
    return list.empty() ? "0" : list.sum(col::net_pay).text(2);
}

} // namespace

gzfafang::gzfafang(const Context& context) : Window(context, "gzfafang", "工资发放管理")
{
    setWindowIcon(picture("fafang.gif"));
    set_content(vbox(
        {heading_, grow(hbox({months_, grow(container("lists", vbox({full_panel(), part_panel()})))}))}));
    prefer_size(largest);
    // At most one of the two panels is on show; the window starts with the full one.
    part_.frame->hide();

    on(months_, &Tree::chosen, [this] { choose_node(); });
    on(full_.grid, &Grid::cell_edited,
       [this](int row, const QString& column, const Value&) { take_edit(row, column); });
}

bool gzfafang::opening()
{
    context().desktop.show_waiting_note(loading_note);
    months_->build(session(), {.leaves = list_names});
    // No month and no rows: the list is asked for its columns alone, so that the grid has its
    // headings before anything is chosen.
    show_list(*full_.grid, payout_list(database(), {}, PayoutList::full).rows_at({}));
    recalc_month(session());
    return true;
}

void gzfafang::closing()
{
    // A signature still being typed when the window closes would otherwise not be taken over.
    full_.grid->commit_edit();
}

QWidget* gzfafang::full_panel()
{
    auto* figures =
        hbox({grow(full_.month), grow(vbox({head_count_, full_.count})), grow(vbox({pay_due_, full_.sum}))});
    QLabel* instruction = note("    说明：本期工资如果未领取，请将【是否领取】的[√]去掉；"
                               "如果已领取，请将【是否领取】打上[√]，并在【领取人签字】填写领取人姓名。");
    QPushButton* search_button = button({{}, "员工搜索", {}, "chazhao.gif"}, [this] { search(); });
    full_.frame = container("full_panel", vbox({figures, grow(full_.grid), instruction,
                                                hbox({"员工姓名：", name_, "员工编号：", number_,
                                                      search_button, spring(), output_buttons(full_)})}));
    return full_.frame;
}

QWidget* gzfafang::part_panel()
{
    part_.frame = container("part_panel", vbox({hbox({grow(part_.month), grow(part_.count), grow(part_.sum)}),
                                                grow(part_.grid), hbox({spring(), output_buttons(part_)})}));
    return part_.frame;
}

QLayout* gzfafang::output_buttons(ListPanel& panel)
{
    // The buttons keep a reference to `panel`, so it must live as long as they do, as the members
    // `full_` and `part_` do. Both buttons stay disabled until `present` has filled the grid.
    panel.print = button({{}, {}, "打印本表", "dayin.ico"}, [this, &panel] { print(panel); });
    panel.copy = button({{}, "Excel表", {}, "xiangmu.ico"}, [this, &panel] { copy(panel); });
    panel.print->setEnabled(false);
    panel.copy->setEnabled(false);
    return hbox({panel.print, panel.copy});
}

void gzfafang::choose_node()
{
    // Emptied before the choice is read, so that a node without a leaf, such as a whole month,
    // leaves no rows of the earlier list behind.
    empty_lists();
    part_.frame->hide();
    const auto choice = months_->choice(database());
    if (!choice || !choice->leaf)
        return;

    // Must be set before a list is opened: loading, storing and the titles all read it.
    gzrqjl = choice->period.jlrq;
    heading_->setText("【" + list_names[*choice->leaf] + "】情况");
    // The leaf's position serves both as index into `list_names` and as the enum value. Position
    // 2, for example, gives the heading 【未发工资】情况 and opens the unpaid list.
    if (const auto kind = static_cast<PayoutList>(*choice->leaf); kind == PayoutList::full)
        open_full_list();
    else
        open_part_list(kind);
}

void gzfafang::open_full_list()
{
    // Has to come before the load, so that the list shows the marks it sets.
    mark_on_first_opening(database(), gzrqjl);
    const Table list = payout_list(database(), gzrqjl, PayoutList::full);
    head_count_->setText(QString("本期共有员工【%1】人").arg(list.size()));
    pay_due_->setText("本期应发工资【" + net_pay_of(list) + "】元");
    show_paid_figures();
    present(full_, list);
}

void gzfafang::open_part_list(PayoutList kind)
{
    const Table list = payout_list(database(), gzrqjl, kind);
    const QString subject = kind == PayoutList::paid ? "本期已发放工资" : "本期未发放工资";
    part_.count->setText(subject + QString("的员工有【%1】人").arg(list.size()));
    // With nobody listed the text ends in 为【0】元, otherwise in 金额为【…】元.
    part_.sum->setText(subject + (list.empty() ? "为【" : "金额为【") + net_pay_of(list) + "】元");
    full_.frame->hide();
    present(part_, list);
}

void gzfafang::present(ListPanel& panel, const Table& list)
{
    panel.month->setText("工资日期：" + gzrqjl + "份");
    panel.frame->show();
    show_list(*panel.grid, list);
    panel.print->setEnabled(true);
    panel.copy->setEnabled(true);
}

void gzfafang::empty_lists()
{
    for (Grid* grid : {full_.grid, part_.grid})
        grid->change([](Table& list) { list.clear(); });
}

void gzfafang::show_paid_figures()
{
    const Table paid = payout_list(database(), gzrqjl, PayoutList::paid);
    full_.count->setText(QString("已发放工资的员工为【%1】人").arg(paid.size()));
    full_.sum->setText("实际已发放工资为【" + net_pay_of(paid) + "】元");
}

void gzfafang::take_edit(int row, const QString& column)
{
    if (column == received_column)
        take_tick(row);
    else
        store_signature(database(), gzrqjl, full_.grid->table()[row]);
    // Comes last, because the figures are read from the database and would miss an edit not yet
    // stored.
    show_paid_figures();
}

void gzfafang::take_tick(int row)
{
    Grid& grid = *full_.grid;
    const ConstRow listed = grid.table()[row];
    // Ticking enters today's date and removing the tick empties it. A blank signature becomes the
    // employee's own name, while one already typed, perhaps of somebody who collected the pay for
    // him, is kept.
    grid.set(row, col::paid_on, listed.flag(received_column) ? todays_receipt_date() : QString());
    if (listed.text(col::signature).trimmed().isEmpty())
        grid.set(row, col::signature, listed.text(col::name));
    // Stored after both cells are set, so that the date and signature go to the database together
    // with the tick.
    store_receipt(database(), gzrqjl, listed);
}

void gzfafang::search()
{
    const EmployeeKey wanted{name_->value(), number_->value()};
    if (wanted == EmployeeKey())
        return;
    // An empty box matches every row, so a name alone is enough; with both filled, both must
    // match. The comparison is for the whole text, so part of a name finds nobody.
    full_.grid->set_current_row(full_.grid->table().find([&](ConstRow row) {
        const EmployeeKey employee = EmployeeKey::of(row);
        return (wanted.name.isEmpty() || employee.name == wanted.name) &&
               (wanted.number.isEmpty() || employee.number == wanted.number);
    }));
}

QString gzfafang::output_title() const
{
    // For the paid list the heading is 【已发工资】情况, which gives the month followed by 【已发工资】情况表.
    return gzrqjl + heading_->text() + "表";
}

void gzfafang::print(const ListPanel& panel)
{
    print_report(context(),
                 {"ffqk_dyb", with_payout_totals(panel.grid->table()), titled(session(), output_title())});
    // Stays disabled until a list is opened again, which keeps the same list from being printed
    // twice by accident.
    panel.print->setEnabled(false);
    panel.grid->set_current_row(0);
}

void gzfafang::copy(const ListPanel& panel)
{
    // The button and the current row change in the `on_written` step and not straight after the
    // call, so they are tied to the file having been written.
    export_plain_copy(context(), with_payout_totals(panel.grid->table()), output_title(), {.on_written = [&] {
                          panel.copy->setEnabled(false);
                          panel.grid->set_current_row(0);
                      }});
}

} // namespace korvel
