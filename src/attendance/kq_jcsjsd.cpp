/*
 * Edits the attendance rule of one employee category: the grid lists the stored rules, the form
 * holds the one being worked on. The constructor turns each entry of rule_sentences() into a line
 * of boxes named after their columns. show_rule and typed_rule move values between a table row and
 * these boxes by name, so neither lists the columns itself. Saving, erasing and printing act on
 * the form, not on the grid's selection.
 */
#include "attendance/kq_jcsjsd.h"

#include "attendance/attendance_detail_popup.h"
#include "model/rule_table.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

constexpr int figure_width = 92;

/// A rule keeps the name of an item that has been deleted, and applies again once the item is created anew.
void show_item(ComboBox& box, const QString& item)
{
    if (!item.isEmpty() && !box.entries().contains(item))
        box.addItem(item);
    box.set_value(item);
}

} // namespace

kq_jcsjsd::kq_jcsjsd(const Context& context) : Window(context, "kq_jcsjsd", "考勤工资基础数据设定")
{
    category_->setMinimumContentsLength(14);
    std::vector<FormLine> lines{{"员工类别：", hbox({category_, spring()})}};
    for (const RuleSentence& sentence : rule_sentences())
        lines.push_back({sentence.before, lay_out(sentence)});
    save_ = button({{}, "保存", "将资料保存到系统中", "baocun.gif"}, [this] { save(); });
    erase_ = button({{}, "删除", "将系统保存的资料删除", "xiangmu1.ico"}, [this] { erase(); });
    print_ = button({{}, "打印", "打印本页资料", "dayin.ico"}, [this] { print(); });
    make_compact(*rules_);

    set_content(vbox({heading("考勤基础资料设定"), grow(hbox({grow(rules_), vbox({form(lines), spring()})})),
                      hbox({spring(), save_, erase_, print_})}));
    prefer_size({largest.width(), 480});
    forbid_maximising();

    on(rules_, &Grid::row_chosen, [this](int row) { show_rule(rules_->table()[row]); });
    on(category_, &QComboBox::activated, [this] { category_changed(); });
    // textEdited fires for typing only, not when show_rule fills the box from code.
    on(category_->lineEdit(), &QLineEdit::textEdited, [this] { category_changed(); });
    on_leave(category_, [this] { list_typed_category(); });
}

bool kq_jcsjsd::opening()
{
    const QStringList items = threshold_items(session().salary_columns());
    for (ComboBox* item : items_)
        item->addItems(items);
    category_->set_entries(session().month_values(tables::korvelgz, col::category));
    show_rules();
    for (QPushButton* action : {save_, erase_, print_})
        action->setEnabled(false);
    return true;
}

// A plain sentence gives one number box. One with a cut gives the limit, an item list and the
// percentage kept, so the eleven sentences make 14 number boxes and three item lists.
QLayout* kq_jcsjsd::lay_out(const RuleSentence& sentence)
{
    NumberBox* figure =
        sentence.cut ? new NumberBox(sentence.column, 10, 0) : new NumberBox(sentence.column, 7, 2);
    figure->setFixedWidth(figure_width);
    figures_ << figure;
    if (!sentence.cut)
        return hbox({figure, sentence.after, spring()});

    items_ << new ComboBox(sentence.cut->item, ComboBox::chosen);
    items_.last()->setMinimumContentsLength(8);
    figures_ << new NumberBox(sentence.cut->percent_kept, 7, 2);
    figures_.last()->setFixedWidth(figure_width);
    return hbox({figure, sentence.after, grow(items_.last()), "工资项目按", figures_.last(), "%计算"});
}

void kq_jcsjsd::show_rules()
{
    const Table rules = attendance_rules.listed(database());
    std::vector<GridColumn> columns;
    // The width is worked out before the column is added, so the first is 80 wide and the rest 60.
    for (const Column& column : rules.columns())
        columns.push_back({.field = column.name, .width = columns.empty() ? 80 : 60});
    rules_->show_table(rules, columns);
}

void kq_jcsjsd::show_rule(ConstRow rule)
{
    category_->set_value(rule.text(col::category));
    for (NumberBox* figure : figures_)
        figure->set_value(rule.number(figure->objectName()));
    for (ComboBox* item : items_)
        show_item(*item, rule.text(item->objectName()));
    for (QPushButton* action : {save_, erase_, print_})
        action->setEnabled(true);
}

// Editing the category enables saving and printing; erasing is enabled only by show_rule.
void kq_jcsjsd::category_changed()
{
    save_->setEnabled(true);
    print_->setEnabled(true);
}

void kq_jcsjsd::list_typed_category()
{
    // Done on leaving the box, so the list gains the finished category and not each keystroke.
    const QString typed = category_->value();
    if (!typed.isEmpty() && !category_->entries().contains(typed))
        category_->set_entries(category_->entries() << typed);
}

Table kq_jcsjsd::typed_rule() const
{
    // Starts from a blank row, so a column without a box keeps its blank value. Setting a value on
    // the row writes into the table that is returned.
    Table typed = attendance_rules.blank(database());
    const Row rule = typed[0];
    rule.set(col::category, category_->value());
    for (const NumberBox* figure : figures_)
        rule.set(figure->objectName(), figure->value());
    for (const ComboBox* item : items_)
        rule.set(item->objectName(), item->value());
    return typed;
}

void kq_jcsjsd::save()
{
    const QString category = category_->value();
    if (category.isEmpty())
        return inform("员工类别为空，不能保存！", title::special, Icon::stop);
    // Comes before the questions and the write, so an overlong category is refused with nothing
    // stored.
    check_employee_category(category);
    if (!confirm("您确定要对该类别的考勤工资基础资料进行保存吗？", title::kind))
        return;
    if (!attendance_rules.of(database(), category).empty() &&
        !confirm("该员工类别的考勤工资基础资料本系统已经存在！\n【更新】吗？", title::kind))
        return;
    attendance_rules.store(database(), typed_rule()[0]);
    show_rules();
    save_->setEnabled(false);
    inform("该员工类别的考勤工资基础资料已经【保存】到系统中！", title::special);
}

void kq_jcsjsd::erase()
{
    // An empty category ends quietly, as the question is then not reached.
    if (category_->value().isEmpty() ||
        !confirm("您确定要删除该员工类别的所有考勤工资基础资料吗？", title::kind))
        return;
    attendance_rules.erase(database(), category_->value());
    show_rules();
    // The form keeps its values; a rule must be chosen from the grid before erasing again.
    erase_->setEnabled(false);
    inform("该员工类别的考勤工资基础资料已经从系统中【删除】！", title::special);
}

void kq_jcsjsd::print()
{
    if (category_->value().isEmpty() || !confirm("您确定要将本页考勤工资基础资料进行打印吗？", title::kind))
        return;
    // Built from the form, so changes not yet stored are printed as well.
    print_report(context(), kq_csdy1(typed_rule()[0]));
    show_rules();
}

} // namespace korvel
