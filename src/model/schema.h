#pragma once

#include "model/settings.h"

// The layouts of the stored tables, and the steps that bring a data folder up to them. Each step acts only
// where something is missing.
namespace korvel {

/// The salary, staff and tax tables of a new container.
void create_shipped_tables(Database& database);
bool has_shipped_tables(const Database& database);

/// The columns with which the program creates a table of the data folder and which it never drops. Those
/// that the start, the login or a switched-on feature adds later are not among them.
Columns fixed_columns(const QString& table);

/// The piece-rate, performance and pay-out tables, the indexes of the salary table, and the later personal
/// columns of the staff table.
void upgrade_schema_at_start(Database& database);

/// The indexes through which the lists of all months are found without reading every salary row: the
/// categories, titles and posts (where the salary table has the column) that the staff form offers, its
/// staff numbers, and each employee's first category.
void index_salary_lists(Database& database);

/// The columns of the switched-on features, the superior columns and the attendance tables.
void upgrade_schema_at_login(Database& database, const Features& on);

/// The salary and staff columns that the switched-on features write.
void add_computed_columns(Database& database, const Features& on);

/// The columns of `kq_gzzk` that stand before its day columns: employee, money and monthly sums.
Columns attendance_sum_columns();

} // namespace korvel
