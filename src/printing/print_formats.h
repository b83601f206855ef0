#pragma once

#include "model/session.h"

// The choice among the five print formats, which are numbered from 1. Every change is stored at once, and
// holds for the next layout that any window builds.
namespace korvel {

inline constexpr int print_format_count = 5;

/// The chosen format. A missing table is created first, which brings back the default.
int open_print_formats(Session& session);

void choose_print_format(Session& session, int format);
/// Back to the default.
void give_up_print_format(Session& session, int format);

bool prints_attendance_days(int format);

} // namespace korvel
