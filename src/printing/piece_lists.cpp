/*
 * Builds the lists of piece-rate pay and the choices by which they are narrowed. Rows come from
 * the product table, the hours table or both, are filtered by category and product, and are cut
 * down to the columns of the kind of list. The kind without a mode then merges its rows into one
 * for each employee. The totals row is put in last, so that filter, merge and sort do not touch
 * it.
 */
#include "printing/piece_lists.h"

#include "model/employee_key.h"
#include "model/output/staging_view.h"
#include "platform/base/text.h"
#include "printing/salary_ranges.h"

namespace korvel {
namespace {

namespace piece = col::piece;

Column figure(const QString& name, int decimals = 2)
{
    return Column::number(name, 15, decimals);
}

// An empty mode equals neither of the two values, so the list over both tables has just the
// number, the name and the pay. The pay stands last in all three kinds.
Columns list_columns(std::optional<PieceMode> mode)
{
    Columns columns{number_column(), Column::text(col::name, name_width)};
    if (mode)
        columns += Columns{Column::text(piece::product, 100), Column::text(piece::size, 100),
                           Column::text(piece::unit, 30)};
    if (mode == PieceMode::by_product)
        columns += Columns{figure(piece::good_pieces, 0), figure(piece::pay_per_piece)};
    if (mode == PieceMode::by_hours)
        columns +=
            Columns{figure(piece::hours_done), figure(piece::hours_rating), figure(piece::pay_per_hour)};
    return columns << figure(piece::pay);
}

/// The month's rows of one table or, as far as they have the same columns, of both.
Table piece_rows(const Session& session, std::optional<PieceMode> mode)
{
    // Without a mode the product table comes first, and the rows of the hours table are appended
    // to it.
    Table rows = session.month_rows(piece_table(mode.value_or(PieceMode::by_product)));
    if (!mode)
        rows.append_rows(session.month_rows(piece_table(PieceMode::by_hours)));
    return rows;
}

/// One row for each employee, in the order of the `employee_pair_text`.
Table per_employee(Table list)
{
    merge_rows_per_employee(list);
    const QString employee_pair_text = "employee_pair_text";
    list.add_column(Column::long_text(employee_pair_text));
    for (const Row row : list) {
        // Number 12 and name 李 give "12XM_李". Both parts are in the key, so two people who share a
        // number still sort by name.
        const EmployeeKey key = EmployeeKey::of(row);
        row.set(employee_pair_text, key.number + "XM_" + key.name);
    }
    list.sort({{employee_pair_text}});
    // The key serves the sort alone and has to go before the list is totalled and shown.
    list.drop_column(employee_pair_text);
    return list;
}

void insert_totals(Table& list)
{
    const Row totals = list.insert(0);
    write_sums(totals, list);
    totals.set(col::name, " 总计");
}

} // namespace

const std::vector<PieceBranch>& piece_branches()
{
    // Built at the first call and kept until the program ends, so references to its elements stay
    // valid.
    static const std::vector<PieceBranch> branches{
        {std::nullopt, "浏览打印计件工资（全部）", all_staff, "jjdy_qb"},
        {PieceMode::by_product, "按产品浏览打印计件工资", "按产品", "jjdy_cp"},
        {PieceMode::by_hours, "按工时浏览打印计件工资", "按工时", "jjdy_gs"},
    };
    return branches;
}

QStringList piece_categories(const Session& session)
{
    return values_in(piece_rows(session, std::nullopt), col::category);
}

QStringList piece_products(const Session& session, const PieceBranch& branch)
{
    const Table rows = piece_rows(session, branch.mode);
    QStringList products;
    for (const ConstRow row : rows) {
        // Work paid by the hour may be known by its size alone.
        if (branch.mode == PieceMode::by_hours || !row.text(piece::product).trimmed().isEmpty())
            products << product_display_key(row);
    }
    // An empty product in a selection stands for all, so an empty key must not be offered as a
    // choice.
    products.removeAll(QString());
    return sorted_distinct(products);
}

Table piece_list(const Session& session, const PieceSelection& selection)
{
    // An empty category or product switches its half of the test off. The row's category is
    // trimmed before the comparison, the chosen one is taken as it is.
    const auto is_selected = [&](ConstRow row) {
        return (selection.category.isEmpty() || row.text(col::category).trimmed() == selection.category) &&
               (selection.product.isEmpty() || product_display_key(row) == selection.product);
    };
    const std::optional<PieceMode> mode = selection.branch.mode;
    // The filter has to run before the projection, which drops the category column that the filter
    // reads.
    Table list = piece_rows(session, mode).filtered(is_selected).projected(list_columns(mode));
    if (!mode)
        list = per_employee(std::move(list));
    if (!list.empty())
        insert_totals(list);
    return list;
}

QString piece_list_title(const QString& month, const PieceSelection& selection)
{
    // The category is named only along with a product. Product A of category B in 2014年10月 gives
    // "2014年10月A（B）计件工资表（按产品）" in the list by product.
    const QString product =
        selection.product.isEmpty() ? QString() : selection.product + "（" + selection.category + "）";
    return month + product + "计件工资表（" + selection.branch.jllfw1 + "）";
}

} // namespace korvel
