/*
 * Edits the values of one salary item for the employees of a category. Choosing an item sets
 * column_ and loads its values into the grid, where they can be typed, set to one value or put
 * through a formula. Both ways of assigning change the grid alone; save() writes it to the
 * database. The two modes exclude each other, and ticking either one disables saving until its
 * value is assigned or the mode is left.
 */
#include "entry/gzfxmbj.h"

#include "model/items.h"
#include "model/names.h"

namespace korvel {
namespace {

constexpr int list_width = 190;
constexpr int modes_width = 320;
const QString whole_caption = "计算结果保留整数";

} // namespace

gzfxmbj::gzfxmbj(const Context& context) : Window(context, "gzfxmbj", "分项目编辑")
{
    save_ = button({"Command1", "保存", "保存本资料", "baocun.gif"}, [this] { save(); });
    on(items_, &ListBox::chosen, [this](int row) { choose_item(items_->datum(row).toString()); });
    on(category_, &QComboBox::activated, [this] { show_values(); });
    items_->setFixedWidth(list_width);
    category_->setMinimumContentsLength(10);
    grid_->lock_columns(2);

    QWidget* modes = container({}, vbox({build_modes(), build_formula(), spring(), hbox({spring(), save_})}));
    modes->setFixedWidth(modes_width);
    set_content(
        vbox({heading("分工资项目编辑"),
              grow(hbox({vbox({count_, grow(items_)}),
                         grow(vbox({hbox({"员工类别", category_, spring()}), grow(grid_)})), modes}))}));
    prefer_size({960, 560});
}

bool gzfxmbj::opening()
{
    const Columns columns = session().salary_columns();
    // The list shows the display name, while the column name goes along as the datum that
    // choose_item() receives.
    for (const QString& column : enterable_columns(columns, session().features))
        items_->add(zhuhuan_ziduan(column), column);
    count_->setText(QString("请选择赋值的项目（共%1）").arg(items_->count()));
    if (columns.size() <= fixed_column_count)
        items_->add("本系统无工资项目");
    category_->fill(session());
    // show_values() enables saving and the modes, so the calls that disable things must come after
    // it. The category box stays disabled until an item is chosen, because its handler calls
    // show_values() too and would enable saving with no column to save.
    show_values();
    set_uniform_mode(false);
    category_->setEnabled(false);
    save_->setEnabled(false);
    return true;
}

QWidget* gzfxmbj::build_modes()
{
    on_press(uniform_mode_, [this] { toggle_uniform(); });
    on_press(formula_mode_, [this] { toggle_formula(); });
    assign_uniform_ =
        button({"Command1", "确定赋值", "单击将按照您输入的数值赋值"}, [this] { assign_uniform(); });
    return named("Container2",
                 group({}, vbox({uniform_mode_, "请输入统一赋值的数值：",
                                 hbox({grow(uniform_value_), unit_, assign_uniform_}), formula_mode_})));
}

QWidget* gzfxmbj::build_formula()
{
    formula_item_->setReadOnly(true);
    formula_item_->setFocusPolicy(Qt::ClickFocus);
    operation_->addItems({"×", "÷", "＋", "－"}); // in the order of `ItemFormula::Operation`
    operation_->setFixedWidth(50);
    on(operation_, &QComboBox::activated, [this] { show_preview(); });
    on(coefficient_, &QLineEdit::textEdited, [this] { show_preview(); });
    whole_result_ = check_box("Check1", whole_caption, true);
    whole_result_->setToolTip("计算结果保留的小数点位数");
    on_press(whole_result_, [this] {
        whole_result_->setText(whole_result_->isChecked() ? whole_caption : "小数点后保留2位数");
    });
    assign_formula_ =
        button({"Command1", "确定赋值", "单击将按照您设定的公式赋值"}, [this] { assign_formula(); });
    assign_formula_->setEnabled(false);
    // Closing hides the panel but keeps the coefficient, so ticking the mode again starts from it.
    // Unticking the mode clears it through clear_formula().
    QPushButton* close = button({"Command2", "×", "关闭本公式设定栏"}, [this] {
        close_formula();
        save_->setEnabled(true);
    });

    formula_panel_ =
        named("Cont_gs1", group({}, vbox({hbox({"请设定公式：", grow(formula_item_), close}),
                                          hbox({operation_, grow(coefficient_), "（系数）"}), preview_,
                                          hbox({whole_result_, spring(), assign_formula_})})));
    formula_panel_->hide();
    return formula_panel_;
}

QString gzfxmbj::display_name() const
{
    return zhuhuan_ziduan(column_);
}

void gzfxmbj::choose_item(const QString& column)
{
    // A row whose datum is no column of the salary table is ignored, and the item chosen before
    // stays in force.
    if (!database().has_column(tables::korvelgz, column))
        return;
    // Must be set first: show_values(), display_name() and set_uniform_mode() all read it.
    column_ = column;
    show_values();
    uniform_value_->set_value(remembered_value(database(), display_name()));
    category_->setEnabled(true);
    set_uniform_mode(false);
    close_formula();
}

void gzfxmbj::show_values()
{
    // The item's values sit in one fixed field whatever the item is; only the header changes. That
    // lets assign() and save() work without knowing the column.
    const GridColumn values{.field = item_value_column,
                            .header = column_.isEmpty() ? "工资项目名称" : display_name(),
                            .editable = true,
                            .edit_popup = true};
    grid_->show_table(load_item_values(session(), column_, category_->choice()),
                      {{col::name, "姓    名"}, {col::number}, values});
    allow_modes(true);
    save_->setEnabled(true);
}

void gzfxmbj::allow_modes(bool allowed)
{
    uniform_mode_->setEnabled(allowed);
    formula_mode_->setEnabled(allowed);
}

bool gzfxmbj::admit(QCheckBox* mode)
{
    // The check box has already changed its own state by the time this runs, so a refusal has to
    // untick it.
    if (!column_.isEmpty())
        return true;
    mode->setChecked(false);
    inform("您没有选择要赋值的工资项目！\n请选择！");
    return false;
}

void gzfxmbj::toggle_uniform()
{
    if (!admit(uniform_mode_))
        return;
    const bool on = uniform_mode_->isChecked();
    set_uniform_mode(on);
    save_->setEnabled(!on);
    if (on)
        clear_formula();
}

void gzfxmbj::set_uniform_mode(bool on)
{
    uniform_mode_->setChecked(on);
    uniform_value_->setEnabled(on);
    assign_uniform_->setEnabled(on);
    // Attendance days are counted in days and the other items in yuan. With the mode off the unit
    // goes back to yuan even for attendance days.
    unit_->setText(on && column_ == col::attendance_days ? "天" : "元");
}

void gzfxmbj::assign_uniform()
{
    // Saving is enabled before the question, so it is available again even if the user declines.
    save_->setEnabled(true);
    if (!confirm_uniform_value(*this, display_name()))
        return;
    const Decimal value = uniform_value_->value();
    assign([value](Decimal) { return value; });
    // Stored under the display name, the same key with which choose_item() looks up the value to
    // offer. The value was copied beforehand, as the box is reset to 0 next.
    remember_value(database(), display_name(), value);
    uniform_value_->set_value(0);
    save_->setFocus();
    set_uniform_mode(false);
    tell_assigned(*this, display_name());
}

void gzfxmbj::toggle_formula()
{
    if (!admit(formula_mode_))
        return;
    save_->setEnabled(!formula_mode_->isChecked());
    if (!formula_mode_->isChecked())
        return clear_formula();
    // Leaves the uniform mode first, so that only one mode is ticked. The formula text and preview
    // are then built anew, since the item may have changed while the panel was closed.
    set_uniform_mode(false);
    formula_item_->setText(display_name());
    show_preview();
    assign_formula_->setEnabled(true);
    formula_panel_->show();
}

void gzfxmbj::close_formula()
{
    formula_mode_->setChecked(false);
    formula_panel_->hide();
}

void gzfxmbj::clear_formula()
{
    close_formula();
    formula_item_->clear();
    coefficient_->set_value(0);
    preview_->clear();
    assign_formula_->setEnabled(false);
}

void gzfxmbj::show_preview()
{
    // The item stands on both sides because the formula works on its present value: for an item 奖金
    // with × and 1.5 the text is 奖金＝奖金×1.5.
    preview_->setText(display_name() + "＝" + display_name() + operation_->value() +
                      coefficient_->value().text());
}

void gzfxmbj::assign_formula()
{
    save_->setEnabled(true);
    if (!confirm("您确定想将【" + display_name() + "】按照您设定的公式统一赋值吗？", {}))
        return;
    // The index is cast directly, so index 1 (÷) means divide, and reordering either list would
    // apply the wrong operation. The check box chooses 0 or 2 decimals for the result.
    const ItemFormula formula{static_cast<ItemFormula::Operation>(operation_->currentIndex()),
                              coefficient_->value(), whole_result_->isChecked() ? 0 : 2};
    assign([&](Decimal value) { return formula.applied_to(value); });
    // A formula builds on the present value, so a second press would apply it again: 100 × 1.5
    // gives 150, then 225. The button stays disabled until the mode is ticked anew.
    assign_formula_->setEnabled(false);
    tell_assigned(*this, display_name());
}

void gzfxmbj::assign(const std::function<Decimal(Decimal)>& new_value)
{
    // Rows pass through new_value one by one, in the grid's table; nothing is stored yet.
    grid_->change([&](Table& values) {
        for (const Row row : values)
            row.set(item_value_column, new_value(row.number(item_value_column)));
    });
}

void gzfxmbj::save()
{
    progress_->during(assigning_caption, [this] {
        save_item_values(session(), column_, grid_->table(), progress_->reporter());
    });
    // After a save both modes are locked as well. show_values() unlocks them when an item or
    // category is chosen again.
    save_->setEnabled(false);
    set_uniform_mode(false);
    close_formula();
    allow_modes(false);
    inform("【" + display_name() + "】工资数值保存完毕！");
    tax_reminder_.show_at_first();
}

} // namespace korvel
