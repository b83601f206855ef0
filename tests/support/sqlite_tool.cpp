#include "support/sqlite_tool.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace korvel {

QString run_sqlite3(const QString& file, const QString& statements)
{
    QProcess tool;
    tool.start("sqlite3", {"-bail", file, statements});
    EXPECT_TRUE(tool.waitForFinished(-1));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

} // namespace korvel
