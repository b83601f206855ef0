/*
 * Runs the sqlite3 shell as a separate process and waits without a time limit; a failed run is
 * recorded without ending the test.
 */
#include "support/other_tool.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace korvel {

QString sqlite3(const QString& file, const QString& sql)
{
    QProcess tool;
    tool.start("sqlite3", {file, sql});
    EXPECT_TRUE(tool.waitForFinished(-1) && tool.exitCode() == 0)
        << "sqlite3 failed: " << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

} // namespace korvel
