// Reading, writing and ordering the rows of a `Database`.
#include "platform/base/refusal.h"
#include "platform/tables/database.h"
#include "platform/tables/sql.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <ranges>
#include <tuple>
#include <unordered_map>

namespace korvel {
namespace {

using sql::quoted;

/// The expression for a row's place. A table made by hand has only SQLite's own order.
QString position_column(const SQLite::Database& connection, const QString& table)
{
    // Reading functions go through this name and so work on either kind of table. The functions
    // that move or copy rows, and those that add rows at an end, name _pos themselves and need a
    // table that has it.
    auto query = sql::prepare(connection, "SELECT 1 FROM pragma_table_info(?) WHERE name = '_pos'");
    sql::bind_text(query, 1, table);
    return query.executeStep() ? "_pos" : "rowid";
}

// The identity order, 0, 1, 2 for a count of 3. `load` sorts these indexes in place of the rows.
std::vector<int> first_indexes(int count)
{
    std::vector<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    return indexes;
}

/// Binds the cell of a row, whichever of its two lists the column uses.
void bind_cell(sql::Statement& statement, int parameter, const auto& cells, int row)
{
    // Rows without texts are taken for numbers, so the cells must already hold the row asked for.
    // An empty table would lead to an index out of range here.
    if (cells.texts.isEmpty())
        statement.bind(parameter, std::int64_t{cells.numbers[row]});
    else
        sql::bind_text(statement, parameter, cells.texts[row]);
}

/// What a number or logical column can hold: a whole number of its range, or NULL for 0.
struct StoredRange {
    // The range from 0 to 0 only fills the slot of a text column in `load`, which never asks it
    // anything.
    StoredRange() = default;
    explicit StoredRange(const Column& column) { std::tie(least, most) = column.stored_range(); }

    // No number at all, as from a text, a blob or a fraction, fails like one out of range. With a
    // range of 0 to 99, 99 passes and 100 does not.
    bool holds(std::optional<qint64> number) const { return number && least <= *number && *number <= most; }

    qint64 least = 0;
    qint64 most = 0;
};

// With this and `std::equal_to<>`, the map is searched by a view without building a string for
// each lookup. The standard gives a string and a view of the same bytes the same hash, on which
// the search relies.
struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
};

/// Runs a statement that writes to the table. A constraint or a trigger that another program has given the
/// table may refuse what it writes.
void write(sql::Statement& statement, const QString& table)
{
    statement.exec(table);
    // SQLite takes no new bindings for a statement that has run until it is reset. Callers that
    // write row after row therefore only bind and write again.
    statement.reset();
}

/// One step of a walk over the texts of a column, whose statement takes the text before as its parameter and
/// gives the next one first: false at the end. Every blob sorts after every text, the empty blob included, so
/// the statement stops before x''; and the text before is bound as the bytes that were stored, which a text
/// that is no UTF-8 would not keep through a QString. So the walk ends whatever the cells hold, and a cell
/// that is no text is no value of the column.
bool bind_after(sql::Statement& walk, std::string& last)
{
    walk.bind(1, last);
    if (!walk.executeStep())
        return false;
    // The bytes are copied out at once, because SQLite's pointer goes stale when the caller resets
    // the statement for the next step. The length is passed along, so a text with a zero byte
    // inside is not cut there, which would make the walk go back.
    const SQLite::Column text = walk.getColumn(0);
    last.assign(text.getText(), text.getBytes());
    return true;
}

} // namespace

