#pragma once

#include "staff/staff_records.h"

// The products that an employee is paid for by the piece, as the staff form edits them.
namespace korvel {

/// `cplsgzzk` (by product) or `gslsgzzk` (by hours): the lines of these piece-rate rows, then blank ones.
Table piece_form_lines(PieceMode mode, const Table& rows = {});

/// A line counts only when it names a product.
bool names_product(ConstRow line);

/// The mean pay for one piece: of the pay per piece, or of hours rating × pay per hour. Nothing without
/// lines.
std::optional<Decimal> mean_piece_rate(const PieceLines& counted);

/// Each employee with product rows in the month who shares neither name nor number with this one.
Table others_with_products(const Session& session, const EmployeeKey& key);

} // namespace korvel
