/*
 * Keeps typed rows column by column: a column fills either its list of whole numbers or its list
 * of texts, and the other stays empty. Rows are handles of a table and an index, so what they read
 * and write ends in the table's cells. Writes meet in one comparison that flags row and column
 * only when a cell really changes. Removals note the ids of stored rows, while filtering and
 * sorting only regather cells and row states by one list of indexes. Changes to the names or order
 * of columns must be followed by a rebuild of the name index.
 */
#include "platform/tables/table.h"

#include "platform/base/text.h"

#include <algorithm>
#include <numeric>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace korvel {
namespace {

// The iterators return handles by value, yet `find` passes the table to a ranges algorithm, which
// needs them to satisfy the range concepts.
static_assert(std::ranges::forward_range<Table>);

template <class T>
QList<T> gather(const QList<T>& values, const std::vector<int>& indexes)
{
    QList<T> gathered;
    // Of a column's two lists one is empty even when the table has rows, so the indexes must not
    // be applied to it.
    if (values.isEmpty())
        return gathered;
    gathered.resize(std::ssize(indexes));
    std::ranges::transform(indexes, gathered.begin(), [&](int index) { return values[index]; });
    return gathered;
}

// Nothing is converted: a bool for a number column throws. The reference points into `value` and
// lives no longer than it.
template <class T>
const T& expect(const Value& value, const Column& column)
{
    if (const T* typed = std::get_if<T>(&value))
        return *typed;
    throw std::invalid_argument("wrong type for column " + column.name.toStdString());
}

/// The whole number that stands for a number or a logical.
qint64 to_number_cell(const Value& value, const Column& column)
{
    // Units count in the column's decimals, and `value_at` reads them back with the same decimals:
    // at two decimals, 12.50 is held as 1250.
    if (column.is_number())
        return column.fitted(expect<Decimal>(value, column)).units();
    return expect<bool>(value, column) ? 1 : 0;
}

// An invalid date becomes an empty text, which reads back as an invalid date. ISO format drops the
// milliseconds of a time.
QString to_text_cell(const Value& value, const Column& column)
{
    if (column.type == ColumnType::date)
        return expect<QDate>(value, column).toString(Qt::ISODate);
    if (column.type == ColumnType::date_time)
        return expect<QDateTime>(value, column).toString(Qt::ISODate);
    return column.fitted(expect<QString>(value, column));
}

// Decides whether cells can be taken over as they are. Width may grow but not shrink, and decimals
// must agree, since 1250 units are 12.50 at two decimals but 1.250 at three.
bool fits_unchanged(const Column& source, const Column& target)
{
    return source.type == target.type && source.decimals == target.decimals && source.width <= target.width;
}

/// True when that changed the cell.
template <class T>
bool store(QList<T>& cells, int row, const T& value)
{
    // Reading with `at` does not detach the list, so storing an equal value leaves it shared with
    // copies of the table.
    if (cells.at(row) == value)
        return false;
    cells[row] = value;
    return true;
}

template <class T>
void sort_indexes(std::vector<int>& indexes, const QList<T>& keys, Qt::SortOrder order)
{
    // Descending order swaps the operands instead of negating the result, so equal keys stay equal
    // and keep their order in both directions.
    std::ranges::stable_sort(indexes, [&](int left, int right) {
        return order == Qt::AscendingOrder ? keys[left] < keys[right] : keys[right] < keys[left];
    });
}

} // namespace

int Field::index_by_name(const Table& table) const
{
    if (const auto index = table.find_column(name_))
        return *index;
    throw std::out_of_range("no column " + (index_ >= 0 ? std::to_string(index_) : name_.toStdString()));
}

RowId ConstRow::id() const
{
    return table_->states_[index_].id;
}

QString ConstRow::text(const Field& field) const
{
    const int index = table_->index_of(field);
    if (table_->columns_[index].is_text())
        return table_->cells_[index].texts[index_];
    // Passing the index found above spares a second lookup by name.
    return display_text(value(index));
}

