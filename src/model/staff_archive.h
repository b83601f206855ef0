#pragma once

#include "platform/tables/database.h"

namespace korvel {

/// The archive's column names have at most ten bytes: 参加工作时间 is 参加工作时 there.
QString archive_column_name(const QString& staff_column);

/// Brings `korvygcd` up to date: former employees first, as they were, then the present staff.
void sync_staff_archive(Database& database);

} // namespace korvel
