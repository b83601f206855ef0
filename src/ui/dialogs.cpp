/*
 * Puts messages, questions and choosers in front of the operator as modal windows over the one
 * that is active at the call. Each call runs its own event loop and returns only when the operator
 * has finished with it.
 */
#include "ui/dialogs.h"

#include "ui/print_preview.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <array>

namespace korvel {
namespace {

int show(const Message& message, QMessageBox::StandardButtons buttons)
{
    // Indexed by the value of `Icon`, so both must keep the same order: `stop` is 3 and picks
    // `Critical`.
    static constexpr std::array icons{QMessageBox::Information, QMessageBox::Warning, QMessageBox::Question,
                                      QMessageBox::Critical};
    // Qt would put the program's name in place of an empty title.
    QMessageBox box(icons.at(static_cast<int>(message.icon)), message.title.isEmpty() ? " " : message.title,
                    message.text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

std::optional<QString> unless_cancelled(const QString& path)
{
    // Qt's choosers report a cancel as an empty path.
    return path.isEmpty() ? std::nullopt : std::optional(QDir::toNativeSeparators(path));
}

} // namespace

void QtDialogs::tell(const Message& message)
{
    show(message, QMessageBox::Ok);
}

bool QtDialogs::ask(const Message& question)
{
    // Escape and the close button count as No, because Qt takes the one button with the No role as
    // the escape button.
    return show(question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::choose_folder(const QString& prompt, const QString& title)
{
    // The desktop's own chooser has no place for a prompt but its title bar.
    return unless_cancelled(QFileDialog::getExistingDirectory(QApplication::activeWindow(), title + prompt));
}

std::optional<QString> QtDialogs::choose_file(const QString& title, const QString& name_filter)
{
    return unless_cancelled(
        QFileDialog::getOpenFileName(QApplication::activeWindow(), title, {}, name_filter));
}

void QtDialogs::preview(const Printout& printout)
{
    PrintPreview(printout, QApplication::activeWindow()).exec();
}

} // namespace korvel
