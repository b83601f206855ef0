#pragma once

#include "pay/month.h"

namespace korvel {

/// Reads what the programs of these features need, after adding any column that they write and the tables
/// still lack.
Month load_month(Database& database, const QString& salary_month, const Features& on);

/// Writes the rows that changed.
void save_month(Database& database, Month& month);

} // namespace korvel
