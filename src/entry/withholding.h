#pragma once

#include "entry/entered_rows.h"

// The income tax of one employee and of the whole month, and the choice of what and who is taxed.
namespace korvel {

/// Every item but the tax itself, and every salary row of the month. Both are ticked as they were remembered,
/// and ticked where nothing was. Beside its display name, a row of the first list carries its column.
Table taxable_item_list(const Session& session);
Table taxed_employee_list(const Session& session);

/// Keeps one of the lists for this and later months, in the table `grsds_xmjz` or `grsds_ygjz`.
void remember_tax_list(Database& database, const QString& table, Table list);

/// The batch: brings the month up to date, gives each ticked employee the tax on the ticked items of his
/// ticked rows together, in the first of them, and all other rows 0, and recalculates, in one transaction.
/// False when the month has no salary rows.
bool withhold_income_tax(Session& session, const Table& items, const Table& employees,
                         const RowProgress& progress = {});

/// What the batch would withhold in the employee's shown salary row, with amounts that need not be stored yet
/// in place of its own, given by column: the tax of his month in his first taxed row, 0 in another. Here an
/// item or employee that a remembered list lacks is left out, and a row that is left out gets no proposal.
std::optional<Decimal> proposed_income_tax(const Session& session, const EmployeeKey& employee, RowId shown,
                                           const QHash<QString, Decimal>& amounts);

} // namespace korvel
