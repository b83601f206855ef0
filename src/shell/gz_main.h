#pragma once

#include "ui/dialogs.h"

#include <QDir>

namespace korvel {

/// What a refusal at the start ends with, since the program then ends.
inline const QString start_refused = "\n【确定】后系统将退出！";

/// Start-up and the whole run. Gives the exit code.
int gz_main(const QDir& program_folder, Dialogs& dialogs);

/// The error handler's one message. The caller ends the program.
void cuowuts(Dialogs& dialogs);

} // namespace korvel
