#pragma once

#include "platform/tables/table.h"
#include "platform/workbooks/sheet.h"

// The lists that go to the bank and to the tax office. Each has its totals line first and a remark last, and
// has no line at all when nobody is listed.
namespace korvel {

/// The net pay of those who have an account number of at least 15 bytes.
Table bank_list(const Table& salary_rows);
Sheet bank_sheet(const Table& list, const QString& title);

/// Everybody's pay and withheld income tax.
Table tax_list(const Table& salary_rows);
Sheet tax_sheet(const Table& list, const QString& title);

} // namespace korvel
