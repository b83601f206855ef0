#pragma once

#include "ui/window.h"

#include <memory>
#include <span>

namespace korvel {

/// What must be there for a command to be offered.
enum class Gate { none, income_tax, performance, attendance };

/// Something that the tree, the menus and the tips page can ask for: a window, or a program that runs to
/// its end.
struct Command {
    const char* name;
    Gate gate = Gate::none;
    std::unique_ptr<Window> (*make_window)(const Context&) = nullptr;
    void (*program)(const Context&) = nullptr;
    /// Whether a right click in the window's boxes shows the edit pop-up `bjykjcd`.
    bool edit_popup = false;

    bool is_offered(const Session& session) const;
};

/// Ends the program; the main window does that itself.
inline constexpr auto quit_command = "quit";

std::span<const Command> all_commands();
const Command& find_command(const QString& name);

} // namespace korvel
