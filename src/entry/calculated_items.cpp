/*
 * Computes the standard earnings made of two inputs, such as pieces and a rate, and stores a newly
 * entered input for many employees at once. A fixed list pairs each earning with its inputs, and
 * calculated_items_of picks those a salary table has. save_calculated_input writes one input,
 * recomputes the earning through calculated_earning and then brings the staff rows and the month
 * up to date.
 */
#include "entry/calculated_items.h"

#include "model/items.h"
#include "model/names.h"
#include "pay/recalc.h"
#include "platform/base/rational.h"

#include <algorithm>

namespace korvel {
namespace {

// The list is built once and lives until the program ends, so the pointers that
// calculated_items_of hands out stay valid.
const std::vector<CalculatedItem>& calculated_items()
{
    static const std::vector<CalculatedItem> items{
        {col::piece_pay,
         {{{col::pieces, "本期生产件数", "件", 0}, {col::piece_rate, "每件工资标准", "元/件"}}}},
        {col::overtime_pay,
         {{{col::overtime_days, "本期加班天数", "天", 1}, {col::daily_rate, "每天工资标准", "元/天"}}}},
        {col::title_pay, {{{col::title, "职务名称"}, {col::title_rate, "职务工资标准", "元"}}}},
        {col::seniority_pay,
         {{{col::seniority, "工龄", "年", 0}, {col::seniority_rate, "工龄工资标准", "元/年"}}}},
        {col::post_pay, {{{col::post, "岗位名称"}, {col::post_rate, "岗位工资标准", "元"}}}},
        {col::grade_pay, {{{col::grade, "级别"}, {col::grade_rate, "级别工资标准", "元"}}}},
    };
    return items;
}

/// The column whose place in the table is the item's place among the others.
const QString& leading_column(const CalculatedItem& item)
{
    // Grade pay is found by the grade column, so it is listed even if the pay column itself is
    // gone.
    return item.earning == col::grade_pay ? col::grade : item.earning;
}

bool is_standing(const CalculatedItem& item, const QString& column)
{
    return names_of(find_standard_earning(item.earning)->staff_helpers).contains(column);
}

} // namespace

std::vector<const CalculatedItem*> calculated_items_of(const Columns& salary_columns)
{
    std::vector<const CalculatedItem*> present;
    for (const Column& column : salary_columns) {
        const auto item = std::ranges::find(calculated_items(), column.name, leading_column);
        if (item != calculated_items().end())
            present.push_back(&*item);
    }
    return present;
}

Decimal calculated_earning(const QString& earning, const std::function<Decimal(const QString&)>& value_of,
                           Decimal overtime_multiple)
{
    const Columns& helpers = find_standard_earning(earning)->helpers;
    // The last helper is the rate, the first a quantity or a name; a name leaves the rate as it
    // is. Overtime of 2.5 days at 80 with a multiple of 1.5 gives 2.5 × 80 × 1.5 = 300.00, rounded
    // once at the end.
    Rational amount = exact(value_of(helpers.last().name));
    if (helpers.first().is_number())
        amount *= exact(value_of(helpers.first().name));
    if (earning == col::overtime_pay)
        amount *= exact(overtime_multiple);
    return Column::amount(zhuhuan_ziduan(earning)).fitted(rounded(amount, 2));
}

void save_calculated_input(Session& session, const CalculatedItem& item, const QString& column,
                           const Table& entered, Decimal overtime_multiple, const RowProgress& progress)
{
    Database& database = session.database();
    const auto copy = [&](Row row, ConstRow from) { row.set_if_present(column, from.value(column)); };
    const bool changes_amount = entered.column(column).is_number();
    const auto copy_and_compute = [&](Row row, ConstRow from) {
        // The new input goes in first, because the calculation reads both helpers from the stored
        // row: 10 pieces entered where the rate is 2.00 give 20.00.
        copy(row, from);
        const auto value_of = [row](const QString& helper) { return row.number(helper); };
        if (changes_amount)
            row.set(item.earning, calculated_earning(item.earning, value_of, overtime_multiple));
    };
    database.transaction([&] {
        // The three columns are checked before any row is written, so one deleted item stops the
        // whole save.
        const QStringList columns{item.earning, item.inputs[0].column, item.inputs[1].column};
        for (const QString& needed : columns)
            refuse_deleted_item(session, needed);
        EmployeeRows salary(entered_rows(session, tables::korvelgz, columns));
        // For an input that is not standing, the staff side is an empty table, so no record is
        // found to write.
        EmployeeRows staff =
            salary.alongside(is_standing(item, column) ? staff_rows_with(database, column) : Table(),
                             EmployeeRows::one_record);
        const auto write = [&](Row row, ConstRow from) {
            copy_and_compute(row, from);
            if (const std::optional<Row> record = staff.partner(salary, row))
                copy(*record, from);
        };
        write_shown(salary, entered, write, progress);
        salary.save(database);
        staff.save(database);
        // The recalculation is handed only the session, not the tables changed here, so both are
        // saved before it.
        recalc_month(session);
    });
}

} // namespace korvel
