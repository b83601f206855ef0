#pragma once

#include "platform/tables/database.h"

#include <QDir>

// The settings table `dengluma`. Record 1 holds the password and the employer, record 2 the feature
// switches, and each later record one remembered value.
namespace korvel {

/// The employer and the operator.
struct UnitRecord {
    QString name;
    QString address;
    QString telephone;
    QString operator_name;
    QString bank;
    QString operator_title;
};

/// The optional features.
struct Features {
    bool sfycqtsjl1 = false; ///< attendance days are recorded
    bool sfyhsjxgz1 = false; ///< performance pay is calculated
    bool sfyhskqzl1 = false; ///< attendance pay is calculated

    bool operator==(const Features&) const = default;
};

/// The columns of the settings table: the password, then the employer and the operator.
Columns settings_layout();
/// The table of a new installation.
Table new_settings_table(const QString& initial_password);

UnitRecord unit_record(const Database& database);
void store_unit_record(Database& database, const UnitRecord& unit);

bool password_matches(const Database& database, const QString& entry);
void store_password(Database& database, const QString& password);

Features flag_record(const Database& database);
void store_flag_record(Database& database, const Features& on);

/// The uniform value that an item was last given, or 0. It is kept as a whole number.
Decimal remembered_value(const Database& database, const QString& display_name);
void remember_value(Database& database, const QString& display_name, Decimal value);

/// A value of the installation's `korvel.ini`, such as "login/initial_password". A missing file is first
/// put back as it was delivered.
QString installation_setting(const QDir& program_folder, const QString& key);
QString initial_password(const QDir& program_folder);

/// The table `gzxmgsxz` lies in a file of its own, outside the data folder.
QString print_format_file(const QDir& program_folder);

/// What the print-format file holds. A damaged file, which another tool wrote, reads as a missing one.
struct StoredPrintFormats {
    bool found = false;   ///< the table can be read
    bool damaged = false; ///< the file is no database, or its table lacks `格式选择`
    QStringList marks;    ///< the trimmed marks that are not empty, in table order
};
StoredPrintFormats read_print_formats(const QDir& program_folder);
/// The code of the marked print format, "001" to "005".
QString stored_print_format(const QDir& program_folder);

} // namespace korvel
