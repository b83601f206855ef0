/*
 * Lets the user choose the pay items of the salary table and switch optional ways of calculating
 * pay. The two panels hold the chosen earnings and deductions until create_items hands them to
 * run_item_creation, whereas a switch takes effect in the session at once through flip. Some
 * switches force an earning to be chosen. The session holds the actual state, so the overview, the
 * marks and the switch boxes are drawn from it again after a change.
 */
#include "items/gzxmzdxz.h"

#include "model/items.h"
#include "model/names.h"
#include "platform/base/rational.h"

#include <QHeaderView>

namespace korvel {
namespace {

/// From this many salary columns on, the table is taken to be in use and the window asks before it opens.
constexpr int columns_of_a_used_table = 14;

ItemPanel::Kind earnings_kind()
{
    QStringList columns;
    for (const StandardEarning& earning : standard_earnings())
        columns << earning.column;
    return {"应发工资项目选择", columns, "ZY", "工资项目名称：", "应发项目", "请在【上面】选择设定！"};
}

ItemPanel::Kind deductions_kind()
{
    return {"工资扣除项目选择",
            standard_deductions(),
            "ZK",
            "扣发项目名称：",
            "扣发项目",
            "请在【应发工资项目】栏选择设定！"};
}

QGroupBox* notes()
{
    return group(
        "说明：",
        vbox({note(" 您在选择自定义的工资项目时，输入的工资项目（应发工资项目和扣发工资项目）"
                   "名称不能重复，否则系统将出现错误，请一定要注意。"),
              note(" 工资日期、员工类别、序号、姓名、员工编号、应发工资、扣发小计、实发工资、领取日期、"
                   "领取人签字、银行账号、备注是系统默认的12个项目，不能用作工资项目名称。"),
              spring()}));
}

QString progress_caption(const QString& percent = {})
{
    return "正在形成工资数据库资料，请等待（" + percent + "％）...........";
}

} // namespace

// A tick box tied to one feature of the session. An empty forced_item means that the feature
// requires no earning; an empty asked_before_off means that it is switched off without a question,
// as with Check3.
struct gzxmzdxz::Switch {
    QString name;
    QString caption;
    bool Features::*feature;
    QString forced_item;
    QString said_when_on;
    QString asked_before_off;
};

const std::array<gzxmzdxz::Switch, 3> gzxmzdxz::switches_{{
    {.name = "Check1",
     .caption = " 是否使用【出勤天数】工资项目？",
     .feature = &Features::sfycqtsjl1,
     .asked_before_off = "对不起，您已经使用了【出勤天数】工资项目！\n"
                         "如果不选择使用【出勤天数】，系统已有的出勤天数资料也将全部删除！\n\n"
                         "您继续要选择【不使用出勤天数】项目吗？"},
    {.name = "Check2",
     .caption = " 是否核算【绩效工资】？",
     .feature = &Features::sfyhsjxgz1,
     .forced_item = col::post_pay,
     .said_when_on = "您已经设置核算【绩效工资】！\n"
                     "绩效工资核算在【岗位工资】项目中核算，请选择【岗位工资】项目！",
     .asked_before_off = "对不起，您已经选择核算【绩效工资】，绩效工资核算在【岗位工资】项目中核算，"
                         "并使用【底薪】和【绩效工资】工资项目进行具体核算！\n"
                         "如果不选择核算绩效工资，系统中的【绩效工资】核算模块将不能使用！\n\n"
                         "您继续要选择【不核算绩效工资】吗？"},
    {.name = "Check3",
     .caption = " 是否按【出勤情况】核算工资？",
     .feature = &Features::sfyhskqzl1,
     .forced_item = col::overtime_pay,
     .said_when_on =
         "您已经设置核算【考勤工资】！\n"
         "考勤情况将在【加班工资】和【考勤扣发工资】工资项目中核算！系统已经添加了这两个工资项目！"},
}};

gzxmzdxz::gzxmzdxz(const Context& context)
    : Window(context, "gzxmzdxz", "工资项目选择"),
      earnings_(new ItemPanel(*this, earnings_kind())),
      deductions_(new ItemPanel(*this, deductions_kind()))
{
    existing_->horizontalHeader()->hide();
    existing_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QPushButton* create = button({"Command1", "确定", {}, "baocun.gif"}, [this] { create_items(); });
    set_content(vbox({heading("工资项目选择"), hbox({grow(earnings_), grow(deductions_)}),
                      grow(hbox({grow(vbox({grow(existing_), count_}), 4), switches(), grow(notes(), 3)})),
                      hbox({spring(), afresh_, create})}));
    prefer_size(largest);

    on_press(afresh_, [this] { choose_afresh(); });
    explain_when_forced(
        col::post_pay, &Features::sfyhsjxgz1,
        "您已经设置核算【绩效工资】！\n"
        "绩效工资核算在【岗位工资】项目中核算，并使用【底薪】和【绩效工资】工资项目进行具体核算。"
        "不能不选择【岗位工资】项目！");
    explain_when_forced(col::overtime_pay, &Features::sfyhskqzl1,
                        "您已经设置按考勤情况核算【考勤工资】！\n"
                        "考勤工资在【加班工资】和【考勤扣发工资】项目中核算。不能不选择【加班工资】项目！");
}

QGroupBox* gzxmzdxz::switches()
{
    std::vector<FormLine> lines;
    for (const Switch& each : switches_) {
        QCheckBox* box = check_box(each.name, {});
        // The handler keeps a reference to the element, which stays valid because switches_ is
        // static and not a local copy.
        on_press(box, [this, &each] { flip(each); });
        switch_boxes_.emplace_back(box, each.feature);
        lines.push_back({each.caption, box});
    }
    return group("核算方式", vbox({form(lines), spring()}));
}

// Tells the user why a forced earning cannot be unticked. The text is captured by value because
// the handler runs after this call has ended. The feature is checked too, as a locked box alone
// does not show that the feature is the cause.
void gzxmzdxz::explain_when_forced(const QString& column, bool Features::*feature, const QString& explanation)
{
    LockableBox* box = earnings_->box(column);
    on_press(box, [=, this] {
        if (box->is_locked() && session().features.*feature)
            inform(explanation, title::kind);
    });
}

bool gzxmzdxz::opening()
{
    // With 14 columns or more a refusal returns false before anything is drawn; with 13 there is
    // no question.
    if (session().salary_columns().size() >= columns_of_a_used_table &&
        !confirm(
            "您确定需要【新增】或重新设定工资项目吗？\n"
            "提示：新增或重新设定工资项目，如果操作期间出现断电等电脑故障【可能】会造成工资资料丢失，请慎重操作！",
            title::kind))
        return false;
    show_existing_items();
    mark_existing_items();
    show_switches();
    // A feature can already be on when the window opens, so its earning is forced here as well as
    // in flip. Check1 has no such earning and is passed over.
    for (const Switch& each : switches_) {
        if (session().features.*each.feature && !each.forced_item.isEmpty())
            earnings_->force(each.forced_item);
    }
    return true;
}

void gzxmzdxz::show_existing_items()
{
    const Columns columns = session().salary_columns();
    Table overview = item_overview(columns);
    // Counted before the line that reports an empty list is added, or its cells would be counted
    // as items.
    count_->setText(QString("本系统已有【%1】个工资项目。").arg(overview.size() * overview.column_count()));
    if (columns.size() <= fixed_column_count)
        overview.append({QString(), QString("本系统无工资项目")});
    const QStringList cells = names_of(overview.columns());
    existing_->show_table(overview,
                          {{.field = cells[0], .width = 140}, {.field = cells[1], .width = 140}, {cells[2]}});
}

void gzxmzdxz::mark_existing_items()
{
    earnings_->mark_existing(session().salary_columns());
    deductions_->mark_existing(session().salary_columns());
}

// The ticks come from the session, not from the press, so calling this also takes back a press
// whose question was refused.
void gzxmzdxz::show_switches()
{
    for (const auto& [box, feature] : switch_boxes_) {
        box->setChecked(session().features.*feature);
        box->setText(box->isChecked() ? "是" : "否");
    }
}

// The press has already changed the box, so the new state is derived from the session: a feature
// that is true gives on = false and, for Check1 and Check2, a question first. A refusal leaves the
// feature as it was.
void gzxmzdxz::flip(const Switch& flipped)
{
    const bool on = !(session().features.*flipped.feature);
    if (!on && !flipped.asked_before_off.isEmpty() && !confirm(flipped.asked_before_off, title::special)) {
        show_switches();
        return;
    }
    switch_feature(session(), flipped.feature, on);
    show_switches();
    show_existing_items();
    if (on && !flipped.forced_item.isEmpty()) {
        earnings_->force_with_position(flipped.forced_item);
        inform(flipped.said_when_on, title::kind);
    } else if (flipped.feature == &Features::sfyhsjxgz1) {
        // For Check2 this is reached only on switching off, since switching on takes the branch
        // above. Its earning is no longer required, so the box is released.
        earnings_->box(flipped.forced_item)->set_locked(false);
    }
}

void gzxmzdxz::choose_afresh()
{
    if (!afresh_->isChecked())
        return;
    if (!confirm("您确定对以上您选择的工资项目全部重新选择吗？", title::kind)) {
        afresh_->setChecked(false);
        return;
    }
    earnings_->clear();
    deductions_->clear();
    // Performance pay is calculated within this earning, so it has to be chosen again after the
    // clearing while that feature is on.
    if (session().features.sfyhsjxgz1)
        earnings_->force_with_position(col::post_pay);
}

void gzxmzdxz::create_items()
{
    if (!confirm("您确定想添加工资项目吗？", title::sincere))
        return;
    const ChosenItems earnings = earnings_->chosen();
    const ChosenItems deductions = deductions_->chosen();
    progress_->during(progress_caption(), [&] {
        run_item_creation(session(), earnings, deductions, [this](int done, int total) {
            progress_->advance(done, total);
            // Rational keeps the fraction that integer division would drop: 1 of 3 gives 33.33,
            // not 33.
            progress_->set_caption(progress_caption(rounded(Rational(100 * done) / total, 2).text()));
        });
    });
    // The salary columns may have changed, so the overview and the marks are read from the session
    // again.
    show_existing_items();
    mark_existing_items();
    inform("工资数据资料库形成完毕！\n请运行员工添加模块，添加员工资料！", title::kind);
}

} // namespace korvel
