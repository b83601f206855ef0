#pragma once

#include "ui/grid.h"
#include "ui/window.h"

namespace korvel {

/// Edits the income-tax brackets. Every change is stored at once.
class grsdsslxg : public Window {
public:
    explicit grsdsslxg(const Context& context);

    bool opening() override;
    void closing() override { grid_->commit_edit(); }
    /// Other windows drop the rows that have no rate yet.
    void reactivated() override { reload(); }

private:
    void offer_preset(QCheckBox* box, QCheckBox* other, Table (*preset)());
    void set_editing(bool editing);
    void reload();
    void store_cell(int row, const QString& column);
    void add_row();
    void delete_row();

    Grid* grid_ = new Grid("Grid1");
    QCheckBox* nine_levels_ = check_box("Check1", "九级超额累进税率表");
    QCheckBox* seven_levels_ = check_box("Check2", "七级超额累进税率表");
    QPushButton* edit_;
    QPushButton* browse_;
    QPushButton* compute_;
    QPushButton* delete_;
    QWidget* row_buttons_;
};

} // namespace korvel
