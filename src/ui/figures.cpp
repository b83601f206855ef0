/*
 * Makes boxes that show figures without taking input, and lines up the unit labels behind them.
 */
#include "ui/figures.h"

namespace korvel {

void set_locked(QLineEdit* box, bool locked)
{
    box->setReadOnly(locked);
    // Tab passes over a locked box, while a click still gives it the focus needed to select and
    // copy.
    box->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
    box->setStyleSheet(locked ? "QLineEdit { background: palette(window) }" : "");
}

TextBox* figure_box(const QString& name)
{
    TextBox* box = locked(new TextBox(name));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

QLabel* unit_label(const QString& unit)
{
    QLabel* made = label(unit);
    constexpr int gap = 10;
    // An empty unit keeps this width too.
    made->setMinimumWidth(made->fontMetrics().horizontalAdvance("元") + gap);
    return made;
}

QLayout* with_unit(QWidget* box, const QString& unit)
{
    return hbox({grow(box), unit_label(unit)});
}

} // namespace korvel
