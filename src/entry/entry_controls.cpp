/*
 * Fills and steers the controls shared by entry windows: the category choice, the overtime
 * multiple and the messages around assigning values. The multiple starts at 3.0 and can then
 * follow a category's attendance rule.
 */
#include "entry/entry_controls.h"

#include <QRegularExpressionValidator>

namespace korvel {

void EntryCategoryBox::fill(const Session& session)
{
    // The entry for everyone must stay first, because choice() treats index 0 as no category.
    set_entries(QStringList{"全部员工"} + entered_categories(session));
    setCurrentIndex(0);
}

MultiplierBox::MultiplierBox() : ComboBox("Combo2", typed_or_chosen)
{
    // This admits an empty text, or at most one digit before and one after the point, such as 1.5
    // or .5.
    setValidator(new QRegularExpressionValidator(QRegularExpression(R"([0-9]?(\.[0-9]?)?)"), this));
    setMinimumContentsLength(3);
    set_entries({"1.0", "2.0", "3.0", "4.0", "5.0", "6.0"});
    set_value("3.0");
}

void MultiplierBox::follow_rule(const Database& database, const QString& category)
{
    const std::optional<Decimal> ruled = overtime_multiplier(database, category);
    if (!ruled)
        return;
    // Signals are blocked for the added entry as well as for the new value.
    const QSignalBlocker quiet(this);
    if (!entries().contains(ruled->text()))
        addItem(ruled->text());
    set_value(ruled->text());
}

void TaxReminder::show() const
{
    if (!window_.session().gz_qjblsds)
        return;
    window_.inform("说明：\n"
                   "  为了适应单位需要，本系统没有设定对【个人所得税】数值进行综合计算。\n"
                   "  请运行【计算代扣所得税】模块或【按员工编辑工资】模块对个人代扣所得税进行计算！",
                   title::special);
}

void TaxReminder::show_at_first()
{
    // Without an income tax item, the call uses up none of the two reminders.
    if (window_.session().gz_qjblsds && times_left_ > 0) {
        --times_left_;
        show();
    }
}

bool confirm_uniform_value(const Window& window, const QString& display_name)
{
    return window.confirm("您确定想将【" + display_name + "】统一赋值吗？", {});
}

void tell_assigned(const Window& window, const QString& display_name)
{
    window.inform("【" + display_name + "】赋值完毕！\n请按【保存本资料】键对赋值结果进行保存！");
}

} // namespace korvel
