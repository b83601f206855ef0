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

/// Gives the list of items its ticks: all, unless the table remembers others. Items with one display name
/// take the remembered rows of that name in turn.
void tick_items(Table& list, const Database& database, bool when_missing)
{
    const bool remembered = database.has_table(tables::grsds_xmjz);
    QHash<QString, QList<bool>> ticks;
    for (const Table rows = remembered ? database.load(tables::grsds_xmjz) : Table();
         const ConstRow row : rows)
        ticks[row.text(col::taxed::item).trimmed()] << row.flag(ticked);
    for (const Row row : list) {
        QList<bool>& left = ticks[row.text(col::taxed::item).trimmed()];
        row.set(ticked, left.isEmpty() ? when_missing || !remembered : left.takeFirst());
    }
}

/// Gives each line of the list of employees the tick of its partner among the remembered lines; all are
/// ticked where nothing is remembered.
void tick_employees(Table& list, const Database& database, bool when_missing)
{
    const bool remembered = database.has_table(tables::grsds_ygjz);
    const EmployeeRows kept(remembered ? database.load(tables::grsds_ygjz) : Table());
    const EmployeeRows lines = kept.alongside(list);
    for (const Row row : list) {
        const std::optional<ConstRow> earlier = kept.partner(lines, row);
        row.set(ticked, earlier ? earlier->flag(ticked) : when_missing || !remembered);
    }
}

Table item_list(const Session& session, bool when_missing)
{
    Table list(fixed_columns(tables::grsds_xmjz) + Columns{Column::long_text(carried_column)});
    for (const Column& item : items_of(session.salary_columns())) {
        if (!item.is_named(col::income_tax))
            list.append({zhuhuan_ziduan(item.name), true, item.name});
    }
    tick_items(list, session.database(), when_missing);
    return list;
}

Table employee_list(const Database& database, const Table& employees, bool when_missing)
{
    Table list = employees.projected(fixed_columns(tables::grsds_ygjz));
    tick_employees(list, database, when_missing);
    return list;
}

Table ticked_rows(const Table& list)
{
    return list.filtered([](ConstRow row) { return row.flag(ticked); });
}

/// The ticked earnings less the ticked deductions are the income of a row. An employee's ticked rows of the
/// month are his income, which is taxed once, less the allowance once.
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

    Decimal income(const std::function<Decimal(const QString&)>& amount) const
    {
        Decimal income;
        for (const QString& column : earnings_)
            income += amount(column);
        for (const QString& column : deductions_)
            income -= amount(column);
        return income;
    }

    Decimal of_income(Decimal income) const { return income - allowance_; }

private:
    Decimal allowance_;
    QStringList earnings_;
    QStringList deductions_;
};

Decimal stored_amount(ConstRow row, const QString& column)
{
    return row.number_or_zero(column);
}

/// An employee's taxed rows: those of his ticked lines. The tax of his month goes into the first of them.
struct TaxedRows {
    std::vector<int> first_rows;
    QHash<int, QList<int>> rows_of_first;
};

TaxedRows taxed_rows(const EmployeeRows& salary, const EmployeeRows& listed, const RowProgress& progress = {})
{
    TaxedRows taxed;
    QHash<int, int> first_of_employee;
    for (const ConstRow line : listed.table()) {
        if (progress)
            progress(line.index() + 1, listed.table().size());
        const std::optional<ConstRow> row = line.flag(ticked) ? salary.partner(listed, line) : std::nullopt;
        if (!row)
            continue;
        const auto employee = static_cast<int>(salary.employee(*row));
        if (!first_of_employee.contains(employee)) {
            first_of_employee.insert(employee, row->index());
            taxed.first_rows.push_back(row->index());
        }
        taxed.rows_of_first[first_of_employee[employee]] << row->index();
    }
    return taxed;
}

/// Gives each employee who has ticked lines the tax on the income of their rows, in the first of them, and
/// all other rows 0.
void write_taxes(const Database& database, EmployeeRows& salary, const Table& items, const Table& employees,
                 const RowProgress& progress)
{
    const TaxRates rates = load_tax_rates(database);
    const TaxBase base(items, rates.allowance);
    Table& rows = salary.changeable_table();
    for (const Row row : rows)
        row.set(col::income_tax, Decimal());
    const TaxedRows taxed = taxed_rows(salary, salary.alongside(employees), progress);
    for (const int first : taxed.first_rows) {
        Decimal income;
        for (const int row : taxed.rows_of_first[first])
            income += base.income([&](const QString& column) { return stored_amount(rows[row], column); });
        rows[first].set(col::income_tax, tax_for_base(base.of_income(income), rates).withheld());
    }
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
    replace_declared_table(database, table, list);
}

bool withhold_income_tax(Session& session, const Table& items, const Table& employees,
                         const RowProgress& progress)
{
    Database& database = session.database();
    return database.transaction([&] {
        refuse_deleted_item(session, col::income_tax);
        bool had_rows = false;
        recalc_with_tax(session, [&](EmployeeRows& salary) {
            had_rows = !salary.table().empty();
            if (had_rows) {
                drop_blank_brackets(database);
                write_taxes(database, salary, items, employees, progress);
            }
            return had_rows;
        });
        return had_rows;
    });
}

std::optional<Decimal> proposed_income_tax(const Session& session, const EmployeeKey& employee, RowId shown,
                                           const QHash<QString, Decimal>& amounts)
{
    const TaxRates rates = load_tax_rates(session.database());
    const TaxBase base(item_list(session, false), rates.allowance);
    const EmployeeRows salary(session.salary_rows(QStringList{col::name, col::number} + base.columns()));
    const EmployeeRows listed = salary.alongside(employee_list(session.database(), salary.table(), false));
    const std::optional<int> shown_row = salary.table().find(is_shown({employee, shown}));
    if (!shown_row)
        return std::nullopt;
    const TaxedRows taxed = taxed_rows(salary, listed);
    // The batch's tax of the shown row, with the amounts typed in place of its stored ones.
    for (const int first : taxed.first_rows) {
        const QList<int>& rows = taxed.rows_of_first[first];
        if (!rows.contains(*shown_row))
            continue;
        if (first != *shown_row)
            return Decimal();
        Decimal income;
        for (const int row : rows) {
            income += base.income([&](const QString& column) {
                return row == *shown_row ? amounts.value(column) : stored_amount(salary.table()[row], column);
            });
        }
        return tax_for_base(base.of_income(income), rates).never_negative();
    }
    return std::nullopt;
}

} // namespace korvel
