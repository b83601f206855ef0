/*
 * Defines the columns of the program's tables and brings a database up to them.
 * `table_declarations` holds what a table is created with, and `declared_column` also knows the
 * columns that may be added later. The functions that add, rearrange or drop columns work with
 * names and take the definitions from there. `upgrade_schema_at_start` has to run before
 * `upgrade_schema_at_login`, which reads the performance rules and extends the performance table
 * created at the start. Both expect the salary and staff tables to exist, as
 * `create_shipped_tables` makes them.
 */
#include "model/schema.h"

#include "model/attendance.h"
#include "model/employee_key.h"
#include "model/items.h"
#include "model/names.h"
#include "model/performance.h"
#include "model/staff_archive.h"
#include "model/tax_table.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace korvel {
namespace {

// Shared by several layouts, so a new width here changes each table that uses the constant. Some
// layouts define a column of the same name with a width of their own.
const Column month = Column::text(col::month, 20);
const Column category = Column::text(col::category, category_width);
const Column serial = Column::text(col::serial, 10);
const Column name = Column::text(col::name, name_width);
const Column number = Column::text(col::number, number_width);

Columns staff_layout()
{
    return {category,
            serial,
            name,
            number,
            Column::text(col::sex, 2),
            Column::text(col::born, 30),
            Column::text(col::native_place, 60),
            Column::text(col::started_work, 30)};
}

// Not part of `staff_layout`: a new staff table gets them from `upgrade_schema_at_start`, by the
// same path as an older one.
Columns later_staff_columns()
{
    return {Column::text(col::identity_card, 40), Column::text(col::education, 40),
            Column::text(col::telephone, 50), Column::text(col::messaging, 50)};
}

Columns piece_layout(const Columns& rates_and_quantity)
{
    // The month is 16 wide here and the serial is a number, so the shared `month` and `serial` do
    // not fit.
    const Columns front{Column::text(col::month, 16),
                        category,
                        Column::number(col::serial, 6, 0),
                        number,
                        name,
                        Column::text(col::piece::product, 100),
                        Column::text(col::piece::size, 100),
                        Column::text(col::piece::unit, 20)};
    // Only the rates and the quantity differ between the two piece tables; the pay closes both.
    return front + rates_and_quantity + Columns{Column::amount(col::piece::pay)};
}

Columns product_layout()
{
    using namespace col::piece;
    return piece_layout({Column::number(pay_per_piece, 15, 2), Column::number(good_pieces, 15, 0)});
}

Columns hours_layout()
{
    using namespace col::piece;
    return piece_layout({Column::number(hours_rating, 15, 2), Column::number(pay_per_hour, 15, 2),
                         Column::number(hours_done, 15, 2)});
}

Columns performance_layout()
{
    using namespace col::jx;
    return {month,
            number,
            name,
            Column::text(col::post, 40),
            Column::amount(base_pay),
            Column::amount(pay),
            Column::amount(staff_sales),
            Column::amount(own_sales),
            Column::amount(commission),
            Column::number(customer_count, 10, 0),
            Column::long_text(customers),
            Column::long_text(managed_staff)};
}

Columns performance_rules_layout()
{
    using namespace col::jx;
    return {Column::text(post_category, 40),   Column::amount(base_pay),
            Column::amount(base_threshold),    Column::logical(base_by_customers),
            Column::logical(base_by_sales),    Column::logical(base_by_growth),
            Column::amount(commission),        Column::amount(pay_threshold),
            Column::logical(pay_by_sales),     Column::logical(pay_by_growth),
            Column::logical(pay_by_customers), Column::number(idle_months, 10, 0),
            Column::text(col::remark, 100)};
}

Columns attendance_rules_layout()
{
    using namespace col::kq;
    Columns columns{category};
    for (const QString& figure :
         {full_days, daily_hours, overtime_percent, personal_leave_percent, sick_leave_percent})
        columns << Column::number(figure, 10, 2);
    // Every offence takes four columns in this order, after the category and the five figures. An
    // offence added to `offences()` therefore widens the declared table by four.
    for (const Offence& offence : offences()) {
        columns << Column::number(offence.fine, 10, 2) << Column::number(offence.limit, 10, 0)
                << Column::text(offence.item, 60) << Column::number(offence.percent_kept, 10, 2);
    }
    return columns;
}

Columns attendance_log_layout()
{
    return {month, Column::date(col::kq::recorded_day), Column::date_time(col::kq::recorded_at),
            Column::long_text(col::remark)};
}

/// The salary columns by whose texts the staff form's lists are found, and those of the order index.
const QStringList listed_salary_columns{col::category, col::title, col::post};
// All three are among the columns with which the salary table is created, so `index_salary_lists`
// need not test for them as it does for the listed ones.
const QStringList salary_order_columns{col::number, col::name, col::category};

void add_superior_columns(Database& database)
{
    QStringList columns;
    // Only the texts are read, so that a damaged amount of a rule cannot stop the login.
    for (const QString& post :
         database.load(tables::jx_jcsj, {}, {col::jx::post_category}).distinct(col::jx::post_category)) {
        // A category whose text makes no valid column name gets no column, and the others are
        // still added. Two categories that differ only in case give the same name twice, which
        // `add_declared_columns` reduces to one.
        if (const QString column = superior_column(post).name; is_valid_column_name(column))
            columns << column;
    }
    add_declared_columns(database, tables::jx_gzzk, columns);
}

/// Those that the switched-on features compute: the attendance days, the base and performance pay, the
/// overtime pay with its helpers and the attendance deduction.
Columns computed_columns(const QString& table, const Features& on)
{
    // Dereferenced without a test, so the overtime pay has to stay among the standard earnings.
    const StandardEarning& overtime = *find_standard_earning(col::overtime_pay);
    Columns columns;
    if (table != tables::korvelgz && table != tables::korvelry)
        return columns;
    // The attendance days go into both tables; the features below treat salaries and staff
    // differently.
    if (on.sfycqtsjl1)
        columns << attendance_days_column();
    if (table == tables::korvelgz) {
        if (on.sfyhsjxgz1)
            columns << Column::amount(col::base_pay) << Column::amount(col::performance_pay);
        if (on.sfyhskqzl1)
            columns << overtime.salary_columns() << Column::amount(col::attendance_deduction);
    } else if (on.sfyhskqzl1) {
        // The staff table gets only the helpers of the overtime pay, not the amounts computed for
        // a month.
        columns << overtime.staff_helpers;
    }
    return columns;
}

void add_to_salaries_and_staff(Database& database, const std::function<Columns(const QString&)>& columns)
{
    database.transaction([&] {
        add_declared_columns(database, tables::korvelgz, names_of(columns(tables::korvelgz)));
        add_declared_columns(database, tables::korvelry, names_of(columns(tables::korvelry)));
        // Comes after the columns, because it indexes only those listed columns that the table
        // already has.
        index_salary_lists(database);
    });
}

/// The columns that the program may add to a table after creating it.
Columns added_columns(const QString& table)
{
    // Every feature counts as on, whatever the user has chosen. A column added while its feature
    // was on stays in the table, and `declared_columns` would throw for it if it were unknown
    // here.
    const Features all{.sfycqtsjl1 = true, .sfyhsjxgz1 = true, .sfyhskqzl1 = true};
    if (table == tables::korvelgz) {
        Columns columns;
        for (const StandardEarning& earning : standard_earnings())
            columns << earning.salary_columns();
        return columns +
               Columns{Column::amount(col::gross_pay), Column::amount(col::deductions),
                       Column::amount(col::net_pay)} +
               tail_columns() + feature_columns(table, all);
    }
    if (table == tables::korvelry)
        return later_staff_columns() + standing_columns() + feature_columns(table, all);
    return {};
}

/// The column of the list that has this name, under the name as it is written.
std::optional<Column> named(const Columns& columns, const QString& name)
{
    const auto found =
        std::ranges::find_if(columns, [&](const Column& column) { return column.is_named(name); });
    if (found == columns.end())
        return std::nullopt;
    Column column = *found;
    // The caller's spelling is kept, so that a table rebuilt from the definition does not have its
    // column renamed.
    column.name = name;
    return column;
}

/// The name under which the table stores the column.
QString stored_name(const Columns& present, const QString& name)
{
    const auto found =
        std::ranges::find_if(present, [&](const Column& column) { return column.is_named(name); });
    // The names are meant to come from the table itself, so a missing one is an error in the
    // program and not in the data.
    if (found == present.end())
        throw std::logic_error("no column " + name.toStdString() + " to keep");
    return found->name;
}

/// The columns of the table under these names, as `declared_column` defines them: the one place where a
/// table of the data folder gets its definitions.
Columns declared_columns(const QString& table, const QStringList& names)
{
    Columns columns;
    for (const QString& name : names) {
        std::optional<Column> column = declared_column(table, name);
        // Thrown while the list is still being built, so the create, add or rearrange call that
        // needs the list is not reached.
        if (!column)
            throw std::logic_error("the program declares no column " + name.toStdString() + " in " +
                                   table.toStdString());
        columns << *std::move(column);
    }
    return columns;
}

/// The clerk's own earnings end in ZY, the deductions in K or ZK.
bool is_item_name(const QString& name)
{
    // Testing the last character for K covers ZK as well. An empty name has no last character and
    // is no deduction.
    return is_other_earning(name) || same_column_name(QStringView(name).right(1), u"K");
}

QList<TableDeclaration> make_declarations()
{
    using namespace tables;
    using enum DataFile;
    // The archive starts from the staff layout with each name passed through
    // `archive_column_name`; `declared_column` applies the same function to find a column's
    // definition again.
    Columns archived = staff_layout();
    for (Column& column : archived)
        column.name = archive_column_name(column.name);
    const Columns taxed_items{Column::text(col::taxed::item, 40), Column::logical(col::taxed::ticked)};
    const Columns taxed_staff{Column::text(col::name, 30), number, Column::logical(col::taxed::ticked)};
    // The salary table starts with five columns, and `added_columns` declares the rest. The tax
    // table takes its columns from the very table that is shipped as its content, so that rows and
    // declaration agree.
    return {
        {korvelgz, container, {month, category, serial, name, number}, true, false, true},
        {korvelry, container, staff_layout(), false, false, true},
        {korvygcd, container, archived},
        {dengluma, settings, settings_layout(), false, false, true},
        {gr_sds, container, seven_level_tax_table().columns(), false, false, true},
        {grsds_xmjz, container, taxed_items},
        {grsds_ygjz, container, taxed_staff},
        {cpjjgzzk, container, product_layout(), true},
        {gsjjgzzk, container, hours_layout(), true},
        {jx_gzzk, container, performance_layout(), true},
        {jx_jcsj, container, performance_rules_layout()},
        {kq_gzzk, container, attendance_sum_columns() + kq_day_columns(), true},
        {kq_jcsj, container, attendance_rules_layout()},
        {kq_sfjlzk, container, attendance_log_layout(), true},
        {opened_payouts, container, {month}, true},
        {worked_months, container, {month}},
        {yglbbjzk, container, {Column::long_text(col::category_name)}, false, true},
    };
}

} // namespace

