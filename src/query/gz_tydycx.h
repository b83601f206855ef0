#pragma once

#include "model/output/print_layout.h"
#include "query/query_panels.h"
#include "ui/bjykjcd.h"

namespace korvel {

/// The general query: browses, prints and exports the pay of any period, employees and items.
class gz_tydycx : public Window {
public:
    explicit gz_tydycx(const Context& context);

    bool opening() override;

private:
    /// What the outputs say of the view in the grid, whatever has been chosen since it was built.
    struct Built {
        QString period;
        QString range;
    };

    QLayout* choices();
    QLayout* table_heading();
    QWidget* outputs();

    // The panels are hidden at opening, and most queries need none of them: each is made when first wanted.
    Cont_sjsd1& range_panel();
    Cont_ygsd1& employee_panel();
    Cont_xmsd1& item_panel();
    Cont_szfwsd1& value_panel();
    Cont_xssj1& detail_panel();

    void choose_period();
    void choose_employees();
    void choose_items();
    void switch_condition();
    void switch_print_format();
    void panel_confirmed();
    void hide_panels();
    void refresh();

    bool wants_chosen_employees() const;
    bool wants_chosen_items() const;
    QStringList item_columns() const;
    SalaryQuery query();
    void build();
    void show_view(const Table& view);

    void switch_detail();
    void hide_detail();
    void print(QPushButton* pressed, const std::function<Report(const PrintLayout&)>& report_of);
    void export_table();
    void export_rows();

    QueryPeriod period_;
    QStringList months_;                          ///< the stored months, as the window opened
    std::optional<SalaryQuery::Chosen> jtmr_zk1_; ///< the employees as their panel was last confirmed
    QStringList jtzd_zk1_;                        ///< the item columns as their panel was last confirmed
    bool sfncz1_ = false;                         ///< a panel waits for its own 确定
    Built built_;

    ComboBox* periods_ = new ComboBox("Combo1", ComboBox::chosen);
    ComboBox* employees_ = new ComboBox("Combo2", ComboBox::chosen);
    ComboBox* items_ = new ComboBox("Combo3", ComboBox::chosen);
    QCheckBox* conditional_ = check_box("Check2", "工资项目数值范围");
    QLabel* condition_text_ = named("Label6", label());
    QPushButton* build_ = nullptr;

    QLabel* table_name_ = named("Label_bbmc1", label("工资表"));
    QLabel* count_ = named("Label_sm1", label());
    QCheckBox* default_format_ = check_box("Check1", "默认", true);
    QPushButton* detail_switch_ = nullptr;
    Grid* grid_ = new Grid("Grid1", Grid::striped);

    TextBox* title_ = without_bjykjcd(new TextBox("title"));
    QPushButton* print_table_ = nullptr;
    QPushButton* print_slips_ = nullptr;
    QPushButton* export_table_ = nullptr;
    QPushButton* export_rows_ = nullptr;

    Cont_sjsd1* range_panel_ = nullptr;
    Cont_ygsd1* employee_panel_ = nullptr;
    Cont_xmsd1* item_panel_ = nullptr;
    Cont_szfwsd1* value_panel_ = nullptr;
    Cont_xssj1* detail_panel_ = nullptr;
    Cont_jindut1* progress_ = new Cont_jindut1(this);
};

} // namespace korvel
