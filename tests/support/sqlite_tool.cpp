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
