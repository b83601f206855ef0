/*
 * Fills the bar at the bottom of the main window: a row of labels made from a table of texts and
 * widths, then addressed by number. The constructor sets the unit, its address, the operator and
 * the last salary month; afterwards tick() renews the clock and the message, and show_month() the
 * month. The message panel alone changes its width with the window.
 */
#include "shell/status_bar.h"

#include "model/names.h"
#include "model/salary_month.h"
#include "platform/base/clock.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace korvel {
namespace {

struct PanelStart {
    const char* text;
    int width;
};

// The position decides the number: the second row is panel 2, employer, and the sixth is panel 6,
// message, so the order must agree with PanelNumber. The nine widths without the message's 214 add
// up to 986, which fixed_width has to match after any change.
constexpr std::array<PanelStart, 10> panel_starts{{{"单位：", 48},
                                                   {"", 206},
                                                   {"", 256},
                                                   {"月份：", 48},
                                                   {"", 222},
                                                   {"", 214},
                                                   {"Korvel", 52},
                                                   {"V7.0", 40},
                                                   {"时间：", 48},
                                                   {"", 66}}};

/// Of all panels but the message, which takes the rest.
constexpr int fixed_width = 986;

} // namespace

StatusBar::StatusBar(const Session& session) : session_(session)
{
    setObjectName("Olecontrol3");
    setStyleSheet("QLabel { border-top: 1px solid #ccd5e0; padding: 2px 0 2px 3px; color: #3d4856 }");
    // A window narrower than the panels cuts off the last ones.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QHBoxLayout* row = hbox({});
    row->setContentsMargins({});
    row->setSpacing(0);
    // Keeps the fixed label widths from becoming a minimum width of the bar.
    row->setSizeConstraint(QLayout::SetNoConstraint);
    for (int index = 0; const PanelStart& start : panel_starts) {
        QLabel* made = named(QString("Panel%1").arg(index + 1), label(start.text));
        made->setFixedWidth(start.width);
        made->setIndent(0);
        row->addWidget(panels_.at(index++) = made);
    }
    setLayout(row);

    // Read once here, so a later change of the unit's data does not reach the bar by itself.
    const UnitRecord unit = unit_record(session.database());
    panel(employer)->setText(unit.name);
    if (!unit.address.isEmpty())
        panel(address)->setText("单位地址：" + unit.address);
    // Shown only until the first tick(), which writes the rotating message into the same panel.
    if (!unit.operator_name.isEmpty())
        panel(message)->setText("操作人：" + unit.operator_name);
    const QStringList& months = session.salary_months();
    show_month(months.isEmpty() ? "本系统没有任何工资资料！" : "系统工资资料已到【" + months.last() + "】");
}

void StatusBar::show_month(const QString& month)
{
    // The parameter hides the enumerator of the same name, hence the qualified one.
    panel(PanelNumber::month)->setText(month);
}

void StatusBar::tick()
{
    // Counts calls, so the working time is right only if tick() comes once a second.
    ++seconds_worked_;
    const QTime moment = now().time();
    panel(time)->setText(moment.toString("HH:mm:ss"));
    panel(message)->setText(rotating_message(moment.second()));
}

void StatusBar::resizeEvent(QResizeEvent*)
{
    // At a width of 1300 the message gets 314. At 986 or less it keeps its last width, as nothing
    // would be left for it.
    if (width() > fixed_width)
        panel(message)->setFixedWidth(width() - fixed_width);
}

QString StatusBar::rotating_message(int second) const
{
    if (second <= 10)
        return "谢谢您选择并使用本《Korvel》。";
    // Never from the files: another program may hold them, and the clerk did nothing.
    if (second <= 30)
        return QString("★工资资料共有%1个月★").arg(session_.salary_months().size());
    if (second <= 38)
        return "▲请注意保存工资资料▲";
    // Seconds 39 to 59. For 3725 seconds worked: 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes, and 5
    // seconds remain.
    return QString("●已工作%1时%2分%3秒●")
        .arg(seconds_worked_ / 3600)
        .arg(seconds_worked_ % 3600 / 60)
        .arg(seconds_worked_ % 60);
}

} // namespace korvel
