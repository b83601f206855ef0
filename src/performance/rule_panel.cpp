/*
 * Shows a post's pay rule in a popup as two blocks, base pay and performance pay. The constructor
 * lays out both once; show_rule then rewrites their contents from a rule row and opens the popup.
 * Tick boxes and shown_measures pair up by position.
 */
#include "performance/rule_panel.h"

#include "model/names.h"
#include "performance/post_rules.h"

namespace korvel {
namespace {

// The order also decides which measure wins when several flags are set: growth and customers
// together give growth.
constexpr std::array shown_measures{Measure::sales, Measure::growth, Measure::customers};

Measure first_flagged(ConstRow rule, QString MeasureChoice::*flag)
{
    const auto found =
        std::ranges::find_if(shown_measures, [&](Measure each) { return rule.flag(choice_of(each).*flag); });
    return found == shown_measures.end() ? Measure::none : *found;
}

} // namespace

// Must run once per block before show, which indexes ticks by position; a second run would append
// more boxes.
QLayout* RulePanel::Terms::lay_out()
{
    for (const Measure measure : shown_measures) {
        ticks << check_box({}, choice_of(measure).caption);
        // Keeps clicks and focus away without disabling the box, which would grey it.
        ticks.last()->setAttribute(Qt::WA_TransparentForMouseEvents);
        ticks.last()->setFocusPolicy(Qt::NoFocus);
    }
    return vbox(
        {hbox({ticks.begin(), ticks.end()}), form({{"数值达到：", hbox({grow(threshold), threshold_unit})},
                                                   {caption, hbox({grow(amount), unit})}})});
}

void RulePanel::Terms::show(Measure measure, Decimal least, Decimal paid) const
{
    for (int index = 0; const Measure each : shown_measures)
        ticks[index++]->setChecked(each == measure);
    threshold->setText(least.text());
    threshold_unit->setText(choice_of(measure).unit);
    amount->setText(paid.text());
}

RulePanel::RulePanel(QWidget* window) : Popup("rule_panel", "绩效工资计算标准", window)
{
    set_body(vbox({heading("绩效工资核算标准"), hbox({"岗位名称：", post_}),
                   group("底薪达标标准", base_.lay_out()), group("绩效工资计算标准", pay_.lay_out()),
                   stop_rule_}));
}

void RulePanel::show_rule(ConstRow rule)
{
    const PerformanceRule terms = PerformanceRule::of(rule);
    const Measure pay_measure = first_flagged(rule, &MeasureChoice::pay_flag);
    post_->setText(rule.text(col::jx::post_category));
    base_.show(first_flagged(rule, &MeasureChoice::base_flag), terms.base_threshold, terms.base_pay);
    pay_.show(pay_measure, terms.pay_threshold, terms.commission);
    // The caption and amount unit follow the measure in this block only; the base block keeps its
    // initial ones.
    pay_.caption->setText(choice_of(pay_measure).pay_caption);
    pay_.unit->setText(choice_of(pay_measure).pay_unit);
    stop_rule_->setText("连续" + QString::number(terms.idle_months) + "个月无业绩停发工资。");
    show();
}

} // namespace korvel
