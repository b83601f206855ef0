#pragma once

#include "model/names.h"
#include "model/session.h"
#include "platform/base/clock.h"
#include "support/values.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace korvel {

using testing::ElementsAre;
using testing::IsEmpty;

/// A new installation in a temporary folder, as it is after the login. Today is 2014.10.15 and the salary
/// month is 2014年10月.
class DataTest : public testing::Test {
protected:
    DataTest();

    QDir program_folder() const { return {folder_.filePath("korvel")}; }
    /// An empty folder outside the installation, for exports and backups.
    QDir output_folder() const { return {folder_.filePath("output")}; }

    Session& session() { return *session_; }
    Database& database() { return session_->database(); }

    /// Closes the data folder and opens it again, as the next start does.
    void reopen();

    /// Creates item columns, such as "职务工资Y" or "房租ZK", with their helpers, the totals and the tail.
    void create_items(const QStringList& columns);
    /// Stores the switches and adds the columns that they need.
    void switch_on(const Features& on);

    /// Appends rows to a stored table, as `append_lines` reads them. Without 工资日期 in the header, rows
    /// of a month-keyed table belong to the salary month.
    void add_rows(const QString& table, const QString& header, const QStringList& rows);
    /// Adds each row to the salary table and, as far as it has the columns, to the staff table.
    void add_employees(const QString& header, const QStringList& rows);

    /// Runs statements on a file, by default the container, as another tool would, and gives what it printed.
    QString sqlite3(const QString& statements, const QString& file = {}) const;
    /// The bytes of a file, by default the container, to show that a step left it as it was.
    QByteArray bytes_of(const QString& file = {}) const;

    /// All rows of a stored table as `lines`, under a header such as "姓名|实发工资".
    QStringList stored(const QString& table, const QString& header);

    FixedClock clock{QDateTime({2014, 10, 15}, {9, 30})};

private:
    QTemporaryDir folder_;
    std::optional<Session> session_;
};

} // namespace korvel
