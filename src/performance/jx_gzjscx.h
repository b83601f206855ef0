/*
 * Holds the widgets and state of the window in which an employee's customers and managed staff are
 * entered. `shown_` names the performance row being worked on, and the locked boxes hold its
 * figures until `save` writes them. The two pages go through the same `add` and differ in their
 * `ListPage`, their entry boxes and the store function passed along.
 */
#pragma once

#include "performance/list_page.h"
#include "performance/rule_panel.h"
#include "ui/window.h"

#include <QTabWidget>

namespace korvel {

/// Entering each employee's customers and managed staff, from which performance pay is computed.
class jx_gzjscx : public Window {
public:
    explicit jx_gzjscx(const Context& context);

    bool opening() override;

private:
    static NumberBox* amount_box() { return new NumberBox({}, 13, 2); }

    QWidget* make_figures();
    QWidget* make_customer_page();
    QWidget* make_staff_page();

    // Relies on the constructor adding the customer page first; another index, -1 included, means
    // staff.
    const ListPage& shown_page() const { return pages_->currentIndex() == 0 ? customers_ : staff_; }

    void choose_category();
    void choose_employee(const ShownRow& chosen);
    void choose_member(const QString& column, const QString& text);
    void refill_page();
    void enable_actions(bool enabled);
    void lock_customer_boxes(bool locked);

    void show_sales(const Sales& sales);
    void show_pay(const PerformancePay& pay);
    void show_customer(const MemoEntry& customer);
    void show_member(const MemoEntry& member);
    void show_rule();

    void add_customer();
    void add_member();
    void add(const ListPage& page, const MemoEntry& entry, const QString& update_question,
             const std::function<Sales(const Table&)>& store);
    void save();

    ShownRow shown_; ///< the performance row in the boxes
    QLabel* month_ = label();
    ComboBox* category_ = new ComboBox({}, ComboBox::chosen);
    Grid* employees_ = new Grid("employees", Grid::list);
    QLabel* head_count_ = label("员工数：");

    TextBox* name_ = locked(new TextBox({}));
    TextBox* number_ = locked(new TextBox({}));
    TextBox* post_ = locked(new TextBox({}));
    NumberBox* total_sales_ = locked(amount_box());
    NumberBox* own_sales_ = locked(amount_box());
    // Kept beside the boxes, which show own sales and the total but not this part.
    Decimal staff_sales_;
    NumberBox* commission_ = locked(amount_box());
    NumberBox* base_pay_ = locked(amount_box());
    NumberBox* pay_ = locked(amount_box());

    QTabWidget* pages_ = named("pages", new QTabWidget);
    ListPage customers_{customer_list, "jx_khzl_1", 3};
    // In the order name, address, trade, telephone, on which the form and the customer entries
    // rely.
    std::array<TextBox*, 4> customer_texts_{new TextBox({}, 100), new TextBox({}, 100), new TextBox({}, 100),
                                            new TextBox({}, 40)};
    NumberBox* customer_sales_ = amount_box();
    QPushButton* add_customer_ = nullptr;

    ListPage staff_{managed_staff_list, "jx_khzl_2", 3};
    ComboBox* member_name_ = new ComboBox({}, ComboBox::chosen);
    ComboBox* member_number_ = new ComboBox({}, ComboBox::chosen);
    TextBox* member_category_ = locked(new TextBox({}));
    TextBox* member_post_ = locked(new TextBox({}));
    NumberBox* member_sales_ = locked(amount_box());
    QPushButton* add_member_ = nullptr;

    // Has no value until the constructor creates the button, so `enable_actions` must not run
    // before that.
    QPushButton* save_;
    RulePanel* rule_panel_ = new RulePanel(this);
};

} // namespace korvel
