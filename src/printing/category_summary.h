#pragma once

#include "model/session.h"
#include "platform/reports/report.h"
#include "platform/workbooks/sheet.h"

// The month's pay summed by employee category, with the totals row last. Rows without a category are in no
// sum. The outputs follow the table that they are given, whatever has been switched since it was built.
namespace korvel {

/// The top-three summary. The six slots are captioned with the items that have the month's largest totals.
Table xchzbb_3(const Session& session);
Report top_three_report(const Session& session, const Table& summary, const QString& title,
                        const QString& preparer);
Sheet top_three_sheet(const Session& session, const Table& summary, const QString& title,
                      const QString& preparer);

/// The summary of all items, for the categories of `yglbbjzk` where there is such a table.
Table xchzbb_qb(const Session& session);

} // namespace korvel
