#pragma once

#include "performance/list_page.h"
#include "performance/performance_view.h"
#include "ui/boxes.h"
#include "ui/lists.h"
#include "ui/panels.h"
#include "ui/window.h"

#include <QTabWidget>

namespace korvel {

/// Browsing, exporting and printing the month's performance pay by employee or by post.
class jx_yjllcx : public Window {
public:
    explicit jx_yjllcx(const Context& context);

    bool opening() override;

private:
    QLayout* lay_out_figures();
    void fill_tree();

    const ListPage& shown_page() const { return pages_->currentIndex() == 0 ? customers_ : staff_; }
    const ListOutput& shown_output() const;

    /// Shows the figures of an employee or a post, and the list of the page that is in front.
    void jxxs1(const PerformanceScope& scope);
    void turn_page();
    void show_list(const Table& rows);
    void enable_outputs(bool enabled);

    void export_list();
    void print();

    PerformanceScope scope_;
    PerformanceView view_;

    QLabel* month_ = label();
    Tree* tree_ = new Tree("tree");
    QList<TextBox*> boxes_;
    QTabWidget* pages_ = named("pages", new QTabWidget);
    ListPage customers_{customer_list, "jx_khzl_1", 4};
    ListPage staff_{managed_staff_list, "jx_khzl_2", 4};
    QPushButton* export_;
    QPushButton* print_;
    Cont_jindut1* progress_ = new Cont_jindut1(this);
};

} // namespace korvel
