#pragma once

#include "entry/entry_controls.h"
#include "entry/piece_quantities.h"
#include "entry/sheet_boxes.h"

namespace korvel {

/// Enters one employee's pay of the month. Its boxes are those of the items that exist when it opens.
class tianjiagz : public Window {
public:
    explicit tianjiagz(const Context& context);

    bool opening() override;

private:
    QLayout* build_list();
    QLayout* build_employee();
    QWidget* build_sheet();
    QLayout* build_totals();
    void connect_rules();

    void list_employees();
    void show_employee(int row);
    void show_piece_sums(const std::optional<PieceSums>& sums);
    EmployeeKey shown_employee() const { return {name_->value(), number_->value()}; }

    /// What an earning's helper boxes make it, if anything.
    std::optional<Decimal> computed(const QString& earning) const;
    void propose(const QString& earning);
    /// The totals of the boxes.
    void jgjs1();
    /// The income tax on what the boxes hold.
    void grsds_js();
    void pass_over_deleted_items();
    void save();

    SheetBoxes boxes_{*this};
    ComboBox* category_ = new ComboBox("Combo1", ComboBox::chosen);
    Grid* list_ = new Grid("List1", Grid::list);
    QLabel* count_ = named("Label2", label());
    TextBox* name_ = new TextBox("Text1");
    TextBox* number_ = new TextBox("Text2");
    TextBox* own_category_ = new TextBox("Text3");
    TextBox* account_ = new TextBox("Text4");
    MultiplierBox* multiplier_ = new MultiplierBox;
    PieceQuantities* pieces_ = nullptr;
    QLabel* standards_note_ = nullptr;
    QLabel* capacity_note_ = nullptr;
    QPushButton* save_ = nullptr;
    /// The salary row that the chosen line was listed from.
    RowId shown_row_ = 0;
};

} // namespace korvel
