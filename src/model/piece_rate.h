#pragma once

#include "platform/tables/table.h"

namespace korvel {

/// The two ways of paying piece work, each with its own table.
enum class PieceMode { by_product, by_hours };

const QString& piece_table(PieceMode mode);
/// The column of the month's quantity: good pieces, or hours done.
const QString& quantity_column(PieceMode mode);

/// Pieces × pay per piece, or hours done × hours rating × pay per hour; to the cent.
Decimal piece_row_pay(ConstRow row, PieceMode mode);

/// The text by which a product is listed: 螺栓【M8】, or 螺栓 when it has no size.
QString product_display_key(ConstRow row);

} // namespace korvel
