/*
 * Builds, for the steps, trials that do the same reading and writing in plain SQL. The trials that
 * recalculate a month share one sequence of reads and differ only in the function that writes
 * afterwards. Writing trials run in one transaction, while those that only view or check read
 * without one. Each trial keeps a reference to the floor's SQLite connection, so the floor must
 * outlive it. The salary columns are worked out while a trial is built and stay outside its time.
 */
#include "floors.h"
#include "model/attendance.h"
#include "model/items.h"
#include "model/schema.h"

namespace korvel::floors {
namespace {

const QString this_month = is_month(current_month);
// Relies on the generator giving the first employee this number. Together with the month it picks
// a single row.
const QString first_employee = this_month + " AND " + col::number + " = '100001'";
const QStringList key{col::name, col::number};
const QStringList totals{col::gross_pay, col::deductions, col::net_pay};

QStringList pay_columns(const Floor& floor)
{
    return key + QStringList{col::category, col::attendance_days} + totals +
           names_of(items_of(floor.payroll.session().salary_columns()));
}

void read_performance(PlainSqlite& sqlite)
{
    const QStringList sales = key + QStringList{col::jx::staff_sales, col::jx::own_sales};
    QStringList columns = sqlite.columns(tables::jx_gzzk);
    // The month is already fixed by the condition, and the customers are long text that the
    // recalculation does not need.
    columns.removeOne(col::month);
    columns.removeOne(col::jx::customers);
    sqlite.read(tables::jx_gzzk, columns, this_month);
    // The growth rule looks back one month, and the stop rule three.
    SalaryMonth earlier = current_month;
    // Goes through November, October and September 2024, reading only the key and the sales.
    for (int month = 0; month < 3; ++month)
        sqlite.read(tables::jx_gzzk, sales, is_month(earlier = earlier.previous()));
}

/// Reads what the month recalculation needs, then does the step's writing.
Trial recalculation(Floor& floor, const std::function<void(PlainSqlite&)>& write)
{
    // The column list and the writing function are copied into the trial, because both arguments
    // are gone by the time it runs.
    return {[&sqlite = floor.sqlite, salary = pay_columns(floor), write] {
        sqlite.transaction([&] {
            sqlite.read(tables::korvelgz, salary, this_month);
            read_performance(sqlite);
            sqlite.read(tables::kq_gzzk, names_of(attendance_sum_columns()).sliced(1), this_month);
            sqlite.read(tables::korvelry, key + QStringList{col::daily_rate});
            write(sqlite);
        });
    }};
}

/// A change of everyone's gross pay moves the daily rate, and with it overtime pay and the deductions.
void write_new_pay(PlainSqlite& sqlite, const QStringList& entered)
{
    namespace kq = col::kq;
    // The entered columns are those that the user typed in; the list may be empty when they were
    // stored before.
    sqlite.change(tables::korvelgz,
                  entered + totals +
                      QStringList{col::daily_rate, col::overtime_pay, col::attendance_deduction},
                  this_month);
    sqlite.change(tables::kq_gzzk, {kq::overtime_pay, kq::deduction}, this_month);
    sqlite.change(tables::korvelry, {col::daily_rate});
}

} // namespace

Trial settled_month(Floor& floor)
{
    // A settled month has nothing to change, so only the reads are left.
    return recalculation(floor, [](PlainSqlite&) {});
}

Trial changed_month(Floor& floor)
{
    // The bonus was already changed before the timing, so only what follows from it is written.
    return recalculation(floor, [](PlainSqlite& sqlite) { write_new_pay(sqlite, {}); });
}

Trial batch_tax(Floor& floor)
{
    return recalculation(floor, [](PlainSqlite& sqlite) {
        // Tax is a deduction and leaves gross pay alone, so the daily rate and the attendance
        // amounts stay as they are.
        sqlite.change(tables::korvelgz, {col::income_tax, col::deductions, col::net_pay}, this_month);
    });
}

Trial one_item(Floor& floor)
{
    // Here the bonus itself is part of the saving, so it is written along with all that depends on
    // it.
    return recalculation(floor, [](PlainSqlite& sqlite) { write_new_pay(sqlite, {col::bonus}); });
}

Trial attendance_day(Floor& floor)
{
    return {[&sqlite = floor.sqlite] {
        sqlite.transaction([&] {
            sqlite.read(tables::kq_gzzk, sqlite.columns(tables::kq_gzzk), first_employee);
            // Day 20 is the date of the benchmark's fixed clock. The month's sum of overtime hours
            // changes with it.
            sqlite.change(tables::kq_gzzk, {day_group::overtime.day_name(20), col::kq::overtime_hours},
                          first_employee);
        });
    }};
}

Trial attendance_pay(Floor& floor)
{
    return {[&sqlite = floor.sqlite, salary = pay_columns(floor)] {
        sqlite.transaction([&] {
            sqlite.read(tables::kq_gzzk, sqlite.columns(tables::kq_gzzk).sliced(1), this_month);
            sqlite.read(tables::korvelgz, salary, this_month);
            sqlite.read(tables::korvelry, key + QStringList{col::daily_rate});
            // Everyone's rows are read, but only one employee had a day recorded, so only his pay
            // is written.
            sqlite.change(tables::kq_gzzk, {col::kq::overtime_pay}, first_employee);
            sqlite.change(tables::korvelgz, {col::overtime_pay, col::gross_pay, col::net_pay},
                          first_employee);
        });
    }};
}

Trial new_month(Floor& floor)
{
    // The current month is a December, so the next one is January of the following year. With
    // another current month this would no longer be the month after it.
    constexpr SalaryMonth next{current_month.year + 1, 1};
    // Far more than the 240,000 places that 120 months of 2,000 employees take up, so the new rows
    // stand before all others without a search for the lowest position.
    constexpr int to_front = -1'000'000;
    PlainSqlite& sqlite = floor.sqlite;
    const auto copy = [&sqlite, next] {
        // Salary rows are copied whole. Performance rows take only what carries over, and their
        // other cells are left to the table's defaults.
        sqlite.copy_month(tables::korvelgz, sqlite.columns(tables::korvelgz), current_month, next, to_front);
        sqlite.copy_month(tables::jx_gzzk,
                          key + QStringList{col::post, col::jx::base_pay, col::jx::commission}, current_month,
                          next, to_front);
        // The staff archive is up to date, but only reading both tables can tell.
        for (const QString& table : {tables::korvelry, tables::korvygcd})
            sqlite.read(table, sqlite.columns(table));
    };
    // The new month is deleted outside the timing, so that every run starts from the same tables.
    return {.timed = [&sqlite, copy] { sqlite.transaction(copy); },
            .after =
                [&sqlite, next] {
                    for (const QString& table : {tables::korvelgz, tables::jx_gzzk})
                        sqlite.execute(QString("DELETE FROM %1 WHERE %2").arg(table, is_month(next)));
                }};
}

Trial year_view(Floor& floor)
{
    return {[&sqlite = floor.sqlite, salary = pay_columns(floor)] {
        // Months are compared as text, which works because they are written with two digits.
        // December, as 12, sorts before the upper bound of 13.
        sqlite.read(tables::korvelgz, salary,
                    QString("%1 BETWEEN '%2年01月' AND '%2年13月'").arg(col::month).arg(current_month.year));
    }};
}

Trial modified_employee(Floor& floor)
{
    return {[&sqlite = floor.sqlite] {
        // The staff table is searched by number alone, while the monthly tables also need the
        // month, or the rows of the whole history would match.
        const QString employee = col::number + " = '100001'";
        sqlite.transaction([&] {
            sqlite.read(tables::korvelry, sqlite.columns(tables::korvelry), employee);
            sqlite.read(tables::korvelgz, sqlite.columns(tables::korvelgz), first_employee);
            sqlite.read(tables::jx_gzzk, key, first_employee);
            // One number in each table is enough, since SQLite writes a changed row as a whole
            // record.
            sqlite.change(tables::korvelry, {col::daily_rate}, employee);
            sqlite.change(tables::korvelgz, {col::daily_rate}, first_employee);
            sqlite.change(tables::jx_gzzk, {col::jx::base_pay}, first_employee);
        });
    }};
}

Trial query_print_categories(Floor& floor)
{
    return {[&sqlite = floor.sqlite] {
        // No month is given, so the categories are read from the whole history.
        sqlite.read(tables::korvelgz, key + QStringList{col::category}, col::category + " <> ''");
    }};
}

Trial re_layout(Floor& floor)
{
    // The rows are later inserted by position, so these definitions must have the same number and
    // order of columns as the list that SQLite gives for the table.
    QStringList definitions;
    for (const Column& column : floor.payroll.session().salary_columns())
        definitions << column.name + (column.is_number() ? " SCALED_INT(16,2)" : " CHAR(20)");
    // Naming the columns keeps SQLite from copying whole records, which no change of order could do.
    const QString script =
        QString("CREATE TABLE successor (_id INTEGER PRIMARY KEY AUTOINCREMENT, _pos INTEGER, %2);"
                "INSERT INTO successor SELECT _id, _pos, %3 FROM %1;"
                "DROP TABLE %1; ALTER TABLE successor RENAME TO %1;"
                "CREATE INDEX %1_by_key ON %1 (%4, _pos);"
                "CREATE INDEX %1_by_%5 ON %1 (%5, _pos); CREATE INDEX %1_by_%6 ON %1 (%6, _pos);"
                "CREATE INDEX %1_by_%7 ON %1 (%7, _pos); CREATE INDEX %1_in_order ON %1 (_pos, %8, %9, %5)")
            .arg(tables::korvelgz, definitions.join(", "), floor.sqlite.columns(tables::korvelgz).join(", "),
                 col::month, col::category, col::title, col::post, col::number, col::name);
    // The script runs in its own order: dropping the old table also drops its indexes, which frees
    // their names for the new ones. Built beforehand, it can be run again, because the table has
    // its old name at the end.
    return {[&sqlite = floor.sqlite, script] { sqlite.transaction([&] { sqlite.execute(script); }); }};
}

Trial data_folder_layout(Floor& floor)
{
    return {[&sqlite = floor.sqlite] {
        // Reads the schema's own list, then the column names of each declared table, and no rows
        // of the payroll.
        sqlite.read("sqlite_master", {"type", "name", "tbl_name", "sql"});
        for (const TableDeclaration& declared : table_declarations())
            sqlite.read(QString("pragma_table_xinfo('%1')").arg(declared.table), {"name"});
    }};
}

} // namespace korvel::floors
