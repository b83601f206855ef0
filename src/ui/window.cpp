/*
 * Runs a window's handlers as steps of the desktop and turns focus changes into enter and leave
 * rules. Focus changes and button presses both end in `move_cursor_to`, which remembers the last
 * control and runs the rules whose control was left or entered. `run` counts the steps in
 * progress, so that focus shifts caused by a step can be told from moves by the operator.
 */
#include "ui/window.h"

#include "ui/grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace korvel {
namespace {

// A widget counts as holding itself, so a rule works for a single control as well as for a
// container.
bool holds(const QWidget* control, const QWidget* widget)
{
    return control && widget && control->isAncestorOf(widget);
}

} // namespace

Window::Window(const Context& context, const QString& name, const QString& caption) : context_(context)
{
    setObjectName(name);
    setWindowTitle(caption);
    focus_watch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) {
        // When the focus leaves the window, the old cursor is kept. Coming back to the same
        // control is then no move and runs no rules.
        if (focused != this && holds(this, focused))
            move_cursor_to(focused);
    });
}

Window::~Window()
{
    disconnect(focus_watch_);
    // Controls still send signals while they are destroyed, when the handlers' window is already gone.
    for (const QObject* control : findChildren<QObject*>())
        disconnect(control, nullptr, this, nullptr);
}

QSize Window::sizeHint() const
{
    return preferred_size_.isValid() ? preferred_size_.expandedTo(minimumSizeHint()) : QWidget::sizeHint();
}

void Window::inform(const QString& text, const QString& title, Icon icon) const
{
    context_.dialogs.tell({text, title, icon});
}

bool Window::confirm(const QString& text, const QString& title) const
{
    return context_.dialogs.ask({text, title, Icon::question});
}

void Window::on_press(QAbstractButton* button, Step handler)
{
    on(button, &QAbstractButton::clicked, [this, button, handler = std::move(handler)] {
        // An edit still open in a grid is stored first, so the handler sees the typed value.
        for (Grid* grid : findChildren<Grid*>())
            grid->commit_edit();
        // A click need not give the button the focus, so the move is made here. The leave rules
        // thus run before the handler.
        move_cursor_to(button);
        handler();
    });
}

QPushButton* Window::button(const ButtonFace& face, Step handler)
{
    QPushButton* made = push_button(face);
    on_press(made, std::move(handler));
    return made;
}

void Window::on_enter(QWidget* control, Step handler)
{
    enter_rules_.emplaceBack(control, std::move(handler));
}

void Window::on_leave(QWidget* control, Step handler)
{
    leave_rules_.emplaceBack(control, std::move(handler));
}

void Window::close_window()
{
    parentWidget()->close();
}

void Window::set_content(QLayout* layout)
{
    layout->setContentsMargins(12, 10, 12, 10);
    setLayout(layout);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    if (!is_enter(*event))
        QWidget::keyPressEvent(event);
    else if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
        focused->click();
    else
        focusNextChild();
}

void Window::run(const Step& step)
{
    // The rollback restores the count even if the step throws.
    const QScopedValueRollback running(running_steps_, running_steps_ + 1);
    context_.desktop.run(step);
}

void Window::move_cursor_to(QWidget* control)
{
    // The cursor is updated before any rule runs, so a nested focus change compares against the
    // new control. It is also updated when the rules are skipped.
    const QPointer<QWidget> left = std::exchange(cursor_, control);
    // A step that disables or hides the focused control makes Qt pass the focus on. That is no move.
    const bool pushed_out = running_steps_ > 0 && left && !(left->isEnabled() && left->isVisible());
    if (left == control || pushed_out || !isVisible())
        return;
    const auto apply = [this](const Rules& rules, const QWidget* inside, const QWidget* outside) {
        // Iterates over a copy, so a rule may register further rules. A move between two children
        // of the same owner matches neither list.
        for (const auto& [owner, rule] : Rules(rules)) {
            if (holds(owner, inside) && !holds(owner, outside))
                run(rule);
        }
    };
    apply(leave_rules_, left, control);
    apply(enter_rules_, control, left);
}

} // namespace korvel
