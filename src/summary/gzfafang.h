#pragma once

#include "summary/payout.h"
#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/window.h"
#include "ui/year_month_tree.h"

namespace korvel {

/// The pay-out window. Ticks and signatures in its full list are stored at once.
class gzfafang : public Window {
public:
    explicit gzfafang(const Context& context);

    bool opening() override;
    void closing() override;

private:
    /// What the panel of the full list and that of the paid or unpaid list both have.
    struct ListPanel {
        Grid* grid;
        QLabel* count; ///< of the paid rows, or of the listed ones
        QLabel* sum;
        QLabel* month = label("工资日期：");
        QPushButton* print = nullptr;
        QPushButton* copy = nullptr;
        QWidget* frame = nullptr;
    };

    QWidget* full_panel();
    QWidget* part_panel();
    QLayout* output_buttons(ListPanel& panel);

    void choose_node();
    void open_full_list();
    void open_part_list(PayoutList kind);
    void present(ListPanel& panel, const Table& list);
    void empty_lists();
    void show_paid_figures();

    void take_edit(int row, const QString& column);
    void take_tick(int row);
    void search();

    QString output_title() const;
    void print(const ListPanel& panel);
    void copy(const ListPanel& panel);

    QString gzrqjl; ///< the month of the list that was opened last

    year_month_tree* months_ = new year_month_tree;
    QLabel* heading_ = heading("工资发放情况");
    QLabel* head_count_ = label("本期共有员工      人");
    QLabel* pay_due_ = label("本期应发放工资      元");
    TextBox* name_ = new TextBox("name");
    TextBox* number_ = new TextBox("number");
    ListPanel full_{new Grid("full_list", Grid::striped), label("已发放工资的员工      人"),
                    label("实际已发放工资       元")};
    ListPanel part_{new Grid("part_list", Grid::striped), label("本期已发放工资的员工有    人"),
                    label("本期已发放工资金额为      元")};
};

} // namespace korvel