Table Database::load(const QString& table, const Filter& filter, const QStringList& names) const
{
    // All stored columns are kept beside the wanted ones, since the filter may test a column that
    // is not loaded.
    const Columns stored = columns(table);
    Columns wanted = names.isEmpty() ? stored : Columns();
    for (const QString& name : names)
        wanted << sql::find_column(stored, name);

    // The results are the id, the place, and then the wanted columns, which is why cell numbers
    // below are shifted by two.
    const QString select =
        QString("SELECT rowid, %1, %2 FROM %3")
            .arg(position_column(*connection_, table), sql::quoted_list(names_of(wanted)), quoted(table));
    auto query = sql::prepare(*connection_, select, stored, filter);

    Table rows(wanted);
    rows.stored_name_ = table;
    // This runs for every cell read, so the cells of each column are found once, before.
    std::vector<QList<qint64>*> numbers;
    // These pointers lead into `rows.cells_`, so that list must not grow or be replaced until the
    // last row is read. A null entry in `numbers` marks a text column.
    std::vector<QList<QString>*> texts;
    std::vector<StoredRange> ranges;
    std::vector<bool> blobs_refused;
    // Each pass adds one entry to all four vectors, so that one column number fits them all.
    for (int column = 0; Table::Cells & cells : rows.cells_) {
        const Column& read = wanted.at(column++);
        const bool holds_numbers = Table::holds_numbers(read);
        numbers.push_back(holds_numbers ? &cells.numbers : nullptr);
        texts.push_back(holds_numbers ? nullptr : &cells.texts);
        ranges.push_back(holds_numbers ? StoredRange(read) : StoredRange());
        blobs_refused.push_back(refuses_blobs(read));
    }
    sql::for_each_row(query, [&](std::span<sql::ResultColumn> results) {
        // A row stored without a place gets 0 here, and so stands before the rows with places from
        // 1 on.
        rows.states_.append({results[0].integer(), results[1].integer()});
        for (std::size_t column = 0; column < numbers.size(); ++column) {
            sql::ResultColumn& cell = results[column + 2];
            if (!numbers[column]) {
                // A blob in a column named by `accept_blobs_in` passes this test and is appended
                // as its bytes.
                if (blobs_refused[column] && cell.is_blob()) {
                    refuse_value(table, wanted.at(static_cast<int>(column)).name, results[0].integer(),
                                 cell.shown());
                }
                texts[column]->append(cell.text());
            } else if (const std::optional<qint64> number = cell.whole_number();
                       ranges[column].holds(number)) {
                numbers[column]->append(*number);
            } else {
                refuse_value(table, wanted.at(static_cast<int>(column)).name, results[0].integer(),
                             cell.shown());
            }
        }
    });

    // Ordered here, since ORDER BY would copy every wide row once more.
    const auto position = [&](int row) { return rows.states_.at(row).position; };
    // For places 5, 2, 9 the order becomes 1, 0, 2. Rows already in order, found by one pass, are
    // not rearranged at all. The stable sort leaves rows with equal places as SQLite delivered
    // them.
    std::vector<int> order = first_indexes(rows.size());
    if (!std::ranges::is_sorted(order, {}, position)) {
        std::ranges::stable_sort(order, {}, position);
        rows.keep_rows(order);
    }
    return rows;
}

void Database::check_cells(const QString& table) const
{
    check_cells(table, {}, columns(table));
}

// Number columns are left out because their range test refuses a blob anyway.
bool Database::refuses_blobs(const Column& column) const
{
    return !Table::holds_numbers(column) && !contains_column_name(blob_columns_, column.name);
}

