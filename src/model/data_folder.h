#pragma once

#include "platform/tables/database.h"

// What makes a data folder one that Korvel makes (ARCHITECTURE.md, "Stored data"). A folder outside it is
// refused with a `Refusal` that names the table and the column, trigger or cell, so that no step pays from
// a table that another tool has changed.
namespace korvel {

enum class Checked {
    /// How the tables are stored, their triggers and their columns: cheap, and run at the start before
    /// anything is written. The steps check each cell that they read.
    layout,
    /// The layout, then every cell of every table of the program: for a saved set, which no step has read.
    cells,
};

void check_data_folder(Database& database, Checked depth);

} // namespace korvel
