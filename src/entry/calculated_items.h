#pragma once

#include "entry/entered_rows.h"

#include <array>

// The six standard earnings that are computed from two helper columns.
namespace korvel {

/// One of the two helper columns of a calculated earning.
struct CalculatedInput {
    QString column;
    QString node_text;
    QString unit;
    int uniform_decimals = 2; ///< of a value given to everyone
};

struct CalculatedItem {
    QString earning;
    std::array<CalculatedInput, 2> inputs; ///< the name or quantity, then the rate
};

/// Those that the salary table has, in the order of its columns.
std::vector<const CalculatedItem*> calculated_items_of(const Columns& salary_columns);

/// The rate itself where it goes with a name, and otherwise quantity times rate; `value_of` reads a helper
/// column. A product that the earning's column cannot keep is a `Refusal`.
Decimal calculated_earning(const QString& earning, const std::function<Decimal(const QString&)>& value_of,
                           Decimal overtime_multiple);

/// Writes one input of the item into the salary rows and, if it is a standing value, into the staff table,
/// computes the earning and recalculates the month, all in one transaction.
void save_calculated_input(Session& session, const CalculatedItem& item, const QString& column,
                           const Table& entered, Decimal overtime_multiple, const RowProgress& progress = {});

} // namespace korvel
