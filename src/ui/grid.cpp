/*
 * Shows a table whose first columns can stay in place while the rest scroll sideways. The grid
 * itself draws every column; a second view lies over its left edge, shares its model and
 * selection, and follows its vertical scroll bar. `show_table` measures the columns into
 * `needed_widths_`, `fit_columns` turns these into real widths, and `place_locked_view` copies
 * them to the second view. Clicks in either view arrive at the same handler.
 */
#include "ui/grid.h"

#include "ui/controls.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <numeric>

namespace korvel {
namespace {

constexpr int row_height = 24;
constexpr int header_height = 22;
constexpr int cell_padding = 16;
constexpr int room_to_type = 100;
constexpr int widest_text_column = 320;
/// What a text column of a list keeps when room is short.
const QString least_text(4, u'国');

} // namespace

Grid::Grid(const QString& name, Look look)
    : look_(look), model_(new GridModel(this)), locked_view_(new QTableView(this))
{
    setObjectName(name);
    if (look == striped)
        set_stripes(QColor(0, 255, 255), QColor(255, 255, 0));
    prepare(*this);
    prepare(*locked_view_);
    setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked);

    locked_view_->hide();
    // Has to follow `prepare`, since `setModel` gives a view a new selection model of its own.
    locked_view_->setSelectionModel(selectionModel());
    locked_view_->setEditTriggers(NoEditTriggers);
    // Keys go to the grid even after a click on the locked columns, so there is one place that
    // handles them.
    locked_view_->setFocusProxy(this);
    locked_view_->setFocusPolicy(Qt::ClickFocus);
    locked_view_->setFrameShape(NoFrame);
    locked_view_->setAutoScroll(false);
    locked_view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    locked_view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    locked_view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFocusPolicy(Qt::StrongFocus);

