/*
 * Declares a window that holds one item panel for earnings and one for deductions, together with a
 * grid and check boxes tied to feature flags. The grid's items are shown again whenever the window
 * is reactivated.
 */
#pragma once

#include "items/item_panel.h"
#include "ui/grid.h"
#include "ui/panels.h"

#include <array>

namespace korvel {

/// Creating salary items, and switching the three optional features.
class gzxmzdxz : public Window {
public:
    explicit gzxmzdxz(const Context& context);

    bool opening() override;
    void reactivated() override { show_existing_items(); }

private:
    // Left incomplete here, which is enough to declare the static array below; its definition
    // needs the full type.
    struct Switch;

    QGroupBox* switches();
    void explain_when_forced(const QString& column, bool Features::*feature, const QString& explanation);
    void show_existing_items();
    void mark_existing_items();
    void show_switches();
    void flip(const Switch& flipped);
    void choose_afresh();
    void create_items();

    static const std::array<Switch, 3> switches_;

    ItemPanel* earnings_;
    ItemPanel* deductions_;
    QCheckBox* afresh_ = check_box({}, "全部重选");
    Grid* existing_ = new Grid("List1", Grid::list);
    QLabel* count_ = named("Label_shumu", label("本系统已有    个工资项目。"));
    Cont_jindut1* progress_ = new Cont_jindut1(this);
    // Each box is kept with a member pointer, so a loop can reach its flag as features.*pointer.
    std::vector<std::pair<QCheckBox*, bool Features::*>> switch_boxes_;
};

} // namespace korvel
