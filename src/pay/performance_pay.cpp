#include "model/names.h"
#include "model/performance.h"
#include "pay/performance_rule.h"
#include "pay/programs.h"

namespace korvel {
namespace {

using Staff = QList<ConstRow>;

/// Who reports directly to whom in one month.
class Hierarchy {
public:
    explicit Hierarchy(const Table& performance)
    {
        for (const Column& column : performance.columns()) {
            if (!is_superior_column(column))
                continue;
            const Field link = performance.index_of(column.name);
            for (const ConstRow row : performance) {
                if (const QString manager = row.text(link).trimmed(); !manager.isEmpty())
                    staff_[manager][column.name.toUpper()] << row;
            }
        }
    }

    /// A manager's staff are found only through the column of his own post.
    Staff staff_of(const EmployeeKey& manager, const QString& post) const
    {
        const auto found = staff_.constFind(superior_key(manager));
        return found == staff_.cend() ? Staff() : found->value(superior_column(post).name);
    }

private:
    QHash<QString, QHash<QString, Staff>> staff_; ///< by superior key, then by column
};

/// The manager's own row already holds the sales of his staff as they were listed, so those count twice.
/// Agreed rates of commission rest on that.
Achievement with_staff(Achievement achieved, const Staff& staff, const Staff& previous_staff)
{
    for (const ConstRow member : staff) {
        achieved.customers += member.number(col::jx::customer_count);
        achieved.sales += sales_figure(member);
    }
    for (const ConstRow member : previous_staff)
        achieved.previous_sales += sales_figure(member);
    return achieved;
}

QString managed_staff_memo(const Month& month, const Staff& staff)
{
    QStringList lines;
    for (const ConstRow member : staff) {
        const EmployeeKey& key = month.performance.key(member);
        const ConstRow performance = *month.performance.first(key);
        const auto salary = month.salary.first(key);
        const QString category = salary ? salary->text(col::category) : QString();
        lines << jx_memo_line(
            {{key.name, key.number, category, performance.text(col::post)}, sales_figure(performance)});
    }
    return lines.join(u'\n');
}

/// An employee whose post has no rule keeps the amounts that he has.
void apply_rules(Month& month)
{
    const auto rules = rules_by_post(month.performance_rules);
    const Hierarchy current(month.performance.table());
    const Hierarchy previous(month.previous_performance.table());

    for (const ConstRow each : month.performance.table()) {
        const QString post = each.text(col::post).trimmed();
        const auto rule = rules.constFind(post);
        if (rule == rules.cend())
            continue;
        const EmployeeKey& key = month.performance.key(each);
        const auto rows = month.performance.all(key);
        const Staff staff = current.staff_of(key, post);
        const Achievement own = Achievement::of(rows.front(), month.previous_performance.first(key));
        const PerformancePay earned =
            performance_pay(*rule, with_staff(own, staff, previous.staff_of(key, post)));
        const QString memo = managed_staff_memo(month, staff);
        for (const Row row : rows) {
            row.set(col::jx::managed_staff, memo);
            row.set(col::jx::base_pay, earned.base_pay);
            row.set(col::jx::commission, earned.commission);
            row.set(col::jx::pay, earned.pay);
        }
    }
}

void clear_figures(EmployeeRows& performance)
{
    using namespace col::jx;
    for (const ConstRow each : performance.table()) {
        for (const Row row : performance.all(performance.key(each))) {
            for (const QString& figure : {base_pay, commission, staff_sales, own_sales, pay, customer_count})
                row.set(figure, Decimal());
            row.set(customers, QString());
            row.set(managed_staff, QString());
        }
    }
}

void copy_to_salary(Month& month)
{
    for (const ConstRow each : month.performance.table()) {
        const EmployeeKey& key = month.performance.key(each);
        const ConstRow earned = *month.performance.first(key);
        for (const Row row : month.salary.all(key)) {
            row.set(col::base_pay, earned.number(col::jx::base_pay));
            row.set(col::performance_pay, earned.number(col::jx::pay));
        }
    }
}

} // namespace

void jx_gzjs(Month& month)
{
    const auto has_post = [](ConstRow row) { return !row.text(col::post).trimmed().isEmpty(); };
    if (month.performance.table().find(has_post))
        apply_rules(month);
    else
        clear_figures(month.performance);
    wyj_3tfgz(month);
    copy_to_salary(month);
}

} // namespace korvel
