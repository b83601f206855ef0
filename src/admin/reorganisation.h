#pragma once

#include "model/session.h"

namespace korvel {

struct RowOrder {
    QString column;
    Qt::SortOrder direction = Qt::AscendingOrder;
    bool all_months = false;
};

/// A stable sort of the salary rows; those of one month go behind all others. The staff table is sorted too
/// when the key is the number, the name or the category. A column that does not exist moves nothing.
void sort_rows(Session& session, const RowOrder& order);

/// The columns that rows can be sorted by, beside number, name and category.
QStringList other_sort_columns(const Columns& salary_columns);

/// Lays the salary table out with its items in this order. No value is lost: an item that has been deleted
/// is passed over, and a column that the layout does not name goes to the end.
void lay_out_items(Session& session, const QStringList& earnings, const QStringList& deductions);

} // namespace korvel
