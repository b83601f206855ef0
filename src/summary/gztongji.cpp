/*
 * Shows the statistics of a chosen month or year, and prints or exports them. `figure_line` makes
 * a box and notes in `boxes_` which string of `figures_` it shows. A choice in the tree assigns
 * new `figures_`, and `show_figures` then copies every noted string into its box. The print and
 * the workbook are made from `figures_` too, not from the boxes.
 */
#include "summary/gztongji.h"

#include "pay/recalc.h"
#include "ui/export_steps.h"
#include "ui/figures.h"
#include "ui/look.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

/// The boxes of all sections stand below each other, whatever the length of their labels.
QGroupBox* section(const QString& title, const std::vector<FormLine>& lines)
{
    QGridLayout* layout = form(lines);
    // The caption column takes all spare width, which pushes the boxes to the right edge. As they
    // have one fixed width, they line up across sections.
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 0);
    layout->setAlignment(Qt::AlignTop);
    return group(title, layout);
}

} // namespace

gztongji::gztongji(const Context& context) : Window(context, "gztongji", "工资统计")
{
    // The days are shown, or not, for the life of the window.
    if (session().features.sfycqtsjl1)
        figures_.days = "0.0";

    setWindowIcon(picture("jisun.gif"));
    print_ = button({{}, {}, "打印本资料", "dayin.ico"}, [this] { print(); });
    export_ =
        button({{}, "形成Excel表格", "将该资料形成Excel表格", "xiangmu.ico"}, [this] { export_workbook(); });
    // `figure_boxes` makes a box for the days only if `figures_.days` holds a value by now.
    set_content(vbox({heading("工资资料统计情况"), grow(hbox({periods_, grow(figure_boxes())})),
                      hbox({hint_, spring(), print_, export_})}));
    prefer_size({980, 480});
    hint_->setWordWrap(false);
    on(periods_, &Tree::chosen, [this] { choose_node(); });
}

bool gztongji::opening()
{
    periods_->build(session(), {});
    recalc_month(session());
    // Nothing has been chosen yet, so this shows the initial values, and the outputs stay off
    // until a choice is made.
    show_figures();
    enable_outputs(false);
    return true;
}

FormLine gztongji::figure_line(const QString& name, const QString& caption, const QString& figure,
                               const QString& unit)
{
    // Entries without a unit, such as the period or a name, are plain text and get a locked box in
    // place of a figure box.
    TextBox* box = unit.isEmpty() ? locked(new TextBox(name)) : figure_box(name);
    box->setFixedWidth(150);
    // The address is kept, not the text, so `figure` must be a string inside `figures_`. A
    // temporary would also bind to the parameter, and the pointer would dangle after the call.
    boxes_.push_back({box, &figure});

    QLabel* after = label(unit);
    after->setFixedWidth(36);
    return {caption, hbox({box, after})};
}

QLayout* gztongji::figure_boxes()
{
    std::vector overall{figure_line("period", "工资日期：", figures_.period),
                        figure_line("employees", "本期共有员工：", figures_.employees, "人")};
    if (figures_.days)
        overall.push_back(figure_line("days", "出勤天数：", *figures_.days, "天"));
    overall.insert(overall.end(),
                   {figure_line("total", "累计应发放工资：", figures_.total, "元"),
                    figure_line("annual_average", "年人均工资：", figures_.annual_average, "元/人"),
                    figure_line("monthly_average", "月人均工资：", figures_.monthly_average, "元/人")});
    const std::vector payout{figure_line("paid_count", "已发放员工：", figures_.paid.count, "人"),
                             figure_line("paid_amount", "已发放工资额：", figures_.paid.amount, "元"),
                             figure_line("unpaid_count", "未发放员工：", figures_.unpaid.count, "人"),
                             figure_line("unpaid_amount", "未发放工资额：", figures_.unpaid.amount, "元")};
    return hbox(
        {grow(vbox({grow(section("本期工资", overall), 3), grow(section("发放情况", payout), 2)})),
         grow(vbox(
             {grow(earner_boxes("highest", "最高工资", "本期发放工资最高的员工为：", figures_.highest)),
              grow(earner_boxes("lowest", "最低工资", "本期发放工资最低的员工为：", figures_.lowest))}))});
}

QWidget* gztongji::earner_boxes(const QString& name, const QString& title, const QString& caption,
                                const Statistics::Earner& earner)
{
    // Both earner sections use the same three box names; the outer name, `highest` or `lowest`,
    // tells them apart.
    return named(name, section(title, {figure_line("name", caption, earner.name),
                                       figure_line("net_pay", "实际发放工资：", earner.net_pay, "元"),
                                       figure_line("category", "员工类别为：", earner.category)}));
}

void gztongji::choose_node()
{
    hint_->hide();
    if (const auto choice = periods_->choice(database())) {
        // The last argument asks for the days exactly when there is a box for them. If `days`
        // became empty here, the pointer of that box would refer to a destroyed string.
        figures_ = statistics_of(database(), choice->period, figures_.days.has_value());
        show_figures();
    }
    enable_outputs(true);
}

void gztongji::show_figures()
{
    // Boxes do not follow `figures_` by themselves, so this must run after each assignment to it.
    for (const auto& [box, figure] : boxes_)
        box->setText(*figure);
}

void gztongji::enable_outputs(bool enabled)
{
    print_->setEnabled(enabled);
    export_->setEnabled(enabled);
}

void gztongji::print()
{
    if (confirm("您确定想打印本资料吗？", title::kind))
        print_report(context(), tjzl_dy(session(), figures_));
}

void gztongji::export_workbook()
{
    export_sheet(context(), *progress_,
                 [this] { return statistics_sheet(figures_, unit_record(database()).name); },
                 {.question = "您确定将该统计资料形成Excel文件格式吗？"});
}

} // namespace korvel
