#pragma once

#include "model/output/print_layout.h"
#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/panels.h"
#include "ui/window.h"
#include "ui/year_month_tree.h"

namespace korvel {

/// What the browse-all and annual windows share: a period's view by employee or by category, and its outputs.
class PeriodBrowser : public Window {
public:
    bool opening() override;

protected:
    /// In what the two windows differ. In a title, %1 stands for the month.
    struct Variant {
        QString name;
        QString caption;
        QString heading;
        QString group_title;
        SalaryPeriod::Kind month_kind;
        QString month_title;
        QString default_title; ///< while no period has been chosen
        int longest_title;
        bool shows_category;  ///< in the view by employee
        bool opens_with_view; ///< of the salary month
        ButtonFace print_button;
        QString print_question; ///< none is asked when it is empty
        bool prints_slips;
        QString export_caption;
    };

    PeriodBrowser(const Context& context, Variant variant);

private:
    QLayout* category_controls();
    QLayout* output_buttons();

    void choose_node();
    void show_first_view();
    void show_by_employee();
    void show_by_category();
    void take_view(const Table& view, bool category_look);
    void show_view(bool category_look);
    void show_period();
    void enable_outputs(bool enabled);

    PrintLayout print_layout();
    void print_table();
    void print_slips();
    void export_table();
    void export_rows();
    void finish_output(QPushButton* pressed);

    const Variant variant_;
    SalaryPeriod period_;
    bool period_chosen_ = false;
    Table view_;

    year_month_tree* periods_ = new year_month_tree;
    QLabel* hint_ = note(year_hint);
    QLabel* period_label_ = named("Label_rq", label());
    TextBox* title_ = new TextBox("title");
    QCheckBox* by_category_ = check_box("by_category", "按员工类别");
    QCheckBox* employee_lines_ = check_box("employee_lines", "显示员工", true);
    ComboBox* category_ = new ComboBox("category", ComboBox::typed_or_chosen);
    Grid* grid_ = new Grid("view", Grid::striped);
    QPushButton* print_table_ = nullptr;
    QPushButton* print_slips_ = nullptr;
    QPushButton* export_table_ = nullptr;
    QPushButton* export_rows_ = nullptr;
    Cont_jindut1* progress_ = new Cont_jindut1(this);
};

/// The browse-all window: a month row by row, or the sums of a year.
class qbgzsjll : public PeriodBrowser {
public:
    explicit qbgzsjll(const Context& context);
};

/// The annual summary: the sums of a year, whole or up to a month.
class qbgzsjtj : public PeriodBrowser {
public:
    explicit qbgzsjtj(const Context& context);
};

} // namespace korvel
