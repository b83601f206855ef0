#pragma once

#include "model/settings.h"

#include <optional>

// The layouts of the stored tables, and the steps that bring a data folder up to them. Each step acts only
// where something is missing.
namespace korvel {

/// The file of the data folder that holds a table.
enum class DataFile { container, settings };

/// A table of the data folder as the program declares it. The code that makes a table and the check of a
/// data folder (`check_data_folder`) read these alone.
struct TableDeclaration {
    QString table;
    DataFile file;
    /// The columns with which the program creates it and which it never drops. Those that the start, the
    /// login, a switched-on feature or an item adds later are in `declared_column`.
    Columns created;
    bool by_month = false;  ///< indexed by the month
    bool hand_made = false; ///< the category order, which the clerk makes
    bool shipped = false;   ///< made with the file: a file without it cannot be used
};

/// Every table of the data folder: all but the print formats.
const QList<TableDeclaration>& table_declarations();
/// Null for a name that the program gives no table. Names are compared as SQLite compares them.
const TableDeclaration* find_declaration(const QString& table);

/// The columns with which the program creates a table of the data folder and which it never drops.
Columns fixed_columns(const QString& table);
/// The column of this name as the program declares it in the table, when it makes one there: one it creates
/// the table with, one that the start, the login, a switched-on feature or a reorganisation adds, and in
/// the salary table each item, which is an amount.
std::optional<Column> declared_column(const QString& table, const QString& name);
/// The statements of the indexes that the program makes on the table, as SQLite keeps them, with those that
/// earlier versions made in their place.
QStringList declared_indexes(const QString& table);
/// The salary or staff columns that the switched-on features add, in their order: the computed ones, and
/// for the performance pay the post with its pay.
Columns feature_columns(const QString& table, const Features& on);

// A table of the data folder is made, widened and rebuilt only through these: the caller names the table and
// the columns, and the declaration defines them. So a folder that the program writes passes its own check. A
// name that the declaration does not know for the table is a fault of the program, a `std::logic_error`.

/// Creates the table, with its indexes, unless it exists: with these columns or, when none are named, with
/// those that it is made with.
void create_declared_table(Database& database, const QString& table, const QStringList& names = {});
/// Creates the table anew with these rows, under the declared columns of their names.
void replace_declared_table(Database& database, const QString& table, const Table& rows);
/// Appends those of these columns that the table lacks, in this order.
void add_declared_columns(Database& database, const QString& table, const QStringList& names);
/// Leaves the table with exactly these of its columns, in this order, and all their values.
void rearrange_declared_columns(Database& database, const QString& table, const QStringList& names);
/// Drops those of these columns that the table has.
void drop_declared_columns(Database& database, const QString& table, const QStringList& names);

/// The salary, staff and tax tables of a new container.
void create_shipped_tables(Database& database);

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
