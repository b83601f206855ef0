#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

class QButtonGroup;
class QKeyEvent;

// Qt's own controls, made ready for a window. A name is the control's `objectName` and may be empty.
namespace korvel {

template <class Widget>
Widget* named(const QString& name, Widget* widget)
{
    widget->setObjectName(name);
    return widget;
}

/// Labels show their text as it is, never as markup.
QLabel* label(const QString& text = {});
QLabel* heading(const QString& text);
/// A quieter text that wraps.
QLabel* note(const QString& text);
QLabel* picture_label(const QString& file, int size);

struct ButtonFace {
    QString name;
    QString caption;
    QString tooltip;
    QString picture; ///< a file of `pics`
};

QPushButton* push_button(const ButtonFace& face);
QCheckBox* check_box(const QString& name, const QString& caption, bool ticked = false);
QRadioButton* option(const QString& name, const QString& caption, bool chosen = false);
/// Unchecks every option of the group, which an exclusive group would not let go of its last choice.
void clear_choice(QButtonGroup& options);

/// A whole number, typed or spun. One outside the range is not taken.
QSpinBox* spinner(const QString& name, int lowest, int highest, int value);

/// Return, or Enter of the number pad.
bool is_enter(const QKeyEvent& event);

} // namespace korvel
