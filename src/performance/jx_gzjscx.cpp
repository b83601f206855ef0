/*
 * Shows the performance pay of one employee at a time and lets the user enter his customers and
 * managed staff. Opening recomputes performance pay; choosing a post category fills the employee
 * grid, and choosing an employee sets `shown_`, by which his row is then read and written. Adding
 * an entry stores the list at once, shows the sales that the store returns and previews the pay.
 * `save` then writes the sales and pay that the window holds.
 */
#include "performance/jx_gzjscx.h"

#include "model/rule_table.h"
#include "pay/recalc.h"
#include "platform/base/text.h"

#include <QStandardItemModel>
#include <QTreeView>

namespace korvel {
namespace {

const QString add_tooltip = "执行后可计算绩效工资";
const QString no_rules_question =
    "对不起，您已经设置计算绩效工资！\n"
    "为了能正确计算绩效工资，请首先运行【基础资料管理】-【绩效工资基础资料设定】模块，对【岗位类别】进行设置后，再运行本模块！\n"
    "您确定要运行本模块吗？";

/// Lists each text of the column with its holder's post beside it.
void offer_with_posts(ComboBox& box, Table performance, const QString& column)
{
    // Equal pairs have to be neighbours, since the loop compares a row with the last pair only.
    // The table came by value, so the caller's order stays as it was.
    performance.sort({{column}, {col::post}});
    auto* entries = new QStandardItemModel(0, 2, &box);
    QStringList last;
    for (const ConstRow row : performance) {
        const QStringList pair{row.text(column).trimmed(), row.text(col::post).trimmed()};
        // A name held in two posts is listed twice, once with each post, while a repeated pair of
        // name and post is listed once. Blank texts are skipped before `last` is touched.
        if (!pair[0].isEmpty() && std::exchange(last, pair) != pair)
            entries->appendRow({new QStandardItem(pair[0]), new QStandardItem(pair[1])});
    }
    // A tree view, because the usual list of a combo box shows one column and the post is in the
    // second.
    auto* view = new QTreeView;
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    box.setModel(entries);
    box.setView(view);
    // Setting a model selects its first entry, so the choice is cleared again.
    box.setCurrentIndex(-1);
}

QWidget* page_of(QLayout* list, QLayout* entry)
{
    return tab_page(hbox({grow(list, 3), grow(entry, 2)}));
}

} // namespace

jx_gzjscx::jx_gzjscx(const Context& context) : Window(context, "jx_gzjscx", "绩效工资核算")
{
    pages_->addTab(make_customer_page(), "客户（或用户）业绩资料");
    pages_->addTab(make_staff_page(), "直接管理员工资料");
    save_ = button({{}, "保存", "将资料保存到系统中", "baocun.gif"}, [this] { save(); });
    QPushButton* rule =
        button({{}, "核算标准", "查看该岗位绩效工资核算标准", "jisuan.ico"}, [this] { show_rule(); });
    QLabel* explanation = note(
        "  除【客户或用户资料】和【直接管理的员工资料】是可以编辑的，其他数据系统是根据您设定的绩效工资基础数据资料〖自动计算〗形成，不可以编辑。");

    employees_->setFixedWidth(230);
    set_content(vbox({hbox({heading(windowTitle()), spring(), month_}),
                      grow(hbox({vbox({hbox({"岗位类别：", grow(category_)}), grow(employees_), head_count_}),
                                 grow(vbox({make_figures(), grow(pages_)}))})),
                      hbox({"说明：", grow(explanation), rule, save_})}));
    prefer_size({1040, 560});

    // `activated` reports the user's own choice and not a value set from code, so `opening` has to
    // call `choose_category` itself.
    on(category_, &QComboBox::activated, [this] { choose_category(); });
    on(employees_, &Grid::row_chosen,
       [this](int row) { choose_employee(ShownRow::of(employees_->table()[row])); });
    // Connected after both tabs are in place: adding the first one changes the current page and
    // would refill it with no employee chosen.
    on(pages_, &QTabWidget::currentChanged, [this] { refill_page(); });
}

QWidget* jx_gzjscx::make_figures()
{
    return container("figures", form({{"姓名：", with_unit(name_, {})},
                                      {"员工编号：", with_unit(number_, {})},
                                      {"工作岗位：", with_unit(post_, {})},
                                      {"完成业绩：", with_unit(total_sales_, "元")},
                                      {"自销额：", with_unit(own_sales_, "元")},
                                      {"业务提成标准：", with_unit(commission_, "%")},
                                      {"底   薪：", with_unit(base_pay_, "元")},
                                      {"绩效工资：", with_unit(pay_, "元")}},
                                     3));
}

QWidget* jx_gzjscx::make_customer_page()
{
    add_customer_ = button({{}, "添加客户或用户资料", add_tooltip, "bianji.gif"}, [this] { add_customer(); });
    on(customers_.grid, &Grid::row_chosen,
       [this](int row) { show_customer(entry_of(customers_.grid->table()[row])); });
    const auto [name, address, trade, telephone] = customer_texts_;
    return page_of(customers_.lay_out("客户（或用户）资料表"),
                   vbox({hbox({spring(), "金额单位：元"}),
                         form({{"客户名称：", name},
                               {"单位地址：", address},
                               {"经营范围：", trade},
                               {"联系电话：", telephone},
                               {"销 售 额：", with_unit(customer_sales_, "元")}}),
                         hbox({spring(), add_customer_}), spring()}));
}

QWidget* jx_gzjscx::make_staff_page()
{
    add_member_ = button({{}, "添加直接管理人员资料", add_tooltip, "bianji.gif"}, [this] { add_member(); });
    on(staff_.grid, &Grid::row_chosen, [this](int row) { show_member(entry_of(staff_.grid->table()[row])); });
    // Either box finds the member and fills both. Filling them from code does not raise
    // `activated`, so the two do not set each other off.
    on(member_name_, &QComboBox::activated, [this] { choose_member(col::name, member_name_->value()); });
    on(member_number_, &QComboBox::activated,
       [this] { choose_member(col::number, member_number_->value()); });
    return page_of(staff_.lay_out("直接管理员工资料"),
                   vbox({label(),
                         form({{"姓    名：", member_name_},
                               {"员工编号：", member_number_},
                               {"员工类别：", member_category_},
                               {"工作岗位：", member_post_},
                               {"销 售 额：", with_unit(member_sales_, "元")}}),
                         hbox({spring(), add_member_}), spring()}));
}

bool jx_gzjscx::opening()
{
    const QStringList categories = performance_rules.listed(database()).distinct(col::jx::post_category);
    // Without rules the user may still go on; declining ends the opening here, before any pay is
    // recomputed.
    if (categories.isEmpty() && !confirm(no_rules_question, title::special))
        return false;
    context().desktop.show_waiting_note(loading_note);
    // Runs before an employee can be chosen, so that the boxes show pay computed by the present
    // rules.
    jx_gzjs(session());

    month_->setText("工资日期：" + session().gz_qjbl1);
    category_->set_entries(sorted_distinct(categories));
    // The first category as listed, not as sorted; an empty text when there are no rules.
    category_->set_value(categories.value(0));
    choose_category();
    // `choose_category` returns early when nobody holds the post, so the buttons are disabled here
    // as well.
    enable_actions(false);

    const Table everyone = session().month_rows(tables::jx_gzzk, {col::name, col::number, col::post});
    offer_with_posts(*member_name_, everyone, col::name);
    offer_with_posts(*member_number_, everyone, col::number);
    for (const ListPage* page : {&customers_, &staff_})
        page->clear("【共    人】");
    return true;
}

void jx_gzjscx::choose_category()
{
    const QString post = category_->value();
    Table holders = post_holders(session(), post, {col::name, col::number});
    // With an empty category every row goes, so nobody is offered; otherwise just the rows without
    // a name.
    holders.remove_if([&](ConstRow row) { return post.isEmpty() || EmployeeKey::of(row).name.isEmpty(); });
    employees_->show_table(holders);
    if (holders.empty())
        return;
    head_count_->setText("（共" + QString::number(holders.size()) + "人）");
    name_->clear();
    number_->clear();
    post_->setText(post);
    enable_actions(false);
}

void jx_gzjscx::choose_employee(const ShownRow& chosen)
{
    // Set first, because `refill_page` below and the later stores work on `shown_`.
    shown_ = chosen;
    Table rows = shown_performance_row(session(), chosen);
    // A row that has gone shows as a blank one. Were the last employee left in the boxes, 保存 would give
    // him these zeros.
    const ConstRow row = rows.empty() ? rows.append() : rows[0];
    name_->setText(row.text(col::name));
    number_->setText(row.text(col::number));
    post_->setText(row.text(col::post));
    show_sales({.own = row.number(col::jx::own_sales), .staff = row.number(col::jx::staff_sales)});
    show_pay({row.number(col::jx::base_pay), row.number(col::jx::commission), row.number(col::jx::pay)});
    customers_.show_count(row.number(col::jx::customer_count));
    refill_page();

    enable_actions(true);
    // Undoes the lock that `save` leaves on the customer boxes.
    lock_customer_boxes(false);
    show_customer({});
    show_member({});
}

void jx_gzjscx::choose_member(const QString& column, const QString& text)
{
    // A text that matches nobody blanks the member boxes, so no earlier member stays in them.
    show_member(staff_entry(session(), column, text).value_or(MemoEntry{}));
}

// Reads just the page in front, afresh from the performance row; the other page is read when its
// tab is opened. If the row has gone, the grid keeps what it shows.
void jx_gzjscx::refill_page()
{
    const ListPage& page = shown_page();
    const Table rows = shown_performance_row(session(), shown_);
    page.show(rows.empty() ? page.grid->table() : page.kind.read(rows[0].text(page.kind.memo)));
}

void jx_gzjscx::enable_actions(bool enabled)
{
    for (QPushButton* action : {save_, add_customer_, add_member_})
        action->setEnabled(enabled);
}

void jx_gzjscx::lock_customer_boxes(bool locked)
{
    for (TextBox* box : customer_texts_)
        set_locked(box, locked);
    set_locked(customer_sales_, locked);
}

void jx_gzjscx::show_sales(const Sales& sales)
{
    own_sales_->set_value(sales.own);
    // No box shows the staff share alone, so it is kept here for `save`. Own sales of 3000 and
    // staff sales of 4500 appear as 3000 and 7500.
    staff_sales_ = sales.staff;
    total_sales_->set_value(sales.own + sales.staff);
}

void jx_gzjscx::show_pay(const PerformancePay& pay)
{
    base_pay_->set_value(pay.base_pay);
    commission_->set_value(pay.commission);
    pay_->set_value(pay.pay);
}

void jx_gzjscx::show_customer(const MemoEntry& customer)
{
    // Texts and boxes are matched by position, here and in `add_customer`. Reordering the boxes
    // alone would show stored addresses under the wrong caption.
    for (std::size_t field = 0; TextBox * box : customer_texts_)
        box->setText(customer.texts[field++]);
    customer_sales_->set_value(customer.sales);
}

void jx_gzjscx::show_member(const MemoEntry& member)
{
    const auto& [name, number, category, post] = member.texts;
    member_name_->set_value(name);
    member_number_->set_value(number);
    member_category_->setText(category);
    member_post_->setText(post);
    member_sales_->set_value(member.sales);
}

void jx_gzjscx::show_rule()
{
    // The rule is looked up by the post in the box; without one the panel is left alone.
    if (const Table rule = performance_rules.of(database(), post_->value()); !rule.empty())
        rule_panel_->show_rule(rule[0]);
}

void jx_gzjscx::add_customer()
{
    MemoEntry customer{.sales = customer_sales_->value()};
    std::ranges::transform(customer_texts_, customer.texts.begin(), &TextBox::value);
    add(customers_, customer, "该客户（或用户）已经存在，更新吗？",
        [this](const Table& list) { return store_customers(session(), shown_, list); });
}

void jx_gzjscx::add_member()
{
    // The order of name, number, category and post has to match the unpacking in `show_member`.
    const MemoEntry member{
        {member_name_->value(), member_number_->value(), member_category_->value(), member_post_->value()},
        member_sales_->value()};
    add(staff_, member, "该员工的资料已经存在，更新吗？",
        [this](const Table& list) { return store_managed_staff(session(), shown_, post_->value(), list); });
}

// Serves both pages; `store` carries what differs in saving customers and staff. An incomplete
// entry, or an update that the user declines, leaves the list as it was, but the list is still
// stored and the sales and pay are shown anew.
void jx_gzjscx::add(const ListPage& page, const MemoEntry& entry, const QString& update_question,
                    const std::function<Sales(const Table&)>& store)
{
    Table list = page.grid->table();
    const bool complete = page.kind.is_complete(entry);
    if (complete && (!page.kind.contains(list, entry) || confirm(update_question, {})))
        page.kind.put(list, entry);

    show_sales(store(list));
    // Comes after the store, since the preview is given the row and the post but not the changed
    // list. Without a result the earlier pay stays in the boxes.
    if (const auto pay = preview_pay(session(), shown_, post_->value()))
        show_pay(*pay);
    save_->setEnabled(true);
    page.show(list);
    if (complete)
        inform("数据资料添加完毕！\n请注意运行【保存】键对添加的资料进行保存！", "特别提醒：",
               Icon::exclamation);
}

void jx_gzjscx::save()
{
    if (name_->value().isEmpty() || number_->value().isEmpty())
        return inform("员工姓名和编号为空，不能保存！", title::special, Icon::stop);
    // Own sales and pay are taken from the boxes, so what is saved is what the user last saw; the
    // staff share comes from `show_sales`.
    save_performance(session(), shown_, {own_sales_->value(), staff_sales_},
                     {base_pay_->value(), commission_->value(), pay_->value()});
    // Stays off until another entry is added or an employee is chosen.
    save_->setEnabled(false);
    lock_customer_boxes(true);
    inform("绩效工资资料保存完毕！", title::kind);
}

} // namespace korvel
