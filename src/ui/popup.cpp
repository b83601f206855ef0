/*
 * Gives a panel a caption row, two buttons that hide it, and dragging by the mouse. A press stores
 * the grip point, and each move shifts the popup so that this point stays under the pointer.
 */
#include "ui/popup.h"

#include "ui/controls.h"
#include "ui/layout.h"

#include <QMouseEvent>

namespace korvel {

Popup::Popup(const QString& name, const QString& caption, QWidget* window) : Panel(name, window)
{
    setWindowTitle(caption);
}

void Popup::set_body(QLayout* body)
{
    QPushButton* cross = push_button({.caption = "×", .tooltip = "关闭本模块"});
    cross->setFlat(true);
    QPushButton* done = push_button({.caption = "确定"});
    for (const QPushButton* closer : {cross, done})
        connect(closer, &QPushButton::clicked, this, &QWidget::hide);
    set_content(vbox({hbox({grow(note(windowTitle())), cross}), grow(body), hbox({spring(), done})}));
}

void Popup::showEvent(QShowEvent* event)
{
    constexpr int margin = 6;
    Panel::showEvent(event);
    // This must follow the base call, which centres the panel.
    move(margin, qMax(parentWidget()->height() - height() - margin, 0));
}

void Popup::mousePressEvent(QMouseEvent* event)
{
    grip_ = event->pos();
}

void Popup::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint wanted = mapToParent(event->pos() - grip_);
    // A popup larger than its window would give a negative bound, so that side is pinned to 0.
    const QSize room = (parentWidget()->size() - size()).expandedTo({0, 0});
    move(qBound(0, wanted.x(), room.width()), qBound(0, wanted.y(), room.height()));
}

} // namespace korvel
