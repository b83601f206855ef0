/*
 * Brings worksheet cells into salary rows and stores those rows as the session's month.
 * worksheet_table() makes a text copy for display, and with_sheet_values() fills rows through the
 * column pairs without touching the database. store_imported_month() then reconciles the rows with
 * the staff table and replaces the month in one go, while month_is_unchanged() compares a copy
 * with what is stored.
 */
#include "items/salary_import.h"

#include "model/employee_key.h"
#include "model/items.h"
#include "model/names.h"
#include "model/salary_month.h"
#include "pay/recalc.h"
#include "platform/base/refusal.h"
#include "platform/workbooks/sheet.h"

#include <QRegularExpression>

#include <algorithm>

namespace korvel {
namespace {

int sheet_column(const SheetValues& sheet, const QString& letters)
{
    for (int column = 0; column < sheet.column_count(); ++column) {
        // Only the given letters are raised to upper case, so "ab" finds column AB.
        if (column_letters(column + 1) == letters.toUpper())
            return column;
    }
    throw Refusal("Excel表格中没有【" + letters + "】列，请检查输入的Excel列号！");
}

/// The number that a text begins with, its digits grouped by commas or not; 0 when it begins with none.
/// Nothing when it has more digits than any column.
std::optional<Decimal> number_in(const QString& text)
{
    // "1,234.56元" gives 1234.56, and "1.23456" is cut to 1.2345. Commas count only between full
    // groups of three: "1,2345" gives 1.
    static const QRegularExpression number(
        R"(\A[+-]?(?=\.?\d)(?:\d{1,3}(?:,\d{3})+(?!\d)|\d*)(?:\.\d{0,4})?)");
    QString digits = number.match(text.trimmed()).captured();
    return digits.isEmpty() ? Decimal() : Decimal::parse(digits.remove(u','));
}

/// The cell as the column takes it; nothing when it is too large.
std::optional<Value> converted(const Value& cell, const Column& column)
{
    const auto* text = std::get_if<QString>(&cell);
    const auto* number = std::get_if<Decimal>(&cell);
    if (column.is_number()) {
        // A cell that is neither text nor number is read as empty text and so becomes 0. An amount
        // that the column cannot hold gives nothing, which fill_column() turns into a refusal.
        const std::optional<Decimal> amount = number ? *number : number_in(text ? *text : QString());
        return amount && column.fits(*amount) ? std::optional<Value>(*amount) : std::nullopt;
    }
    if (number)
        return number->text(2);
    return text ? *text : QString();
}

void fill_column(Table& rows, int first_row, const SheetValues& sheet, const ColumnPair& pair)
{
    const int source = sheet_column(sheet, pair.letters);
    const int target = rows.index_of(pair.target);
    const Column column = rows.column(target);
    // Columns of other kinds, such as logical ones, keep their values.
    if (!column.is_number() && !column.is_text())
        return;
    // Stops at the shorter side: when columns are overwritten, a sheet of 10 rows fills only 8
    // existing ones, and a sheet of 5 leaves the last 3 as they were.
    for (int row = 0; row < std::min(sheet.row_count(), rows.size() - first_row); ++row) {
        const std::optional<Value> value = converted(sheet.at(row, source), column);
        if (!value) {
            throw Refusal(
                QString("Excel表格第%1行%2列的数值太大，超出了【%3】能够保存的范围！")
                    .arg(QString::number(row + 1), column_letters(source + 1), zhuhuan_ziduan(column.name)));
        }
        rows[first_row + row].set(target, *value);
    }
}

/// What a staff row and a salary row tell each other beside the key.
QStringList exchanged_columns(const Table& staff, const Table& rows)
{
    QStringList names = QStringList{col::serial, col::category} + names_of(standing_columns());
    // Each name is read from one table and written to the other, so a column that either lacks is
    // left out.
    names.removeIf([&](const QString& name) { return !staff.has_column(name) || !rows.has_column(name); });
    return names;
}

/// The staff table wins for the employees that it has, and is given the others.
void reconcile(Table& staff, Table& rows)
{
    const QStringList exchanged = exchanged_columns(staff, rows);
    const auto pass_on = [&](ConstRow from, Row to) {
        for (const QString& column : exchanged)
            to.set(column, from.value(column));
    };
    const auto hire = [&](ConstRow row) {
        const Row hired = staff.append();
        EmployeeKey::of(row).write_to(hired);
        pass_on(row, hired);
        return hired;
    };

    if (staff.empty()) {
        // The serial is set after hire() has copied the row's own, so it replaces that one. The
        // next loop carries the new serials 1, 2, 3 back to the imported rows if both tables have
        // the column.
        for (const ConstRow row : rows)
            hire(row).set(col::serial, QString::number(row.index() + 1));
    }
    const KeyIndex imported(rows);
    for (const ConstRow employee : staff) {
        if (const auto row = imported.first(EmployeeKey::of(employee)))
            pass_on(employee, rows[*row]);
    }
    // Built after the staff table may have been filled above, so those employees are not hired
    // twice. Adding each new one does the same for a key that recurs in the rows.
    KeyIndex known(staff);
    for (const ConstRow row : rows) {
        if (!known.contains(EmployeeKey::of(row)))
            known.add(hire(row));
    }
}

bool same_values(ConstRow left, ConstRow right)
{
    for (int column = 0; column < left.table().column_count(); ++column) {
        if (left.value(column) != right.value(column))
            return false;
    }
    return true;
}

} // namespace

Table worksheet_table(const SheetValues& sheet)
{
    Table table;
    for (int column = 0; column < sheet.column_count(); ++column)
        table.add_column(Column::long_text(column_letters(column + 1)));
    for (int row = 0; row < sheet.row_count(); ++row) {
        const Row shown = table.append();
        for (int column = 0; column < sheet.column_count(); ++column)
            shown.set(column, display_text(sheet.at(row, column)));
    }
    return table;
}

Table with_sheet_values(Table rows, const SheetValues& sheet, const std::vector<ColumnPair>& pairs,
                        ImportMode mode)
{
    if (mode == ImportMode::replace_rows)
        rows.clear();
    // Appending 3 sheet rows to 10 starts at row 10 and grows the table to 13. The other modes
    // start at row 0, and overwriting adds no rows.
    const int first_row = mode == ImportMode::append_rows ? rows.size() : 0;
    while (mode != ImportMode::overwrite_columns && rows.size() < first_row + sheet.row_count())
        rows.append();
    // An empty sheet returns before the pairs are used, so their letters are not checked.
    if (sheet.row_count() == 0)
        return rows;
    for (const ColumnPair& pair : pairs)
        fill_column(rows, first_row, sheet, pair);
    return rows;
}

bool month_is_unchanged(const Session& session, const Table& copy)
{
    const Table stored = session.salary_rows();
    // The columns are compared first because same_values() uses one column index for both rows.
    // Rows must also agree in number and order.
    return stored.columns() == copy.columns() && std::ranges::equal(stored, copy, same_values);
}

Table store_imported_month(Session& session, Table rows)
{
    for (const Row row : rows) {
        // Each row gets the session's month, whatever it held before, to match the month that is
        // erased below.
        row.set(col::month, session.gz_qjbl1);
        // Stored rows are looked up by the trimmed key.
        EmployeeKey::of(row).write_to(row);
    }
    Database& database = session.database();
    session.add_or_remove_months([&] {
        Table staff = database.load(tables::korvelry);
        // Runs before the rows are appended, so that they are stored with the values taken from
        // the staff table.
        reconcile(staff, rows);
        database.save(staff);
        // The old month must go before the new rows come in, or it would hold both.
        database.erase(tables::korvelgz, session.in_salary_month(tables::korvelgz));
        database.append(tables::korvelgz, rows);
        gzxmhzjscx(session);
    });
    // These are the rows as reconciled and appended, not read back after gzxmhzjscx().
    return rows;
}

} // namespace korvel