// Works in two stages: the tests in SQL pick suspicious rows, and the loop below decides about
// each of their cells by the rule that `load` uses. The tests may therefore select too much, but
// must never miss a cell that `load` would refuse.
void Database::check_cells(const QString& table, const Filter& filter, const Columns& read) const
{
    QStringList names;
    QStringList tests;
    // Nothing for a text column, in which only a blob is damage.
    std::vector<std::optional<StoredRange>> ranges;
    for (const Column& column : read) {
        if (Table::holds_numbers(column)) {
            names << column.name;
            ranges.emplace_back(column);
            tests << QString("typeof(%1) NOT IN ('integer', 'null') OR %1 NOT BETWEEN %2 AND %3")
                         .arg(quoted(column.name))
                         .arg(ranges.back()->least)
                         .arg(ranges.back()->most);
        } else if (refuses_blobs(column)) {
            // An empty range marks a text column for the loop below. `names` and `ranges` must
            // grow together, as both are read by the same index.
            names << column.name;
            ranges.emplace_back();
            tests << QString("typeof(%1) = 'blob'").arg(quoted(column.name));
        }
    }
    // Without a test the condition would be an empty pair of parentheses, which SQLite does not
    // parse.
    if (names.isEmpty())
        return;
    // SQLite finds the few rows that need a closer look.
    auto query = sql::prepare(
        *connection_, QString("SELECT rowid, %1 FROM %2").arg(sql::quoted_list(names), quoted(table)),
        columns(table), filter,
        (filter.conditions().empty() ? " WHERE (" : " AND (") + tests.join(" OR ") + ")");
    sql::for_each_row(query, [&](std::span<sql::ResultColumn> cells) {
        for (int column = 0; column < names.size(); ++column) {
            const sql::ResultColumn& cell = cells[column + 1];
            // A real 3.0 is selected, since its type is neither integer nor null, but reads as the
            // whole number 3 and passes if 3 is in range. The sound cells of a selected row pass
            // here too, so the message names the cell that is really damaged.
            if (ranges[column] ? !ranges[column]->holds(cell.whole_number()) : cell.is_blob())
                refuse_value(table, names.at(column), cells[0].integer(), cell.shown());
        }
    });
}

// Throws in every case. When that happens inside a transaction, the exception also undoes what the
// step had written.
void Database::refuse_value(const QString& table, const QString& column, RowId row,
                            const QString& value) const
{
    QStringList labels;
    for (const QString& label : row_labels_) {
        if (has_column(table, label)) {
            // Read directly and not through `load`, which could refuse a damaged label in turn and
            // come back here without end.
            auto query = sql::prepare(
                *connection_, QString("SELECT %1 FROM %2 WHERE rowid = ?").arg(quoted(label), quoted(table)));
            query.bind(1, std::int64_t{row});
            query.executeStep();
            labels << QString("%1为“%2”").arg(label, sql::text_at(query, 0).trimmed());
        }
    }
    // The place counts from 1 in physical order, and is used only when the table has none of the
    // label columns.
    const QString named_row =
        labels.isEmpty() ? QString("第%1行").arg(place_of(table, row)) : labels.join("、") + "的一行";
    const QString heading = column_heading_ ? column_heading_(table, column) : column;
    // The stored name is added only where the heading differs from it, so that the same name is
    // not shown twice.
    const QString named_column =
        heading == column ? u'【' + column + u'】' : QString("【%1】（列名“%2”）").arg(heading, column);
    const QString kind = Table::holds_numbers(sql::find_column(columns(table), column)) ? "数值" : "文本";
    throw Refusal(QString("数据表【%1】已经损坏：%2，%3中存储的%4不是本系统保存的%5。\n"
                          "本次操作已经取消，数据没有改变。请用其他程序改正或清空该值，"
                          "或者恢复最近一次保存的数据后再试。")
                      .arg(table, named_row, named_column, value, kind));
}

int Database::count(const QString& table, const Filter& filter) const
{
    // SQLite only counts here, so a damaged value in a counted row is not refused as it would be
    // by `load`.
    auto query = sql::prepare(*connection_, "SELECT count(*) FROM " + quoted(table), columns(table), filter);
    query.executeStep();
    return query.getColumn(0).getInt();
}

bool Database::any(const QString& table, const Filter& filter) const
{
    // One step is enough: the first row that passes settles the answer, and the rest are not
    // fetched.
    return sql::prepare(*connection_, "SELECT 1 FROM " + quoted(table), columns(table), filter).executeStep();
}

