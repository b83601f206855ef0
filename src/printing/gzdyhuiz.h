#pragma once

#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/panels.h"
#include "ui/window.h"

namespace korvel {

/// The month's summary by employee category: of the largest items, or of all. With neither mode ticked, the
/// outputs are those of the largest items.
class gzdyhuiz : public Window {
public:
    explicit gzdyhuiz(const Context& context);

    bool opening() override;

private:
    void build_top_three();
    void build_all_items();
    void show_summary(const Table& summary);
    void print_summary();
    void export_summary();

    Table top_three_;
    Table all_items_;

    QCheckBox* top_three_mode_ = check_box("Check1", "系统默认的项目", true);
    QCheckBox* all_items_mode_ = check_box("Check2", "全部项目");
    Grid* grid_ = new Grid("Grid1", Grid::striped);
    TextBox* title_ = new TextBox("Text1");
    TextBox* preparer_ = new TextBox("Text2");
    Cont_jindut1* progress_;
};

} // namespace korvel
