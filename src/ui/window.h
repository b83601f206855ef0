#pragma once

#include "ui/context.h"
#include "ui/controls.h"
#include "ui/layout.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace korvel {

/// A window inside the main window. Its constructor only builds the controls; `opening` fills them.
/// Handlers are connected through `on` and its kin, so that each runs as a step of `Desktop::run`.
class Window : public QWidget {
public:
    using Step = std::function<void()>;

    /// Room for the content of a window on the smallest screen that Korvel is made for.
    static constexpr QSize largest{1110, 620};

    ~Window() override;

    /// Runs before the window is shown. False leaves it unopened.
    virtual bool opening() { return true; }
    /// Runs when the window is closed, also by the end of the program.
    virtual void closing() {}
    /// Runs when the operator comes back from another window; dialogs do not count.
    virtual void reactivated() {}

    bool can_be_maximised() const { return can_be_maximised_; }
    QSize sizeHint() const override;

    const Context& context() const { return context_; }
    Session& session() const { return context_.session; }
    Database& database() const { return context_.session.database(); }

    void inform(const QString& text, const QString& title = title::sincere,
                Icon icon = Icon::information) const;
    /// A Yes/No question.
    bool confirm(const QString& text, const QString& title) const;

    /// The handler takes the signal's arguments, or none.
    template <class Sender, class Owner, class... Arguments, class Handler>
    void on(Sender* sender, void (Owner::*signal)(Arguments...), Handler handler)
    {
        connect(sender, signal, this, [this, handler](Arguments... arguments) {
            run([&] {
                if constexpr (std::is_invocable_v<Handler, Arguments...>)
                    handler(arguments...);
                else
                    handler();
            });
        });
    }

    /// When the operator presses a button, or clicks a check box or an option. What is being typed
    /// elsewhere in the window is taken first.
    void on_press(QAbstractButton* button, Step handler);
    QPushButton* button(const ButtonFace& face, Step handler);

    /// When the cursor moves into or out of a control; not when the window as a whole gains or loses it.
    void on_enter(QWidget* control, Step handler);
    void on_leave(QWidget* control, Step handler);

    void close_window();

protected:
    Window(const Context& context, const QString& name, const QString& caption);

    void set_content(QLayout* layout);
    /// Without one, the window is as small as its content allows.
    void prefer_size(QSize size) { preferred_size_ = size; }
    void forbid_maximising() { can_be_maximised_ = false; }

    void keyPressEvent(QKeyEvent* event) override;

private:
    using Rules = QList<std::pair<QPointer<QWidget>, Step>>;

    void run(const Step& step);
    void move_cursor_to(QWidget* control);

    Context context_;
    QSize preferred_size_;
    bool can_be_maximised_ = true;
    int running_steps_ = 0;
    QPointer<QWidget> cursor_;
    Rules enter_rules_;
    Rules leave_rules_;
    QMetaObject::Connection focus_watch_;
};

} // namespace korvel
