#pragma once

#include "ui/context.h"

namespace korvel {

/// Prints the staff list of the salary month.
void ygzldycx(const Context& context);

} // namespace korvel
