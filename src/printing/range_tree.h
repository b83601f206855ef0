#pragma once

#include "model/session.h"
#include "ui/lists.h"

namespace korvel {

/// What the nodes carry that are neither a heading, a `SalaryRange` nor a `TestedTotal`.
enum class RangeTreeAction { browse_piece_pay, leave };

/// Offers the ranges that the salary month has at this moment.
void fill_range_tree(Tree& tree, const Session& session);

} // namespace korvel