QStringList Database::distinct(const QString& table, const QString& column, const Filter& filter) const
{
    const QString position = position_column(*connection_, table);
    // The walk has no place for a filter's conditions, so the index serves only an unfiltered
    // call. Its second column must be the place, from which the walk takes the first row of each
    // text.
    if (filter.conditions().empty() && has_index_on(table, {column, position}))
        return first_of_each_text(table, column, position);

    // Grouped here, since GROUP BY would sort all rows.
    const QString select = QString("SELECT %1, %2 FROM %3").arg(quoted(column), position, quoted(table));
    auto query = sql::prepare(*connection_, select, columns(table), filter);
    // Rows arrive in no promised order, so the smallest place of each text is kept. With b at 9
    // and 4 and a at 6, the map ends with b at 4 and a at 6, and the result is b, a.
    QHash<QString, qint64> first_positions;
    sql::for_each_row(query, [&](std::span<sql::ResultColumn> cells) {
        // As the walk over the index does: a blob is no text of the column.
        if (cells[0].is_blob())
            return;
        const qint64 position = cells[1].integer();
        const QString& text = cells[0].text();
        const auto known = first_positions.find(text);
        if (known == first_positions.end())
            first_positions.insert(text, position);
        else
            *known = std::min(*known, position);
    });
    // NULL cells were read as the empty text, so this removes them together with the empty ones.
    first_positions.remove({});

    QStringList texts = first_positions.keys();
    std::sort(texts.begin(), texts.end(), [&](const QString& left, const QString& right) {
        return first_positions.value(left) < first_positions.value(right);
    });
    return texts;
}

QStringList Database::first_of_each_text(const QString& table, const QString& column,
                                         const QString& position) const
{
    // One step of the index from each text to the first row of the next one.
    auto next = sql::prepare(*connection_, QString("SELECT %1, %2 FROM %3 WHERE %1 > ? AND %1 < x'' "
                                                   "ORDER BY %1, %2 LIMIT 1")
                                               .arg(quoted(column), position, quoted(table)));
    std::vector<std::pair<qint64, QString>> firsts;
    // For a at 6 and b at 4 and 9, the steps give a with 6, then b with 4, then nothing. Starting
    // from the empty text leaves out empty cells, as the comparison is strict. The reset must come
    // after both values are read.
    for (std::string last; bind_after(next, last); next.reset())
        firsts.emplace_back(sql::integer_at(next, 1), sql::text_at(next, 0));
    // The walk finds the texts in alphabetical order; sorting the pairs by their places first
    // restores the order of first appearance.
    std::ranges::sort(firsts);
    QStringList texts;
    for (auto& [first_position, text] : firsts)
        texts << std::move(text);
    return texts;
}

void Database::scan(const QString& table, const Filter& filter, const QStringList& names,
                    const std::function<bool(std::span<const std::string_view>)>& visit) const
{
    const Columns stored = columns(table);
    // Called for its check alone, before the statement is built: SQLite can take a double-quoted
    // name that matches no column for a string literal.
    for (const QString& name : names)
        sql::find_column(stored, name);
    auto query = sql::prepare(*connection_, "SELECT " + sql::quoted_list(names) + " FROM " + quoted(table),
                              stored, filter, " ORDER BY " + position_column(*connection_, table));
    if (!query.executeStep())
        return;
    std::vector<sql::ResultColumn> cells;
    for (int column = 0; column < names.size(); ++column)
        cells.emplace_back(query.handle(), column);
    // The views lead into the current row of the statement and are filled anew for each row, so
    // `visit` must copy whatever it wants to keep. Values are handed over without the damage tests
    // that `load` makes.
    std::vector<std::string_view> texts(names.size());
    do {
        std::ranges::transform(cells, texts.begin(), &sql::ResultColumn::bytes);
        if (!visit(texts))
            return;
    } while (query.executeStep());
}

