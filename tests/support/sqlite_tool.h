#pragma once

#include <QProcess>
#include <QString>

#include <functional>

struct sqlite3_vfs;

namespace korvel {

/// Runs statements through the sqlite3 program, as another tool changes a file, and gives what it printed.
/// A statement that fails fails the test.
QString run_sqlite3(const QString& file, const QString& statements);

/// Writes the file anew from its dump, with its text in this encoding, as a clerk's other tool may.
void rewrite_in_encoding(const QString& file, const QString& encoding);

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

/// Stands in for SQLite's sleep in the busy wait of each connection opened while it lives, so that a test
/// can let another program go at the moment when the program starts to wait for it, and at no other.
class BusyWaits {
public:
    BusyWaits();
    ~BusyWaits();
    Q_DISABLE_COPY_MOVE(BusyWaits)

    /// Runs once, when a connection next sleeps for a file that another holds, before it sleeps.
    void at_next_wait(std::function<void()> step) { next_ = std::move(step); }
    /// How often a connection has slept.
    int waits() const { return waits_; }

private:
    static int sleep(sqlite3_vfs* system, int microseconds);

    std::function<void()> next_;
    int waits_ = 0;
};

} // namespace korvel
