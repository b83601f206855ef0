/*
 * Works out the pay of one piece-work row and chooses the table and quantity column for each
 * `PieceMode`, so that callers need only pass the mode.
 */
#include "model/piece_rate.h"

#include "model/names.h"
#include "platform/base/rational.h"

namespace korvel {

const QString& piece_table(PieceMode mode)
{
    return mode == PieceMode::by_product ? tables::cpjjgzzk : tables::gsjjgzzk;
}

const QString& quantity_column(PieceMode mode)
{
    return mode == PieceMode::by_product ? col::piece::good_pieces : col::piece::hours_done;
}

Decimal piece_row_pay(ConstRow row, PieceMode mode)
{
    using namespace col::piece;
    const auto value = [row](const QString& column) { return exact(row.number(column)); };
    // Rounded once, at the end: 7.25 hours × 1.15 × 12.35 is 102.968125, so 102.97, whereas
    // rounding 8.3375 to 8.34 first would give 103.00.
    return rounded(mode == PieceMode::by_product
                       ? value(good_pieces) * value(pay_per_piece)
                       : value(hours_done) * value(hours_rating) * value(pay_per_hour),
                   2);
}

QString product_display_key(ConstRow row)
{
    const QString product = row.text(col::piece::product).trimmed();
    const QString size = row.text(col::piece::size).trimmed();
    return size.isEmpty() ? product : product + "【" + size + "】";
}

} // namespace korvel
