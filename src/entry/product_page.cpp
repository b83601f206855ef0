/*
 * Lists the products of one piece-rate table and shows the rows of the chosen one for editing.
 * fill() has to come first, as it sets the category and the choice between quantities and rates
 * that choose() and figures() work with. The rows live in the grid while shown_ is set and in
 * hidden_rows_ otherwise; rows() hides that difference from the caller. hide_rows() and
 * show_rows() switch between the two states.
 */
#include "entry/product_page.h"

#include "model/names.h"
#include "ui/layout.h"

namespace korvel {
namespace {

namespace piece = col::piece;

constexpr int list_width = 170;
// Must equal the number of columns in key_columns(): it locks them, and it is the offset from a
// grid column to its place in figures().
constexpr int key_column_count = 4;

std::vector<GridColumn> key_columns()
{
    return {{col::number}, {col::name}, {piece::product}, {piece::size}};
}

} // namespace

ProductPage::ProductPage(PieceMode mode) : mode_(mode)
{
    products_->setFixedWidth(list_width);
    grid_->lock_columns(key_column_count);
    setLayout(hbox({vbox({caption_, grow(products_)}), grow(grid_)}));

    // Where the grid puts its cursor as it is filled is not the operator's choice.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cell) {
                // Only the hour rates have two figures. Grid column 5 then gives 5 - 4 = 1, which
                // is the pay per hour.
                if (shown_ && figures().size() > 1 && cell.column() >= key_column_count)
                    gs_jlwz1 = cell.column() - key_column_count;
            });
}

void ProductPage::fill(const Session& session, const CategoryChoice& category, bool edits_rates)
{
    // hide_rows() keeps the old rows in hidden_rows_, so the reset has to follow it; otherwise
    // rows() would still return the product chosen before.
    hide_rows();
    hidden_rows_.reset();
    category_ = category;
    edits_rates_ = edits_rates;
    caption_->setText("产品列表");

    QStringList products;
    for (const Table rows = piece_work_rows(session, mode_, category); const ConstRow row : rows)
        products << product_display_key(row);
    products.removeDuplicates();
    products_->clear();
    for (const QString& product : products)
        products_->add(product, product);
}

void ProductPage::choose(const Session& session, const QString& product)
{
    const Table rows = piece_work_rows(session, mode_, category_).filtered([&](ConstRow row) {
        return product_display_key(row) == product;
    });
    unit_ = rows.empty() ? QString() : rows[0].text(piece::unit).trimmed();
    caption_->setText("产品列表（" + unit_ + "）");
    show_rows(rows);
}

std::optional<Table> ProductPage::rows() const
{
    return shown_ ? grid_->table() : hidden_rows_;
}

void ProductPage::show_rows(const Table& rows)
{
    std::vector<GridColumn> columns = key_columns();
    for (const Figure& figure : figures())
        columns.push_back({.field = figure.column,
                           .header = figure.header,
                           .editable = true,
                           .centred = figure.column == piece::pay_per_hour});
    // Filling the grid can move its cursor. With shown_ off the listener ignores that, and
    // gs_jlwz1 still holds the operator's column when the cursor is put back below.
    shown_ = false;
    grid_->show_table(rows, columns);
    shown_ = true;
    if (figures().size() > 1)
        grid_->setCurrentIndex(grid_->model()->index(0, key_column_count + gs_jlwz1));
}

void ProductPage::hide_rows()
{
    // Commits the cell that is still being typed, so that it is part of the rows kept. When the
    // rows are already hidden, rows() returns the kept ones and a second call loses nothing.
    grid_->commit_edit();
    hidden_rows_ = rows();
    shown_ = false;
    Columns headers;
    for (const GridColumn& column : key_columns())
        headers << Column::long_text(column.field);
    grid_->show_table(Table(headers << Column::amount("工资项目")));
}

QStringList ProductPage::edited_columns() const
{
    QStringList columns;
    for (const Figure& figure : figures())
        columns << figure.column;
    return columns;
}

const ProductPage::Figure& ProductPage::uniform_figure() const
{
    return figures().at(figures().size() > 1 ? gs_jlwz1 : 0);
}

QString ProductPage::uniform_unit() const
{
    // Pieces are counted in the unit of the product last chosen, which is empty until choose() has
    // run. Of the two hour rates no common unit can be given.
    if (mode_ == PieceMode::by_product)
        return edits_rates_ ? "元" : unit_;
    return edits_rates_ ? "" : "时";
}

// The lists are static, so the reference that uniform_figure() returns into them stays valid after
// the call.
const std::vector<ProductPage::Figure>& ProductPage::figures() const
{
    static const std::vector<Figure> pieces{{piece::good_pieces, "合格品数量", "合格品数量"}};
    static const std::vector<Figure> piece_rate{{piece::pay_per_piece, "每件产品工资额", "每件产品工资标准"}};
    static const std::vector<Figure> hours{{piece::hours_done, "完成工时数", "完成工时数"}};
    static const std::vector<Figure> hour_rates{{piece::hours_rating, "产品工时数", "产品工时"},
                                                {piece::pay_per_hour, "工时单价", "工时单价"}};
    if (mode_ == PieceMode::by_product)
        return edits_rates_ ? piece_rate : pieces;
    return edits_rates_ ? hour_rates : hours;
}

} // namespace korvel
