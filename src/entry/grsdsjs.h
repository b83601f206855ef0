#pragma once

#include "ui/grid.h"
#include "ui/panels.h"
#include "ui/window.h"

namespace korvel {

/// Computes the month's income tax for everyone, from the items and for the employees that are ticked.
class grsdsjs : public Window {
public:
    explicit grsdsjs(const Context& context);

    bool opening() override;

private:
    void offer_remembering(QCheckBox* box, const Grid* list, const QString& table, const QString& question);
    void compute();

    Grid* items_ = new Grid("Grid1");
    Grid* employees_ = new Grid("Grid2");
    Cont_jindut1* progress_ = new Cont_jindut1(this);
};

} // namespace korvel
