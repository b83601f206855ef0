#pragma once

#include <QDir>

#include <optional>

// All that differs between Windows and other systems.
namespace korvel {

/// Starts the desktop's calculator without waiting for it. False when there is none.
bool start_calculator();

/// The folder proposed for saving the data.
QString default_backup_folder();

/// Waits until what was created, renamed or removed in the folder is on the disk, which syncing the files
/// themselves does not ensure. A file system that cannot sync a folder is taken to need none, as SQLite
/// takes it.
void sync_folder(const QDir& folder);

/// Waits until what was written to the file is on the disk. False when it cannot be opened.
bool sync_file(const QString& path);

/// As `QDir::mkpath`, and each folder that it creates is on the disk. Gives those that it created, the
/// outermost first, or nothing when it fails, having removed them again.
std::optional<QStringList> make_folder(const QDir& folder);

/// Removes each of these folders that is empty, the innermost first, and has the removals on the disk.
void remove_empty_folders(const QStringList& folders);

} // namespace korvel
