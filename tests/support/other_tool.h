#pragma once

#include <QString>

namespace korvel {

/// Runs the statements on the file as another program does, with the sqlite3 shell, and gives its output.
QString sqlite3(const QString& file, const QString& sql);

} // namespace korvel