const QList<TableDeclaration>& table_declarations()
{
    // Built at the first call and not changed afterwards, so the pointers that `find_declaration`
    // gives out stay valid.
    static const QList<TableDeclaration> declarations = make_declarations();
    return declarations;
}

const TableDeclaration* find_declaration(const QString& table)
{
    const auto found = std::ranges::find_if(table_declarations(), [&](const TableDeclaration& declared) {
        return same_column_name(declared.table, table);
    });
    // Null for a table that the program does not declare. `fixed_columns` and `declared_indexes`
    // then give an empty list, while `create_declared_table` throws.
    return found == table_declarations().end() ? nullptr : &*found;
}

Columns fixed_columns(const QString& table)
{
    const TableDeclaration* declared = find_declaration(table);
    return declared ? declared->created : Columns();
}

std::optional<Column> declared_column(const QString& table, const QString& name)
{
    if (table == tables::korvygcd) {
        // As the staff table had them when the archive was made, each name cut unless two would be one.
        for (const Column& column : fixed_columns(tables::korvelry) + added_columns(tables::korvelry)) {
            // The archive may hold a column under its cut or its full name, so both are compared.
            // The created staff columns are tried before the added ones, and the first match
            // decides.
            if (same_column_name(archive_column_name(column.name), name) || column.is_named(name)) {
                Column archived = column;
                archived.name = name;
                return archived;
            }
        }
        // Ends here for the archive, so the rules for salary items and superior columns below do
        // not apply to it.
        return std::nullopt;
    }
    // Known columns go first: one whose name happens to end like an item keeps its own definition
    // instead of becoming a plain amount.
    if (std::optional<Column> column = named(fixed_columns(table) + added_columns(table), name))
        return column;
    // The clerk's items are not listed anywhere in the declarations; the ending of the name alone
    // makes them amounts.
    if (table == tables::korvelgz && is_item_name(name))
        return Column::amount(name);
    // Only the name is looked at, so the width of 0 has no effect.
    if (table == tables::jx_gzzk && is_superior_column(Column::text(name, 0))) {
        // An empty category supplies just the type and width of a superior column; the real name
        // is set next.
        Column superior = superior_column({});
        superior.name = name;
        return superior;
    }
    return std::nullopt;
}

