#include "support/sqlite_tool.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <utility>

namespace korvel {

QString run_sqlite3(const QString& file, const QString& statements)
{
    QProcess tool;
    tool.start("sqlite3", {"-bail", file, statements});
    EXPECT_TRUE(tool.waitForFinished(-1));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void rewrite_in_encoding(const QString& file, const QString& encoding)
{
    const QString rewritten = file + ".rewritten";
    run_sqlite3(rewritten, "PRAGMA encoding = '" + encoding + "';\n" + run_sqlite3(file, ".dump"));
    EXPECT_EQ(run_sqlite3(rewritten, "PRAGMA encoding"), encoding);
    // Into the file itself, which a connection may have open.
    QFile from(rewritten);
    QFile to(file);
    EXPECT_TRUE(from.open(QFile::ReadOnly) && to.open(QFile::WriteOnly | QFile::Truncate) &&
                to.write(from.readAll()) == from.size());
    from.remove();
}

} // namespace korvel

namespace korvel {

HeldFile::HeldFile(const QString& file, const QString& statements)
{
    tool_.start("sqlite3", {"-bail", file});
    // Its answer comes only once the statements before it hold the file.
    tool_.write((statements + "\nSELECT 'held';\n").toUtf8());
    QByteArray answer;
    while (!answer.contains("held") && tool_.waitForReadyRead(-1))
        answer += tool_.readAllStandardOutput();
    EXPECT_TRUE(answer.contains("held")) << tool_.readAllStandardError().toStdString();
}

void HeldFile::release()
{
    if (tool_.state() == QProcess::NotRunning)
        return;
    tool_.closeWriteChannel();
    EXPECT_TRUE(tool_.waitForFinished(-1));
}

} // namespace korvel

namespace korvel {
namespace {

sqlite3_vfs* usual_system = nullptr;
sqlite3_vfs waiting_system;
BusyWaits* present = nullptr;

} // namespace

BusyWaits::BusyWaits()
{
    EXPECT_EQ(present, nullptr);
    present = this;
    usual_system = sqlite3_vfs_find(nullptr);
    // The usual one in all else, so that the files are shared with other connections as ever.
    waiting_system = *usual_system;
    waiting_system.zName = "korvel-busy-waits";
    waiting_system.xSleep = &BusyWaits::sleep;
    sqlite3_vfs_register(&waiting_system, 1);
}

BusyWaits::~BusyWaits()
{
    sqlite3_vfs_unregister(&waiting_system);
    present = nullptr;
}

int BusyWaits::sleep(sqlite3_vfs*, int microseconds)
{
    // A connection may outlive the test's object.
    if (present) {
        ++present->waits_;
        if (const std::function<void()> step = std::exchange(present->next_, {}))
            step();
    }
    return usual_system->xSleep(usual_system, microseconds);
}

} // namespace korvel
