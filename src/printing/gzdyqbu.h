#pragma once

#include "model/output/print_layout.h"
#include "printing/amount_panel.h"
#include "printing/item_chooser.h"
#include "ui/boxes.h"
#include "ui/lists.h"

namespace korvel {

/// Shows the month's salary table for a range of employees, prints it or its pay slips, and exports it.
class gzdyqbu : public Window {
public:
    explicit gzdyqbu(const Context& context);

    bool opening() override;
    void reactivated() override;

private:
    void choose_node();
    void build(const SalaryRange& range);
    void ksdyzd1(const Table& salary_rows); ///< lays the view out in the print format
    void lay_out_chosen_items(const Table& entries);
    void show_layout(PrintLayout layout);
    /// Shows the view that any window built last, of which there is nothing to print.
    void fall_back();

    void show_range(const QString& text);
    void enable_outputs(bool enabled);

    void print_table();
    void export_table();
    void export_rows();

    SalaryRange range_;
    Table view_;
    qint64 revision_of_view_ = 0;
    PrintLayout layout_;

    Tree* tree_ = new Tree("Tree1");
    Grid* grid_ = new Grid("Grid1", Grid::striped);
    QLabel* range_label_ = label();
    TextBox* title_ = new TextBox("Text1");
    QPushButton* print_table_;
    QPushButton* print_slips_;
    QPushButton* export_table_;
    QPushButton* export_rows_;
    AmountPanel* amount_panel_;
    ItemChooser* item_chooser_;
    Cont_jindut1* progress_;
};

} // namespace korvel
