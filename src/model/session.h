#pragma once

#include "model/settings.h"

#include <QDir>

#include <optional>

namespace korvel {

/// The files of the data folder.
inline const QString container_file = "korvelcx.db";
inline const QString settings_file = "dengluma.db";

/// One run of the program: its open tables and the few values that all windows share.
class Session {
public:
    /// Opens the data folder, once it has settled the drafts of a step that was cut short; on the first
    /// start it is created. Damaged data is thrown, never replaced.
    explicit Session(const QDir& program_folder);

    const QDir& program_folder() const { return program_folder_; }
    QDir data_folder() const { return {program_folder_.filePath("datas")}; }

    /// The container, with the settings table attached.
    Database& database() { return database_.value(); }
    const Database& database() const { return database_.value(); }

    /// For steps that replace the files themselves. Opening repeats the table steps of start-up and reads
    /// the switches.
    void close_tables() { database_.reset(); }
    void open_tables();
    /// Clears the data folder of *.BAK, which are no data and are never saved.
    void delete_bak_files() const;

    /// The rows of the salary month in a month-keyed table: the filter that finds them, or the rows with the
    /// named columns or with all.
    Filter in_salary_month(const QString& table) const;
    Table month_rows(const QString& table, const QStringList& columns = {}) const;
    Table salary_rows(const QStringList& columns = {}) const;
    /// The non-empty texts of a column in those rows, each once, in ascending order.
    QStringList month_values(const QString& table, const QString& column) const;
    Columns salary_columns() const;

    /// The salary months that are stored, earliest first, as `stored_months` reads them: read when the tables
    /// open, and kept by each step that can add or remove one, so that no timer need read the files.
    const QStringList& salary_months() const { return salary_months_; }
    /// Runs a step that can add or remove salary months as one transaction, and keeps the months that it
    /// leaves once it is committed.
    void add_or_remove_months(const std::function<void()>& step);

    QString gz_qjbl1;        ///< the salary month; empty until it is confirmed, then fixed
    bool gz_qjblsds = false; ///< the salary table has the income-tax item
    QString gzdygsxzbl1;     ///< the print format, "001" to "005"
    Features features;
    Table gzdygdzk; ///< the staging table: the view that any window built last
    /// What the start must tell the operator once: that a restore cut short could not be finished.
    QString start_notice;

private:
    void create_data_folder() const;

    QDir program_folder_;
    std::optional<Database> database_;
    QStringList salary_months_;
};

} // namespace korvel
