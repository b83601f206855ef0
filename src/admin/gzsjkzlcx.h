#pragma once

#include "admin/reorganisation.h"
#include "ui/boxes.h"
#include "ui/two_list_chooser.h"

namespace korvel {

/// Rewrites the order of the salary and staff rows, and the order of the items.
class gzsjkzlcx : public Window {
public:
    explicit gzsjkzlcx(const Context& context);

    bool opening() override;

private:
    /// The present and the planned order of one kind of item.
    struct ListPair {
        ChoiceList* present;
        ChoiceList* planned;
        QList<QPushButton*> forward;
        QList<QPushButton*> back;
    };

    QWidget* rows_page();
    QLayout* either(QCheckBox* one, QCheckBox* other);
    RowOrder row_order() const;
    void show_rows();
    void sort();

    QWidget* items_page();
    QWidget* lay_out(ListPair& pair, const QString& title, const QString& present_label);
    void follow_lists();
    void rearrange();

    std::vector<std::pair<QRadioButton*, QString>> key_options_;
    ComboBox* other_key_ = new ComboBox("Combo1", ComboBox::chosen);
    QCheckBox* ascending_ = check_box({}, "升序", true);
    QCheckBox* this_month_ = check_box({}, "当前月份", true);
    QLabel* rows_caption_ = label("系统当前的顺序列示");
    Grid* rows_ = new Grid("rows", Grid::list);

    ListPair earnings_{new ChoiceList("List_qb1"), new ChoiceList("List_xz1")};
    ListPair deductions_{new ChoiceList("List1"), new ChoiceList("List2")};
    QPushButton* rearrange_ = nullptr;
    Cont_jindut1* progress_ = new Cont_jindut1(this);
};

} // namespace korvel
