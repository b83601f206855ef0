/*
 * Turns one row of the rule table into readable sentences, each a caption, a figure and the words
 * after it. The list in rule_sentences() is the single source: kq_csdy1 prints from it and the
 * kq_jcsjsd window builds its boxes from it, so an entry added or moved here changes both.
 */
#include "attendance/attendance_rule.h"

#include "model/employee_key.h"
#include "model/rule_table.h"
#include "platform/base/refusal.h"
#include "platform/base/text.h"

namespace korvel {
namespace {

QString printed(const RuleSentence& sentence, ConstRow rule)
{
    QString line = sentence.printed_before.isEmpty() ? sentence.before : sentence.printed_before;
    line += figure_unless_zero(rule.number(sentence.column), sentence.after);
    if (!sentence.cut)
        return line;
    // With 80 kept the line ends in 【80%】计算; with 0 it ends in an empty 【】, because the closing
    // bracket comes with the percentage.
    const QString kept = figure_unless_zero(rule.number(sentence.cut->percent_kept), "%】计算");
    return line + rule.text(sentence.cut->item) + "工资项目按【" + (kept.isEmpty() ? "】" : kept);
}

} // namespace

const std::vector<RuleSentence>& rule_sentences()
{
    using namespace col::kq;
    // The sentences keep pointers to these entries, so the offences must live as long as the
    // static list, and their order late, early, breach matters.
    const auto& [late, early, breach] = offences();
    static const std::vector<RuleSentence> sentences{
        {"本月【满勤天数】为：", full_days, "天", "本月【满勤天数】："},
        {"本月【每天出勤】：", daily_hours, "小时就是【当天满勤】"},
        {"【加班】按满勤工资的：", overtime_percent, "%计算工资"},
        {"【事假】按满勤工资的：", personal_leave_percent, "%计算工资"},
        {"【病假】按满勤工资的：", sick_leave_percent, "%计算工资"},
        {"当天【迟到】【1次】扣发：", late.fine, "元工资"},
        {"【当月】【迟到】超过：", late.limit, "次，", {}, &late},
        {"当天【早退】【1次】扣发：", early.fine, "元工资"},
        {"【当月】【早退】超过：", early.limit, "次，", {}, &early},
        {"【违反劳动纪律】【1次】扣发：", breach.fine, "元工资", "当天【违反劳动纪律】【1次】扣发："},
        {"当月【违反劳动纪律】超过：", breach.limit, "次，", "【当月】【违反劳动纪律】超过：", &breach},
    };
    return sentences;
}

void check_employee_category(const QString& category)
{
    if (byte_width(category) > category_width)
        throw Refusal("员工类别太长，最多只能有10个汉字或20个字母、数字，不能保存！");
}

Report kq_csdy1(ConstRow rule)
{
    const QString category = rule.text(col::category);
    QStringList kq_dy{"考勤基础资料表（" + category + "）", "员工类别：" + category};
    for (const RuleSentence& sentence : rule_sentences())
        kq_dy << printed(sentence, rule);
    return {"kq_csdy1", {}, report_array("kq_dy", kq_dy)};
}

} // namespace korvel
