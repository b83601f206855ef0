#include "entry/withholding.h"

#include "model/items.h"
#include "model/names.h"
#include "model/salary_month.h"
#include "model/schema.h"
#include "pay/income_tax.h"
#include "pay/recalc.h"

namespace korvel {
namespace {

using col::taxed::ticked;

const QString carried_column = "字段";

/// Gives the list its ticks: all, unless the table remembers others. Rows with one key, such as two items of
/// one display name, take the remembered rows of that key in turn.
void tick(Table& list, const Database& database, const QString& table, const QStringList& key_columns,
          bool when_missing)
{
    const bool remembered = database.has_table(table);
    QHash<QStringList, QList<bool>> ticks;
    for (const Table rows = remembered ? database.load(table) : Table(); const ConstRow row : rows)
        ticks[trimmed_key(row, key_columns)] << row.flag(ticked);
    for (const Row row : list) {
        QList<bool>& left = ticks[trimmed_key(row, key_columns)];
        row.set(ticked, left.isEmpty() ? when_missing || !remembered : left.takeFirst());
    }
}

Table item_list(const Session& session, bool when_missing)
{
    Table list(fixed_columns(tables::grsds_xmjz) + Columns{Column::long_text(carried_column)});
    for (const Column& item : items_of(session.salary_columns())) {
        if (!item.is_named(col::income_tax))
            list.append({zhuhuan_ziduan(item.name), true, item.name});
    }
    tick(list, session.database(), tables::grsds_xmjz, {col::taxed::item}, when_missing);
    return list;
}

Table employee_list(const Database& database, const Table& employees, bool when_missing)
{
    Table list = employees.projected(fixed_columns(tables::grsds_ygjz));
    tick(list, database, tables::grsds_ygjz, {col::name, col::number}, when_missing);
    return list;
}

Table ticked_rows(const Table& list)
{
    return list.filtered([](ConstRow row) { return row.flag(ticked); });
}

/// The ticked earnings less the ticked deductions, less the allowance.
class TaxBase {
public:
    TaxBase(const Table& items, Decimal allowance) : allowance_(allowance)
    {
        for (const Table taxable = ticked_rows(items); const ConstRow row : taxable) {
            const QString column = row.text(carried_column);
            (is_earning(Column::amount(column)) ? earnings_ : deductions_) << column;
        }
    }

    QStringList columns() const { return earnings_ + deductions_; }

    Decimal of(const std::function<Decimal(const QString&)>& amount) const
    {
        Decimal base = -allowance_;
        for (const QString& column : earnings_)
            base += amount(column);
        for (const QString& column : deductions_)
            base -= amount(column);
        return base;
    }

private:
    Decimal allowance_;
    QStringList earnings_;
    QStringList deductions_;
};

/// Gives each ticked line of the list the tax on the ticked items of its salary row, and all other rows 0.
/// An employee listed twice, for his two rows, is taxed on each of them.
void write_taxes(const Database& database, Table& salary, const Table& items, const Table& employees,
                 const RowProgress& progress)
{
    const TaxRates rates = load_tax_rates(database);
    const TaxBase base(items, rates.allowance);
    for (const Row row : salary)
        row.set(col::income_tax, Decimal());
    const auto withhold = [&](Row row, ConstRow listed) {
        if (!listed.flag(ticked))
            return;
        const auto amount = [row](const QString& column) { return row.number_or_zero(column); };
        row.set(col::income_tax, tax_for_base(base.of(amount), rates).withheld());
    };
    write_in_turn(salary, employees, withhold, progress);
}

} // namespace

Table taxable_item_list(const Session& session)
{
    return item_list(session, true);
}

Table taxed_employee_list(const Session& session)
{
    return employee_list(session.database(), session.salary_rows({col::name, col::number}), true);
}

void remember_tax_list(Database& database, const QString& table, Table list)
{
    if (list.has_column(carried_column))
        list.drop_column(carried_column);
    database.replace(table, list);
}

bool withhold_income_tax(Session& session, const Table& items, const Table& employees,
                         const RowProgress& progress)
{
    Database& database = session.database();
    return database.transaction([&] {
        refuse_deleted_item(session, col::income_tax);
        bool had_rows = false;
        recalc_with_tax(session, [&](Table& salary) {
            had_rows = !salary.empty();
            if (had_rows) {
                drop_blank_brackets(database);
                write_taxes(database, salary, items, employees, progress);
            }
            return had_rows;
        });
        return had_rows;
    });
}

std::optional<Decimal> proposed_income_tax(const Session& session, const EmployeeKey& employee,
                                           const QHash<QString, Decimal>& amounts)
{
    Table shown({Column::text(col::name, name_width), Column::text(col::number, number_width)});
    employee.write_to(shown.append());
    if (!employee_list(session.database(), shown, false)[0].flag(ticked))
        return std::nullopt;
    const TaxRates rates = load_tax_rates(session.database());
    const TaxBase base(item_list(session, false), rates.allowance);
    const auto amount = [&](const QString& column) { return amounts.value(column); };
    return tax_for_base(base.of(amount), rates).never_negative();
}

} // namespace korvel