QStringList declared_indexes(const QString& table)
{
    const TableDeclaration* declared = find_declaration(table);
    if (!declared)
        return {};
    QStringList indexes =
        Database::created_indexes(declared->table, declared->by_month ? col::month : QString());
    if (declared->table == tables::korvelgz) {
        // Uses the same two lists as `index_salary_lists`, so what is declared follows what is
        // made. The indexes are named here even for a column that the table does not have yet.
        for (const QString& column : listed_salary_columns)
            indexes << Database::list_indexes(tables::korvelgz, column);
        indexes << Database::order_indexes(tables::korvelgz, salary_order_columns);
    }
    return indexes;
}

Columns feature_columns(const QString& table, const Features& on)
{
    // The columns of the attendance days come first.
    Columns columns = computed_columns(table, {.sfycqtsjl1 = on.sfycqtsjl1});
    // The post pay is added here and not in `computed_columns`, so `add_computed_columns` leaves
    // it out.
    if (on.sfyhsjxgz1) {
        const StandardEarning& post = *find_standard_earning(col::post_pay);
        if (table == tables::korvelgz)
            columns << post.salary_columns();
        if (table == tables::korvelry)
            columns << post.staff_helpers;
    }
    for (const Column& column : computed_columns(table, on)) {
        // The attendance days are already in the list and come again from `computed_columns`. For
        // the salary table with `sfycqtsjl1` and `sfyhsjxgz1` on, the order is attendance days,
        // post pay columns, base pay, performance pay.
        if (!columns.contains(column))
            columns << column;
    }
    return columns;
}

