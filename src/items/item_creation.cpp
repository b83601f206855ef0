/*
 * Turns the chosen items into columns of the salary and staff tables, and keeps the columns of the
 * optional features in step with their flags. run_item_creation() checks the names, works out one
 * ordered list of columns and adds those that are lacking. switch_feature() stores a flag together
 * with the columns it adds or drops. Both assign their session fields only after the transaction,
 * so an exception leaves those fields as they were.
 */
#include "items/item_creation.h"

#include "model/items.h"
#include "model/names.h"
#include "model/schema.h"
#include "platform/base/refusal.h"
#include "platform/base/text.h"

#include <algorithm>

namespace korvel {
namespace {

/// In bytes, so that the name and its suffix take at most 40.
constexpr int longest_item_name = 38;

QStringList in_order(ChosenItems items)
{
    // Positions 2, 1, 2 for items A, B, C give the order B, A, C.
    std::ranges::stable_sort(items, {}, &ChosenItem::position);
    QStringList columns;
    for (const ChosenItem& item : items)
        columns << item.column;
    return columns;
}

QStringList columns_of_run(const ChosenItems& earnings, const ChosenItems& deductions, const Features& on)
{
    // The list order is the order of appending. It may name columns that the table already has,
    // because add_column() passes over them.
    QStringList columns;
    for (const QString& name : in_order(earnings)) {
        // A standard earning stands for all its salary columns; any other name stands for itself
        // alone.
        const StandardEarning* standard = find_standard_earning(name);
        columns << (standard ? names_of(standard->salary_columns()) : QStringList{name});
        if (name == col::post_pay && on.sfyhsjxgz1)
            columns << col::base_pay << col::performance_pay;
    }
    columns << col::gross_pay << in_order(deductions);
    return columns << col::deductions << col::net_pay << names_of(tail_columns());
}

/// An item that the operator names is refused when SQLite would take it for a column that exists under
/// another spelling, or for another item of the run: the run would find that column and create nothing.
void check_own_names(const Columns& salary_columns, const ChosenItems& earnings,
                     const ChosenItems& deductions)
{
    // Stored names come first and names of this run are appended, so an index below the stored
    // count tells the two cases apart. With 3 stored names, a match at index 1 is an existing
    // column and a match at index 3 is an item of this run.
    QStringList known = names_of(salary_columns);
    const qsizetype stored = known.size();
    for (const ChosenItems* items : {&earnings, &deductions}) {
        for (const ChosenItem& item : *items) {
            if (!is_other_earning(item.column) && !is_other_deduction(item.column))
                continue;
            // An exact match is let through, since the run then simply finds the column. Only a
            // differing spelling is refused.
            const auto same = std::ranges::find_if(
                known, [&](const QString& name) { return same_column_name(name, item.column); });
            if (same == known.end()) {
                known << item.column;
            } else if (*same != item.column) {
                const QString typed = zhuhuan_ziduan(item.column);
                const QString other = zhuhuan_ziduan(*same);
                throw Refusal((same - known.begin() < stored
                                   ? "工资项目【" + typed + "】本系统已经存在，名称为【" + other + "】！\n"
                                   : "工资项目【" + typed + "】和【" + other + "】是同一个工资项目！\n") +
                              "工资项目名称不区分字母的大小写，请另外命名。");
            }
        }
    }
}

void add_column(Database& database, const QString& column)
{
    // A column found in the salary table ends the call, so the staff table is touched only when
    // the salary table has just gained the column.
    if (database.has_column(tables::korvelgz, column))
        return;
    add_declared_columns(database, tables::korvelgz, {column});
    if (names_of(standing_columns()).contains(column))
        add_declared_columns(database, tables::korvelry, {column});
}

void drop_everywhere(Database& database, const QStringList& columns)
{
    drop_declared_columns(database, tables::korvelgz, columns);
    drop_declared_columns(database, tables::korvelry, columns);
}

/// A run asks nothing about these columns, so it may not destroy a figure: the operator may have named an
/// item 底薪 himself, or restored data that was kept with the feature on.
void drop_if_unused(Database& database, const QString& column)
{
    const auto holds_figures = [&](const QString& table) {
        return database.has_column(table, column) && database.any(table, where_not(column, Decimal()));
    };
    // Both tables are asked before either is changed, so one nonzero figure in the staff table
    // also keeps the column in the salary table.
    if (!holds_figures(tables::korvelgz) && !holds_figures(tables::korvelry))
        drop_everywhere(database, {column});
}

void follow_switches(Database& database, const Features& on)
{
    if (on.sfycqtsjl1)
        add_computed_columns(database, {.sfycqtsjl1 = true});
    else
        drop_if_unused(database, col::attendance_days);

    // Each of the two columns is judged by its own figures, so one may stay while the other goes.
    if (!on.sfyhsjxgz1 && database.has_column(tables::korvelgz, col::base_pay)) {
        drop_if_unused(database, col::base_pay);
        drop_if_unused(database, col::performance_pay);
    }
}

} // namespace

QString own_item_column(const QString& name, const QString& suffix)
{
    // A Chinese character counts as two bytes: 19 of them make 38 and pass, 20 make 40 and are
    // refused.
    if (byte_width(name) > longest_item_name)
        throw Refusal("工资项目名称【" + name + "】太长！\n名称最多为19个汉字或38个字母、数字。");
    if (!is_valid_column_name(name)) {
        throw Refusal("【" + name + "】不能作为工资项目名称！\n" +
                      "名称只能使用汉字、字母、数字和下划线，不能含有空格和标点，也不能以数字开头。");
    }
    return name + suffix;
}

void run_item_creation(Session& session, const ChosenItems& earnings, const ChosenItems& deductions,
                       const std::function<void(int, int)>& progress)
{
    Database& database = session.database();
    // Checked ahead of the transaction, so that a refused name leaves the database untouched.
    check_own_names(session.salary_columns(), earnings, deductions);
    const QStringList columns = columns_of_run(earnings, deductions, session.features);
    database.transaction([&] {
        // Goes first, so that an unused column dropped here can still be added again by the loop
        // below.
        follow_switches(database, session.features);
        for (int done = 0; const QString& column : columns) {
            add_column(database, column);
            progress(++done, static_cast<int>(columns.size()));
        }
        index_salary_lists(database);
    });
    // Worked out from the columns as they stand after the run, which may have added the one it
    // looks for.
    session.gz_qjblsds = has_income_tax(session.salary_columns());
}

Table item_overview(const Columns& salary_columns)
{
    Table overview({Column::long_text("一"), Column::long_text("二"), Column::long_text("三")});
    const QStringList names = names_of(salary_columns);
    // Only the first column of each three is tested, and it decides for the whole row. A last
    // group may be short; names.value() then gives an empty string instead of reading past the
    // end.
    for (int first = fixed_column_count; first < names.size(); first += overview.column_count()) {
        if (!has_item_suffix(names[first]))
            continue;
        const Row row = overview.append();
        for (int cell = 0; cell < overview.column_count(); ++cell)
            row.set(cell, zhuhuan_ziduan(names.value(first + cell)));
    }
    return overview;
}

bool has_item_suffix(const QString& column)
{
    // A column counts as an item when its display name differs from its stored name.
    return zhuhuan_ziduan(column) != column;
}

void switch_feature(Session& session, bool Features::*feature, bool on)
{
    Features switched = session.features;
    switched.*feature = on;
    Database& database = session.database();
    // Only this feature adds columns here. The columns of the others are added by
    // run_item_creation().
    const bool adds = on && feature == &Features::sfyhskqzl1;
    QStringList dropped;
    if (!on && feature == &Features::sfycqtsjl1)
        dropped = {col::attendance_days};
    // The presence of base pay stands for the pair; without it neither column is dropped.
    if (!on && feature == &Features::sfyhsjxgz1 && database.has_column(tables::korvelgz, col::base_pay))
        dropped = {col::base_pay, col::performance_pay};
    // The switches are in the settings' file, the items in the container.
    QStringList written{tables::dengluma};
    // The transaction is told beforehand what it will write, so the salary table is named only
    // when columns change.
    if (adds || !dropped.isEmpty())
        written << tables::korvelgz;
    database.transaction(written, [&] {
        store_flag_record(database, switched);
        if (adds)
            add_computed_columns(database, {.sfyhskqzl1 = true});
        if (!dropped.isEmpty())
            drop_everywhere(database, dropped);
    });
    session.features = switched;
}

} // namespace korvel
