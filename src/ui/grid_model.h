#pragma once

#include "platform/tables/table.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>

namespace korvel {

struct GridColumn {
    QString field;
    QString header; ///< by default the column's own heading
    bool editable = false;
    int width = 0; ///< the least, in pixels; a column is always wide enough for its values
    bool enter_moves_right = false;
    bool edit_popup = false; ///< a right click in a cell that is being edited shows `bjykjcd`
    bool centred = false;
    QColor background; ///< in place of the row's own colour
};

/// The table behind a `Grid`.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    /// Without `columns`, all of the table's, read-only.
    void show(Table table, std::vector<GridColumn> columns);
    void set(int row, const Field& field, const Value& value);
    void set_stripes(const QColor& odd, const QColor& even);
    void set_read_only(bool read_only) { read_only_ = read_only; }

    const Table& table() const { return table_; }
    const GridColumn& grid_column(int section) const { return columns_.at(section); }
    const Column& table_column(int section) const { return table_.column(fields_.at(section)); }
    Value value(const QModelIndex& cell) const { return table_[cell.row()].value(fields_.at(cell.column())); }
    bool is_editable(int section) const { return !read_only_ && grid_column(section).editable; }
    bool is_tick_box(int section) const { return table_column(section).type == ColumnType::logical; }

    /// A change by the operator.
    void edit(const QModelIndex& cell, const Value& value);

    /// The text that needs the most room in a column.
    QString longest_text(int section) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;

signals:
    void edited(int row, const QString& column, const korvel::Value& before);

private:
    Table table_;
    std::vector<GridColumn> columns_;
    std::vector<int> fields_;
    QVariant odd_colour_;
    QVariant even_colour_;
    bool read_only_ = false;
};

/// Edits cells in boxes with their columns' limits, and draws tick boxes.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(GridModel* model) : QStyledItemDelegate(model), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& cell) const override;
    void setEditorData(QWidget* editor, const QModelIndex& cell) const override;
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& cell) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    GridModel* model_;
};

} // namespace korvel
