#pragma once

#include "entry/piece_work.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/lists.h"

namespace korvel {

/// One piece-rate table, product by product: a list of the month's products, and the quantities or the rates
/// of everyone who works on the chosen one.
class ProductPage : public QWidget {
public:
    /// A column that the operator edits.
    struct Figure {
        QString column;
        QString header;
        QString display_name;
    };

    explicit ProductPage(PieceMode mode);

    PieceMode mode() const { return mode_; }
    ListBox* products() const { return products_; }

    /// Lists the products of a category, and forgets the one chosen before.
    void fill(const Session& session, const CategoryChoice& category, bool edits_rates);
    void choose(const Session& session, const QString& product);

    /// Of the product last chosen, with the operator's edits, also while they are not shown.
    std::optional<Table> rows() const;
    void show_rows(const Table& rows);
    void hide_rows();

    QStringList edited_columns() const;
    /// Where a uniform value goes: of two rates, to the one that the cursor was in last.
    const Figure& uniform_figure() const;
    QString uniform_unit() const;

private:
    const std::vector<Figure>& figures() const;

    PieceMode mode_;
    bool edits_rates_ = false;
    CategoryChoice category_;
    QString unit_;
    bool shown_ = false;
    std::optional<Table> hidden_rows_;
    int gs_jlwz1 = 0; ///< which of two rates the cursor was in last

    QLabel* caption_ = label();
    ListBox* products_ = new ListBox("List1");
    Grid* grid_ = new Grid("Grid1");
};

} // namespace korvel
