/*
 * Builds the panels in which a query window collects its choices and shows a single salary row.
 * The window fills a panel through calls such as offer() or show_row() and reads the choices back
 * through range(), with_options() or condition(). Panels with their own 确定 button hide first and
 * then run the step the window gave them, while the item chooser reports each change at once.
 */
#include "query/query_panels.h"

#include "model/items.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

QPushButton* confirm_button_of(Panel* panel, Window* window, const Window::Step& on_confirmed)
{
    // Copies the step, because the button outlives the reference. Hiding comes first, so a panel
    // that the step itself shows is not hidden again afterwards.
    return window->button({{}, "确定"}, [=] {
        panel->hide();
        on_confirmed();
    });
}

two_list_chooser::Side offered_side(const QString& label, const QString& when_empty)
{
    return {"available", label, {{}, "选择→"}, {when_empty, title::sincere, Icon::stop}};
}

two_list_chooser::Side chosen_side(const QString& label, const QString& when_empty)
{
    return {"chosen", label, {{}, "移回←"}, {when_empty, title::sincere, Icon::stop}};
}

} // namespace

Cont_sjsd1::Cont_sjsd1(Window* window, const Window::Step& on_confirmed) : Panel("Cont_sjsd1", window)
{
    for (ComboBox* end : {one_end_, other_end_})
        end->setMinimumWidth(130);
    set_content(
        vbox({heading("工资日期范围设定"), hbox({"在：", one_end_, "（含）----", other_end_, "（含）之间"}),
              hbox({spring(), confirm_button_of(this, window, on_confirmed)})}));
}

void Cont_sjsd1::offer(const QStringList& months)
{
    one_end_->set_entries(months);
    other_end_->set_entries(months);
}

// Gives no period until both ends are chosen. The ends are passed on in the order of the boxes,
// without sorting them here.
std::optional<QueryPeriod> Cont_sjsd1::range() const
{
    if (one_end_->value().isEmpty() || other_end_->value().isEmpty())
        return std::nullopt;
    return QueryPeriod::between(one_end_->value(), other_end_->value());
}

Cont_ygsd1::Cont_ygsd1(Window* window)
    : two_list_chooser(window, {.name = "Cont_ygsd1",
                                .title = "具体员工设定",
                                .available = offered_side("系统中所有员工", "已经没有您可选择的员工！"),
                                .chosen = chosen_side("拟打印的员工", "已经没有您想移回的员工！")})
{
}

// Delegates so that both check boxes exist before the base class is constructed: the base needs
// them for its `below` row, and members are initialized only after it.
Cont_xmsd1::Cont_xmsd1(Window* window, const Window::Step& on_changed)
    : Cont_xmsd1(window, on_changed, check_box("jlxmfw1", {}), check_box("jlcqts1", {}))
{
}

Cont_xmsd1::Cont_xmsd1(Window* window, const Window::Step& on_changed, QCheckBox* with_totals,
                       QCheckBox* without_days)
    : two_list_chooser(window,
                       {.name = "Cont_xmsd1",
                        .title = "工资项目范围设定",
                        .available = offered_side("系统中可选择的工资项目", "已经没有您可选择的工资项目！"),
                        .chosen = chosen_side("拟打印的工资项目", "已经没有您想移回的工资项目！"),
                        .below = {hbox({with_totals, without_days, spring()})}}),
      with_totals_(with_totals),
      without_days_(without_days)
{
    // Shared by moved items and both check boxes, so switching an option counts as a change too.
    // The panel's own texts are brought up to date before the window reacts.
    on_moved = [this, on_changed] {
        show_options();
        on_changed();
    };
    window->on_press(with_totals_, on_moved);
    window->on_press(without_days_, on_moved);
}

void Cont_xmsd1::offer(const QStringList& items)
{
    with_totals_->setChecked(true);
    without_days_->setChecked(true);
    open(item_entries(items), {item_entry_name});
    // Comes after open(), because it looks at the chosen list to decide whether the totals can be
    // switched.
    show_options();
}

