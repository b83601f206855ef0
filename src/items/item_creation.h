#pragma once

#include "model/session.h"

#include <functional>
#include <vector>

// Adding salary items, and the features that bring their own. Each step is one transaction.
namespace korvel {

struct ChosenItem {
    QString column;
    int position; ///< orders the new columns; items of one position keep their order
};

using ChosenItems = std::vector<ChosenItem>;

/// The column of an item that the operator has named. Throws a `Refusal` when no column can have the name.
QString own_item_column(const QString& name, const QString& suffix);

/// Appends what the salary and staff tables lack of the chosen items, the totals and the tail.
void run_item_creation(Session& session, const ChosenItems& earnings, const ChosenItems& deductions,
                       const std::function<void(int done, int total)>& progress);

/// The display names of the columns behind the fixed ones, three to a row, for rows that begin with an item.
Table item_overview(const Columns& salary_columns);

/// Whether the column is an item or one of its helpers.
bool has_item_suffix(const QString& column);

/// Stores a switch. Attendance pay adds its columns at once; the other two drop theirs when they go off.
void switch_feature(Session& session, bool Features::*feature, bool on);

} // namespace korvel
