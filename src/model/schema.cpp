#include "model/schema.h"

#include "model/attendance.h"
#include "model/employee_key.h"
#include "model/items.h"
#include "model/names.h"
#include "model/performance.h"
#include "model/staff_archive.h"
#include "model/tax_table.h"

namespace korvel {
namespace {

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

Columns later_staff_columns()
{
    return {Column::text(col::identity_card, 40), Column::text(col::education, 40),
            Column::text(col::telephone, 50), Column::text(col::messaging, 50)};
}

Columns piece_layout(const Columns& rates_and_quantity)
{
    const Columns front{Column::text(col::month, 16),
                        category,
                        Column::number(col::serial, 6, 0),
                        number,
                        name,
                        Column::text(col::piece::product, 100),
                        Column::text(col::piece::size, 100),
                        Column::text(col::piece::unit, 20)};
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

void ensure_table(Database& database, const QString& table, const Columns& layout)
{
    if (!database.has_table(table))
        database.create_table(table, layout, layout.first().name == col::month ? col::month : QString());
}

void add_superior_columns(Database& database)
{
    Columns columns;
    // Only the texts are read, so that a damaged amount of a rule cannot stop the login.
    for (const QString& post :
         database.load(tables::jx_jcsj, {}, {col::jx::post_category}).distinct(col::jx::post_category)) {
        if (const Column column = superior_column(post); is_valid_column_name(column.name))
            columns << column;
    }
    database.add_columns(tables::jx_gzzk, columns);
}

/// The salary and staff columns that the switched-on features use: the computed ones and the post.
void add_feature_columns(Database& database, const Features& on)
{
    database.transaction([&] {
        // The columns of the attendance days come first.
        add_computed_columns(database, {.sfycqtsjl1 = on.sfycqtsjl1});
        if (on.sfyhsjxgz1)
            add_standard_earning(database, col::post_pay);
        add_computed_columns(database, on);
    });
}

} // namespace

Columns fixed_columns(const QString& table)
{
    using namespace tables;
    if (table == korvelgz)
        return {month, category, serial, name, number};
    if (table == korvelry)
        return staff_layout();
    if (table == korvygcd) {
        Columns archived = staff_layout();
        for (Column& column : archived)
            column.name = archive_column_name(column.name);
        return archived;
    }
    if (table == dengluma)
        return settings_layout();
    if (table == gr_sds)
        return seven_level_tax_table().columns();
    // As the batch income tax remembers its choices.
    if (table == grsds_xmjz)
        return {Column::text(col::taxed::item, 40), Column::logical(col::taxed::ticked)};
    if (table == grsds_ygjz)
        return {Column::text(col::name, 30), number, Column::logical(col::taxed::ticked)};
    if (table == cpjjgzzk)
        return product_layout();
    if (table == gsjjgzzk)
        return hours_layout();
    if (table == jx_gzzk)
        return performance_layout();
    if (table == jx_jcsj)
        return performance_rules_layout();
    if (table == kq_gzzk)
        return attendance_sum_columns() + kq_day_columns();
    if (table == kq_jcsj)
        return attendance_rules_layout();
    if (table == kq_sfjlzk)
        return attendance_log_layout();
    if (table == opened_payouts || table == worked_months)
        return {month};
    if (table == yglbbjzk)
        return {Column::long_text(col::category_name)};
    return {};
}

void create_shipped_tables(Database& database)
{
    database.transaction([&] {
        ensure_table(database, tables::korvelgz, {month, category, serial, name, number});
        ensure_table(database, tables::korvelry, staff_layout());
        database.replace(tables::gr_sds, seven_level_tax_table());
    });
}

bool has_shipped_tables(const Database& database)
{
    return database.has_table(tables::korvelgz) && database.has_table(tables::korvelry) &&
           database.has_table(tables::gr_sds);
}

void upgrade_schema_at_start(Database& database)
{
    database.transaction([&] {
        ensure_table(database, tables::cpjjgzzk, product_layout());
        ensure_table(database, tables::gsjjgzzk, hours_layout());
        ensure_table(database, tables::jx_gzzk, performance_layout());
        ensure_table(database, tables::jx_jcsj, performance_rules_layout());
        ensure_table(database, tables::opened_payouts, {month});
        index_salary_lists(database);
        database.add_columns(tables::korvelry, later_staff_columns());
    });
}

void upgrade_schema_at_login(Database& database, const Features& on)
{
    database.transaction([&] {
        add_feature_columns(database, on);
        if (on.sfyhsjxgz1)
            add_superior_columns(database);
        ensure_table(database, tables::kq_gzzk, attendance_sum_columns() + kq_day_columns());
        ensure_table(database, tables::kq_jcsj, attendance_rules_layout());
        ensure_table(database, tables::kq_sfjlzk, attendance_log_layout());
    });
}

void index_salary_lists(Database& database)
{
    database.transaction([&] {
        for (const QString& column : {col::category, col::title, col::post}) {
            if (database.has_column(tables::korvelgz, column))
                database.ensure_index(tables::korvelgz, column);
        }
        database.ensure_order_index(tables::korvelgz, {col::number, col::name, col::category});
    });
}

void add_computed_columns(Database& database, const Features& on)
{
    database.transaction([&] {
        if (on.sfycqtsjl1) {
            database.add_columns(tables::korvelgz, {attendance_days_column()});
            database.add_columns(tables::korvelry, {attendance_days_column()});
        }
        if (on.sfyhsjxgz1) {
            database.add_columns(tables::korvelgz,
                                 {Column::amount(col::base_pay), Column::amount(col::performance_pay)});
        }
        if (on.sfyhskqzl1) {
            add_standard_earning(database, col::overtime_pay);
            database.add_columns(tables::korvelgz, {Column::amount(col::attendance_deduction)});
        }
    });
}

Columns attendance_sum_columns()
{
    using namespace col::kq;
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
