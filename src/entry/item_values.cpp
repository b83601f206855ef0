/*
 * Loads one salary item for a set of employees, writes edited values back and applies a formula to
 * single values. Loading copies the item into a column with a fixed name, and saving maps that
 * column back to the real one.
 */
#include "entry/item_values.h"

#include "model/items.h"
#include "model/names.h"
#include "pay/recalc.h"
#include "platform/base/rational.h"

namespace korvel {

QStringList enterable_columns(const Columns& salary_columns, const Features& on)
{
    QStringList columns = names_of(items_of(salary_columns));
    // With this feature on, base and performance pay are not for entry here.
    if (on.sfyhsjxgz1) {
        columns.removeOne(col::base_pay);
        columns.removeOne(col::performance_pay);
    }
    if (on.sfycqtsjl1 && salary_columns.size() > fixed_column_count)
        columns.prepend(col::attendance_days);
    return columns;
}

Table load_item_values(const Session& session, const QString& column, const CategoryChoice& category)
{
    // The rows keep their ids, by which the save finds them again.
    Table values = entered_rows(session, tables::korvelgz, {column}, category);
    values.add_column(Column::amount(item_value_column).captioned(zhuhuan_ziduan(column)));
    // The copy must be made before the loop below drops the source column.
    for (const Row row : values)
        row.set(item_value_column, row.number_or_zero(column));
    for (const QString& other : {col::category, column}) {
        if (values.has_column(other))
            values.drop_column(other);
    }
    return values;
}

void save_item_values(Session& session, const QString& column, const Table& values,
                      const RowProgress& progress)
{
    Database& database = session.database();
    database.transaction([&] {
        refuse_deleted_item(session, column);
        EmployeeRows salary(entered_rows(session, tables::korvelgz, {column}));
        // Only attendance days have a second home in the staff table. Other items get an empty
        // table, so the same writing code serves both cases.
        EmployeeRows staff =
            salary.alongside(column == col::attendance_days ? staff_rows_with(database, column) : Table(),
                             EmployeeRows::one_record);
        const auto write = [&](Row row, ConstRow entered) {
            const Decimal value = entered.number(item_value_column);
            row.set_if_present(column, value);
            if (const std::optional<Row> record = staff.partner(salary, row))
                record->set_if_present(column, value);
        };
        write_shown(salary, values, write, progress);
        salary.save(database);
        staff.save(database);
        // Runs after both saves, so that it works from the new values, and inside their
        // transaction.
        recalc_month(session);
    });
}

Decimal ItemFormula::applied_to(Decimal value) const
{
    // Calculates exactly and rounds once at the end: 100 divided by 3 gives 33.33 with 2 decimals
    // and 33 with 0.
    Rational result = exact(value);
    switch (operation) {
    case multiply:
        result *= exact(coefficient);
        break;
    case divide:
        result = coefficient.is_zero() ? 0 : result / exact(coefficient);
        break;
    case add:
        result += exact(coefficient);
        break;
    case subtract:
        result -= exact(coefficient);
        break;
    }
    return rounded(result, decimals);
}

} // namespace korvel
