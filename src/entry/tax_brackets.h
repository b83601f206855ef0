#pragma once

#include "platform/tables/database.h"

// Editing the income-tax brackets `gr_sds`. Each change is one step, stored at once.
namespace korvel {

Table load_tax_brackets(const Database& database);

/// Puts a preset in place of all the brackets.
void store_preset_brackets(Database& database, const Table& preset);

/// Stores a value of the bracket of this row id, if the bracket is still stored.
void store_bracket_value(Database& database, RowId bracket, const QString& column, const Value& value);

/// Adds an empty bracket after the others.
void add_tax_bracket(Database& database);

/// Deletes the bracket of this row id, if it is still stored.
void delete_tax_bracket(Database& database, RowId bracket);

} // namespace korvel
