#pragma once

#include "printing/piece_lists.h"
#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/window.h"

namespace korvel {

/// Shows, prints and exports the month's piece-rate pay.
class jjgzlldy : public Window {
public:
    explicit jjgzlldy(const Context& context);

    bool opening() override;

private:
    void add_branch(const PieceBranch& branch, const QStringList& categories);
    void choose_node();
    void print_list();
    void export_list();

    std::optional<PieceBranch> shown_; ///< the kind of list in the grid

    Tree* tree_ = new Tree("Tree1");
    Grid* grid_ = new Grid("Grid1", Grid::striped);
    TextBox* title_ = new TextBox("Text1");
};

} // namespace korvel