void create_declared_table(Database& database, const QString& table, const QStringList& names)
{
    const TableDeclaration* declared = find_declaration(table);
    if (!declared)
        throw std::logic_error("the program declares no table " + table.toStdString());
    // An existing table is left as it is, even if its columns differ from `names`, so the upgrades
    // can call this at every start and login.
    if (database.has_table(table))
        return;
    // Without names the table gets the columns it is declared with; with names it gets just those,
    // in their order.
    database.create_table(table, names.isEmpty() ? declared->created : declared_columns(table, names),
                          declared->by_month ? col::month : QString());
}

void replace_declared_table(Database& database, const QString& table, const Table& rows)
{
    // Dropping, creating and filling belong together, so that a failure in between does not leave
    // the table missing or empty.
    database.transaction([&] {
        database.drop_table(table);
        // Only the names and their order come from `rows`; types and widths are those of the
        // declaration.
        create_declared_table(database, table, names_of(rows.columns()));
        database.append(table, rows);
    });
}

void add_declared_columns(Database& database, const QString& table, const QStringList& names)
{
    QStringList lacking;
    const QStringList present = names_of(database.columns(table));
    for (const QString& name : names) {
        // The second test drops repeats within `names`, which would otherwise ask for the same
        // column twice.
        if (!contains_column_name(present, name) && !contains_column_name(lacking, name))
            lacking << name;
    }
    if (!lacking.isEmpty())
        database.add_columns(table, declared_columns(table, lacking));
}

