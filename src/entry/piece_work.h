#pragma once

#include "entry/entered_rows.h"
#include "model/piece_rate.h"

// Entering the quantities and rates of the two piece-rate tables. Each store is one transaction.
namespace korvel {

/// What one employee made in the month. Pieces and hours are added together.
struct PieceSums {
    Decimal quantity;
    Decimal pay;

    /// To the cent; 0 without a quantity.
    Decimal average_rate() const;

    friend PieceSums operator+(PieceSums left, PieceSums right)
    {
        return {left.quantity + right.quantity, left.pay + right.pay};
    }
};

/// Whether the month has piece-rate rows of either kind.
bool sfjsdj_gz1(const Session& session);

/// The month's rows of one table, for a category or for one employee.
Table piece_work_rows(const Session& session, PieceMode mode, const CategoryChoice& category = {});
Table piece_work_of(const Session& session, PieceMode mode, const EmployeeKey& employee);

/// Stores an employee's quantities and computes the pay of all the month's rows of that table. Gives his sums
/// over both tables, unless this one no longer has rows of his. The salary row stays as it is.
std::optional<PieceSums> store_employee_quantities(Session& session, PieceMode mode,
                                                   const EmployeeKey& employee, const Table& entered);

/// Stores the columns of the entered rows with their pay, and gives everyone who has rows in that table his
/// sums in the salary row and his average rate in the staff row. The totals are not brought up to date.
void store_product_values(Session& session, PieceMode mode, const Table& entered, const QStringList& columns,
                          const RowProgress& progress = {});

} // namespace korvel