QStringList Database::texts_in_order(const QString& table, const QString& column) const
{
    auto query = sql::prepare(*connection_,
                              QString("SELECT %1 FROM %2 ORDER BY %3")
                                  .arg(quoted(column), quoted(table), position_column(*connection_, table)));
    // A column that repeats itself month after month shares one string for each text.
    std::unordered_map<std::string, QString, TransparentHash, std::equal_to<>> known;
    QStringList texts;
    sql::for_each_row(query, [&](std::span<sql::ResultColumn> cells) {
        // The view holds only for this row. The map's key is a copy of the bytes, so it stays
        // valid when the next row is read.
        const std::string_view bytes = cells[0].bytes();
        auto found = known.find(bytes);
        if (found == known.end())
            found = known.emplace(bytes, QString::fromUtf8(bytes.data(), std::ssize(bytes))).first;
        texts << found->second;
    });
    return texts;
}

int Database::place_of(const QString& table, RowId id) const
{
    const QString position = position_column(*connection_, table);
    // A row that another tool added without a place reads as at 0, as `load` reads it.
    auto query =
        sql::prepare(*connection_, QString("SELECT (SELECT count(*) FROM %1 WHERE %2 <= place) + "
                                           "(SELECT count(*) FROM %1 WHERE %2 IS NULL AND place >= 0) "
                                           "FROM (SELECT ifnull(%2, 0) AS place FROM %1 WHERE rowid = ?)")
                                       .arg(quoted(table), position));
    // For places NULL, 1 and 2, the row at 2 counts two rows up to its place and the one without a
    // place, which gives 3. The row without a place gives 1. Rows that share a place all get the
    // last number among them.
    query.bind(1, std::int64_t{id});
    // The outer query has no row when the id is not stored, which gives 0.
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

QStringList Database::indexed_values(const QString& table, const QString& column, const QString& after,
                                     const QString& before) const
{
    // A blob sorts after every text.
    auto next =
        sql::prepare(*connection_, QString("SELECT %1 FROM %2 WHERE %1 > ?1 AND %1 < %3 ORDER BY 1")
                                       .arg(quoted(column), quoted(table), before.isEmpty() ? "x''" : "?2"));
    // Bound once, since a reset keeps the bindings and each step replaces only the first
    // parameter. Both limits are exclusive: among a, b, c, d, after a and before d leaves b and c.
    if (!before.isEmpty())
        sql::bind_text(next, 2, before);
    QStringList values;
    for (std::string last = after.toStdString(); bind_after(next, last); next.reset())
        values << sql::text_at(next, 0);
    return values;
}

void Database::save(Table& rows)
{
    // Changes are written before new rows are inserted, because inserting gives those rows an id,
    // and they would then count as stored ones. Deleting first also frees values that a unique
    // constraint would otherwise deny to the other two steps.
    writing(rows.stored_name_, [&] {
        delete_removed(rows);
        update_changed(rows);
        insert_new(rows);
    });
}

void Database::append(const QString& table, const Table& rows)
{
    const Columns stored = columns(table);
    Columns filled;
    // The table's own definition of each column is used, not the one that came with the rows,
    // whose definition may differ under the same name.
    for (const Column& column : rows.columns())
        filled << sql::find_column(stored, column.name);
    // `save` records new ids and places in the table it is given, so it gets a copy and the
    // caller's rows stay as they are.
    Table added = rows.projected(filled);
    added.stored_name_ = table;
    save(added);
}

bool Database::copy_to_front(const QString& table, const Filter& filter, const Table& changes,
                             const QStringList& kept)
{
    const Columns stored = columns(table);
    auto last = sql::prepare(*connection_, "SELECT max(_pos) FROM " + quoted(table), stored, filter);
    // An aggregate yields a row even when nothing passed the filter; only its NULL tells that
    // there is nothing to copy.
    if (!last.executeStep() || last.isColumnNull(0))
        return false;
    // The copies keep the gaps between the places of their originals.
    const qint64 shift = first_position(table) - 1 - sql::integer_at(last, 0);

    // A column in `changes` takes its value from there even if `kept` names it too. One that is in
    // neither is left out of the INSERT and gets the table's default.
    Columns copied_columns;
    for (const QString& name : kept.isEmpty() ? names_of(stored) : kept) {
        if (!changes.has_column(name))
            copied_columns << sql::find_column(stored, name);
    }
    // SQLite would copy a damaged cell as it is, which `load` would refuse.
    check_cells(table, filter, copied_columns);
    const QStringList copied = names_of(copied_columns);
    const QStringList changed = names_of(changes.columns());
    // After the filter's parameters: the shift, then the values.
    const int first_value = static_cast<int>(filter.conditions().size()) + 2;
    // Must follow the order of the column list in the INSERT: first the copied columns, then the
    // changed ones.
    QStringList selected;
    for (const Column& column : copied_columns) {
        selected << QString("ifnull(%1, %2)")
                        .arg(quoted(column.name),
                             Table::holds_numbers(column) ? QString("0") : QString("''"));
    }
    for (int value = 0; value < changes.column_count(); ++value)
        selected << QString("?%1").arg(first_value + value);
    auto statement = sql::prepare(*connection_,
                                  QString("INSERT INTO %1 (_pos, %2) SELECT _pos + ?%3, %4 FROM %1")
                                      .arg(quoted(table), sql::quoted_list(copied + changed))
                                      .arg(first_value - 1)
                                      .arg(selected.join(", ")),
                                  stored, filter, " ORDER BY _pos");
    // With two filter conditions the shift is ?3 and the values begin at ?4. If the first place in
    // the table is 1 and the chosen rows stand at 4, 5 and 7, the shift is -7 and the copies go to
    // -3, -2 and 0. Places may thus be zero or negative.
    statement.bind(first_value - 1, std::int64_t{shift});
    // The values come from row 0, so `changes` must hold a row whenever it has columns.
    for (int value = 0; value < changes.column_count(); ++value)
        bind_cell(statement, first_value + value, changes.cells_.at(value), 0);
    writing(table, [&] { write(statement, table); });
    return true;
}

void Database::replace(const QString& table, const Table& rows)
{
    // The three steps join this one transaction, so a failure in any of them brings the old table
    // back. Indexes go with the dropped table, and `create_table` is given no column to index
    // here, so a caller that needs such an index must make it again.
    transaction([&] {
        drop_table(table);
        create_table(table, rows.columns());
        append(table, rows);
    });
}

void Database::erase(const QString& table, const Filter& filter)
{
    // An empty filter deletes every row but leaves the table in place.
    auto statement = sql::prepare(*connection_, "DELETE FROM " + quoted(table), columns(table), filter);
    // A trigger's RAISE(FAIL) would keep the rows deleted before it.
    writing(table, [&] { write(statement, table); });
}

void Database::set_text(const QString& table, const Filter& filter, const QString& column,
                        const QString& text)
{
    const Columns stored = columns(table);
    const Column& target = sql::find_column(stored, column);
    // The filter's parameters come first.
    const int parameter = static_cast<int>(filter.conditions().size()) + 1;
    auto statement =
        sql::prepare(*connection_,
                     QString("UPDATE %1 SET %2 = ?%3").arg(quoted(table), quoted(target.name)).arg(parameter),
                     stored, filter);
    // With two conditions the text is ?3. The number is written out in the statement because SET
    // stands ahead of the filter there, while the filter's parameters are counted first.
    sql::bind_text(statement, parameter, target.fitted(text));
    writing(table, [&] { write(statement, table); });
}

void Database::save_order(Table& rows)
{
    // Rows loaded from 3, 5 and 9 get exactly these places again, the smallest for the row that
    // now stands first. No other row is touched. The rows must have been saved before, as `place`
    // finds them by their ids.
    std::vector<qint64> positions;
    for (const Table::RowState& state : std::as_const(rows.states_))
        positions.push_back(state.position);
    std::ranges::sort(positions);
    place(rows, [&](int row) { return positions[row]; });
}

void Database::move_to_end(Table& rows)
{
    // The first place is read once, before anything moves; read again for each row, it would run
    // ahead with every write. With the last row at 20, three rows go to 21, 22 and 23.
    place(rows, [first = next_position(rows.stored_name_)](int row) { return first + row; });
}

void Database::sort_descending(const QString& table, const QString& column,
                               const std::function<QString(const QString&)>& group_of)
{
    auto span = sql::prepare(*connection_, QString("SELECT (SELECT min(_pos) FROM %1 WHERE %2 = ?1), "
                                                   "(SELECT max(_pos) FROM %1 WHERE %2 = ?1)")
                                               .arg(quoted(table), quoted(column)));
    // A NULL cell is the empty text, as the load of its group finds it.
    auto null_span = sql::prepare(*connection_, QString("SELECT (SELECT min(_pos) FROM %1 WHERE %2 IS NULL), "
                                                        "(SELECT max(_pos) FROM %1 WHERE %2 IS NULL)")
                                                    .arg(quoted(table), quoted(column)));
    // In SQLite's order of texts, which is that of their UTF-8 bytes. The empty text stands last.
    std::map<QByteArray, QStringList> groups{{QByteArray(), {QString()}}};
    // `indexed_values` leaves out the empty text, which is why the map begins with it. Texts for
    // which `group_of` gives an empty value join that group and stand last too.
    for (const QString& text : indexed_values(table, column))
        groups[(group_of ? group_of(text) : text).toUtf8()] << text;
    // From the group that must stand last to the one that must stand first: a group that does not lie wholly
    // in front of those before it is moved there. Usually that is only the newest.
    writing(table, [&] {
        // From here on, `front` is the lowest place of the groups already dealt with. With text 1
        // at places 1 and 2, and text 2 at 3 and 4, it starts at 5. Text 1 ends before 5 and
        // stays, so `front` becomes 1. Text 2 does not end before 1, so its two rows move to -1
        // and 0.
        qint64 front = next_position(table);
        for (const QStringList& texts : groups | std::views::values) {
            std::optional<std::pair<qint64, qint64>> extent;
            const auto widen = [&](sql::Statement& query) {
                query.executeStep();
                if (!query.isColumnNull(0)) {
                    const qint64 first = sql::integer_at(query, 0);
                    const qint64 last = sql::integer_at(query, 1);
                    // The extent covers all texts of the group, so one that has a row of a later
                    // group between its own still counts as lying from its first row to its last.
                    extent = extent
                                 ? std::pair(std::min(extent->first, first), std::max(extent->second, last))
                                 : std::pair(first, last);
                }
                query.reset();
            };
            for (const QString& text : texts) {
                sql::bind_text(span, 1, text);
                widen(span);
                if (text.isEmpty())
                    widen(null_span);
            }
            if (extent && extent->second < front) {
                front = extent->first;
            } else if (extent) {
                // Only ids and places are needed, so a single column is loaded. The rows come in
                // physical order, which keeps the sort stable within the group.
                Table group = load(table, where_stored_one_of(column, texts), {column});
                front -= group.size();
                place(group, [front](int row) { return front + row; });
            }
        }
    });
}

qint64 Database::next_position(const QString& table) const
{
    auto query = sql::prepare(*connection_, "SELECT max(_pos) FROM " + quoted(table));
    query.executeStep();
    // An empty table has no maximum, which reads as 0, so its first row gets place 1.
    return sql::integer_at(query, 0) + 1;
}

qint64 Database::first_position(const QString& table) const
{
    auto query = sql::prepare(*connection_, "SELECT min(_pos) FROM " + quoted(table));
    query.executeStep();
    return sql::integer_at(query, 0);
}

void Database::delete_removed(Table& rows)
{
    auto statement =
        sql::prepare(*connection_, "DELETE FROM " + quoted(rows.stored_name_) + " WHERE _id = ?");
    // The list is emptied as it is taken, so a later save does not delete again. Ids come from
    // rowid in `load` and are matched with _id here, so the two must be the same value.
    for (const RowId id : std::exchange(rows.removed_, {})) {
        statement.bind(1, std::int64_t{id});
        write(statement, rows.stored_name_);
    }
}

void Database::update_changed(Table& rows)
{
    std::vector<int> changed_columns;
    QStringList assignments;
    for (int column = 0; column < rows.column_count(); ++column) {
        // One statement serves all changed rows and sets every column changed anywhere in the
        // table. If one row changed in A and another in B, both write A and B, the untouched cell
        // with the value it was loaded with.
        if (std::exchange(rows.cells_[column].changed, false)) {
            changed_columns.push_back(column);
            assignments << quoted(rows.column(column).name) + " = ?";
        }
    }
    if (changed_columns.empty())
        return;

    auto statement = sql::prepare(
        *connection_,
        QString("UPDATE %1 SET %2 WHERE _id = ?").arg(quoted(rows.stored_name_), assignments.join(", ")));
    for (int row = 0; row < rows.size(); ++row) {
        Table::RowState& state = rows.states_[row];
        // The mark is cleared before the id is looked at, so new rows lose theirs too;
        // `insert_new` writes them whole.
        if (!std::exchange(state.changed, false) || state.id == 0)
            continue;
        int parameter = 1;
        for (const int column : changed_columns)
            bind_cell(statement, parameter++, rows.cells_.at(column), row);
        // After the loop, `parameter` is one past the last column, which is the id in the WHERE
        // clause.
        statement.bind(parameter, std::int64_t{state.id});
        write(statement, rows.stored_name_);
    }
}

void Database::insert_new(Table& rows)
{
    if (!rows.find([](ConstRow row) { return row.id() == 0; }))
        return;
    // Two columns give the placeholders (?, ?, ?), the first for the place.
    auto statement = sql::prepare(*connection_, QString("INSERT INTO %1 (_pos, %2) VALUES (?%3)")
                                                    .arg(quoted(rows.stored_name_),
                                                         sql::quoted_list(names_of(rows.columns())),
                                                         QString(", ?").repeated(rows.column_count())));
    // Read once and then counted up, so new rows keep their order in the loaded table.
    qint64 position = next_position(rows.stored_name_);
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.states_.at(row).id != 0)
            continue;
        statement.bind(1, std::int64_t{position});
        for (int parameter = 2; const Table::Cells& cells : std::as_const(rows.cells_))
            bind_cell(statement, parameter++, cells, row);
        write(statement, rows.stored_name_);
        // With its new id the row counts as stored, and a later save updates it instead of
        // inserting it again.
        rows.states_[row] = {connection_->getLastInsertRowid(), position++};
    }
}

void Database::place(Table& rows, const std::function<qint64(int)>& position_of)
{
    auto statement =
        sql::prepare(*connection_, "UPDATE " + quoted(rows.stored_name_) + " SET _pos = ? WHERE _id = ?");
    writing(rows.stored_name_, [&] {
        for (int row = 0; row < rows.size(); ++row) {
            Table::RowState& state = rows.states_[row];
            const qint64 position = position_of(row);
            // The new place is recorded in the loaded row and compared with the old one in a
            // single step. When rows at 3 and 5 swap, both stand at 5 after the first write, so
            // _pos must not be under a unique constraint.
            if (std::exchange(state.position, position) == position)
                continue;
            statement.bind(1, std::int64_t{position});
            statement.bind(2, std::int64_t{state.id});
            write(statement, rows.stored_name_);
        }
    });
}

} // namespace korvel
