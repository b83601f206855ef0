/*
 * Adds up an employee's sales, names the columns that point to a manager, and turns customer and
 * staff lists from memo text into grids and back. Reading goes through `read_memo`, which cuts the
 * memo into lines and gives each line to `read_line`; writing goes through `memo_of`, which builds
 * each line with `jx_memo_line`. Both directions share `jx_memo_separators` and the grid's column
 * positions, so a change to either has to suit both.
 */
#include "model/performance.h"

#include "model/names.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace korvel {
namespace {

const QString superior_suffix = "隶属";

/// Each follows one of the four texts of a line.
const std::array<QString, 4> jx_memo_separators{"※※＃＃", "！！￥￥", "▲▲■■", "●●◆◆"};

QString memo_field(QString text)
{
    // Letters and digits can hold no separator, line break or outer blank, so such a text, or an
    // empty one, needs no replacing.
    if (std::ranges::all_of(std::as_const(text), [](QChar each) { return each.isLetterOrNumber(); }))
        return text;
    // The pair goes first, so that it becomes one blank and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
    for (const QString& separator : jx_memo_separators)
        text.replace(separator, QLatin1String(" "));
    return text.trimmed();
}

/// A line that lacks a separator is read as far as it goes.
MemoEntry read_line(QStringView line)
{
    MemoEntry entry;
    for (std::size_t field = 0; const QString& separator : jx_memo_separators) {
        const qsizetype end = line.indexOf(separator);
        // Without a separator `end` is -1, and `left(-1)` gives the whole rest: the last text is
        // kept, and the later texts and the sales keep their defaults.
        entry.texts[field++] = line.left(end).toString();
        if (end < 0)
            return entry;
        line = line.sliced(end + separator.size());
    }
    entry.sales = Decimal::leading(line);
    return entry;
}

Table read_memo(const QString& memo, const Columns& text_columns)
{
    static const QRegularExpression line_break("[\r\n]");
    // `memo_of` reads by these positions: serial 0, the texts 1 to 4, sales 5.
    Table grid(Columns{Column::text(col::serial, 10)} + text_columns +
               Columns{Column::amount(col::memo::sales)});
    for (const QString& line : memo.split(line_break)) {
        if (line.trimmed().isEmpty())
            continue;
        const auto [texts, sales] = read_line(line);
        // Skipped blank lines take no serial: an entry, a blank line and an entry are numbered 1
        // and 2.
        grid.append({QString::number(grid.size() + 1), texts[0], texts[1], texts[2], texts[3], sales});
    }
    return grid;
}

} // namespace

Decimal sales_figure(ConstRow performance)
{
    return SalesReader(performance.table())(performance);
}

SalesReader::SalesReader(const Table& performance)
    : staff_sales_(performance.field(col::jx::staff_sales)), own_sales_(performance.field(col::jx::own_sales))
{
}

Column superior_column(const QString& post_category)
{
    // A category " a1 " gives A1隶属, so case and outer blanks make no second column.
    return Column::text(post_category.trimmed().toUpper() + superior_suffix, 60);
}

bool is_superior_column(const Column& column)
{
    return column.name.endsWith(superior_suffix);
}

QString superior_key(const EmployeeKey& manager)
{
    return manager.name + manager.number;
}

QString jx_memo_line(const MemoEntry& entry)
{
    // Made for every employee of a manager at each recalculation, so it grows only once.
    constexpr qsizetype usual_length = 80;
    QString line;
    line.reserve(usual_length);
    for (std::size_t field = 0; const QString& separator : jx_memo_separators)
        line.append(memo_field(entry.texts[field++])).append(separator);
    // No separator follows the sales, as `read_line` takes them from what is left of the line.
    return line.append(entry.sales.text(2));
}

Table jx_khzl_1(const QString& memo)
{
    using namespace col::memo;
    return read_memo(memo, {Column::text(customer, 100), Column::text(address, 100), Column::text(trade, 100),
                            Column::text(col::telephone, 40)});
}

Table jx_khzl_2(const QString& memo)
{
    return read_memo(memo, {Column::text(col::name, name_width), Column::text(col::number, number_width),
                            Column::text(col::category, category_width), Column::text(col::memo::post, 40)});
}

QString memo_of(const Table& grid)
{
    QStringList lines;
    // The serial is left out, since `read_memo` counts afresh.
    for (const ConstRow row : grid)
        lines << jx_memo_line({{row.text(1), row.text(2), row.text(3), row.text(4)}, row.number(5)});
    return lines.join(u'\n');
}

} // namespace korvel
