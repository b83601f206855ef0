/*
 * Lets the operator choose between all data, the months up to a limit and a span of months, then
 * deletes that choice. Each press of a check box runs follow_boxes(), which decides what is
 * visible and whether the button works. choice() reads the same boxes and relies on that state, so
 * clean_up() gets matching messages and a matching step.
 */
#include "admin/gzxtsjqli.h"

#include "admin/clean_up.h"
#include "platform/base/clock.h"

namespace korvel {

// The month starts at the current one, so with years_ago 1 in July 2014 the bound starts at July
// 2013.
gzxtsjqli::Bound::Bound(const QString& name, int years_ago)
    : year(spinner(name + "_year", 2000, 3000, today().year() - years_ago)),
      month(spinner(name + "_month", 1, 12, today().month()))
{
}

QString gzxtsjqli::Bound::text() const
{
    return QString("%1年%2月（含该月）").arg(year->value()).arg(month->value());
}

gzxtsjqli::gzxtsjqli(const Context& context) : Window(context, "gzxtsjqli", "工资资料清理")
{
    limit_line_ = keeping_its_room(
        container({}, hbox({"在", limit_.year, "年", limit_.month, "月", "（含该月）以前的数据", spring()})));
    range_line_ = keeping_its_room(
        container({}, hbox({"在", first_.year, "年", first_.month, "月", "（含该月）－－－－", last_.year,
                            "年", last_.month, "月", "（含该月）之间的数据"})));
    for (const QWidget* line : {limit_line_, range_line_})
        line->layout()->setContentsMargins(22, 0, 0, 0);
    ranges_ = keeping_its_room(group({}, vbox({up_to_, limit_line_, between_, range_line_})));
    ok_ = button({.caption = "确定"}, [this] { clean_up(); });

    set_content(vbox({heading("工资资料清理"), "请选择数据清理的范围：",
                      hbox({some_, all_, grow(note("（是指系统保存的全部工资资料和员工资料）"))}), ranges_,
                      hbox({spring(), ok_})}));
    forbid_maximising();
    pair_up(some_, all_);
    pair_up(up_to_, between_);
    // This has to come last, since it uses the lines and the button assigned above.
    follow_boxes();
}

void gzxtsjqli::pair_up(QCheckBox* one, QCheckBox* other)
{
    for (const auto& pair : {std::pair(one, other), std::pair(other, one)}) {
        // The partner is captured by value because the handler outlives the loop variable.
        on_press(pair.first, [this, partner = pair.second] {
            partner->setChecked(false);
            follow_boxes();
        });
    }
}

// Pressing all_ leaves the ticks of up_to_ and between_ as they were, so those count only together
// with some_. With some_ alone the ranges appear but the button stays disabled.
void gzxtsjqli::follow_boxes()
{
    ranges_->setVisible(some_->isChecked());
    limit_line_->setVisible(up_to_->isChecked());
    range_line_->setVisible(between_->isChecked());
    ok_->setEnabled(all_->isChecked() ||
                    (some_->isChecked() && (up_to_->isChecked() || between_->isChecked())));
}

gzxtsjqli::Choice gzxtsjqli::choice()
{
    // Asked first, because up_to_ may still be ticked from an earlier selection.
    if (all_->isChecked()) {
        return {"您确定清除系统中所有的资料（包括工资资料和员工资料）吗？",
                "警告：如果您继续执行，系统资料将全部删除！",
                "系统所有资料（包括工资资料和员工资料）清空完毕！", [this] { delete_all_data(session()); }};
    }
    if (up_to_->isChecked()) {
        return {"您确定清除系统中" + limit_.text() + "以前的所有资料吗？",
                "警告：如果您继续执行，该月期以前的资料将全部删除！",
                limit_.text() + "以前的所有资料清空完毕！",
                [this] { delete_months(session(), {}, limit_.value()); }};
    }
    // Only between_ is left here, since the button is enabled for no other state.
    const QString range = first_.text() + "－－－－" + last_.text();
    return {"您确定清除系统中" + range + "之间的所有资料吗？",
            "警告：如果您继续执行，该期间的资料将全部删除！", range + "之间的资料清空完毕！",
            [this] { delete_months(session(), first_.value(), last_.value()); }};
}

void gzxtsjqli::clean_up()
{
    const Choice chosen = choice();
    // The second question comes only after a yes to the first, and a no to either leaves the data
    // alone.
    if (!confirm(chosen.question + "\n说明：清除后数据将不能恢复！", "真情警示：") ||
        !context().dialogs.ask({chosen.warning, "特别警告：", Icon::stop}))
        return;
    // If the step throws, neither message below appears and the button stays enabled.
    chosen.step();
    inform(chosen.done, title::special);
    ok_->setEnabled(false);
    inform(
        "您已经清理了保存到系统中的数据！！\n请退出本系统。重新再进入本系统后，系统的所有模块才能正常操作！",
        "郑重提示：");
}

} // namespace korvel
