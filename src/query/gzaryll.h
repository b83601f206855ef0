#pragma once

#include "query/employee_pay.h"
#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/panels.h"
#include "ui/window.h"

namespace korvel {

/// One employee's pay in a month or a year, and how it ranks.
class gzaryll : public Window {
public:
    explicit gzaryll(const Context& context);

    bool opening() override;

private:
    QLayout* search_line();
    QLayout* result_boxes();
    QLayout* output_buttons();
    void link(ComboBox* box, const QString& column, ComboBox* partner, const QString& partner_column);

    void fill_tree();
    void choose_period(const QueryPeriod& period);
    void search();
    void show_pay(const std::optional<EmployeePay>& pay);

    void print();
    void export_found();
    void export_everybody();

    QueryPeriod period_;
    Table roster_; ///< names and numbers of the period's salary rows
    EmployeePay found_;

    Tree* periods_ = new Tree("Olecontrol1");
    QLabel* year_note_ = named("Label_ndhz1", note("说明：单击某年度将按照该年度形成汇总资料。"));
    QLabel* head_count_ = named("Label_rsxs", label());
    TextBox* period_box_ = nullptr;
    ComboBox* name_ = new ComboBox("Combo1", ComboBox::typed_or_chosen);
    ComboBox* number_ = new ComboBox("Combo2", ComboBox::typed_or_chosen);
    Grid* sheet_ = new Grid("List1", Grid::list);
    std::vector<TextBox*> results_; ///< period, name, number, category, net pay and the six ranking texts
    QPushButton* search_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* export_found_ = nullptr;
    QPushButton* export_everybody_ = nullptr;
    Cont_jindut1* progress_ = new Cont_jindut1(this);
};

} // namespace korvel
