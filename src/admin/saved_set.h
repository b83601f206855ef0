#pragma once

#include "model/session.h"

#include <functional>

// A saved set is a flat copy of the data folder without the settings table. Both steps copy every file
// beside its place, check the copies, and only then rename them, so a failure, which is a `Refusal`, leaves
// what was there whole.
namespace korvel {

/// Told after each file: how many are done, of how many.
using FileProgress = std::function<void(int, int)>;

/// Creates the folder if need be.
void save_data(Session& session, const QDir& folder, const FileProgress& progress);

bool holds_saved_set(const QDir& folder);

/// An older set is brought up to what start-up and login ensure.
void restore_data(Session& session, const QDir& folder, const FileProgress& progress);

} // namespace korvel
