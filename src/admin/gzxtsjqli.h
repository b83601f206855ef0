#pragma once

#include "model/salary_month.h"
#include "ui/window.h"

namespace korvel {

/// Deletes a range of months, or all data, after two questions.
class gzxtsjqli : public Window {
public:
    explicit gzxtsjqli(const Context& context);

private:
    /// A year and a month spinner, starting some years before today.
    struct Bound {
        Bound(const QString& name, int years_ago);

        SalaryMonth value() const { return {year->value(), month->value()}; }
        /// As the messages name it: 2013年7月（含该月）.
        QString text() const;

        QSpinBox* year;
        QSpinBox* month;
    };

    struct Choice {
        QString question;
        QString warning;
        QString done;
        Step step;
    };

    void pair_up(QCheckBox* one, QCheckBox* other);
    void follow_boxes();
    Choice choice();
    void clean_up();

    QCheckBox* some_ = check_box({}, "部分数据");
    QCheckBox* all_ = check_box({}, "全部数据");
    QCheckBox* up_to_ = check_box({}, "在某月（含该月）之前的全部数据");
    QCheckBox* between_ = check_box({}, "在选择的日期（含该月）之间的全部数据");
    Bound limit_{"limit", 1};
    Bound first_{"first", 2};
    Bound last_{"last", 1};
    QWidget* limit_line_;
    QWidget* range_line_;
    QWidget* ranges_;
    QPushButton* ok_;
};

} // namespace korvel
