#pragma once

#include "model/piece_rate.h"
#include "model/session.h"

// The lists of the month's piece-rate pay.
namespace korvel {

/// One of the three kinds of list.
struct PieceBranch {
    std::optional<PieceMode> mode; ///< the rows of one table; without it, each employee's sum over both
    QString heading;
    QString jllfw1; ///< the range word of title and print
    QString report;
};

const std::vector<PieceBranch>& piece_branches();

/// An empty category or product stands for all.
struct PieceSelection {
    PieceBranch branch;
    QString category;
    QString product; ///< a `product_display_key`
};

/// Those of both tables, in ascending order.
QStringList piece_categories(const Session& session);
QStringList piece_products(const Session& session, const PieceBranch& branch);

/// With a totals row first, unless it has no rows.
Table piece_list(const Session& session, const PieceSelection& selection);
QString piece_list_title(const QString& month, const PieceSelection& selection);

} // namespace korvel
