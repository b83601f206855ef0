#pragma once

#include "model/schema.h"

// What makes a data folder one that Korvel makes (ARCHITECTURE.md, "Stored data"). Each file holds exactly
// what the program declares in it (`table_declarations`), declared as the program declares it, and a folder
// outside that is refused with a `Refusal` that names the file, the table and the object, so that no step
// pays from a table that another tool has changed.
namespace korvel {

enum class Checked {
    /// The objects of the files and their declarations: cheap, and run at the start before anything is
    /// written. The steps check each cell that they read.
    layout,
    /// The layout, then every cell of every table of the program: for a saved set, which no step has read.
    cells,
};

/// `files` says which file of the data folder each file of the connection is, the main one first and then
/// the attached ones in their order; a file beyond them is not checked.
void check_data_folder(Database& database, const QList<DataFile>& files, Checked depth);

/// Lets a refusal of a damaged cell name its row by the month and the employee, and its column as the clerk
/// knows it: an item by its display name (`Database::name_rows_by`, `Database::name_columns_by`). A month
/// that is no text is no damage: its row belongs to no month (`Database::accept_blobs_in`).
void name_damaged_cells(Database& database);

} // namespace korvel