SalaryQuery::Items Cont_xmsd1::with_options(const QStringList& columns) const
{
    const bool totals = with_totals_->isChecked();
    // Totals bring the attendance days with them, whatever the hidden second box says. Without
    // totals that box decides: checked leaves the days out, unchecked includes them.
    return {
        .columns = columns, .pay_totals = totals, .attendance_days = totals || !without_days_->isChecked()};
}

void Cont_xmsd1::show_options()
{
    const bool totals = with_totals_->isChecked();
    // The totals can be switched only while at least one item is chosen.
    with_totals_->setEnabled(!chosen().table().empty());
    with_totals_->setText(totals ? "包括：应发工资、扣发工资、实发工资" : "只浏览打印选择的工资项目");
    without_days_->setVisible(!totals);
    without_days_->setEnabled(!totals);
    without_days_->setText(without_days_->isChecked() ? "不包括出勤天数" : "包括出勤天数");
}

Cont_szfwsd1::Cont_szfwsd1(Window* window, const Window::Step& on_confirmed)
    : Panel("Cont_szfwsd1", window), confirm_(confirm_button_of(this, window, on_confirmed))
{
    // Keeps the signs in the order of value_comparisons, since condition() uses the box's index to
    // pick from that list.
    for (const ValueComparison& comparison : value_comparisons)
        comparison_->addItem(comparison.sign);
    comparison_->setMinimumContentsLength(2);
    item_->setMinimumWidth(180);
    set_content(
        vbox({heading("工资项目数值范围设定"), hbox({"工资项目：", item_, comparison_, value_, unit_}),
              hbox({grow(note("说明：工资项目的数值为单月工资数值。")), confirm_})}));

    // Reacts to the user's choice only, so the index reset in offer() does not enable 确定.
    window->on(item_, &QComboBox::activated, [this] {
        unit_->setText(condition().unit());
        confirm_->setEnabled(true);
    });
}

void Cont_szfwsd1::offer(const QStringList& columns)
{
    // Kept in the same order as the entries of item_, which show converted names; condition() gets
    // back to the column through the shared index.
    columns_ = columns;
    item_->clear();
    for (const QString& column : columns)
        item_->addItem(zhuhuan_ziduan(column));
    // A combo box selects its first entry when filled. Clearing that makes the user pick an item,
    // and 确定 stays disabled until then.
    item_->setCurrentIndex(-1);
    confirm_->setEnabled(false);
    show();
}

ValueCondition Cont_szfwsd1::condition() const
{
    // With nothing selected the index is -1 and value() falls back to the net pay column; with
    // three columns, index 1 gives the second.
    return {columns_.value(item_->currentIndex(), col::net_pay),
            value_comparisons.at(comparison_->currentIndex()), value_->value()};
}

Cont_xssj1::Cont_xssj1(Window* window, const Window::Step& on_confirmed) : Panel("Cont_xssj1", window)
{
    QPushButton* print_button =
        window->button({{}, {}, "打印本资料", "dayin.ico"}, [this, window] { print(*window); });
    set_content(vbox({heading("工资资料显示"), period_, hbox({grow(name_), grow(number_)}), grow(list_),
                      hbox({spring(), print_button, confirm_button_of(this, window, on_confirmed)})}));
    setMinimumSize(400, 460);
}

void Cont_xssj1::show_row(ConstRow row, const QString& period)
{
    const EmployeeKey employee = EmployeeKey::of(row);
    // Title and lines are kept as members because print() runs later, from the button, and has to
    // print what the panel shows.
    title_ = period + "【" + employee.name + "】的工资资料";
    zhdy_dgry1_ = row_detail(row);
    period_->setText("工资日期：" + period);
    name_->setText("姓名：" + employee.name);
    number_->setText("员工编号：" + employee.number);
    list_->show_table(labelled_sheet_table(zhdy_dgry1_));
    show();
}

void Cont_xssj1::print(const Window& window) const
{
    if (window.confirm("您确定想打印该工资资料吗？", title::kind))
        print_report(window.context(), ayggz_dy(window.session(), title_, zhdy_dgry1_));
}

} // namespace korvel
