#pragma once

#include "model/settings.h"

// The layouts of the stored tables, and the steps that bring a data folder up to them. Each step acts only
// where something is missing.
namespace korvel {

/// The salary, staff and tax tables of a new container.
void create_shipped_tables(Database& database);
bool has_shipped_tables(const Database& database);

/// The piece-rate and performance tables, and the later personal columns of the staff table.
void upgrade_schema_at_start(Database& database);

/// The columns of the switched-on features, the superior columns and the attendance tables.
void upgrade_schema_at_login(Database& database, const Features& on);

/// The salary and staff columns that the switched-on features write.
void add_feature_columns(Database& database, const Features& on);

/// The column of `jx_gzzk` that names an employee's manager in a post category. Not every category gives
/// a valid column name.
Column superior_column(const QString& post_category);

} // namespace korvel
