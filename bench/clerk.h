#pragma once

#include "payroll.h"
#include "shell/gzzcd.h"
#include "trial.h"

namespace korvel {

/// The main window on a payroll, logged in, with an operator who says yes to every question.
class Clerk : private Dialogs {
public:
    explicit Clerk(Payroll& payroll);

    /// From the click on a command until its window is painted. Afterwards the window is closed.
    Trial opening(const QString& command);

private:
    void tell(const Message&) override {}
    bool ask(const Message&) override { return true; }
    std::optional<QString> choose_folder(const QString&, const QString&) override { return {}; }
    std::optional<QString> choose_file(const QString&, const QString&) override { return {}; }
    void preview(const Printout&) override {}

    gzzcd main_window_;
};

} // namespace korvel
