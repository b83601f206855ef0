#include "entry/piece_work.h"

#include "model/names.h"
#include "model/salary_month.h"
#include "platform/base/rational.h"

namespace korvel {
namespace {

PieceMode other_mode(PieceMode mode)
{
    return mode == PieceMode::by_product ? PieceMode::by_hours : PieceMode::by_product;
}

QStringList row_key(ConstRow row)
{
    return trimmed_key(row, {col::name, col::number, col::piece::product, col::piece::size});
}

void compute_pay(Row row, PieceMode mode)
{
    row.set(col::piece::pay, piece_row_pay(row, mode));
}

/// Each entered row goes to the stored row of its employee, product and size. Two lines of one product give
/// two rows of one key, which take the entered rows of that key in turn: the second must not overwrite the
/// first.
void copy_entered(Table& stored, const Table& entered, const QStringList& columns, PieceMode mode)
{
    QHash<QStringList, QList<int>> rows_of_key;
    for (const ConstRow row : stored)
        rows_of_key[row_key(row)] << row.index();
    for (const ConstRow from : entered) {
        QList<int>& left = rows_of_key[row_key(from)];
        if (left.isEmpty())
            continue;
        const Row row = stored[left.takeFirst()];
        for (const QString& column : columns)
            row.set(column, from.value(column));
        compute_pay(row, mode);
    }
}

QHash<EmployeeKey, PieceSums> sums_by_employee(const Table& rows, PieceMode mode)
{
    QHash<EmployeeKey, PieceSums> sums;
    for (const ConstRow row : rows) {
        PieceSums& sum = sums[EmployeeKey::of(row)];
        sum = sum + PieceSums{row.number(quantity_column(mode)), row.number(col::piece::pay)};
    }
    return sums;
}

void write_sums(Session& session, PieceMode mode, const Table& rows, const RowProgress& progress)
{
    const PieceMode other = other_mode(mode);
    const auto own_sums = sums_by_employee(rows, mode);
    const auto other_sums = sums_by_employee(piece_work_rows(session, other), other);
    const auto sums_of = [&](ConstRow row) {
        const EmployeeKey employee = EmployeeKey::of(row);
        const PieceSums own = own_sums.value(employee);
        const PieceSums others = other_sums.value(employee);
        // Unpaid work of the other kind would only lower the average rate.
        return others.pay.is_zero() && !own.quantity.is_zero() ? own : own + others;
    };
    const auto write = [&](Table stored) {
        const auto write_row = [&](Row row, ConstRow piece_row) {
            const PieceSums sums = sums_of(piece_row);
            row.set_if_present(col::pieces, sums.quantity);
            row.set_if_present(col::piece_pay, sums.pay);
            row.set_if_present(col::piece_rate, sums.average_rate());
        };
        write_by_employee(stored, rows, write_row, progress);
        session.database().save(stored);
    };
    write(entered_rows(session, tables::korvelgz, {col::pieces, col::piece_pay, col::piece_rate}));
    write(staff_rows_with(session.database(), col::piece_rate));
}

} // namespace

Decimal PieceSums::average_rate() const
{
    return quantity.is_zero() ? 0 : rounded(exact(pay) / exact(quantity), 2);
}

bool sfjsdj_gz1(const Session& session)
{
    const Filter month = in_month(session.gz_qjbl1);
    return session.database().any(tables::cpjjgzzk, month) || session.database().any(tables::gsjjgzzk, month);
}

Table piece_work_rows(const Session& session, PieceMode mode, const CategoryChoice& category)
{
    using namespace col::piece;
    return entered_rows(
        session, piece_table(mode),
        {product, size, unit, pay_per_piece, good_pieces, hours_rating, pay_per_hour, hours_done, pay},
        category);
}

Table piece_work_of(const Session& session, PieceMode mode, const EmployeeKey& employee)
{
    return session.database().load(piece_table(mode), in_month(session.gz_qjbl1) & of_employee(employee));
}

std::optional<PieceSums> store_employee_quantities(Session& session, PieceMode mode,
                                                   const EmployeeKey& employee, const Table& entered)
{
    return session.database().transaction([&]() -> std::optional<PieceSums> {
        Table rows = piece_work_rows(session, mode);
        copy_entered(rows, entered, {quantity_column(mode)}, mode);
        for (const Row row : rows)
            compute_pay(row, mode);
        session.database().save(rows);

        const auto sums = sums_by_employee(rows, mode);
        if (!sums.contains(employee))
            return std::nullopt;
        const PieceMode other = other_mode(mode);
        return sums[employee] +
               sums_by_employee(piece_work_of(session, other, employee), other).value(employee);
    });
}

void store_product_values(Session& session, PieceMode mode, const Table& entered, const QStringList& columns,
                          const RowProgress& progress)
{
    session.database().transaction([&] {
        refuse_deleted_item(session, col::piece_pay);
        Table rows = piece_work_rows(session, mode);
        copy_entered(rows, entered, columns, mode);
        session.database().save(rows);
        write_sums(session, mode, rows, progress);
    });
}

} // namespace korvel
