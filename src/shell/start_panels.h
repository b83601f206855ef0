#pragma once

#include "model/salary_month.h"
#include "ui/context.h"

#include <QWidget>

// The panels that lie on the main window's background, in the order in which the operator meets them.
namespace korvel {

/// Asks for the password; the press after six wrong ones ends the program.
QWidget* login_panel(const Context& context, std::function<void()> admitted);

QWidget* month_panel(const Context& context, std::function<void(SalaryMonth)> confirmed);

/// The first four steps, for a new operator.
QWidget* tips_page(const Context& context);

} // namespace korvel
