#pragma once

#include "entry/entry_controls.h"
#include "entry/item_values.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/panels.h"

namespace korvel {

/// Enters one item for all employees of the month: row by row, with one value for all, or by a formula.
class gzfxmbj : public Window {
public:
    explicit gzfxmbj(const Context& context);

    bool opening() override;

private:
    QWidget* build_modes();
    QWidget* build_formula();

    QString display_name() const;
    void choose_item(const QString& column);
    void show_values();
    void allow_modes(bool allowed);
    /// False, with the box unticked again, while no item is chosen.
    bool admit(QCheckBox* mode);

    void toggle_uniform();
    void set_uniform_mode(bool on);
    void assign_uniform();

    void toggle_formula();
    void close_formula();
    void clear_formula();
    void show_preview();
    void assign_formula();

    void assign(const std::function<Decimal(Decimal)>& new_value);
    void save();

    QString column_; ///< empty until an item is chosen
    TaxReminder tax_reminder_{*this};

    QLabel* count_ = named("Label1", label());
    ListBox* items_ = new ListBox("List1");
    EntryCategoryBox* category_ = new EntryCategoryBox;
    Grid* grid_ = new Grid("Grid1");
    QPushButton* save_;
    Cont_jindut1* progress_ = new Cont_jindut1(this);

    QCheckBox* uniform_mode_ = check_box("Check1", "统一赋相同值");
    NumberBox* uniform_value_ = new NumberBox("Text1", 7, 2);
    QLabel* unit_ = named("Label2", label("元"));
    QPushButton* assign_uniform_ = nullptr;

    QCheckBox* formula_mode_ = check_box("Check2", "按公式赋值");
    QWidget* formula_panel_ = nullptr;
    TextBox* formula_item_ = new TextBox("Text1");
    ComboBox* operation_ = new ComboBox("Combo1", ComboBox::chosen);
    NumberBox* coefficient_ = new NumberBox("Text2", 5, 4);
    QLabel* preview_ = named("Label_xs1", note("项目＝"));
    QCheckBox* whole_result_ = nullptr;
    QPushButton* assign_formula_ = nullptr;
};

} // namespace korvel
