/*
 * Edits the performance rules of the posts: the measures, thresholds and amounts for base pay and
 * performance pay, and the idle months. Choosing a rule in the grid fills the boxes, and
 * `typed_rule` turns the boxes back into a row, which `save` stores and `print` prints. The base
 * and pay halves share the type `Terms`, each with its own radio buttons. Storing and erasing go
 * by the name in the box, not by the chosen grid row.
 */
#include "performance/jx_jcqlsd.h"

#include "model/rule_table.h"
#include "ui/print_report.h"

namespace korvel {

const MeasureChoice& jx_jcqlsd::Terms::choice() const
{
    // `lay_out` gives each button its `Measure` value as id, so the checked id converts straight
    // back.
    return choice_of(static_cast<Measure>(options->checkedId()));
}

void jx_jcqlsd::Terms::show(Measure measure, Decimal least, Decimal paid) const
{
    // A measure that has no button leaves the earlier choice standing.
    if (QAbstractButton* chosen = options->button(static_cast<int>(measure)))
        chosen->setChecked(true);
    threshold->set_value(least);
    amount->set_value(paid);
}

jx_jcqlsd::jx_jcqlsd(const Context& context) : Window(context, "jx_jcqlsd", "绩效工资基础资料设定")
{
    posts_toggle_ = button({.caption = "……", .tooltip = "系统已有的岗位名称"},
                           [this] { offer_posts(posts_toggle_->isChecked()); });
    posts_toggle_->setCheckable(true);
    save_ = button({{}, "保存", "将资料保存到系统中", "baocun.gif"}, [this] { save(); });
    erase_ = button({{}, "删除", "将系统中的资料删除", "xiangmu1.ico"}, [this] { erase(); });
    print_ = button({{}, "打印", "打印本页资料", "dayin.ico"}, [this] { print(); });

    QLayout* inputs = vbox({hbox({"岗位名称：", grow(name_), posts_toggle_}),
                            note("（说明：名称命名请用汉字、字母命名，避免系统出错！）"),
                            group("底薪达标标准：", lay_out(base_, "底薪：", unit_label("元"))),
                            group("绩效计算标准：", lay_out(pay_, pay_caption_, pay_unit_)),
                            hbox({"连续无业绩的月份数（符合将停发工资）：", grow(idle_months_), "个月"}),
                            hbox({"备注：", grow(remark_)}), spring()});
    set_content(vbox({heading(windowTitle()),
                      grow(hbox({grow(vbox({"系统已有的岗位类别表", grow(rules_)})), inputs})),
                      hbox({spring(), save_, erase_, print_})}));
    // Belongs to no layout, so that it can float over the inputs; `offer_posts` places it.
    posts_->setParent(this);
    posts_->hide();
    prefer_size({940, 460});

    on(rules_, &Grid::row_chosen, [this](int row) { show_rule(rules_->table()[row]); });
    // `textEdited` reports typing only. Code that sets the name has to see to the buttons itself,
    // as `take_post` and `show_rule` do.
    on(name_, &QLineEdit::textEdited, [this] { name_changed(); });
    on(remark_, &QLineEdit::textEdited, [this] { save_->setEnabled(!remark_->value().isEmpty()); });
    on(posts_, &ListBox::chosen, [this](int row) { take_post(posts_->item(row)->text()); });
}

bool jx_jcqlsd::opening()
{
    show_rules();
    show_units();
    for (QPushButton* action : {save_, erase_, print_})
        action->setEnabled(false);
    return true;
}

jx_jcqlsd::Terms jx_jcqlsd::make_terms(const QString& threshold, const QString& amount)
{
    // The two names matter beyond the screen: `typed_rule` stores a value under its box's object
    // name. A button group for each half lets base pay and performance pay be measured
    // differently.
    return {new QButtonGroup(this), new NumberBox(threshold, 13, 2), new NumberBox(amount, 13, 2)};
}

QLayout* jx_jcqlsd::lay_out(const Terms& terms, const LayoutItem& caption, QLabel* unit)
{
    LayoutItems options;
    for (const MeasureChoice& choice : measure_choices()) {
        QRadioButton* made = option({}, choice.caption, choice.measure == Measure::sales);
        terms.options->addButton(made, static_cast<int>(choice.measure));
        on_press(made, [this] { show_units(); });
        options.emplace_back(made);
    }
    return vbox({hbox(options), hbox({"达到：", terms.threshold, terms.threshold_unit, spring(), caption,
                                      terms.amount, unit})});
}

void jx_jcqlsd::show_rules()
{
    using namespace col::jx;
    rules_->show_table(performance_rules.listed(database()),
                       {{post_category}, {base_pay}, {base_threshold}, {commission}});
}

void jx_jcqlsd::show_rule(ConstRow rule)
{
    const PerformanceRule terms = PerformanceRule::of(rule);
    name_->setText(rule.text(col::jx::post_category));
    base_.show(terms.base_measure, terms.base_threshold, terms.base_pay);
    pay_.show(terms.pay_measure, terms.pay_threshold, terms.commission);
    idle_months_->set_value(terms.idle_months);
    remark_->setText(rule.text(col::remark));
    // Has to follow both `show` calls, because units and captions depend on the checked buttons.
    show_units();
    for (QPushButton* action : {save_, erase_, print_})
        action->setEnabled(true);
}

void jx_jcqlsd::show_units()
{
    base_.threshold_unit->setText(base_.choice().unit);
    pay_.threshold_unit->setText(pay_.choice().unit);
    pay_caption_->setText(pay_.choice().pay_caption);
    pay_unit_->setText(pay_.choice().pay_unit);
}

void jx_jcqlsd::offer_posts(bool offered)
{
    posts_->clear();
    if (offered)
        posts_->addItems(session().month_values(tables::jx_gzzk, col::post));
    // Keeps the button in step when `take_post` closes the list; left checked, it would need two
    // clicks to open the list again.
    posts_toggle_->setChecked(offered);

    constexpr int list_height = 180;
    // Worked out at each call, since the name box can move and widen with the window.
    posts_->setGeometry({name_->geometry().bottomLeft(), QSize(name_->width(), list_height)});
    posts_->setVisible(posts_->count() > 0);
    posts_->raise();
}

void jx_jcqlsd::take_post(const QString& post)
{
    name_->setText(post);
    offer_posts(false);
    name_changed();
}

void jx_jcqlsd::name_changed()
{
    // `erase_` is left out: choosing a stored rule enables it, typing a name does not.
    for (QPushButton* action : {save_, print_})
        action->setEnabled(!name_->value().isEmpty());
}

Table jx_jcqlsd::typed_rule() const
{
    Table typed = performance_rules.blank(database());
    const Row rule = typed[0];
    for (const TextBox* box : {name_, remark_})
        rule.set(box->objectName(), box->value());
    for (const NumberBox* box : {base_.threshold, base_.amount, pay_.threshold, pay_.amount, idle_months_})
        rule.set(box->objectName(), box->value());
    // Just the chosen flag of each half is set. The row starts out blank, so no flag of an earlier
    // choice is carried over.
    rule.set(base_.choice().base_flag, true);
    rule.set(pay_.choice().pay_flag, true);
    return typed;
}

// Clears the texts only; measures, thresholds and amounts stay in the boxes.
void jx_jcqlsd::start_afresh()
{
    show_rules();
    name_->clear();
    remark_->clear();
}

void jx_jcqlsd::save()
{
    const QString post = name_->value();
    if (post.isEmpty())
        return inform("岗位名称为空，不能保存！", title::special, Icon::stop);
    check_post_category(post);
    if (!confirm("您确定要对该岗位的绩效工资基础资料进行保存吗？", title::kind))
        return;
    // Asks a second time only if the post already has a rule. Nothing is written until the
    // questions asked are answered with yes.
    if (!performance_rules.of(database(), post).empty() &&
        !confirm("该岗位名称的绩效工资基础资料本系统已经存在！\n【更新】吗？", title::kind))
        return;
    store_post_rule(database(), typed_rule()[0]);
    start_afresh();
    offer_posts(false);
    // Clearing the name from code does not call `name_changed`, so the button is switched off
    // here.
    save_->setEnabled(false);
    inform("该岗位名称的绩效工资基础资料已经【保存】到系统中！", title::special);
}

void jx_jcqlsd::erase()
{
    if (name_->value().isEmpty() || !confirm("您确定要删除该岗位类别的所有绩效工资基础资料吗？", title::kind))
        return;
    erase_post_rule(database(), name_->value());
    start_afresh();
    erase_->setEnabled(false);
    inform("该岗位名称的绩效工资基础资料已经从系统中【删除】！", title::special);
}

void jx_jcqlsd::print()
{
    if (name_->value().isEmpty() || !confirm("您确定要将本页绩效工资基础资料进行打印吗？", title::kind))
        return;
    // Prints the boxes as they stand, whether or not they have been saved.
    print_report(context(), jx_csdy1(typed_rule()[0]));
    show_rules();
}

} // namespace korvel