void rearrange_declared_columns(Database& database, const QString& table, const QStringList& names)
{
    // Under the names that they are stored with, as the check compares them.
    const Columns present = database.columns(table);
    QStringList stored;
    for (const QString& name : names)
        stored << stored_name(present, name);
    // Nothing is rebuilt when names and order already agree. A column of the table that `names`
    // leaves out is dropped, which is how `drop_declared_columns` works.
    if (stored != names_of(present))
        database.rearrange_columns(table, declared_columns(table, stored));
}

void drop_declared_columns(Database& database, const QString& table, const QStringList& names)
{
    QStringList kept = names_of(database.columns(table));
    // Names that the table does not have are ignored, and if none matches the table is not
    // touched.
    if (kept.removeIf([&](const QString& name) { return contains_column_name(names, name); }) > 0)
        rearrange_declared_columns(database, table, kept);
}

void create_shipped_tables(Database& database)
{
    database.transaction([&] {
        create_declared_table(database, tables::korvelgz);
        create_declared_table(database, tables::korvelry);
        // Unlike the two tables above, which are kept if they exist, the tax table is replaced
        // each time.
        replace_declared_table(database, tables::gr_sds, seven_level_tax_table());
    });
}

void upgrade_schema_at_start(Database& database)
{
    database.transaction([&] {
        // The performance tables are made even with their feature off, so that the login can rely
        // on them.
        for (const QString& table :
             {tables::cpjjgzzk, tables::gsjjgzzk, tables::jx_gzzk, tables::jx_jcsj, tables::opened_payouts})
            create_declared_table(database, table);
        index_salary_lists(database);
        add_declared_columns(database, tables::korvelry, names_of(later_staff_columns()));
    });
}

void upgrade_schema_at_login(Database& database, const Features& on)
{
    database.transaction([&] {
        // Columns are only added: switching a feature off leaves its columns and their contents in
        // place.
        add_to_salaries_and_staff(database, [&](const QString& table) { return feature_columns(table, on); });
        // Reads the rules as they are at this login, so a category stored later gets its column at
        // the next one, unless other code adds it before.
        if (on.sfyhsjxgz1)
            add_superior_columns(database);
        for (const QString& table : {tables::kq_gzzk, tables::kq_jcsj, tables::kq_sfjlzk})
            create_declared_table(database, table);
    });
}

void index_salary_lists(Database& database)
{
    // Also called from within the transactions of both upgrades, so `Database::transaction` has to
    // allow nesting.
    database.transaction([&] {
        for (const QString& column : listed_salary_columns) {
            // A newly created salary table has the category but neither title nor post; those are
            // indexed by a later call, once they have been added.
            if (database.has_column(tables::korvelgz, column))
                database.ensure_index(tables::korvelgz, column);
        }
        database.ensure_order_index(tables::korvelgz, salary_order_columns);
    });
}

void add_computed_columns(Database& database, const Features& on)
{
    // Leaves out the post pay and its staff helpers, which only `feature_columns` brings.
    add_to_salaries_and_staff(database, [&](const QString& table) { return computed_columns(table, on); });
}

Columns attendance_sum_columns()
{
    using namespace col::kq;
    // These columns come first in the attendance table, with the day columns after them. The name
    // stands before the number here, the reverse of the performance table, so positions cannot be
    // carried over.
    Columns columns{month, name, number, category};
    for (const QString& amount : {overtime_pay, deduction, absence_deduction, personal_leave_deduction,
                                  sick_leave_deduction, late_deduction, early_deduction, breach_deduction})
        columns << Column::amount(amount);
    columns << Column::number(col::attendance_days, 10, 2);
    for (const QString& hours : {absence_hours, overtime_hours, personal_leave_hours, sick_leave_hours})
        columns << Column::number(hours, 10, 1);
    for (const QString& count : {late_count, early_count, breach_count})
        columns << Column::number(count, 10, 0);
    return columns;
}

} // namespace korvel
