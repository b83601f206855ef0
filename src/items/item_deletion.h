#pragma once

#include "model/session.h"

#include <optional>

namespace korvel {

/// The items and their helpers, in the order of the table.
QStringList deletable_columns(const Columns& salary_columns);

/// Why the column must stay, when a switched-on feature needs it or its group.
std::optional<QString> reason_to_keep(const QString& column, const Features& on);

/// Drops the column and the rest of its group from the salary and staff tables, in one transaction.
void delete_item(Session& session, const QString& column);

} // namespace korvel
