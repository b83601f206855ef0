/*
 * Words, checks, stores, erases and prints the performance rule of a post category. Each category
 * has a rule and also a column in the performance table, named by superior_column(), that links
 * staff to their manager. Storing and erasing therefore change rule and column in one transaction.
 * The label takes its wording from the same table of choices that choice_of() searches.
 */
#include "performance/post_rules.h"

#include "model/performance.h"
#include "model/rule_table.h"
#include "model/schema.h"
#include "platform/base/refusal.h"

namespace korvel {

const std::array<MeasureChoice, 3>& measure_choices()
{
    using namespace col::jx;
    // Static, so the references handed out by choice_of() stay valid after the call.
    static const std::array<MeasureChoice, 3> choices{{
        {Measure::customers, base_by_customers, pay_by_customers, "按客户或管理人员",
         "客户或直接管理人员达到：", "人", "绩效工资：", "元"},
        {Measure::sales, base_by_sales, pay_by_sales, "按完成业绩", "完成业绩达到：", "元", "提成标准：",
         "%"},
        {Measure::growth, base_by_growth, pay_by_growth, "按新增业绩", "新增业绩达到：", "元", "提成标准：",
         "%"},
    }};
    return choices;
}

const MeasureChoice& choice_of(Measure measure)
{
    // The result of the search is dereferenced untested, so every measure except none needs an
    // entry in the table. None is looked up as sales.
    return *std::ranges::find(measure_choices(), measure == Measure::none ? Measure::sales : measure,
                              &MeasureChoice::measure);
}

void check_post_category(const QString& post)
{
    // Tests the column name built from the post, not the post itself. store_post_rule() does not
    // call this check.
    if (!is_valid_column_name(superior_column(post).name))
        throw Refusal("岗位名称不能以数字开头，也不能含有空格或标点符号，请用汉字、字母命名！");
}

void store_post_rule(Database& database, ConstRow rule)
{
    database.transaction([&] {
        performance_rules.store(database, rule);
        add_declared_columns(database, tables::jx_gzzk,
                             {superior_column(rule.text(col::jx::post_category)).name});
    });
}

void erase_post_rule(Database& database, const QString& post)
{
    const QString column = superior_column(post).name;
    database.transaction([&] {
        // The rule goes first, so the categories loaded next are only those that stay.
        performance_rules.erase(database, post);
        // Posts that differ in letter case can name one column, which keeps the links of those that stay.
        const QStringList staying =
            database.load(tables::jx_jcsj, {}, {col::jx::post_category}).distinct(col::jx::post_category);
        // If "Sales" is erased while "SALES" stays, both name the same column, so it is kept;
        // otherwise it is dropped.
        if (std::ranges::none_of(staying, [&](const QString& other) {
                return same_column_name(superior_column(other).name, column);
            }))
            drop_declared_columns(database, tables::jx_gzzk, {column});
    });
}

Report jx_csdy1(ConstRow rule)
{
    const QString post = rule.text(col::jx::post_category);
    const PerformanceRule terms = PerformanceRule::of(rule);
    // Only the threshold wording of this choice is used, since base pay is worded as 底薪 in 元 for
    // every measure. The pay line below also takes its caption and unit from its choice.
    const MeasureChoice& base = choice_of(terms.base_measure);
    const MeasureChoice& pay = choice_of(terms.pay_measure);
    QStringList kq_dy{
        "绩效工资基础资料表（" + post + "）",
        "岗位名称：" + post,
        base.reached + figure_unless_zero(terms.base_threshold, base.unit + "，") + "底薪：" +
            figure_unless_zero(terms.base_pay, "元"),
        pay.reached + figure_unless_zero(terms.pay_threshold, pay.unit + "，") + pay.pay_caption +
            figure_unless_zero(terms.commission, pay.pay_unit),
        "连续无业绩的月份（符合将停发工资）：" + figure_unless_zero(terms.idle_months, "个月"),
        "备注：" + rule.text(col::remark),
    };
    constexpr int label_lines = 13;
    // Pads the six lines above with seven empty ones, so that the array has 13 entries whatever
    // the rule holds.
    kq_dy.resize(label_lines);
    return {"jx_csdy1", {}, report_array("kq_dy", kq_dy)};
}

} // namespace korvel
