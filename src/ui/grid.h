#pragma once

#include "ui/grid_model.h"

#include <QTableView>

namespace korvel {

/// Shows a `Table`, of which it keeps its own copy, and lets the operator edit chosen columns. Enter moves
/// down, and from the last row to the first. Logical columns are tick boxes.
class Grid : public QTableView {
    Q_OBJECT

public:
    enum Look {
        plain,
        striped, ///< the browse grids: cyan and yellow rows
        list,    ///< a list of several columns, which starts with no line chosen
    };

    explicit Grid(const QString& name, Look look = plain);

    /// Without `columns`, all of the table's, read-only, under their headings.
    void show_table(Table table, std::vector<GridColumn> columns = {});
    /// With the operator's edits.
    const Table& table() const { return model_->table(); }

    void set(int row, const Field& field, const Value& value) { model_->set(row, field, value); }
    /// Changes the table in any way, and keeps the columns and, as far as it can, the cursor.
    void change(const std::function<void(Table&)>& step);

    /// These leading columns stay in view when the grid scrolls sideways.
    void lock_columns(int count);
    /// Holds the editable columns still.
    void set_read_only(bool read_only);
    void set_stripes(const QColor& odd, const QColor& even) { model_->set_stripes(odd, even); }

    std::optional<int> current_row() const;
    /// Scrolls to the row. Nothing leaves no row chosen.
    void set_current_row(std::optional<int> row);

    /// Takes the value that is being typed.
    void commit_edit();

    void scrollTo(const QModelIndex& cell, ScrollHint hint = EnsureVisible) override;

signals:
    /// The operator clicked a row, or moved to another with the keys.
    void row_chosen(int row);
    /// The operator changed a cell of the named table column.
    void cell_edited(int row, const QString& column, const korvel::Value& before);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void prepare(QTableView& view);
    void click(const QModelIndex& cell);
    bool toggle(const QModelIndex& cell);
    void move_on();
    int needed_width(int section, const QString& text) const;
    void fit_columns();
    void narrow_texts(std::vector<int>& widths, int overflow) const;
    int locked_width() const;
    void place_locked_view();

    Look look_;
    GridModel* model_;
    QTableView* locked_view_; ///< lies over the leading columns
    int locked_count_ = 0;
    std::vector<GridColumn> columns_;
    std::vector<int> needed_widths_;
};

} // namespace korvel
