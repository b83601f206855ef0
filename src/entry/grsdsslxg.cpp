/*
 * Shows the income-tax brackets in a grid that switches between browsing and editing. The database
 * holds the truth: an edited cell, an added or deleted row and a chosen preset are written there
 * first, and reload() then brings the grid up to date where rows may have changed. Adding and
 * deleting are offered only while editing, and going back to browsing drops the blank rows.
 */
#include "entry/grsdsslxg.h"

#include "entry/tax_brackets.h"
#include "model/names.h"
#include "model/tax_table.h"
#include "pay/income_tax.h"

namespace korvel {

grsdsslxg::grsdsslxg(const Context& context) : Window(context, "grsdsslxg", "个人所得税税率")
{
    edit_ = button({"Command1", "修改", {}, "bianji.gif"}, [this] {
        set_editing(true);
        delete_->setEnabled(!grid_->table().empty());
    });
    browse_ = button({"Command2", "浏览", {}, "liulan.gif"}, [this] {
        // Blank rows must be gone from the database before reload(), or the grid would go on
        // showing them.
        set_editing(false);
        drop_blank_brackets(database());
        reload();
    });
    // The handler keeps a reference to the desktop, which has to outlive this window.
    compute_ = button({"Command3", "计算", {}, "jisuan.ico"}, [this, &desktop = context.desktop] {
        close_window();
        desktop.open("grsdsjs");
    });
    delete_ = button({{}, "删除行", "删除当前行"}, [this] { delete_row(); });
    row_buttons_ = container(
        "Container1", hbox({button({{}, "增加行", "在表格后增加一行"}, [this] { add_row(); }), delete_}));
    offer_preset(nine_levels_, seven_levels_, nine_level_tax_table);
    offer_preset(seven_levels_, nine_levels_, seven_level_tax_table);

    grid_->set_stripes(Qt::white, QColor(0xe3, 0xee, 0xfa));
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    on(grid_, &Grid::cell_edited,
       [this](int row, const QString& column, const Value&) { store_cell(row, column); });

    set_content(vbox(
        {hbox({named("Label1", heading("个人所得税编辑")), spring(), named("Label2", label("单位：元 ％"))}),
         grow(grid_), hbox({nine_levels_, seven_levels_, spring()}),
         hbox({row_buttons_, spring(), edit_, browse_, compute_})}));
    prefer_size({700, 440});
}

bool grsdsslxg::opening()
{
    const Table brackets = load_tax_brackets(database());
    std::vector<GridColumn> columns;
    // Columns follow the stored table, and only the allowance gets another caption. All are marked
    // editable, because set_editing() locks or frees the grid as a whole.
    for (const Column& column : brackets.columns())
        columns.push_back(
            {column.name, column.name == col::tax::allowance ? "不计税工资" : column.name, true});
    grid_->show_table(brackets, columns);
    // No choice of preset is read here; the row count decides. 9 rows tick the first box, 7 the
    // second, and 8 neither.
    nine_levels_->setChecked(brackets.size() == 9);
    seven_levels_->setChecked(brackets.size() == 7);
    compute_->setEnabled(session().gz_qjblsds);
    set_editing(false);
    return true;
}

void grsdsslxg::offer_preset(QCheckBox* box, QCheckBox* other, Table (*preset)())
{
    // Ticking stores the preset at once, without a question. Unticking changes nothing in the
    // database.
    on_press(box, [=, this] {
        if (!box->isChecked())
            return;
        other->setChecked(false);
        store_preset_brackets(database(), preset());
        reload();
    });
}

void grsdsslxg::set_editing(bool editing)
{
    grid_->set_read_only(!editing);
    grid_->setFocus();
    row_buttons_->setVisible(editing);
    edit_->setEnabled(!editing);
    browse_->setEnabled(editing);
}

void grsdsslxg::reload()
{
    grid_->change([this](Table& shown) { shown = load_tax_brackets(database()); });
}

void grsdsslxg::store_cell(int row, const QString& column)
{
    // The signal's value is ignored and the cell is read back from the grid's table, which must
    // therefore already hold the new value. The row id, not the position, tells which bracket to
    // update.
    const ConstRow shown = grid_->table()[row];
    store_bracket_value(database(), shown.id(), column, shown.value(column));
}

void grsdsslxg::add_row()
{
    if (!confirm("您确定要表格后面增加一行吗？", title::sincere))
        return;
    add_tax_bracket(database());
    reload();
    // Selects the last row, taking the new bracket to be loaded last: with 7 rows before, the
    // table now has 8 and row 7 is chosen.
    grid_->set_current_row(grid_->table().size() - 1);
    grid_->setFocus();
}

void grsdsslxg::delete_row()
{
    if (!confirm("您确定要删除当前行吗？\n提示：执行后，该行的所有数据将被删除且不能恢复！", title::sincere))
        return;
    // Without a current row nothing is deleted, but the grid is still reloaded.
    if (const std::optional<int> row = grid_->current_row())
        delete_tax_bracket(database(), grid_->table()[*row].id());
    reload();
}

} // namespace korvel
