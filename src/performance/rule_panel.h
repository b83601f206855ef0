#pragma once

#include "pay/performance_rule.h"
#include "ui/figures.h"
#include "ui/popup.h"

namespace korvel {

/// Shows the rule of a post beside the entry window.
class RulePanel : public Popup {
public:
    explicit RulePanel(QWidget* window);

    void show_rule(ConstRow rule);

private:
    /// The base-pay rule, or the performance rule.
    struct Terms {
        QList<QCheckBox*> ticks;
        TextBox* threshold = figure_box({});
        QLabel* threshold_unit = unit_label();
        QLabel* caption = label("底薪：");
        TextBox* amount = figure_box({});
        QLabel* unit = unit_label("元");

        QLayout* lay_out();
        void show(Measure measure, Decimal least, Decimal paid) const;
    };

    TextBox* post_ = locked(new TextBox({}));
    Terms base_;
    Terms pay_;
    QLabel* stop_rule_ = label();
};

} // namespace korvel
