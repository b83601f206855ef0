/*
 * Holds the program's inner windows, each in a frame of its own, above a stretched background
 * picture. add() frames, places and activates a window, and bring_to_front() finds an open one by
 * its object name. Changes of the active frame are compared with the last one, so that a window
 * hears of its reactivation only when the operator really comes back from another. Closing and
 * reactivation steps are run through the desktop.
 */
#include "shell/workspace.h"

#include "ui/look.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QPainter>

#include <algorithm>

namespace korvel {
namespace {

/// The title bar and border round a window.
class Frame : public QMdiSubWindow {
public:
    explicit Frame(Window* window) : window_(window)
    {
        // Closing deletes the frame, and with it the window, which setWidget() has made its child.
        setAttribute(Qt::WA_DeleteOnClose);
        setWidget(window);
        // Without an icon of its own a window would report an inherited one, so the attribute is
        // asked first.
        setWindowIcon(window->testAttribute(Qt::WA_SetWindowIcon) ? window->windowIcon()
                                                                  : picture("zhutu.ico"));
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // The flag is set before closing() runs, so a second close event, even one sent from
        // within that step, does not run it again.
        if (!std::exchange(closed_, true))
            window_->context().desktop.run([this] { window_->closing(); });
        QMdiSubWindow::closeEvent(event);
    }

private:
    Window* window_;
    bool closed_ = false;
};

// Stays up until the operator presses a key or touches the mouse. To notice this anywhere in the
// program it filters the events of the whole application, but only while it is shown.
class WaitingNote : public QLabel {
public:
    explicit WaitingNote(QWidget* parent) : QLabel(parent)
    {
        setObjectName("waiting_note");
        setProperty("role", "waiting");
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void showEvent(QShowEvent*) override { qApp->installEventFilter(this); }
    void hideEvent(QHideEvent*) override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseMove)
            hide();
        // False lets the event travel on, so the key or click that hides the note still does its
        // work.
        return false;
    }
};

} // namespace

Workspace::Workspace(Desktop& desktop)
    : desktop_(desktop), picture_(picture_path("beijing1.jpg")), waiting_note_(new WaitingNote(this))
{
    viewport()->setObjectName("Image1");
    setActivationOrder(ActivationHistoryOrder);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(this, &QMdiArea::subWindowActivated, this, &Workspace::note_activation);
}

void Workspace::add(std::unique_ptr<Window> window)
{
    Qt::WindowFlags buttons = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    // The window has to be asked before release() empties the pointer in the next step.
    buttons.setFlag(Qt::WindowMaximizeButtonHint, window->can_be_maximised());
    auto* frame = new Frame(window.release());
    addSubWindow(frame, buttons);

    // The wanted size is cut to the area, but the frame's minimum wins if the area is smaller
    // still.
    const QSize size =
        frame->sizeHint().boundedTo(maximumViewportSize()).expandedTo(frame->minimumSizeHint());
    frame->setGeometry({free_place(size), size});
    // Set before the frame is activated, so that note_activation() finds nothing new and a window
    // just opened is not told that it was reactivated.
    last_active_ = frame;
    frame->show();
    setActiveSubWindow(frame);
}

bool Workspace::bring_to_front(const QString& name)
{
    for (QMdiSubWindow* frame : subWindowList()) {
        // Qt deletes a closed frame only later, so a hidden one may still be in the list and must
        // not count as open.
        if (frame->isHidden() || frame->widget()->objectName() != name)
            continue;
        if (frame->isMinimized())
            frame->showNormal();
        setActiveSubWindow(frame);
        frame->setFocus();
        return true;
    }
    return false;
}

void Workspace::show_waiting_note(const QString& text)
{
    constexpr int margin = 40;
    waiting_note_->setText(text);
    waiting_note_->adjustSize();
    // Needs the width that adjustSize() has just set: in an area 1000 wide, a note of 300 starts
    // at 1000 - 300 - 80 = 620.
    waiting_note_->move(width() - waiting_note_->width() - 2 * margin, 0);
    waiting_note_->show();
    waiting_note_->raise();
    // Draws at once. The work that the note announces may keep the event loop from painting it.
    waiting_note_->repaint();
}

void Workspace::paintEvent(QPaintEvent* event)
{
    if (picture_.isNull())
        return QMdiArea::paintEvent(event);
    // Smooth scaling is slow, so the result is kept and renewed only when the viewport has another
    // size.
    if (stretched_picture_.size() != viewport()->size())
        stretched_picture_ =
            picture_.scaled(viewport()->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter(viewport()).drawPixmap(0, 0, stretched_picture_);
}

void Workspace::contextMenuEvent(QContextMenuEvent* event)
{
    // childAt() finds a frame under the pointer and null on the bare picture. An empty
    // std::function must not be called.
    if (on_right_click && !viewport()->childAt(event->pos()))
        on_right_click(event->globalPos());
}

void Workspace::note_activation(QMdiSubWindow* frame)
{
    // Null while a dialog has the focus, which is no change of window.
    if (!frame || frame == last_active_)
        return;
    last_active_ = frame;
    // The cast holds because add() puts nothing but a Window into a frame.
    desktop_.run([frame] { static_cast<Window*>(frame->widget())->reactivated(); });
}

QPoint Workspace::free_place(QSize size) const
{
    // The middle, or a little off it where that would hide another window's title bar.
    constexpr QPoint step(24, 24);
    // A window larger than the area gives zero instead of a negative rest and is placed at the top
    // left corner.
    const QSize spare = (maximumViewportSize() - size).expandedTo({0, 0});
    QPoint place(spare.width() / 2, spare.height() / 2);
    const auto is_taken = [&](const QMdiSubWindow* other) {
        return other->isVisible() && other->pos() == place;
    };
    // With an area of 1000 × 700 and a window of 600 × 500 the rest is 400 × 200 and the middle
    // 200, 100. If a frame lies exactly there, 224, 124 is tried, and so on. At 296, 196 the next
    // step would leave the rest, so that place is taken even if occupied.
    while (std::ranges::any_of(subWindowList(), is_taken) && QRect({}, spare).contains(place + step))
        place += step;
    return place;
}

} // namespace korvel
