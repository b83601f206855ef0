#pragma once

#include <QDir>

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

/// As `QDir::mkpath`, and each folder that it creates is on the disk.
bool make_folder(const QDir& folder);

} // namespace korvel
