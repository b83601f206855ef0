/*
 * Declares a window that holds a grid of attendance rules along with input boxes for one rule's
 * category, figures and items, and operations to save, erase and print.
 */
#pragma once

#include "attendance/attendance_rule.h"
#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/window.h"

namespace korvel {

/// The attendance rules of each employee category.
class kq_jcsjsd : public Window {
public:
    explicit kq_jcsjsd(const Context& context);

    bool opening() override;

private:
    QLayout* lay_out(const RuleSentence& sentence);

    void show_rules();
    void show_rule(ConstRow rule);
    void category_changed();
    void list_typed_category();
    Table typed_rule() const;

    void save();
    void erase();
    void print();

    ComboBox* category_ = new ComboBox(col::category, ComboBox::typed_or_chosen);
    // Each input is named as its column.
    QList<NumberBox*> figures_;
    QList<ComboBox*> items_;
    Grid* rules_ = new Grid("kq_jcsjxs1", Grid::list);
    // The three buttons start without a value, so they must be assigned before use.
    QPushButton* save_;
    QPushButton* erase_;
    QPushButton* print_;
};

} // namespace korvel
