#pragma once

#include <QString>

namespace korvel {

/// Runs statements through the sqlite3 program, as another tool changes a file, and gives what it printed.
/// A statement that fails fails the test.
QString run_sqlite3(const QString& file, const QString& statements);

} // namespace korvel
