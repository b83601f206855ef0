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

/// The batch: brings the month up to date, gives the ticked employees the tax on the ticked items and all
/// others 0, and recalculates, in one transaction. False when the month has no salary rows.
bool withhold_income_tax(Session& session, const Table& items, const Table& employees,
                         const RowProgress& progress = {});

/// The tax on amounts that need not be stored yet, given by column. Here an item or employee that a
/// remembered list lacks is left out, and an employee who is left out gets no proposal.
std::optional<Decimal> proposed_income_tax(const Session& session, const EmployeeKey& employee,
                                           const QHash<QString, Decimal>& amounts);

} // namespace korvel
