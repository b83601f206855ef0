#pragma once

#include "platform/tables/table.h"

namespace korvel {

/// The two presets of the bracket table `gr_sds`.
Table seven_level_tax_table();
Table nine_level_tax_table();

} // namespace korvel
