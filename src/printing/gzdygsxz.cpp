/*
 * Lets the user tick one print format in a table that shows a drawing, an explanation and a check
 * box for each. The boxes behave like a set of radio buttons: opening and take_click both end in
 * tick_only, which sets them all anew. An accepted tick goes to the session at once through
 * choose_print_format, so the confirm button has only to close the window.
 */
#include "printing/gzdygsxz.h"

#include "printing/format_sample.h"
#include "printing/print_formats.h"
#include "ui/look.h"

namespace korvel {
namespace {

const QString by_amount = "2、项目不能人工选择！系统根据项目的数值大小按照“大数优先”的原则自动筛选确定。";
const QString with_category = "3、有“员工分类”项目";
const QString without_category = "3、没有“员工分类”项目";
const QString with_days = "4、有“出勤天数”项目";
const QString without_days = "4、没有“出勤天数”项目";

// One entry for each format in the order of their numbers, as explanation() reads entry format -
// 1. Each string becomes a line of its own.
const QStringList explanations[print_format_count] = {
    {"1、应发工资项目6个、扣发工资项目6个", by_amount, without_category, without_days},
    {"1、应发工资项目5个、扣发工资项目6个", by_amount, with_category, without_days},
    {"1、应发工资项目5个、扣发工资项目5个", by_amount, with_category, with_days},
    {"1、应发工资项目10个、扣发工资项目10个", by_amount, with_category, with_days},
    {"1、应发工资项目和扣发工资项目有系统根据你设定的顺序确定。",
     "2、项目如果超过系统默认数（26个）可人工选择！", without_category},
};

const QString no_days_question = "对不起，您没有设定【出勤天数】工资项目！\n"
                                 "选择此表格，打印的表格里出勤天数没有数值！\n\n"
                                 "您继续要选择该打印格式吗？";

// The rules of the table are its background, which shows between the cells.
constexpr auto table_style = R"(
    #formats { background: #b9c6d6; }
    #cell { background: white; }
    #head { background: #e3ebf5; font-weight: bold; padding: 2px; }
    #explanation { font-size: 12px; }
)";

QLabel* head(const QString& text)
{
    QLabel* made = named("head", label(text));
    made->setAlignment(Qt::AlignCenter);
    return made;
}

QWidget* cell(QWidget* content)
{
    QWidget* made = container("cell", hbox({content}));
    made->layout()->setContentsMargins(6, 1, 6, 1);
    return made;
}

QLabel* explanation(int format)
{
    QLabel* made = named("explanation", label(explanations[format - 1].join(u'\n')));
    made->setWordWrap(true);
    made->setMinimumWidth(370);
    return made;
}

} // namespace

gzdygsxz::gzdygsxz(const Context& context) : Window(context, "gzdygsxz", "打印格式选择")
{
    set_content(vbox({heading("工资报表打印格式设定"), grow(table_of_formats()),
                      hbox({"注：纸张尺寸为A4纸横向", spring(),
                            button({"Command1", "确定"}, [this] { close_window(); })})}));
    prefer_size(largest);
    setWindowIcon(picture("dayin.ico"));
}

bool gzdygsxz::opening()
{
    tick_only(open_print_formats(session()));
    return true;
}

QWidget* gzdygsxz::table_of_formats()
{
    auto* cells = new QGridLayout;
    cells->setSpacing(1);
    cells->setColumnStretch(0, 1);
    for (int column = 0; const char* text : {"报  表  样  式 ", "简要说明", "设定"})
        cells->addWidget(head(text), 0, column++);
    for (int format = 1; format <= print_format_count; ++format) {
        // Appended in the order of the formats, which is what lets take_click find a box at format
        // - 1.
        boxes_ << check_box("Check" + QString::number(format), "选择");
        on_press(boxes_.last(), [this, format] { take_click(format); });
        cells->addWidget(cell(new FormatSample(format)), format, 0);
        cells->addWidget(cell(explanation(format)), format, 1);
        cells->addWidget(cell(boxes_.last()), format, 2);
        cells->setRowStretch(format, 1);
    }
    QWidget* table = container("formats", cells);
    // The margin gives the table its outer rules, as the spacing of 1 gives it the inner ones.
    cells->setContentsMargins(1, 1, 1, 1);
    table->setStyleSheet(table_style);
    return table;
}

// Expects the box to be in its new state already: an unticked box here means that the user has
// just given the format up.
void gzdygsxz::take_click(int format)
{
    QCheckBox* box = boxes_[format - 1];
    if (!box->isChecked())
        return give_up_print_format(session(), format);
    // Asked only where the format has a column for attendance days and the session's feature for
    // them is off. A refusal clears just this box. The box of the earlier format is still ticked
    // and the session still holds that format, as neither has been touched yet.
    if (prints_attendance_days(format) && !session().features.sfycqtsjl1 &&
        !confirm(no_days_question, title::special))
        return box->setChecked(false);
    choose_print_format(session(), format);
    tick_only(format);
}

// Counts from 1 along the boxes, so that 3 ticks the third and clears the others. A number that no
// format has clears them all.
void gzdygsxz::tick_only(int format)
{
    for (int each = 1; QCheckBox * box : std::as_const(boxes_))
        box->setChecked(each++ == format);
}

} // namespace korvel