void ConstRow::throw_not_a_number(const Column& column)
{
    throw std::invalid_argument("no number in column " + column.name.toStdString());
}

Value ConstRow::value(const Field& field) const
{
    return table_->value_at(index_, table_->index_of(field));
}

QString ConstRow::text_or_empty(const QString& name) const
{
    const auto column = table_->find_column(name);
    return column ? text(*column) : QString();
}

// Only a missing column gives zero; one that is there but holds no numbers still throws.
Decimal ConstRow::number_or_zero(const QString& name) const
{
    const auto column = table_->find_column(name);
    return column ? number(*column) : Decimal();
}

bool ConstRow::same_values(ConstRow other) const
{
    // Columns are paired by position and cells compared raw, so decimals must agree too: 1250
    // units at two and at three decimals would pass as equal.
    const Table& left = *table_;
    const Table& right = *other.table_;
    for (int column = 0; column < left.column_count(); ++column) {
        const Table::Cells& mine = left.cells_[column];
        const Table::Cells& theirs = right.cells_[column];
        // Equal cells are equal values; unequal ones can still be, as two dates that cannot be read.
        const bool equal_cells = Table::holds_numbers(left.columns_[column])
                                     ? mine.numbers[index_] == theirs.numbers[other.index_]
                                     : mine.texts[index_] == theirs.texts[other.index_];
        if (!equal_cells && value(column) != other.value(column))
            return false;
    }
    return true;
}

void Row::set(const Field& field, const Value& value) const
{
    table_->set_at(index(), table_->index_of(field), value);
}

void Row::set_if_present(const QString& name, const Value& value) const
{
    if (const auto column = table_->find_column(name))
        set(*column, value);
}

// Values pass through `set`, so they are fitted to this table's columns and only differing cells
// are flagged. A namesake of another type throws.
void Row::copy_from(ConstRow source) const
{
    for (int column = 0; column < source.table().column_count(); ++column)
        set_if_present(source.table().column(column).name, source.value(column));
}

Table::Table(const Columns& columns) : columns_(columns), cells_(columns.size())
{
    index_columns();
}

std::optional<int> Table::find_column(const QString& name) const
{
    // The index holds normalized names, so a name already spelled that way is found without
    // computing its key.
    auto found = column_indexes_.constFind({name});
    if (found == column_indexes_.cend())
        found = column_indexes_.constFind({column_name_key(name)});
    return found == column_indexes_.cend() ? std::nullopt : std::optional(*found);
}

// The index is fixed here; after a column is inserted or dropped before it, the same `Field`
// points at another column.
Field Table::field(const QString& name) const
{
    const auto index = find_column(name);
    return index ? Field(*index) : Field(name);
}

void Table::insert_column(int index, const Column& column)
{
    Cells blank;
    // The list in use must be as long as the table has rows, because cells are reached by row
    // index without a check.
    if (holds_numbers(column))
        blank.numbers.fill(0, size());
    else
        blank.texts.resize(size());
    columns_.insert(index, column);
    cells_.insert(index, blank);
    index_columns();
}

void Table::drop_column(const Field& field)
{
    // Resolved once, before anything is removed, so that both lists lose the same position.
    const int index = index_of(field);
    columns_.remove(index);
    cells_.remove(index);
    index_columns();
}

void Table::set_caption(const Field& field, const QString& caption)
{
    columns_[index_of(field)].caption = caption;
}

void Table::rename_column(const Field& field, const QString& name)
{
    columns_[index_of(field)].name = name;
    index_columns();
}

Row Table::append(std::initializer_list<Value> values)
{
    // Fewer values than columns leave the remaining cells blank.
    const Row row = append();
    for (int column = 0; const Value& value : values)
        row.set(column++, value);
    return row;
}

Row Table::insert(int index)
{
    insert_blank_rows(index, 1);
    return {*this, index};
}

