/*
 * Keeps a table beside the list of columns to show, answers the view's questions from both, and
 * supplies the delegate that edits and paints the cells. `columns_` and `fields_` run in parallel:
 * a grid section indexes both, and `fields_` turns it into a column of the table. A typed value
 * goes from the editor through `setModelData` to `edit` and on to `set`, so both `dataChanged` and
 * `edited` can follow. A call of `set` by the program emits `dataChanged` at most.
 */
#include "ui/grid_model.h"

#include "platform/base/text.h"
#include "ui/bjykjcd.h"
#include "ui/boxes.h"
#include "ui/controls.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace korvel {

void GridModel::show(Table table, std::vector<GridColumn> columns)
{
    // The fields are looked up while `table` still holds its columns, since it is moved from
    // further down.
    std::vector<int> fields;
    for (const GridColumn& column : columns)
        fields.push_back(table.index_of(column.field));
    if (columns.empty()) {
        for (int field = 0; field < table.column_count(); ++field) {
            fields.push_back(field);
            columns.push_back({table.column(field).name});
        }
    }
    // The three members change together inside the reset, so that no view asks for a section with
    // new columns and old fields.
    beginResetModel();
    table_ = std::move(table);
    columns_ = std::move(columns);
    fields_ = std::move(fields);
    endResetModel();
}

// A field that no grid column shows is stored all the same, but no cell is reported as changed.
void GridModel::set(int row, const Field& field, const Value& value)
{
    const int changed = table_.index_of(field);
    table_[row].set(changed, value);
    if (const auto shown = std::ranges::find(fields_, changed); shown != fields_.end()) {
        const QModelIndex cell = index(row, static_cast<int>(shown - fields_.begin()));
        emit dataChanged(cell, cell);
    }
}

void GridModel::set_stripes(const QColor& odd, const QColor& even)
{
    odd_colour_ = odd;
    even_colour_ = even;
}

void GridModel::edit(const QModelIndex& cell, const Value& value)
{
    // The old value is copied before `set` overwrites it. The cell is then read back, so that
    // storing an equal value does not emit `edited`.
    const Value before = this->value(cell);
    set(cell.row(), fields_.at(cell.column()), value);
    if (this->value(cell) != before)
        emit edited(cell.row(), QString(table_column(cell.column()).name), before);
}

// For numbers only the two extremes are compared: without decimals, -1000 and 999 give "-1000", as
// the sign takes room too. Texts are compared by `byte_width`; of equally wide ones the first
// stays, and a column without any gives an empty string.
QString GridModel::longest_text(int section) const
{
    const Field field = fields_.at(section);
    if (table_column(section).is_number()) {
        Decimal lowest;
        Decimal highest;
        for (const ConstRow row : table_) {
            lowest = std::min(lowest, row.number(field));
            highest = std::max(highest, row.number(field));
        }
        const int decimals = table_column(section).decimals;
        return std::max(lowest.text(decimals), highest.text(decimals),
                        [](const QString& a, const QString& b) { return a.size() < b.size(); });
    }
    QString longest;
    int longest_width = 0;
    for (const ConstRow row : table_) {
        const QString text = row.text(field);
        if (const int width = byte_width(text); width > longest_width) {
            longest = text;
            longest_width = width;
        }
    }
    return longest;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : table_.size();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant GridModel::data(const QModelIndex& cell, int role) const
{
    if (!cell.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        // The delegate draws the box itself, so no text may appear under it. Screen readers still
        // get the value through `AccessibleTextRole`.
        return is_tick_box(cell.column()) ? QString() : display_text(value(cell));
    case Qt::AccessibleTextRole:
        return display_text(value(cell));
    case Qt::TextAlignmentRole:
        if (grid_column(cell.column()).centred)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        return QVariant::fromValue(
            Qt::AlignVCenter | (table_column(cell.column()).is_number() ? Qt::AlignRight : Qt::AlignLeft));
    case Qt::BackgroundRole:
        if (const QColor& own = grid_column(cell.column()).background; own.isValid())
            return own;
        // Until `set_stripes` is called, both colours are empty variants and the view keeps its
        // usual background.
        return cell.row() % 2 == 0 ? odd_colour_ : even_colour_; // rows are counted from 1
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= columnCount())
        return {};
    const QString& header = grid_column(section).header;
    return header.isEmpty() ? table_column(section).heading() : header;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& cell) const
{
    // Tick boxes never get the flag, even in editable columns, because it would open a text box
    // over them.
    const bool typed = cell.isValid() && is_editable(cell.column()) && !is_tick_box(cell.column());
    return QAbstractTableModel::flags(cell) | (typed ? Qt::ItemIsEditable : Qt::NoItemFlags);
}

// The column's type decides the kind of box, and `setModelData` relies on there being just these
// two kinds.
QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& cell) const
{
    const Column& column = model_->table_column(cell.column());
    QLineEdit* box = nullptr;
    if (column.is_number())
        box = new NumberBox({}, column.whole_digits(), column.decimals);
    else
        box = new TextBox({}, column.width);
    box->setParent(parent);
    box->setFrame(false);
    return model_->grid_column(cell.column()).edit_popup ? box : without_bjykjcd(box);
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& cell) const
{
    // `data` without a role asks for the display text; the model returns nothing for `EditRole`.
    static_cast<QLineEdit*>(editor)->setText(cell.data().toString());
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& cell) const
{
    const Column& column = model_->table_column(cell.column());
    // A number that does not fit the column is dropped without a call of `edit`, so the cell keeps
    // its former value.
    if (const auto* number = dynamic_cast<NumberBox*>(editor); !number)
        model_->edit(cell, static_cast<TextBox*>(editor)->value());
    else if (column.fits(number->value()))
        model_->edit(cell, number->value());
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const
{
    // The base class paints the background and the selection first, as it would otherwise cover
    // the box.
    QStyledItemDelegate::paint(painter, option, cell);
    if (!model_->is_tick_box(cell.column()))
        return;
    QStyleOptionButton box;
    box.palette = option.palette;
    box.state =
        QStyle::State_Enabled | (std::get<bool>(model_->value(cell)) ? QStyle::State_On : QStyle::State_Off);
    box.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, {15, 15}, option.rect);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter);
}

bool GridDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // Enter passes through the box to the grid, which takes the value and moves on.
    if (event->type() == QEvent::KeyPress && is_enter(*static_cast<QKeyEvent*>(event)))
        return false;
    // Other keys keep the usual handling, such as Escape, which closes the box without taking its
    // value.
    return QStyledItemDelegate::eventFilter(editor, event);
}

} // namespace korvel
