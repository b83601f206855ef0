#pragma once

#include <QProcess>
#include <QString>

namespace korvel {

/// Runs statements through the sqlite3 program, as another tool changes a file, and gives what it printed.
/// A statement that fails fails the test.
QString run_sqlite3(const QString& file, const QString& statements);

/// The sqlite3 program kept open on a file, holding what the statements take until it is released, as a
/// clerk's other tool holds a file inside BEGIN EXCLUSIVE.
class HeldFile {
public:
    explicit HeldFile(const QString& file, const QString& statements = "BEGIN EXCLUSIVE;");
    ~HeldFile() { release(); }
    Q_DISABLE_COPY_MOVE(HeldFile)

    /// Ends the program, and with it what it held.
    void release();

private:
    QProcess tool_;
};

} // namespace korvel
