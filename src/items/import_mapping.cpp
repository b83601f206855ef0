/*
 * Builds the table that matches salary columns with worksheet columns, and reads the finished
 * pairs from it. Target names and sheet letters are filled in independently, ticking hands out the
 * numbers, and column_pairs() joins both sides by number.
 */
#include "items/import_mapping.h"

#include "platform/workbooks/sheet.h"

#include <map>

namespace korvel {
namespace {

using namespace col::mapping;

/// For each import number of one side, the name in the first row that carries it.
std::map<Decimal, QString> names_by_number(const Table& mapping, const QString& number, const QString& name)
{
    std::map<Decimal, QString> names;
    for (const ConstRow row : mapping) {
        // Zero stands for a row without a number, so such a row never takes part in a pair.
        if (!row.number(number).is_zero())
            names.try_emplace(row.number(number), row.text(name).trimmed());
    }
    return names;
}

} // namespace

Table drxz_xczk1(const Columns& salary_columns)
{
    Table mapping({Column::text(target, 100), Column::logical(ticked), Column::number(target_number, 6, 0),
                   Column::text(letters, 10), Column::number(letters_number, 6, 0)});
    for (const Column& column : salary_columns)
        mapping.append({column.name});
    return mapping;
}

void name_sheet_columns(Table& mapping, int count)
{
    while (mapping.size() < count)
        mapping.append();
    // Rows beyond the sheet's width are blanked, or letters of a wider sheet would linger. With 5
    // rows and a count of 3, rows 0 to 2 get letters and rows 3 and 4 get none.
    for (const Row row : mapping)
        row.set(letters, row.index() < count ? column_letters(row.index() + 1) : QString());
}

void follow_tick(Row row, int& jlxh1)
{
    if (row.flag(ticked)) {
        const Decimal number = ++jlxh1;
        if (!row.text(target).isEmpty())
            row.set(target_number, number);
        // A number already present on the letters' side is kept.
        if (!row.text(letters).isEmpty() && row.number(letters_number).is_zero())
            row.set(letters_number, number);
    } else if (jlxh1 > 0) {
        --jlxh1;
        row.set(target_number, Decimal());
    }
}

std::vector<ColumnPair> column_pairs(const Table& mapping)
{
    const auto targets = names_by_number(mapping, target_number, target);
    const auto sources = names_by_number(mapping, letters_number, letters);
    // The maps are sorted, so begin() is the smallest number. Targets 1, 2, 3 with sources 1, 3
    // give the pairs 1 and 3; with sources 2, 3 they give nothing.
    if (targets.empty() || sources.empty() || targets.begin()->first != sources.begin()->first)
        return {};
    std::vector<ColumnPair> pairs;
    for (const auto& [number, column] : targets) {
        if (const auto source = sources.find(number); source != sources.end() && !source->second.isEmpty())
            pairs.push_back({column, source->second});
    }
    return pairs;
}

} // namespace korvel
