/*
 * Builds views from salary rows: selects and orders the columns, captions them, adds up rows that
 * belong together and puts a totals row at one end. `view_columns` sets the column order for all
 * three builders, and `merged_by` does the grouping per employee as well as per category. Merging
 * has to come before the totals row, which numbers and sums the rows then present.
 */
#include "model/output/staging_view.h"

#include "model/employee_key.h"
#include "model/items.h"

#include <algorithm>
#include <iterator>

namespace korvel {
namespace {

QString category_of(ConstRow row)
{
    // Trimmed, so that texts differing only in outer blanks are one category.
    return row.text(col::category).trimmed();
}

/// The first row of each key, holding the sums of all rows of that key.
template <class KeyOf>
Table merged_by(const Table& view, KeyOf key_of)
{
    // Gives each key a group number in order of first appearance. Rows A 100, B 50, A 20 give
    // `first_rows` 0, 1, `group_of_row` 0, 1, 0 and sums of 120 and 50.
    QHash<std::invoke_result_t<KeyOf, ConstRow>, int> groups;
    std::vector<int> first_rows;
    std::vector<int> group_of_row;
    group_of_row.reserve(view.size());
    for (const ConstRow row : view) {
        const auto key = key_of(row);
        auto group = groups.constFind(key);
        if (group == groups.cend()) {
            group = groups.insert(key, static_cast<int>(first_rows.size()));
            first_rows.push_back(row.index());
        }
        group_of_row.push_back(*group);
    }

    // Row n of this table is group n. Its text columns keep what the group's first row says; only
    // numbers are rewritten.
    Table merged = view.rows_at(first_rows);
    for (int column = 0; column < view.column_count(); ++column) {
        if (!view.column(column).is_number())
            continue;
        const Field field = column;
        std::vector<Decimal> sums(first_rows.size(), Decimal::from_units(0, view.column(column).decimals));
        for (const ConstRow row : view)
            sums[group_of_row[row.index()]] += row.number(field);
        for (const Row row : merged)
            row.set_number(field, sums[row.index()]);
    }
    return merged;
}

Table rows_of_category(const Table& view, const QString& category)
{
    return view.filtered([&](ConstRow row) { return category_of(row) == category; });
}

void add_totals_row(Table& view, int index, const QString& label, const QString& column)
{
    // Numbering comes before the insertion, so the totals row has no number and the row after it
    // still has 1.
    number_rows(view);
    const Row totals = view.insert(index);
    // The view already contains the new row, which adds nothing, as each column is summed before
    // its total is written.
    write_sums(totals, view);
    totals.set(column, label);
}

/// The employees as they are listed under their category: by their indented names, in its column.
Table employee_lines_of(Table employees)
{
    number_rows(employees);
    for (const Row line : employees) {
        line.set(col::category, "    " + line.text(col::name).trimmed());
        // The name must be read before this blanks it.
        EmployeeKey().write_to(line);
    }
    return employees;
}

Table with_employee_lines(const Table& categories, const Table& employees)
{
    // Row 0 is the totals row, so the categories start at row 1.
    Table view = categories.rows_at({0});
    for (int index = 1; index < categories.size(); ++index) {
        const Row category = view.append();
        category.copy_from(categories[index]);
        // Merging left the name of the category's first employee here.
        category.set(col::name, QString());
        view.append_rows(employee_lines_of(rows_of_category(employees, category_of(category))));
    }
    return view;
}

} // namespace

void write_sums(Row row, const Table& source)
{
    // Text columns and numbers that the source lacks stay untouched, such as 员工数 when summing
    // salary rows.
    for (const Column& column : row.table().columns()) {
        if (column.is_number() && source.has_column(column.name))
            row.set(column.name, source.sum(column.name));
    }
}

ItemTest paid_in(const Table& salary_rows)
{
    // The rows are captured by value, so the test does not depend on the caller's table. Amounts
    // of 50 and -50 cancel out and hide the item.
    return [salary_rows](const Column& item) { return !salary_rows.sum(item.name).is_zero(); };
}

Column number_column()
{
    return Column::text(col::number, number_width);
}

Column category_column()
{
    return Column::text(col::category, category_width);
}

Table staging_view_builder(const Table& salary_rows, const ViewRule& rule,
                           const std::function<void(int, int)>& progress)
{
    // The totals 4 and 3 must match the number of calls below, with and without merging.
    auto step_done = [&, done = 0]() mutable {
        if (progress)
            progress(++done, rule.merged ? 4 : 3);
    };

    const Columns columns = view_columns(salary_rows.columns(), rule);
    step_done();
    Table view = salary_rows.projected(columns);
    rename_to_display_names(view);
    step_done();
    if (rule.merged) {
        merge_rows_per_employee(view);
        step_done();
    }
    insert_totals_row(view);
    step_done();
    return view;
}

Table category_view(const Table& salary_rows, ViewRule rule, const std::optional<QString>& only_category,
                    bool employee_lines)
{
    rule.leading = {number_column(), category_column()};
    Table rows = salary_rows.projected(view_columns(salary_rows.columns(), rule));
    rename_to_display_names(rows);

    Table view = merged_by(only_category ? rows_of_category(rows, *only_category) : rows, category_of);
    insert_totals_row(view, totals_label.trimmed(), col::category);
    if (!employee_lines)
        return view;
    // Only now may `rows` be merged, since the category sums above were taken from its single
    // rows.
    merge_rows_per_employee(rows);
    return with_employee_lines(view, rows);
}

Table category_summary_view(const Table& salary_rows, ViewRule rule, const QStringList& categories)
{
    rule.leading = {Column::number(head_count, 10, 0)};
    Table view(view_columns(salary_rows.columns(), rule));
    rename_to_display_names(view);
    // The column is still found as 姓名; only its heading changes.
    view.set_caption(col::name, col::category);

    for (const QString& category : categories) {
        // Each entry of the list makes its own row, so a repeated category would count twice in
        // the totals.
        const Table members = rows_of_category(salary_rows, category.trimmed());
        if (members.empty())
            continue;
        const Row row = view.append();
        write_sums(row, members);
        row.set(col::name, category);
        row.set(head_count, Decimal(members.size()));
        // Replaces the sum from `write_sums` with the difference of the row's totals: 5000 - 800
        // gives 4200. A missing total counts as 0.
        row.set_if_present(col::net_pay,
                           row.number_or_zero(col::gross_pay) - row.number_or_zero(col::deductions));
    }
    append_totals_row(view, " " + totals_label);
    return view;
}

Columns view_columns(const Columns& salary_columns, const ViewRule& rule)
{
    // The order matters to the print layouts, which drop surplus items from the end and so lose
    // deductions before earnings.
    Columns columns =
        Columns{Column::text(col::serial, 10), Column::text(col::name, name_width)} + rule.leading;
    const auto add_items = [&](const Columns& items) {
        std::ranges::copy_if(items, std::back_inserter(columns),
                             [&](const Column& item) { return !rule.shows_item || rule.shows_item(item); });
    };
    // Copies the salary table's own column, so a total that it lacks is left out.
    const auto add_total = [&](const QString& name) {
        std::ranges::copy_if(salary_columns, std::back_inserter(columns),
                             [&](const Column& column) { return rule.pay_totals && column.is_named(name); });
    };

    if (rule.attendance_days)
        columns << attendance_days_column();
    add_items(earnings_of(salary_columns));
    add_total(col::gross_pay);
    add_items(deductions_of(salary_columns));
    add_total(col::deductions);
    add_total(col::net_pay);
    return columns;
}

void merge_rows_per_employee(Table& view)
{
    view = merged_by(view, KeyReader(view));
}

void number_rows(Table& view)
{
    for (const Row row : view)
        row.set(col::serial, QString::number(row.index() + 1));
}

void insert_totals_row(Table& view, const QString& label, const QString& column)
{
    add_totals_row(view, 0, label, column);
}

void append_totals_row(Table& view, const QString& label, const QString& column)
{
    add_totals_row(view, view.size(), label, column);
}

void rename_to_display_names(Table& view)
{
    // Only captions change; the other steps go on finding items by their column names.
    for (const Column& item : items_of(view.columns()))
        view.set_caption(item.name, zhuhuan_ziduan(item.name));
}

} // namespace korvel
