#include "staff/split_boxes.h"

#include "platform/base/clock.h"
#include "ui/controls.h"
#include "ui/layout.h"

#include <algorithm>

namespace korvel {
namespace {

struct DatePart {
    int CnDate::*value;
    int lowest;
    int highest;
    const char* unit;
};

constexpr std::array<DatePart, 3> date_parts{
    {{&CnDate::year, 1900, 3000, "年"}, {&CnDate::month, 1, 12, "月"}, {&CnDate::day, 1, 31, "日"}}};

constexpr int group_count = 5;
constexpr int group_length = 4;
constexpr int shared_group_count = 3;

void lay_out(QWidget& widget, const LayoutItems& items)
{
    QHBoxLayout* line = hbox(items);
    line->setContentsMargins({});
    line->setSpacing(4);
    widget.setLayout(line);
}

} // namespace

DateSpinners::DateSpinners(int first_number)
{
    LayoutItems items;
    for (int index = 0; const DatePart& part : date_parts) {
        QSpinBox* box = spinner(QString("Spinner%1").arg(first_number + index), part.lowest, part.highest, 0);
        box->setAccessibleName(part.unit);
        parts_[index++] = box;
        items.insert(items.end(), {grow(box), part.unit});
    }
    lay_out(*this, items);
    set_value(CnDate::of(today()).text());
}

QString DateSpinners::value() const
{
    return date() == shown_date_ ? shown_text_ : date().text();
}

void DateSpinners::set_value(const QString& text)
{
    const CnDate stored = CnDate::of(text);
    for (int index = 0; const DatePart& part : date_parts) {
        // One step below the range stands for a missing part.
        const bool missing = stored.*part.value < part.lowest;
        QSpinBox& box = *parts_[index++];
        box.setSpecialValueText(missing ? "0" : "");
        box.setRange(missing ? part.lowest - 1 : part.lowest, part.highest);
        box.setValue(stored.*part.value);
    }
    shown_text_ = text;
    shown_date_ = date();
}

CnDate DateSpinners::date() const
{
    CnDate date;
    for (int index = 0; const DatePart& part : date_parts) {
        const int value = parts_[index++]->value();
        date.*part.value = value < part.lowest ? 0 : value;
    }
    return date;
}

AccountBoxes::AccountBoxes()
{
    constexpr int first_number = 4;
    LayoutItems items;
    for (int group = 0; group < group_count; ++group) {
        groups_ << new TextBox(QString("Text%1").arg(first_number + group));
        items.push_back(grow(groups_.last(), group + 1 < group_count ? 1 : 2));
    }
    lay_out(*this, items);
}

QString AccountBoxes::value() const
{
    QString account;
    for (const TextBox* box : groups_)
        account += box->value();
    return account;
}

void AccountBoxes::set_value(const QString& account)
{
    for (int group = 0; group < group_count; ++group)
        groups_[group]->setText(
            account.mid(group * group_length, group + 1 < group_count ? group_length : -1));
}

void AccountBoxes::propose_beginning_of(const QString& account)
{
    if (!std::ranges::all_of(groups_.first(shared_group_count), &QString::isEmpty, &TextBox::value))
        return;
    for (int group = 0; group < shared_group_count; ++group)
        groups_[group]->setText(account.mid(group * group_length, group_length));
    first_box()->selectAll();
}

} // namespace korvel
