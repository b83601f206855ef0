/*
 * Builds Qt controls on the heap without a parent and hands back the bare pointer, so the caller
 * has to place each in a layout or under a parent that will own it.
 */
#include "ui/controls.h"

#include "ui/look.h"

#include <QButtonGroup>
#include <QKeyEvent>

namespace korvel {

QLabel* label(const QString& text)
{
    auto* made = new QLabel(text);
    made->setTextFormat(Qt::PlainText);
    return made;
}

QLabel* heading(const QString& text)
{
    QLabel* made = label(text);
    // A dynamic property, which style sheet selectors can match. It is set before the label can be
    // shown, so no repolish is needed.
    made->setProperty("role", "heading");
    return made;
}

QLabel* note(const QString& text)
{
    QLabel* made = label(text);
    made->setProperty("role", "note");
    made->setWordWrap(true);
    return made;
}

QLabel* picture_label(const QString& file, int size)
{
    auto* made = new QLabel;
    made->setPixmap(picture(file).pixmap(size));
    return made;
}

QPushButton* push_button(const ButtonFace& face)
{
    auto* button = named(face.name, new QPushButton(picture(face.picture), face.caption));
    button->setToolTip(face.tooltip);
    button->setMinimumHeight(28);
    // Captions of one or two signs, such as ">>", would otherwise be as wide as a word.
    if (!face.caption.isEmpty() && face.caption.size() <= 2 && !face.caption.front().isLetter())
        button->setFixedWidth(36);
    return button;
}

QCheckBox* check_box(const QString& name, const QString& caption, bool ticked)
{
    auto* box = named(name, new QCheckBox(caption));
    box->setChecked(ticked);
    return box;
}

QRadioButton* option(const QString& name, const QString& caption, bool chosen)
{
    auto* button = named(name, new QRadioButton(caption));
    button->setChecked(chosen);
    return button;
}

void clear_choice(QButtonGroup& options)
{
    options.setExclusive(false);
    for (QAbstractButton* option : options.buttons())
        option->setChecked(false);
    // Exclusive again only when nothing is checked. From then on a new choice unchecks the one
    // before it as usual.
    options.setExclusive(true);
}

QSpinBox* spinner(const QString& name, int lowest, int highest, int value)
{
    auto* box = named(name, new QSpinBox);
    // The range goes first: a new spin box runs from 0 to 99, so a value of 2014 set before it
    // would be cut to 99.
    box->setRange(lowest, highest);
    box->setValue(value);
    box->setAlignment(Qt::AlignRight);
    // Unlike `NoContextMenu`, this does not pass the right click on to the parent widget.
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    return box;
}

bool is_enter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace korvel
