/*
 * Draws a small clock over the main window and keeps it in place. It has no timer: the main window
 * calls tick every second and on each resize, and tick renews both the texts and the position, so
 * a change of place shows at the next tick.
 */
#include "shell/desktop_clock.h"

#include "platform/base/clock.h"
#include "ui/controls.h"
#include "ui/layout.h"

#include <QMouseEvent>

namespace korvel {

DesktopClock::DesktopClock(QWidget* main_window, const QWidget* status_bar)
    : QWidget(main_window),
      status_bar_(status_bar),
      time_(named("Label_shijian1", heading({}))),
      date_(named("Label_riqi1", label())),
      weekday_(named("Label_xingqi1", label()))
{
    setObjectName("Cont_shijian1");
    for (QWidget* part : std::initializer_list<QWidget*>{this, time_, date_, weekday_})
        part->setToolTip("双击关闭本日历");
    setLayout(vbox({time_, hbox({date_, weekday_})}));
    layout()->setSpacing(0);
    layout()->setContentsMargins(8, 0, 8, 2);
}

void DesktopClock::tick()
{
    const QDateTime moment = now();
    time_->setText(moment.toString("HH:mm:ss"));
    date_->setText(moment.toString("yyyy.MM.dd"));
    weekday_->setText(QLocale(QLocale::Chinese).dayName(moment.date().dayOfWeek()));

    constexpr int margin = 4;
    const QSize window = parentWidget()->size();
    // The size must be settled before the move, which counts from the clock's own width and
    // height. In a window 728 high, a clock 60 high gets y = 364 - 60 = 304, so its lower edge
    // lies on the centre line.
    resize(sizeHint());
    if (in_the_middle_)
        move(window.width() / 2 - width() / 2, window.height() / 2 - height());
    else
        move(margin, window.height() - height() - margin - status_bar_->sizeHint().height());
}

void DesktopClock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton)
        in_the_middle_ = !in_the_middle_;
}

void DesktopClock::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a quick pair as a double click, so other buttons are passed on
    // and two fast middle clicks still toggle twice.
    if (event->button() != Qt::LeftButton)
        return mousePressEvent(event);
    hide();
    setEnabled(false);
}

} // namespace korvel
