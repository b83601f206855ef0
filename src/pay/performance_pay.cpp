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
            QHash<QString, Staff>& staff = staff_[column_name_key(column.name)];
            for (const ConstRow row : performance) {
                if (const QString manager = row.text(link).trimmed(); !manager.isEmpty())
                    staff[manager] << row;
            }
        }
    }

    /// A manager's staff are found only through the column of his own post, given by its `superior_column`
    /// name.
    Staff staff_of(const QString& manager, const QString& link) const
    {
        const auto found = staff_.constFind(column_name_key(link));
        return found == staff_.cend() ? Staff() : found->value(manager);
    }

private:
    QHash<QString, QHash<QString, Staff>> staff_; ///< by column, then by superior key
};

/// A post's rule, and the column through which its holders name their staff.
struct PostRule {
    PerformanceRule rule;
    QString link;
};

} // namespace

struct PerformanceIndex {
    explicit PerformanceIndex(const Month& month)
        : table(&month.performance.table()),
          previous_table(&month.previous_performance.table()),
          current(*table),
          previous(*previous_table)
    {
        for (const auto& [post, rule] : rules_by_post(month.performance_rules).asKeyValueRange())
            rules.insert(post, {rule, superior_column(post).name});
    }

    /// Whether it was found from these tables, and not from those of a month that was since moved.
    bool is_of(const Month& month) const
    {
        return table == &month.performance.table() && previous_table == &month.previous_performance.table();
    }

    const Table* table;
    const Table* previous_table;
    QHash<QString, PostRule> rules;
    Hierarchy current;
    Hierarchy previous;
};

namespace {

const PerformanceIndex& index_of(Month& month)
{
    if (!month.performance_index || !month.performance_index->is_of(month))
        month.performance_index = std::make_shared<const PerformanceIndex>(month);
    return *month.performance_index;
}

/// The manager's own row already holds the sales of his staff as they were listed, so those count twice.
/// Agreed rates of commission rest on that.
Achievement with_staff(Achievement achieved, const AchievementReader& read, const Staff& staff,
                       const Staff& previous_staff)
{
    for (const ConstRow member : staff) {
        achieved.customers += read.customers(member);
        achieved.sales += read.sales(member);
    }
    for (const ConstRow member : previous_staff)
        achieved.previous_sales += read.previous_sales(member);
    return achieved;
}

/// Each member as his own row shows him, with the category of the salary row that goes with it.
QString managed_staff_memo(const Month& month, const AchievementReader& read, const Staff& staff, Field post,
                           Field category)
{
    QStringList lines;
    for (const ConstRow member : staff) {
        const EmployeeKey& key = month.performance.key(member);
        const auto salary = month.salary.partner(month.performance, member);
        const QString category_text = salary ? salary->text(category) : QString();
        lines << jx_memo_line({{key.name, key.number, category_text, member.text(post)}, read.sales(member)});
    }
    return lines.join(u'\n');
}

/// Each row is paid on its own post and figures, and on those of the employee's row of the same occurrence in
/// the month before. An employee whose post has no rule keeps the amounts that he has.
void apply_rules(Month& month)
{
    namespace jx = col::jx;
    const PerformanceIndex& index = index_of(month);
    const Table& table = month.performance.table();
    const Field post_field = table.index_of(col::post);
    const Field category = month.salary.table().index_of(col::category);
    const Field memo_field = table.index_of(jx::managed_staff);
    const Field base_pay = table.index_of(jx::base_pay);
    const Field commission = table.index_of(jx::commission);
    const Field pay = table.index_of(jx::pay);
    const AchievementReader read(table, month.previous_performance.table());

    for (const ConstRow each : table) {
        const QString post = each.text(post_field).trimmed();
        const auto rule = index.rules.constFind(post);
        if (rule == index.rules.cend())
            continue;
        const QString manager = superior_key(month.performance.key(each));
        const Staff staff = index.current.staff_of(manager, rule->link);
        const Achievement own = read.of(each, month.previous_performance.partner(month.performance, each));
        const PerformancePay earned = performance_pay(
            rule->rule, with_staff(own, read, staff, index.previous.staff_of(manager, rule->link)));
        const Row row = month.performance.changeable_table()[each.index()];
        row.set(memo_field, managed_staff_memo(month, read, staff, post_field, category));
        row.set_number(base_pay, earned.base_pay);
        row.set_number(commission, earned.commission);
        row.set_number(pay, earned.pay);
    }
}

void clear_figures(Month& month)
{
    using namespace col::jx;
    EmployeeRows& performance = month.performance;
    const Table& table = performance.table();
    std::vector<Field> figures;
    for (const QString& figure : {base_pay, commission, staff_sales, own_sales, pay, customer_count})
        figures.emplace_back(table.index_of(figure));
    const Field staff_list = table.index_of(managed_staff);
    for (const Row row : performance.changeable_table()) {
        for (const Field& figure : figures)
            row.set_number(figure, Decimal());
        row.set(staff_list, QString());
    }
    month.clear_customer_lists = true;
}

void copy_to_salary(Month& month)
{
    const Field earned_base_pay = month.performance.table().index_of(col::jx::base_pay);
    const Field earned_pay = month.performance.table().index_of(col::jx::pay);
    const Field base_pay = month.salary.table().index_of(col::base_pay);
    const Field performance_pay = month.salary.table().index_of(col::performance_pay);
    for (const ConstRow earned : month.performance.table()) {
        if (const std::optional<Row> row = month.salary.partner(month.performance, earned)) {
            row->set_number(base_pay, earned.number(earned_base_pay));
            row->set_number(performance_pay, earned.number(earned_pay));
        }
    }
}

} // namespace

void jx_gzjs(Month& month)
{
    const Field post = month.performance.table().field(col::post);
    const auto has_post = [&post](ConstRow row) { return !row.text(post).trimmed().isEmpty(); };
    if (month.performance.table().find(has_post))
        apply_rules(month);
    else
        clear_figures(month);
    wyj_3tfgz(month);
    copy_to_salary(month);
}

} // namespace korvel