void Table::append_rows(const Table& source)
{
    // Projection lines the cells up with this table's columns. It is a separate table, so a table
    // can also be appended to itself.
    const Table added = source.projected(columns_);
    for (int column = 0; column < column_count(); ++column) {
        cells_[column].numbers += added.cells_[column].numbers;
        cells_[column].texts += added.cells_[column].texts;
    }
    // Projected rows have fresh states with id 0, which makes them new rows here even if the
    // source had stored them.
    states_ += added.states_;
}

void Table::remove(int index)
{
    remove_if([index](ConstRow row) { return row.index() == index; });
}

void Table::remove_if(const RowTest& test)
{
    std::vector<int> kept;
    for (const ConstRow row : std::as_const(*this)) {
        // Stored rows leave their id in `removed_`; a row with id 0 was not stored and leaves no
        // trace.
        if (!test(row))
            kept.push_back(row.index());
        else if (row.id() != 0)
            removed_ << row.id();
    }
    keep_rows(kept);
}

// Goes through `remove_if` so that the ids of stored rows are noted; the columns stay.
void Table::clear()
{
    remove_if([](ConstRow) { return true; });
}

void Table::sort(const std::vector<SortKey>& keys)
{
    std::vector<int> order(size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting by the last key first lets the first key decide, as each stable pass keeps the
    // earlier order among equals. For month, then amount, the rows (2,30), (1,20), (2,10) become
    // (2,10), (1,20), (2,30) and then (1,20), (2,10), (2,30).
    for (const SortKey& key : keys | std::views::reverse) {
        const int column = index_of(key.field);
        const Cells& cells = cells_.at(column);
        if (holds_numbers(columns_.at(column))) {
            sort_indexes(order, cells.numbers, key.order);
            continue;
        }
        // Each text is converted once per pass rather than at every comparison. The list stays in
        // row order, since `order` holds row indexes.
        QList<QByteArray> bytes;
        for (const QString& text : cells.texts)
            bytes << gbk_bytes(text);
        sort_indexes(order, bytes, key.order);
    }
    keep_rows(order);
}

Table Table::filtered(const RowTest& test) const
{
    std::vector<int> passed;
    for (const ConstRow row : *this) {
        if (test(row))
            passed.push_back(row.index());
    }
    return rows_at(passed);
}

Table Table::rows_at(const std::vector<int>& indexes) const
{
    // The copy brings ids and change flags along. Rows left out are not noted as removed, and an
    // index given twice yields two rows with the same id.
    Table chosen = *this;
    chosen.keep_rows(indexes);
    return chosen;
}

Table Table::projected(const Columns& columns) const
{
    Table result(columns);
    // Comes before the cells because `set_at` flags the states. They are new, so the rows carry no
    // id.
    result.states_.resize(size());
    for (int to = 0; to < result.column_count(); ++to) {
        const auto from = find_column(columns[to].name);
        if (from && fits_unchanged(columns_[*from], columns[to])) {
            result.cells_[to] = cells_[*from];
            continue;
        }
        if (holds_numbers(columns[to]))
            result.cells_[to].numbers.fill(0, size());
        else
            result.cells_[to].texts.resize(size());
        // Differing columns are converted cell by cell, which throws if the types do not match;
        // without a namesake the blanks stay.
        for (int row = 0; from && row < size(); ++row)
            result.set_at(row, to, value_at(row, *from));
    }
    return result;
}

void Table::keep_changes_since(const Table& before)
{
    // Row flags are cleared before the columns are compared, since a single differing column is
    // enough to set one again.
    for (RowState& state : states_)
        state.changed = false;
    for (int column = 0; column < column_count(); ++column) {
        Cells& cells = cells_[column];
        // An unflagged column had no cell changed and needs no comparison. A cell that went from 5
        // to 7 and back to 5 loses its flag below.
        if (!std::exchange(cells.changed, false))
            continue;
        const Cells& old = before.cells_[column];
        const bool numbers = holds_numbers(columns_.at(column));
        for (int row = 0; row < size(); ++row) {
            if (numbers ? cells.numbers.at(row) != old.numbers[row] : cells.texts.at(row) != old.texts[row])
                cells.changed = states_[row].changed = true;
        }
    }
}

std::optional<int> Table::find(const RowTest& test) const
{
    const auto found = std::ranges::find_if(*this, test);
    return found == end() ? std::nullopt : std::optional((*found).index());
}

Decimal Table::sum(const Field& field) const
{
    const Field column = index_of(field);
    // Starts at the column's decimals, so an empty table gives a zero of that scale.
    Decimal total = Decimal::from_units(0, this->column(column).decimals);
    for (const ConstRow row : *this)
        total += row.number(column);
    return total;
}

QStringList Table::distinct(const Field& field) const
{
    const Field column = index_of(field);
    QStringList texts;
    for (const ConstRow row : *this) {
        if (const QString text = row.text(column).trimmed(); !text.isEmpty())
            texts << text;
    }
    texts.removeDuplicates();
    return texts;
}

// Decides which of the two lists a column uses; code that touches cells must follow it.
bool Table::holds_numbers(const Column& column)
{
    return column.type == ColumnType::number || column.type == ColumnType::logical;
}

void Table::index_columns()
{
    column_indexes_.clear();
    // Backwards, so that the first of two namesakes wins.
    for (int index = column_count() - 1; index >= 0; --index)
        column_indexes_.insert({column_name_key(columns_.at(index).name)}, index);
}

void Table::insert_blank_rows(int index, int count)
{
    for (int column = 0; column < column_count(); ++column) {
        if (holds_numbers(columns_.at(column)))
            cells_[column].numbers.insert(index, count, 0);
        else
            cells_[column].texts.insert(index, count, QString());
    }
    states_.insert(index, count, RowState());
}

// Cells and states are gathered by the same indexes, which keeps them aligned. Removed ids are the
// caller's concern.
void Table::keep_rows(const std::vector<int>& indexes)
{
    for (Cells& cells : cells_) {
        cells.numbers = gather(cells.numbers, indexes);
        cells.texts = gather(cells.texts, indexes);
    }
    states_ = gather(states_, indexes);
}

Value Table::value_at(int row, int column) const
{
    const Cells& cells = cells_[column];
    switch (columns_[column].type) {
    case ColumnType::number:
        return Decimal::from_units(cells.numbers[row], columns_[column].decimals);
    case ColumnType::logical:
        return cells.numbers[row] != 0;
    case ColumnType::date:
        // A text that is no ISO date gives an invalid date and does not throw.
        return QDate::fromString(cells.texts[row], Qt::ISODate);
    case ColumnType::date_time:
        return QDateTime::fromString(cells.texts[row], Qt::ISODate);
    case ColumnType::text:
    case ColumnType::long_text:
        break;
    }
    return cells.texts[row];
}

void Table::set_at(int row, int column, const Value& value)
{
    const Column& definition = columns_.at(column);
    Cells& cells = cells_[column];
    // Conversion comes before the store, so a value of the wrong type throws and leaves cell and
    // flags alone.
    const bool changed = holds_numbers(definition)
                             ? store(cells.numbers, row, to_number_cell(value, definition))
                             : store(cells.texts, row, to_text_cell(value, definition));
    if (changed)
        cells.changed = states_[row].changed = true;
}

void Table::set_number_at(int row, int column, Decimal number)
{
    const Column& definition = columns_.at(column);
    if (!definition.is_number()) {
        // `set_at` finds a Decimal where the column needs another type, and throws.
        set_at(row, column, number);
        return;
    }
    Cells& cells = cells_[column];
    // The comparison is made after fitting, so a number that fits to the units already held is no
    // change.
    if (store(cells.numbers, row, definition.fitted(number).units()))
        cells.changed = states_[row].changed = true;
}

} // namespace korvel
