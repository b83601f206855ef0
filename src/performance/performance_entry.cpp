/*
 * Reads, edits and stores the customers and the managed staff of a performance row, and previews
 * and saves the pay that follows from them. Each list is kept as text in one column of the row;
 * MemoList reads it into a table, and memo_of() gives the text to store. Everything that writes
 * loads the shown row afresh through rows_to_write(), so a row that has gone is refused. Where
 * more than one step has to hold together, as with links to a manager or the computing of the
 * month, the steps share a transaction.
 */
#include "performance/performance_entry.h"

#include "model/rule_table.h"
#include "model/salary_month.h"
#include "pay/month.h"
#include "pay/recalc.h"
#include "platform/base/refusal.h"

#include <span>

namespace korvel {
namespace {

// The span points into entry.texts, so the entry must outlive it. With key_texts 1 a customer is
// identified by the first text alone; with 2 a staff member needs the first two to agree.
std::span<const QString> identity(const MemoList& kind, const MemoEntry& entry)
{
    return std::span(entry.texts).first(kind.key_texts);
}

bool is_same(const MemoList& kind, ConstRow listed, const MemoEntry& entry)
{
    // The temporary from entry_of() lives until the end of this full expression, which is long
    // enough for the span taken from it.
    return std::ranges::equal(identity(kind, entry_of(listed)), identity(kind, entry));
}

Table complete_entries(const MemoList& kind, const Table& list)
{
    return list.filtered([&](ConstRow row) { return kind.is_complete(entry_of(row)); });
}

/// A row that has gone since the employee was chosen must not pass for a stored entry.
Table rows_to_write(const Session& session, const ShownRow& shown)
{
    // Callers read rows[0] without a test of their own; they may, because an empty result throws
    // here.
    Table rows = shown_performance_row(session, shown);
    if (rows.empty())
        throw Refusal("本月已经没有该员工的绩效工资资料，请重新选择员工！");
    return rows;
}

// Writes the manager's key into the column named after his post, in each of the month's rows of
// every listed member. That column comes into being when the rule of the post is stored, hence the
// request to save the post first.
void link_to_manager(Session& session, const Table& staff, const EmployeeKey& manager, const QString& post)
{
    const QString link = superior_column(post).name;
    if (!session.database().has_column(tables::jx_gzzk, link))
        throw Refusal("请先在【绩效工资基础资料设定】中保存岗位【" + post + "】的资料！");
    EmployeeRows month(session.month_rows(tables::jx_gzzk, {col::name, col::number, link}));
    for (const ConstRow member : staff) {
        for (const Row row : month.all(EmployeeKey::of(member)))
            row.set(link, superior_key(manager));
    }
    month.save(session.database());
}

} // namespace

Table performance_rows(const Session& session, const EmployeeKey& employee)
{
    return load_rows_of(session.database(), tables::jx_gzzk, session.in_salary_month(tables::jx_gzzk),
                        employee);
}

Table shown_performance_row(const Session& session, const ShownRow& shown)
{
    return performance_rows(session, shown.employee).filtered(is_shown(shown));
}

Table post_holders(const Session& session, const QString& post, const QStringList& columns)
{
    // By the trimmed post, as the pay programs find the rule of a row.
    const bool without_post = !columns.isEmpty() && !contains_column_name(columns, col::post);
    Table holders =
        session.month_rows(tables::jx_gzzk, without_post ? columns + QStringList{col::post} : columns)
            .filtered([&](ConstRow row) { return row.text(col::post).trimmed() == post; });
    if (without_post)
        holders.drop_column(col::post);
    return holders;
}

Table MemoList::of(const Table& performance) const
{
    QStringList memos;
    for (const ConstRow row : performance)
        memos << row.text(memo);
    return read(memos.join(u'\n'));
}

bool MemoList::is_complete(const MemoEntry& entry) const
{
    return std::ranges::none_of(identity(*this, entry), &QString::isEmpty);
}

bool MemoList::contains(const Table& list, const MemoEntry& entry) const
{
    return list.find([&](ConstRow row) { return is_same(*this, row, entry); }).has_value();
}

// Rebuilds the whole list through its text form. Putting B into A, B, C gives A, new B, C, while
// putting D gives A, B, C, D. If several rows share the identity, each of them is replaced. The
// list is assigned last, so contains() still looks at the old rows.
void MemoList::put(Table& list, const MemoEntry& entry) const
{
    QStringList lines;
    for (const ConstRow row : list)
        lines << jx_memo_line(is_same(*this, row, entry) ? entry : entry_of(row));
    if (!contains(list, entry))
        lines << jx_memo_line(entry);
    list = read(lines.join(u'\n'));
}

MemoEntry entry_of(ConstRow list_row)
{
    // The texts are taken by position and the sales by name, so a list must keep its four texts in
    // columns 1 to 4.
    return {{list_row.text(1), list_row.text(2), list_row.text(3), list_row.text(4)},
            list_row.number(col::memo::sales)};
}

std::optional<MemoEntry> staff_entry(const Session& session, const QString& column, const QString& text)
{
    const QString sought = text.trimmed();
    if (sought.isEmpty())
        return std::nullopt;
    // Any column other than the name is taken as the number. The other half of the key stays empty
    // for this search and is filled in from the row that is found.
    const EmployeeKey wanted = column == col::name ? EmployeeKey{sought, {}} : EmployeeKey{{}, sought};
    const Table performance = load_rows_matching(session.database(), tables::jx_gzzk,
                                                 session.in_salary_month(tables::jx_gzzk), wanted);
    if (performance.empty())
        return std::nullopt;
    const EmployeeKey found = EmployeeKey::of(performance[0]);
    const Table salary = load_rows_of(session.database(), tables::korvelgz,
                                      session.in_salary_month(tables::korvelgz), found, {col::category});
    const auto& [name, number] = found;
    // An employee without a salary row this month is still listed, with an empty category.
    const QString category = salary.empty() ? QString() : salary[0].text(col::category);
    return MemoEntry{{name, number, category, performance[0].text(col::post)},
                     performance[0].number(col::jx::own_sales)};
}

Sales store_customers(Session& session, const ShownRow& shown, const Table& list)
{
    const Table customers = complete_entries(customer_list, list);
    // Loaded before the test for an empty list, so a row that has gone is refused even when there
    // is nothing to store.
    Table rows = rows_to_write(session, shown);
    // The list supplies one half of the sales and the stored row the other. For a list of 100 and
    // 250 beside stored staff sales of 400, the result is own 350 and staff 400.
    const Sales sales{.own = customers.sum(col::memo::sales), .staff = rows[0].number(col::jx::staff_sales)};
    if (customers.empty())
        return sales;
    for (const Row row : rows) {
        row.set(col::jx::own_sales, sales.own);
        row.set(col::jx::customer_count, Decimal(customers.size()));
        row.set(col::jx::customers, memo_of(customers));
    }
    session.database().save(rows);
    return sales;
}

Sales store_managed_staff(Session& session, const ShownRow& manager, const QString& post, const Table& list)
{
    const Table staff = complete_entries(managed_staff_list, list);
    Table rows = rows_to_write(session, manager);
    const Sales sales{.own = rows[0].number(col::jx::own_sales), .staff = staff.sum(col::memo::sales)};
    if (staff.empty())
        return sales;
    for (const Row row : rows) {
        row.set(col::jx::staff_sales, sales.staff);
        row.set(col::jx::managed_staff, memo_of(staff));
    }
    // link_to_manager() can still refuse after the rows have been saved, so list and links belong
    // in one transaction.
    session.database().transaction([&] {
        session.database().save(rows);
        link_to_manager(session, staff, manager.employee, post);
    });
    return sales;
}

std::optional<PerformancePay> preview_pay(const Session& session, const ShownRow& shown, const QString& post)
{
    const Table rule = performance_rules.of(session.database(), post);
    if (rule.empty())
        return std::nullopt;
    const QString month_before = SalaryMonth::of(session.gz_qjbl1).previous().text();
    // Holds all of the employee's rows, not just the shown one, because partner() below pairs a
    // row with the month before by way of the whole set.
    const EmployeeRows current(performance_rows(session, shown.employee));
    const EmployeeRows previous = current.alongside(
        load_rows_of(session.database(), tables::jx_gzzk,
                     in_month(session.database(), tables::jx_gzzk, month_before), shown.employee));
    const auto row = current.table().find(is_shown(shown));
    // Unlike the storing functions, the preview does not refuse a row that has gone: own is then
    // empty, and so is its partner.
    const std::optional<ConstRow> own = row ? std::optional(current.table()[*row]) : std::nullopt;
    return performance_pay(PerformanceRule::of(rule[0]),
                           Achievement::of(own, own ? previous.partner(current, *own) : std::nullopt));
}

void save_performance(Session& session, const ShownRow& shown, const Sales& sales, const PerformancePay& pay)
{
    Table rows = rows_to_write(session, shown);
    for (const Row row : rows) {
        row.set(col::jx::base_pay, pay.base_pay);
        row.set(col::jx::pay, pay.pay);
        row.set(col::jx::commission, pay.commission);
        row.set(col::jx::staff_sales, sales.staff);
        row.set(col::jx::own_sales, sales.own);
    }
    session.database().transaction([&] {
        session.database().save(rows);
        // Has to follow the save, so that the month is computed with the figures just stored.
        jx_gzjs(session);
    });
}

} // namespace korvel
