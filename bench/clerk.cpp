/*
 * Builds a shown, logged-in main window and turns a command into a trial. The timed part opens the
 * command's window and paints it; the part after it checks that a window did open, then closes it.
 */
#include "clerk.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <stdexcept>

namespace korvel {
namespace {

/// Layouts and painting are put off until the event loop runs, and each can ask for the other.
void finish_painting()
{
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

} // namespace

Clerk::Clerk(Payroll& payroll) : main_window_(payroll.session(), *this)
{
    main_window_.resize(1366, 708);
    main_window_.show();
    const auto panel = [this](const char* name) { return main_window_.findChild<QWidget*>(name); };
    panel("Cont_dl")->findChild<QLineEdit*>()->setText(initial_password(payroll.session().program_folder()));
    panel("Cont_dl")->findChild<QPushButton*>()->click();
    panel("Container_rqxz")->findChild<QPushButton*>()->click();
    // Painting left over from the start must not fall into the first trial's time.
    finish_painting();
}

Trial Clerk::opening(const QString& command)
{
    const auto open = [this, command] {
        main_window_.run([&] { main_window_.open(command); });
        finish_painting();
    };
    const auto close = [this, command] {
        auto* workspace = main_window_.findChild<QMdiArea*>();
        if (workspace->subWindowList().isEmpty())
            throw std::runtime_error(command.toStdString() + " did not open");
        workspace->closeAllSubWindows();
        // processEvents() outside an event loop leaves deferred deletions waiting, so they are
        // sent here, or closed windows could pile up from run to run.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        finish_painting();
    };
    return {.timed = open, .after = close};
}

} // namespace korvel
