/*
 * Lets the user tick the salary items and the employees that count for income tax, then withholds
 * the tax. opening() fills one grid for each, and the check box below a grid stores its list in a
 * table or drops that table. compute() hands both grids' present tables to the withholding, so
 * ticks take effect there without being remembered first.
 */
#include "entry/grsdsjs.h"

#include "entry/withholding.h"
#include "model/names.h"

namespace korvel {

grsdsjs::grsdsjs(const Context& context) : Window(context, "grsdsjs", "计算个人所得税")
{
    QCheckBox* keep_items = check_box("Check1", "记住计算个人所得税的工资项目");
    QCheckBox* keep_employees = check_box("Check2", "记住需计算个人所得税的员工");
    offer_remembering(keep_items, items_, tables::grsds_xmjz,
                      "您确定需要记住以上计算个人所得税的【工资项目】吗？");
    offer_remembering(keep_employees, employees_, tables::grsds_ygjz,
                      "您确定需要记住以上计算个人所得税的【员工】吗？");

    QLayout* items =
        vbox({named("Label1", heading("请选择计算个人所得税的【工资项目】")), grow(items_), keep_items});
    QLayout* employees =
        vbox({named("Label2", heading("请选择计算个人所得税的【员工】")), grow(employees_), keep_employees});
    QLayout* notes = vbox(
        {named("Label3", note("说明：")),
         named(
             "Label4",
             note(
                 "  如果有不需要计算的项目和人员，选择完后，一定要【选择】【记住工资项目和员工】选择栏，对您选择的内容进行保存。"))});
    notes->setSpacing(0);
    QPushButton* start =
        button({"Command1", "开始计算代扣个人所得税", {}, "jisuan.ico"}, [this] { compute(); });
    set_content(vbox({grow(hbox({grow(items), grow(employees)})), notes, hbox({spring(), start})}));
    prefer_size({780, 540});
}

bool grsdsjs::opening()
{
    const GridColumn tick{.field = col::taxed::ticked, .editable = true};
    items_->show_table(taxable_item_list(session()), {{col::taxed::item, "工资项目名称"}, tick});
    employees_->show_table(taxed_employee_list(session()), {{col::name, "姓  名"}, {col::number}, tick});
    return true;
}

void grsdsjs::offer_remembering(QCheckBox* box, const Grid* list, const QString& table,
                                const QString& question)
{
    // The grid is read when the box is pressed, so the ticks of that moment are stored. Unticking
    // returns at once and leaves the stored list alone; it is dropped by ticking the box and
    // declining the question.
    on_press(box, [=, this] {
        if (!box->isChecked())
            return;
        if (confirm(question, title::kind)) {
            remember_tax_list(database(), table, list->table());
        } else {
            database().drop_table(table);
            box->setChecked(false);
        }
    });
}

void grsdsjs::compute()
{
    // Stays false when the withholding reports no rows; the window then closes without the
    // completion message.
    bool had_rows = false;
    progress_->during("正在计算代扣个人所得税，请等待...........", [&] {
        had_rows =
            withhold_income_tax(session(), items_->table(), employees_->table(), progress_->reporter());
    });
    if (had_rows)
        inform("代扣个人所得税计算完毕！");
    close_window();
}

} // namespace korvel
