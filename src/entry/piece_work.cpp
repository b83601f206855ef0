/*
 * Stores quantities and rates in the two piece-rate tables, and derives pay, sums and average
 * rates from them. Both stores read the month's rows afresh inside a transaction, copy the entered
 * columns into them by row id, compute the pay and save. The entry sheet's store then only returns
 * one employee's sums, while the product store goes on to write everyone's sums to the salary and
 * staff rows. Pay is always computed here and not taken from the entered table.
 */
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

/// A product line is the employee's line of one product in one size.
struct LineKey {
    // Product and size are trimmed in of(), so that padding in a stored text does not make two
    // equal lines differ.
    EmployeeKey employee;
    QString product;
    QString size;

    static LineKey of(ConstRow row)
    {
        return {EmployeeKey::of(row), row.text(col::piece::product).trimmed(),
                row.text(col::piece::size).trimmed()};
    }

    bool operator==(const LineKey&) const = default;
};

void compute_pay(Row row, PieceMode mode)
{
    row.set(col::piece::pay, piece_row_pay(row, mode));
}

/// Each entered row goes to the stored row that it showed, while that is still of its employee, product and
/// size.
void copy_entered(Table& stored, const Table& entered, const QStringList& columns, PieceMode mode)
{
    const auto is_same = [](ConstRow row, ConstRow from) { return LineKey::of(row) == LineKey::of(from); };
    const auto copy = [&](Row row, ConstRow from) {
        for (const QString& column : columns)
            row.set(column, from.value(column));
        // The pay follows the copied columns at once, because it depends on them.
        compute_pay(row, mode);
    };
    write_by_id(stored, entered, is_same, copy);
}

// An employee with rows gets an entry even when his quantities are 0. Whether the key is there
// therefore tells if he has rows at all, which store_employee_quantities() uses.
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
    // With 10 pieces paid 50.00 and 8 hours paid 0, the sums stay 10 and 50.00 and the rate is
    // 5.00; adding the hours would make it 50 / 18 = 2.78. An employee without rows in one table
    // gets a default sum for it.
    const auto sums_of = [&](ConstRow row) {
        const EmployeeKey employee = EmployeeKey::of(row);
        const PieceSums own = own_sums.value(employee);
        const PieceSums others = other_sums.value(employee);
        // Unpaid work of the other kind would only lower the average rate.
        return others.pay.is_zero() && !own.quantity.is_zero() ? own : own + others;
    };
    // An employee's product lines of the month are his as a whole, as his staff record is: they go with his
    // first salary row, through his first line.
    const EmployeeRows lines(rows, EmployeeRows::one_record);
    EmployeeRows salary = lines.alongside(
        entered_rows(session, tables::korvelgz, {col::pieces, col::piece_pay, col::piece_rate}));
    EmployeeRows staff =
        lines.alongside(staff_rows_with(session.database(), col::piece_rate), EmployeeRows::one_record);
    for (const ConstRow line : rows) {
        const PieceSums sums = sums_of(line);
        for (EmployeeRows* table : {&salary, &staff}) {
            if (const std::optional<Row> row = table->partner(lines, line)) {
                row->set_if_present(col::pieces, sums.quantity);
                row->set_if_present(col::piece_pay, sums.pay);
                row->set_if_present(col::piece_rate, sums.average_rate());
            }
        }
        if (progress)
            progress(line.index() + 1, rows.size());
    }
    // Nothing is saved until the loop has gone through all the lines. The caller's transaction
    // keeps the two tables in step with the piece-rate rows.
    salary.save(session.database());
    staff.save(session.database());
}

} // namespace

Decimal PieceSums::average_rate() const
{
    // Without a quantity there is nothing to divide by, hence the 0. A pay of 100 for 3 pieces
    // gives 33.33.
    return quantity.is_zero() ? 0 : rounded(exact(pay) / exact(quantity), 2);
}

bool sfjsdj_gz1(const Session& session)
{
    return session.database().any(tables::cpjjgzzk, session.in_salary_month(tables::cpjjgzzk)) ||
           session.database().any(tables::gsjjgzzk, session.in_salary_month(tables::gsjjgzzk));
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
    return load_rows_of(session.database(), piece_table(mode), session.in_salary_month(piece_table(mode)),
                        employee);
}

std::optional<PieceSums> store_employee_quantities(Session& session, PieceMode mode,
                                                   const EmployeeKey& employee, const Table& entered)
{
    return session.database().transaction([&]() -> std::optional<PieceSums> {
        Table rows = piece_work_rows(session, mode);
        copy_entered(rows, entered, {quantity_column(mode)}, mode);
        // copy_entered() computes only the rows that it copies to. This pass also brings the pay
        // of the month's other rows in line with their stored rates.
        for (const Row row : rows)
            compute_pay(row, mode);
        session.database().save(rows);

        const auto sums = sums_by_employee(rows, mode);
        // The entered table may be older than the stored one: when this employee's rows have gone
        // since, there are no sums to show.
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
        // Comes before any row is read or changed, so that a refusal leaves the tables as they
        // were.
        refuse_deleted_item(session, col::piece_pay);
        Table rows = piece_work_rows(session, mode);
        copy_entered(rows, entered, columns, mode);
        session.database().save(rows);
        // Takes the rows of the whole table and not just the entered ones, since an employee's
        // sums span all his products.
        write_sums(session, mode, rows, progress);
    });
}

} // namespace korvel
