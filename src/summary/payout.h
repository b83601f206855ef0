#pragma once

#include "model/session.h"

// Who has received a month's pay. A salary row is paid when it has both a date of receipt and a signature,
// and unpaid when it has neither; an import can leave a row that is neither.
namespace korvel {

/// The tick box of the full list.
inline const QString received_column = "是否领取";

/// In the order of the tree's leaves.
enum class PayoutList { full, paid, unpaid };

/// The numbered rows of the month that belong on the list.
Table payout_list(const Database& database, const QString& month, PayoutList kind);

/// The list as it is printed and copied: behind a totals row, unless it is empty.
Table with_payout_totals(Table list);

/// Marks the whole month paid today, unless its full list was opened before or one of its rows is paid.
void mark_on_first_opening(Database& database, const QString& month);

/// Gives the salary row behind a row of the full list its date and signature, or empties both when the row
/// has no date. Nothing is written when that salary row is gone.
void store_receipt(Database& database, const QString& month, ConstRow listed);

/// The same for the signature alone, which replaces only that of a dated row and is never empty.
void store_signature(Database& database, const QString& month, ConstRow listed);

QString todays_receipt_date();

} // namespace korvel
