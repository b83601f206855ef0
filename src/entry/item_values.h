#pragma once

#include "entry/entered_rows.h"

// One salary item for all employees of the month.
namespace korvel {

/// The column of `load_item_values` that holds the item's values.
inline const QString item_value_column = "工资项目";

/// The columns that can be entered for everyone: the attendance days, then the items in the order of the
/// table, without those that the performance calculation writes.
QStringList enterable_columns(const Columns& salary_columns, const Features& on);

/// Name, number and value of each salary row of the month. Without a column, every value is 0.
Table load_item_values(const Session& session, const QString& column, const CategoryChoice& category = {});

/// Writes the values and recalculates the month, in one transaction. Attendance days also go to the staff
/// table.
void save_item_values(Session& session, const QString& column, const Table& values,
                      const RowProgress& progress = {});

/// Makes a new value of the present one.
struct ItemFormula {
    enum Operation { multiply, divide, add, subtract };

    Operation operation = multiply;
    Decimal coefficient;
    int decimals = 0; ///< of the result

    /// Dividing by 0 gives 0.
    Decimal applied_to(Decimal value) const;
};

} // namespace korvel