    QScrollBar* locked_bar = locked_view_->verticalScrollBar();
    connect(verticalScrollBar(), &QScrollBar::valueChanged, locked_bar, &QScrollBar::setValue);
    // `actionTriggered` comes before the bar's value changes, so the new place is read from
    // `sliderPosition`. It is not emitted by `setValue`, which keeps the two bars from calling
    // each other in a circle.
    connect(locked_bar, &QScrollBar::actionTriggered, this,
            [this, locked_bar] { verticalScrollBar()->setValue(locked_bar->sliderPosition()); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &Grid::place_locked_view);
    connect(model_, &GridModel::edited, this, &Grid::cell_edited);
    // A longer text widens its column at once. A shorter one does not narrow it; that waits until
    // `show_table` measures anew.
    connect(model_, &GridModel::dataChanged, this, [this](const QModelIndex& cell) {
        const int needed = needed_width(cell.column(), cell.data().toString());
        if (needed > needed_widths_.at(cell.column())) {
            needed_widths_[cell.column()] = needed;
            fit_columns();
        }
    });
}

// Takes its arguments by value, which lets `change` pass `columns_` itself. With an editable
// column the cells are selected singly and the first such column becomes current; otherwise whole
// rows are selected. A list is given no current cell here.
void Grid::show_table(Table table, std::vector<GridColumn> columns)
{
    model_->show(std::move(table), columns);
    columns_ = std::move(columns);

    const auto first_editable = std::ranges::find_if(columns_, &GridColumn::editable);
    const bool editable = first_editable != columns_.end();
    setSelectionBehavior(editable ? SelectItems : SelectRows);
    locked_view_->setSelectionBehavior(selectionBehavior());

    needed_widths_.clear();
    for (int section = 0; section < model_->columnCount(); ++section)
        needed_widths_.push_back(needed_width(section, model_->longest_text(section)));
    fit_columns();
    scrollToTop();
    if (look_ != list)
        setCurrentIndex(model_->index(0, editable ? static_cast<int>(first_editable - columns_.begin()) : 0));
}

// Works on a copy, so a step that throws leaves the shown table as it was. An entry still being
// typed is committed first and is thus part of the copy. Afterwards the scroll position and the
// current row are restored; if row 5 was current and 4 rows remain, row 3 takes its place.
void Grid::change(const std::function<void(Table&)>& step)
{
    commit_edit();
    Table changed = table();
    step(changed);
    const std::optional<int> row = current_row();
    const int section = currentIndex().column();
    const int scrolled = verticalScrollBar()->value();
    show_table(std::move(changed), columns_);
    verticalScrollBar()->setValue(scrolled);
    if (row)
        setCurrentIndex(model_->index(std::min(*row, table().size() - 1), section));
}

void Grid::lock_columns(int count)
{
    locked_count_ = count;
    place_locked_view();
}

void Grid::set_read_only(bool read_only)
{
    commit_edit();
    model_->set_read_only(read_only);
}

// The current cell counts only while it is selected.
std::optional<int> Grid::current_row() const
{
    const QModelIndex cell = currentIndex();
    return selectionModel()->isSelected(cell) ? std::optional(cell.row()) : std::nullopt;
}

void Grid::set_current_row(std::optional<int> row)
{
    if (!row) {
        // Clears the current cell as well as the selection.
        selectionModel()->clear();
        return;
    }
    // Stays in the current column, or takes the first when there is no current cell, whose column
    // is -1.
    const QModelIndex cell = model_->index(*row, std::max(currentIndex().column(), 0));
    setCurrentIndex(cell);
    scrollTo(cell);
}

void Grid::commit_edit()
{
    // `indexWidget` also finds widgets that are not editors, hence the check of the state.
    if (QWidget* editor = indexWidget(currentIndex()); editor && state() == EditingState) {
        commitData(editor);
        // The window's handler may have shown another table, which closes the editor.
        if (state() == EditingState)
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void Grid::scrollTo(const QModelIndex& cell, ScrollHint hint)
{
    QScrollBar* bar = horizontalScrollBar();
    const int before = bar->value();
    // Qt does not know that the locked view covers the left edge. A locked column is in sight
    // anyway, so the sideways position is put back. Another column may end up underneath: with 120
    // pixels locked and the cell at 50, 70 are hidden and the bar goes back by 70. This relies on
    // `ScrollPerPixel`, which makes the bar count in pixels.
    QTableView::scrollTo(cell, hint);
    if (cell.column() < locked_count_)
        bar->setValue(before);
    else if (const int hidden = locked_width() - columnViewportPosition(cell.column()); hidden > 0)
        bar->setValue(bar->value() - hidden);
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    const std::optional<int> before = current_row();
    if (event->key() == Qt::Key_Space && toggle(currentIndex()))
        return;
    if (is_enter(*event) && look_ != list)
        move_on();
    else
        QTableView::keyPressEvent(event);
    // Keys report a row only when it differs from the one before, whereas a click reports its row
    // every time.
    if (const std::optional<int> after = current_row(); after && after != before)
        emit row_chosen(*after);
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Column widths depend on the width alone, so a change of height needs no new fit.
    if (event->size().width() != event->oldSize().width())
        fit_columns();
}

void Grid::updateGeometries()
{
    QTableView::updateGeometries();
    // Qt updates the scroll bar's range here, and the locked view is shown only while there is
    // something to scroll.
    place_locked_view();
}

// Gives both views the same row height and model, without which their rows would not line up.
void Grid::prepare(QTableView& view)
{
    view.setModel(model_);
    view.setItemDelegate(new GridDelegate(model_));
    view.setSelectionMode(SingleSelection);
    view.setAlternatingRowColors(true);
    view.setShowGrid(look_ != list);
    view.setWordWrap(false);
    // Tab moves on to the next control of the window instead of the next cell.
    view.setTabKeyNavigation(false);
    view.setHorizontalScrollMode(ScrollPerPixel);
    view.verticalHeader()->hide();
    view.verticalHeader()->setMinimumSectionSize(row_height);
    view.verticalHeader()->setDefaultSectionSize(row_height);
    view.horizontalHeader()->setHighlightSections(false);
    view.horizontalHeader()->setSectionsClickable(false);
    if (look_ == striped) {
        view.horizontalHeader()->setStyleSheet("font-size: 11pt");
        view.horizontalHeader()->setFixedHeight(header_height + 2 * frameWidth());
    }
    connect(&view, &QTableView::clicked, this, &Grid::click);
}

void Grid::click(const QModelIndex& cell)
{
    // A handler of `row_chosen` may replace the table. The persistent index then turns invalid,
    // where a plain one would point at old data.
    const QPersistentModelIndex clicked = cell;
    emit row_chosen(cell.row());
    if (clicked.isValid() && !toggle(clicked) && state() != EditingState &&
        clicked.flags().testFlag(Qt::ItemIsEditable))
        edit(clicked);
}

// Returns true when the cell was a tick box that could be changed, which tells the callers that
// the key or click is used up.
bool Grid::toggle(const QModelIndex& cell)
{
    if (!cell.isValid() || !model_->is_tick_box(cell.column()) || !model_->is_editable(cell.column()))
        return false;
    model_->edit(cell, !std::get<bool>(model_->value(cell)));
    return true;
}

void Grid::move_on()
{
    const QModelIndex from = currentIndex();
    // Kept as plain numbers because committing can bring in another table, which is why they are
    // checked again afterwards. The check for an empty table also guards the remainder below.
    const int row = from.row();
    const int section = from.column();
    commit_edit();
    if (row < 0 || table().empty() || section >= model_->columnCount())
        return;
    // Wraps at the end: from row 4 of 5, (4 + 1) % 5 gives row 0.
    const int row_below = (row + 1) % table().size();
    if (!model_->grid_column(section).enter_moves_right)
        setCurrentIndex(model_->index(row_below, section));
    else if (section + 1 < model_->columnCount())
        setCurrentIndex(model_->index(row, section + 1));
    else
        setCurrentIndex(model_->index(row_below, 0));
}

// The largest of the text, the header, the column's own width and the room for typing. Texts stop
// at 320 pixels, but a number does not, so its digits are never cut off: 400 pixels of text need
// 320, 400 of digits need 416.
int Grid::needed_width(int section, const QString& text) const
{
    const GridColumn& column = model_->grid_column(section);
    const int for_text = fontMetrics().horizontalAdvance(text) + cell_padding;
    const bool typed = column.editable && !model_->is_tick_box(section);
    // Brings in the header's style sheet font before its size hint is asked for.
    horizontalHeader()->ensurePolished();
    return std::max(
        {model_->table_column(section).is_number() ? for_text : std::min(for_text, widest_text_column),
         horizontalHeader()->sectionSizeHint(section) + cell_padding / 2, column.width,
         typed ? room_to_type : 0});
}

void Grid::fit_columns()
{
    const int count = static_cast<int>(needed_widths_.size());
    std::vector<int> widths = needed_widths_;
    const int overflow = std::reduce(widths.begin(), widths.end()) - viewport()->width();
    if (look_ == list && overflow > 0)
        narrow_texts(widths, overflow);
    // Spare room is shared out to the last pixel, as each share is taken from what is left: 10
    // pixels over 3 columns go as 3, 3 and 4. When the columns are too wide the spare is 0 and the
    // grid scrolls.
    int spare = std::max(viewport()->width() - std::reduce(widths.begin(), widths.end()), 0);
    for (int section = 0; section < count; ++section) {
        const int share = spare / (count - section);
        setColumnWidth(section, widths[section] + share);
        spare -= share;
    }
    place_locked_view();
}

void Grid::narrow_texts(std::vector<int>& widths, int overflow) const
{
    // A list shows all of its columns where its long texts can give up the room, each as far as it is
    // longer than a few characters. Figures are never narrowed, and a list that scrolls all the same
    // keeps its texts whole.
    std::vector<int> spare(widths.size());
    for (std::size_t section = 0; section < widths.size(); ++section) {
        const int index = static_cast<int>(section);
        if (!model_->table_column(index).is_number() && !model_->is_tick_box(index))
            spare[section] = std::max(widths[section] - needed_width(index, least_text), 0);
    }
    // The caller passes an overflow above 0, so a total of 0 returns here and is never divided by.
    const int total = std::reduce(spare.begin(), spare.end());
    if (total < overflow)
        return;
    // Rounds up so that the cuts cover the whole overflow: 10 pixels over three spares of 7 take 4
    // from each, 12 in all. As the overflow is at most the total, no column loses more than its
    // spare.
    for (std::size_t section = 0; section < widths.size(); ++section)
        widths[section] -= (overflow * spare[section] + total - 1) / total;
}

int Grid::locked_width() const
{
    int width = 0;
    for (int section = 0; section < std::min(locked_count_, model_->columnCount()); ++section)
        width += columnWidth(section);
    return width;
}

void Grid::place_locked_view()
{
    const int width = locked_width();
    // Hidden when no column is locked, when the locked ones would fill the viewport, or when
    // nothing scrolls sideways.
    locked_view_->setVisible(width > 0 && width < viewport()->width() &&
                             horizontalScrollBar()->maximum() > 0);
    for (int section = 0; section < std::min(locked_count_, model_->columnCount()); ++section)
        locked_view_->setColumnWidth(section, columnWidth(section));
    // Starts inside the grid's frame and covers the header too, so that the locked captions stay
    // with their columns.
    locked_view_->setGeometry(frameWidth(), frameWidth(), width,
                              viewport()->height() + horizontalHeader()->height());
    locked_view_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

} // namespace korvel
