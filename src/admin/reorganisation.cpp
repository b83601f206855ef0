/*
 * Changes the stored order of salary rows and of salary columns. Both operations work out the new
 * order first or in memory and write it inside a transaction, so a failure halfway does not leave
 * one table or one step changed without the other. Column layouts are built from the columns
 * present, which is how items deleted meanwhile drop out.
 */
#include "admin/reorganisation.h"

#include "model/items.h"
#include "model/names.h"
#include "model/salary_month.h"
#include "model/schema.h"

namespace korvel {
namespace {

void sort_table(Database& database, const QString& table, const Filter& scope, const RowOrder& order)
{
    Table rows = database.load(table, scope, {order.column});
    rows.sort({{order.column, order.direction}});
    database.move_to_end(rows);
}

// A standard earning expands to all its salary columns, so its helpers stay beside it. Other items
// give one name, spelled as the table has it.
QStringList item_layout(const Columns& present, const QStringList& items)
{
    const Table salary(present);
    QStringList layout;
    for (const QString& item : items) {
        if (!salary.has_column(item))
            continue;
        const StandardEarning* standard = find_standard_earning(item);
        layout << (standard ? names_of(standard->salary_columns()) : QStringList{salary.column(item).name});
    }
    return layout;
}

// A column that is neither number nor text counts as filled without a look at its rows, which
// keeps it in the layout. A number column is filled once one row differs from 0.
bool holds_values(const Database& database, const Column& column)
{
    if (!column.is_number() && !column.is_text())
        return true;
    return database.any(tables::korvelgz, where_not(column.name, column.is_number() ? Value(0) : Value("")));
}

} // namespace

void sort_rows(Session& session, const RowOrder& order)
{
    Database& database = session.database();
    if (!database.has_column(tables::korvelgz, order.column))
        return;
    database.transaction([&] {
        sort_table(database, tables::korvelgz,
                   order.all_months ? Filter() : session.in_salary_month(tables::korvelgz), order);
        // The staff table is sorted whole, even when the salary rows are limited to one month.
        if (order.column == col::number || order.column == col::name || order.column == col::category)
            sort_table(database, tables::korvelry, {}, order);
    });
}

QStringList other_sort_columns(const Columns& salary_columns)
{
    QStringList names{col::gross_pay, col::deductions, col::net_pay};
    // The list must hold at least fixed_column_count columns, as sliced() requires.
    for (const Column& column : salary_columns.sliced(fixed_column_count)) {
        // Text qualifies only if zhuhuan_ziduan() returns its name unchanged.
        const bool plain_text =
            column.is_text() && zhuhuan_ziduan(column.name) == column.name && column.name != col::remark;
        if (is_earning(column) || is_deduction(column) || plain_text)
            names << column.name;
    }
    return names;
}

void lay_out_items(Session& session, const QStringList& earnings, const QStringList& deductions)
{
    Database& database = session.database();
    const Columns present = session.salary_columns();
    QStringList layout = names_of(present.first(fixed_column_count));
    layout << item_layout(present, earnings) << col::gross_pay << item_layout(present, deductions)
           << col::deductions << col::net_pay << names_of(tail_columns());
    if (session.features.sfycqtsjl1)
        layout << col::attendance_days;

    // An item that was created since the lists were filled is kept, with its helpers, even while it is empty.
    QStringList names = layout;
    const QStringList item_columns = item_layout(present, names_of(items_of(present)));
    // What remains unnamed after this loop is neither an item's column nor filled, so leaving it
    // out costs no value.
    for (const Column& column : present) {
        if (!contains_column_name(names, column.name) &&
            (item_columns.contains(column.name) || holds_values(database, column)))
            names << column.name;
    }
    database.transaction([&] {
        // Adding comes first, because the layout may name columns that the table does not have
        // yet, such as the attendance days.
        add_declared_columns(database, tables::korvelgz, layout);
        rearrange_declared_columns(database, tables::korvelgz, names);
    });
}

} // namespace korvel
