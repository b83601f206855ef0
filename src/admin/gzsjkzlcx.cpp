/*
 * Reorders stored data from two tabs. The first sorts the salary rows by a key, direction and
 * range of months, then shows them again. On the second, items are moved from a list of the
 * present order to one of the planned order, and the planned lists are written once nothing is
 * left to place. The constructor must build both tabs before opening() runs, because opening()
 * fills their lists and switches their buttons.
 */
#include "admin/gzsjkzlcx.h"

#include "model/items.h"
#include "model/names.h"

#include <QTabWidget>

namespace korvel {

gzsjkzlcx::gzsjkzlcx(const Context& context) : Window(context, "gzsjkzlcx", "数据库整理")
{
    auto* pages = named("Pageframe1", new QTabWidget);
    pages->addTab(rows_page(), "员工工资资料顺序整理");
    pages->addTab(items_page(), "工资项目顺序整理");
    set_content(vbox({heading("数据库整理"), grow(pages)}));
    prefer_size({820, 520});
    forbid_maximising();
}

bool gzsjkzlcx::opening()
{
    const Columns columns = session().salary_columns();
    earnings_.present->fill(item_entries(names_of(earnings_of(columns))), {item_entry_name},
                            *earnings_.planned);
    deductions_.present->fill(item_entries(names_of(deductions_of(columns))), {item_entry_name},
                              *deductions_.planned);
    follow_lists();
    // Comes after follow_lists(), which enables the button whenever both present lists are empty,
    // as they also are when there are no items at all.
    rearrange_->setEnabled(false);

    for (const QString& column : other_sort_columns(columns))
        other_key_->addItem(zhuhuan_ziduan(column), column);
    // Leaves the box without a choice, which row_order() takes as net pay.
    other_key_->setCurrentIndex(-1);
    show_rows();
    return true;
}

QWidget* gzsjkzlcx::rows_page()
{
    LayoutItems keys;
    for (const auto& [caption, column] : {std::pair{"按员工编号", col::number},
                                          {"按员工姓名", col::name},
                                          {"按员工类别", col::category},
                                          {"按其他项目", {}}}) {
        // The last argument is true for the first option only, as the list is still empty then.
        QRadioButton* made = option({}, caption, keys.empty());
        key_options_.emplace_back(made, column);
        keys.emplace_back(made);
    }
    keys.emplace_back(other_key_);
    other_key_->setEnabled(false);
    // The option for other items has to stay last in the list above, because back() ties the combo
    // box to it. It is also the one with an empty column.
    connect(key_options_.back().first, &QRadioButton::toggled, other_key_, &QWidget::setEnabled);

    QPushButton* start = button({{}, "开始整理", "整理数据顺序", "tubiao3.ico"}, [this] { sort(); });
    QLayout* choices = vbox(
        {group("请设定员工工资排序依据的工资项目：", vbox(keys)),
         group("请设定员工工资的排序顺序：", either(ascending_, check_box({}, "降序"))),
         group("请设定员工工资的排序时间范围：", either(this_month_, check_box({}, "全部月份"))), spring()});
    return tab_page(
        vbox({grow(hbox({grow(choices), grow(vbox({rows_caption_, rows_}))})), hbox({spring(), start})}));
}

// Makes two check boxes exclude each other by clearing the partner of the one pressed. row_order()
// reads only the first of each pair, so if both are clear it takes descending order, or all
// months.
QLayout* gzsjkzlcx::either(QCheckBox* one, QCheckBox* other)
{
    on_press(one, [other] { other->setChecked(false); });
    on_press(other, [one] { one->setChecked(false); });
    return hbox({one, other});
}

RowOrder gzsjkzlcx::row_order() const
{
    RowOrder order{.direction = ascending_->isChecked() ? Qt::AscendingOrder : Qt::DescendingOrder,
                   .all_months = !this_month_->isChecked()};
    for (const auto& [option, column] : key_options_) {
        if (option->isChecked())
            order.column = column;
    }
    // The column is empty here when the option for other items is chosen. The combo box then
    // decides: its data holds the real column name, while its text is the caption shown. With
    // nothing picked there, the rows are sorted by net pay.
    if (order.column.isEmpty())
        order.column = other_key_->currentIndex() < 0 ? col::net_pay : other_key_->currentData().toString();
    return order;
}

void gzsjkzlcx::show_rows()
{
    rows_->show_table(session().salary_rows({col::number, col::name}));
}

void gzsjkzlcx::sort()
{
    if (!confirm("您确定想按照您设定的项目对工资资料进行排序吗？", title::special))
        return;
    sort_rows(session(), row_order());
    rows_caption_->setText(QString("系统整理后的顺序列示【%1】").arg(ascending_->isChecked() ? "↑" : "↓"));
    show_rows();
    inform("员工工资资料顺序整理完毕！", title::kind, Icon::exclamation);
}

// Creates the button that follow_lists(), opening() and rearrange() use; until then the pointer is
// null.
QWidget* gzsjkzlcx::items_page()
{
    rearrange_ = button({{}, "开始整理", "整理项目顺序", "tubiao3.ico"}, [this] { rearrange(); });
    return tab_page(vbox(
        {grow(hbox({lay_out(earnings_, "应发工资项目顺序设定", "原有应发项目顺序"),
                    lay_out(deductions_, "扣发工资项目顺序设定", "原有扣发项目顺序")})),
         note(
             "说明：\n"
             "1、在进行工资项目顺序设定以前，请务必关闭正在运行的所有模块，否则系统将出现错误。\n"
             "2、按【开始整理】键后，系统将按照您选择的工资项目前后顺序重新设定，顺序是按照从上至下依次排列的。"),
         hbox({spring(), rearrange_})}));
}

// Builds the two lists of a pair with the four buttons between them, and records the buttons in
// the pair so that follow_lists() can switch them. The lists themselves already exist as members.
QWidget* gzsjkzlcx::lay_out(ListPair& pair, const QString& title, const QString& present_label)
{
    using Move = void (ChoiceList::*)(ChoiceList&);
    // One handler serves all four buttons: source, method and target are captured by value, since
    // these parameters are gone when the button is pressed. Moving back is the same call with the
    // lists exchanged.
    const auto mover = [this](const QString& caption, const QString& tooltip, ChoiceList* from, Move move,
                              ChoiceList* to) {
        return button({.caption = caption, .tooltip = tooltip}, [=, this] {
            (from->*move)(*to);
            follow_lists();
        });
    };
    pair.forward = {mover(">", "单个选择", pair.present, &ChoiceList::move_selected_to, pair.planned),
                    mover(">>", "全部选择", pair.present, &ChoiceList::move_all_to, pair.planned)};
    pair.back = {mover("<", "单个移回", pair.planned, &ChoiceList::move_selected_to, pair.present),
                 mover("<<", "全部移回", pair.planned, &ChoiceList::move_all_to, pair.present)};
    // Lets several entries be marked and moved at once.
    for (ChoiceList* list : {pair.present, pair.planned})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return group(
        title, hbox({vbox({present_label, pair.present}),
                     vbox({spring(), pair.forward[0], pair.forward[1], pair.back[0], pair.back[1], spring()}),
                     vbox({"拟设定的项目顺序", pair.planned})}));
}

// Must run after every change to the lists. A button is enabled only if the list it takes from has
// entries, and rearranging only if both present lists are empty. With five earnings of which four
// are placed, it stays disabled, so no item can be missing from the order handed on.
void gzsjkzlcx::follow_lists()
{
    for (const ListPair* pair : {&earnings_, &deductions_}) {
        for (QPushButton* mover : pair->forward)
            mover->setEnabled(!pair->present->table().empty());
        for (QPushButton* mover : pair->back)
            mover->setEnabled(!pair->planned->table().empty());
    }
    rearrange_->setEnabled(earnings_.present->table().empty() && deductions_.present->table().empty());
}

void gzsjkzlcx::rearrange()
{
    if (!confirm("您确定要按照设定的工资项目顺序进行数据库整理吗？", "郑重提示："))
        return;
    progress_->during("正在整理工资档案数据库，请等待...........", [this] {
        // The work is a single step, so the progress goes from 0 of 1 straight to 1 of 1.
        progress_->advance(0, 1);
        lay_out_items(session(), columns_of_entries(earnings_.planned->table()),
                      columns_of_entries(deductions_.planned->table()));
        progress_->advance(1, 1);
    });
    // The planned lists stay filled. The next move calls follow_lists(), which enables the button
    // again once every item is back in a planned list.
    rearrange_->setEnabled(false);
    inform("工资项目数据库的重新排列完毕！", title::special, Icon::exclamation);
}

} // namespace korvel
