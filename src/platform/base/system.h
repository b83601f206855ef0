#pragma once

#include <QString>

// All that differs between Windows and other systems.
namespace korvel {

/// Starts the desktop's calculator without waiting for it. False when there is none.
bool start_calculator();

/// The folder proposed for saving the data.
QString default_backup_folder();

} // namespace korvel
