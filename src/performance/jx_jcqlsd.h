/*
 * Declares a window that lists the post categories' performance rules in a grid and edits one rule
 * through two like sets of inputs, base_ for the base pay and pay_ for the performance rule.
 */
#pragma once

#include "model/names.h"
#include "performance/post_rules.h"
#include "ui/figures.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/window.h"

#include <QButtonGroup>

namespace korvel {

/// The performance rules of each post category.
class jx_jcqlsd : public Window {
public:
    explicit jx_jcqlsd(const Context& context);

    bool opening() override;

private:
    /// The inputs of the base-pay rule, or of the performance rule.
    struct Terms {
        QButtonGroup* options;
        NumberBox* threshold;
        NumberBox* amount;
        QLabel* threshold_unit = unit_label();

        const MeasureChoice& choice() const;
        void show(Measure measure, Decimal least, Decimal paid) const;
    };

    Terms make_terms(const QString& threshold, const QString& amount);
    QLayout* lay_out(const Terms& terms, const LayoutItem& caption, QLabel* unit);

    void show_rules();
    void show_rule(ConstRow rule);
    void show_units();
    void offer_posts(bool offered);
    void take_post(const QString& post);
    void name_changed();
    Table typed_rule() const;
    void start_afresh();

    void save();
    void erase();
    void print();

    Grid* rules_ = new Grid("jx_jcsjxs1", Grid::list);
    TextBox* name_ = new TextBox(col::jx::post_category, 40);
    QPushButton* posts_toggle_;
    ListBox* posts_ = new ListBox("posts");
    // Members are initialised in the order of their declaration, so make_terms() runs here before
    // pay_caption_ and everything below it are set, and must not touch them.
    Terms base_ = make_terms(col::jx::base_threshold, col::jx::base_pay);
    Terms pay_ = make_terms(col::jx::pay_threshold, col::jx::commission);
    QLabel* pay_caption_ = label();
    QLabel* pay_unit_ = unit_label();
    NumberBox* idle_months_ = new NumberBox(col::jx::idle_months, 10, 0);
    TextBox* remark_ = new TextBox(col::remark, 100);
    // These three buttons have no initialiser, unlike the inputs above, so they hold no usable
    // pointer until the constructor assigns them.
    QPushButton* save_;
    QPushButton* erase_;
    QPushButton* print_;
};

} // namespace korvel
