/*
 * Reads and changes the income-tax brackets. Each change runs in its own transaction on a freshly
 * loaded table, and a single bracket is found by row id, not by its place in a grid that may be
 * out of date.
 */
#include "entry/tax_brackets.h"

#include "model/names.h"

namespace korvel {
namespace {

/// Changes and saves the stored bracket of this row id, if it is still there.
void change_bracket(Database& database, RowId bracket, const std::function<void(Table&, int)>& change)
{
    database.transaction([&] {
        Table stored = load_tax_brackets(database);
        // The index holds only for the table just loaded. When the bracket is gone, nothing is
        // saved.
        if (const auto index = stored.find([bracket](ConstRow each) { return each.id() == bracket; })) {
            change(stored, *index);
            database.save(stored);
        }
    });
}

} // namespace

Table load_tax_brackets(const Database& database)
{
    return database.load(tables::gr_sds);
}

void store_preset_brackets(Database& database, const Table& preset)
{
    // Erasing and appending share a transaction, so a failed append does not leave the table
    // without brackets.
    database.transaction([&] {
        database.erase(tables::gr_sds);
        database.append(tables::gr_sds, preset);
    });
}

void store_bracket_value(Database& database, RowId bracket, const QString& column, const Value& value)
{
    change_bracket(database, bracket, [&](Table& stored, int index) { stored[index].set(column, value); });
}

void add_tax_bracket(Database& database)
{
    database.transaction([&] {
        Table stored = load_tax_brackets(database);
        stored.append();
        database.save(stored);
    });
}

void delete_tax_bracket(Database& database, RowId bracket)
{
    change_bracket(database, bracket, [](Table& stored, int index) { stored.remove(index); });
}

} // namespace korvel
