/*
 * Turns stored piece-rate rows into lines for the form and works out an average from the lines
 * that count. The form gets blank lines to type in, so names_product() has to sort them out again
 * before a mean is taken.
 */
#include "staff/piece_lines.h"

#include "model/names.h"
#include "platform/base/rational.h"

namespace korvel {

Table piece_form_lines(PieceMode mode, const Table& rows)
{
    using namespace col::piece;
    constexpr int least_lines = 100;
    const auto figure = [](const QString& name) { return Column::number(name, 15, 2); };

    // By product a line has four columns, by hours five.
    Columns columns{Column::text(product, 50), Column::text(size, 30), Column::text(unit, 20)};
    if (mode == PieceMode::by_product)
        columns << figure(pay_per_piece).captioned("单位产品工资额");
    else
        columns << figure(hours_rating).captioned("单位产品定额工时") << figure(pay_per_hour);

    Table lines = rows.projected(columns);
    // Three rows are filled up with 97 blank ones; 130 rows stay as they are.
    while (lines.size() < least_lines)
        lines.append();
    return lines;
}

bool names_product(ConstRow line)
{
    return !line.text(col::piece::product).trimmed().isEmpty();
}

std::optional<Decimal> mean_piece_rate(const PieceLines& counted)
{
    using namespace col::piece;
    if (counted.lines.empty())
        return std::nullopt;
    Rational sum;
    for (const ConstRow line : counted.lines) {
        // Summed exactly and rounded once at the end. With 0.25 and 0.50 hours at 15.50 the sum is
        // 3.875 + 7.75 = 11.625 and the mean 5.81; rounding 3.875 first would give 5.82.
        sum += counted.mode == PieceMode::by_product
                   ? exact(line.number(pay_per_piece))
                   : exact(line.number(hours_rating)) * exact(line.number(pay_per_hour));
    }
    return rounded(sum / counted.lines.size(), 2);
}

Table others_with_products(const Session& session, const EmployeeKey& key)
{
    const Table rows = session.month_rows(tables::cpjjgzzk, {col::name, col::number, col::category});
    const KeyIndex index(rows);
    return rows.filtered([&](ConstRow row) {
        const EmployeeKey other = EmployeeKey::of(row);
        // One shared field, name or number, is enough to leave a row out. Comparing with the first
        // row of the key lists an employee with several products once.
        return other.name != key.name && other.number != key.number && index.first(other) == row.index();
    });
}

} // namespace korvel
