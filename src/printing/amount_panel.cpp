/*
 * Lets the user compare a total with one or two amounts and hands the result on as a
 * `SalaryRange`. Each radio button has its comparison as its id in the group, from which `test`
 * and `follow_comparison` read the choice back. `open` must set the total before the confirm
 * button uses it.
 */
#include "printing/amount_panel.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>

namespace korvel {
namespace {

QDoubleSpinBox* amount_spinner(const QString& name)
{
    auto* box = named(name, new QDoubleSpinBox);
    // `amount_in` parses the text of the box, so its decimal sign must be a point on every
    // desktop.
    box->setLocale(QLocale::c());
    box->setRange(0, 999'999'999.99);
    box->setSingleStep(100);
    box->setAlignment(Qt::AlignRight);
    return box;
}

/// From the digits that the box shows, which are exact.
Decimal amount_in(const QDoubleSpinBox& box)
{
    return Decimal::leading(box.textFromValue(box.value()));
}

} // namespace

AmountPanel::AmountPanel(Window* window, const std::function<void(const SalaryRange&)>& on_confirmed)
    : Panel("Container_gzs", window),
      title_(heading({})),
      first_(amount_spinner("Spinner1")),
      second_(amount_spinner("Spinner2")),
      comparisons_(new QButtonGroup(this))
{
    const auto choice = [&](AmountTest::Comparison comparison, const QString& caption) {
        QRadioButton* made = option({}, caption, comparison == AmountTest::at_least);
        comparisons_->addButton(made, comparison);
        window->on_press(made, [this] { follow_comparison(); });
        return made;
    };
    // `on_confirmed` is captured by value, since the constructor's reference may be gone when the
    // button is pressed.
    QPushButton* confirm = window->button({{}, "确定"}, [this, on_confirmed] {
        hide();
        on_confirmed(amount_range(total_, test()));
    });
    set_content(vbox({title_, "请输入或选择工资数额：", hbox({grow(first_), "元"}),
                      choice(AmountTest::equal, "等于［=］"), choice(AmountTest::at_least, "大于等于［>=］"),
                      choice(AmountTest::at_most, "小于等于［<=］"),
                      hbox({choice(AmountTest::between, "介于两值之间"), grow(second_), "元"}),
                      hbox({spring(), confirm})}));
    // No button has been pressed yet, so the second box is disabled here to suit the preselected
    // "at least".
    follow_comparison();
}

void AmountPanel::open(const TestedTotal& total)
{
    total_ = total;
    title_->setText(total.text());
    show();
    first_->setFocus();
    first_->selectAll();
}

AmountTest AmountPanel::test() const
{
    return {static_cast<AmountTest::Comparison>(comparisons_->checkedId()), amount_in(*first_),
            amount_in(*second_)};
}

void AmountPanel::follow_comparison()
{
    const bool between = comparisons_->checkedId() == AmountTest::between;
    second_->setEnabled(between);
    // A leftover second amount would otherwise still reach `test`.
    if (!between)
        second_->setValue(0);
}

} // namespace korvel
