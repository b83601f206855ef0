/*
 * Keeps a framed panel centred over its window and builds on it a progress display that still
 * paints while a step keeps the event loop waiting. A panel filters its window's events, so a
 * resize recentres it while it is visible, and showing it centres it again. `during` brackets the
 * step, which reports back through `advance`.
 */
#include "ui/panels.h"

#include "ui/controls.h"
#include "ui/layout.h"

#include <QEvent>
#include <QProgressBar>
#include <QScopeGuard>

namespace korvel {

Panel::Panel(const QString& name, QWidget* window) : QFrame(window)
{
    setObjectName(name);
    setProperty("role", "panel");
    hide();
    window->installEventFilter(this);
}

void Panel::set_content(QLayout* layout)
{
    layout->setContentsMargins(18, 14, 18, 14);
    setLayout(layout);
}

void Panel::showEvent(QShowEvent* event)
{
    centre();
    raise();
    QFrame::showEvent(event);
}

bool Panel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && isVisible())
        centre();
    return QFrame::eventFilter(watched, event);
}

void Panel::centre()
{
    QRect place({}, sizeHint().expandedTo(minimumSize()).boundedTo(parentWidget()->size()));
    place.moveCenter(parentWidget()->rect().center());
    setGeometry(place);
}

Cont_jindut1::Cont_jindut1(QWidget* window)
    : Panel("Cont_jindut1", window), caption_(label()), bar_(new QProgressBar)
{
    bar_->setMinimumWidth(360);
    set_content(vbox({caption_, bar_}));
}

void Cont_jindut1::during(const QString& caption, const std::function<void()>& step)
{
    // The old state is read before `show`, so a nested call leaves the panel open for the outer
    // one.
    const auto hidden_again = qScopeGuard([this, was_shown = !isHidden()] { setVisible(was_shown); });
    caption_->setText(caption);
    bar_->reset();
    show();
    repaint();
    since_painted_.start();
    step();
}

void Cont_jindut1::advance(int done, int total)
{
    // Painting for each of thousands of rows would take longer than the work.
    constexpr int milliseconds_between_paints = 50;
    // The last report, with `done` equal to `total`, passes at any time, so the bar ends full.
    if (done < total && since_painted_.isValid() && since_painted_.elapsed() < milliseconds_between_paints)
        return;
    // A range of 0 to 0 would turn the bar into a busy indicator.
    bar_->setRange(0, qMax(total, 1));
    bar_->setValue(done);
    since_painted_.start();
}

void Cont_jindut1::set_caption(const QString& caption)
{
    caption_->setText(caption);
    repaint();
}

std::function<void(int, int)> Cont_jindut1::reporter()
{
    return [this](int done, int total) { advance(done, total); };
}

} // namespace korvel
