#pragma once

#include "model/session.h"
#include "ui/dialogs.h"

#include <functional>

namespace korvel {

inline const QString loading_note = "正在载入工资资料，请等待........";

/// What the main window does for the windows inside it.
class Desktop {
public:
    virtual ~Desktop() = default;

    /// Opens a window by its name, or brings it to the front when it is open.
    virtual void open(const QString& name) = 0;
    /// The same without asking whether its feature is switched on, for a window that another opens at any
    /// time.
    virtual void open_regardless_of_switches(const QString& name) = 0;

    /// Runs one step of the operator's. A `Refusal` is shown; any other exception ends the program.
    virtual void run(const std::function<void()>& step) = 0;

    /// A note that blocks nothing and goes at the operator's next move.
    virtual void show_waiting_note(const QString& text) = 0;
};

/// All that a window or a program of the menus can reach.
struct Context {
    Session& session;
    Dialogs& dialogs;
    Desktop& desktop;
};

} // namespace korvel
