/*
 * Builds the input rows for one day's attendance and reads them back as a DayEntry. lay_out must
 * run once, before the other methods, as it fills the list that they walk. Rows for hours carry a
 * tick that hands the whole day to that row; rows for counts have none.
 */
#include "attendance/day_inputs.h"

#include "ui/figures.h"

namespace korvel {
namespace {

struct InputLine {
    Decimal DayEntry::*value;
    QString caption;
    QString tick; ///< hours have one, counts have none
};

const InputLine input_lines[] = {
    {&DayEntry::overtime, "今天【加班】：", "今天加班一天"},
    {&DayEntry::personal_leave, "今天请【事假】：", "今天请事假"},
    {&DayEntry::sick_leave, "今天请【病假】：", "今天请病假"},
    {&DayEntry::late, "今天【迟到】："},
    {&DayEntry::early, "今天【早退】："},
    {&DayEntry::breaches, "今天【违反劳动或工作纪律】："},
    {&DayEntry::absence, "今天【旷工】：", "今天矿工"},
};

} // namespace

QLayout* DayInputs::lay_out(Window& window, const std::function<Decimal()>& full_day)
{
    std::vector<FormLine> lines;
    for (const InputLine& line : input_lines) {
        const bool hours = !line.tick.isEmpty();
        const Input input{line.value, new NumberBox({}, 4, hours ? 1 : 0),
                          hours ? check_box({}, line.tick) : nullptr};
        inputs_.push_back(input);
        input.box->setFixedWidth(90);
        lines.push_back({line.caption, hours ? hbox({input.box, "小时", input.tick, spring()})
                                             : hbox({input.box, "次", spring()})});
        if (!hours)
            continue;
        // Captures a copy of input, because the loop variable is gone by the time the tick is
        // pressed. The full day is asked for at each tick, not fixed at layout.
        window.on_press(input.tick, [this, input, full_day] {
            if (input.tick->isChecked())
                return give_day_to(input, full_day());
            // Unticking frees all the boxes again; the others stay at the 0 that ticking gave
            // them.
            input.box->set_value(0);
            set_editable(true);
        });
    }
    return form(lines);
}

DayEntry DayInputs::entry() const
{
    DayEntry entry;
    for (const Input& input : inputs_) {
        entry.*input.value = input.box->value();
        // The absence row must have a tick, since it is read here without a null test.
        if (input.value == &DayEntry::absence)
            entry.absence_ticked = input.tick->isChecked();
    }
    return entry;
}

void DayInputs::set_editable(bool editable) const
{
    for (const Input& input : inputs_)
        set_locked(input.box, !editable);
    enable_ticks(editable);
}

void DayInputs::enable_ticks(bool enabled) const
{
    for (const Input& input : inputs_) {
        if (input.tick)
            input.tick->setEnabled(enabled);
    }
}

void DayInputs::untick() const
{
    for (const Input& input : inputs_) {
        if (input.tick)
            input.tick->setChecked(false);
    }
}

void DayInputs::clear() const
{
    for (const Input& input : inputs_)
        input.box->set_value(0);
    untick();
}

// With a full day of 8 hours, ticking 事假 puts 8 in its box, still open to correction, and 0 in the
// others, which are locked. Its own tick stays enabled as the way back.
void DayInputs::give_day_to(const Input& chosen, Decimal hours) const
{
    for (const Input& input : inputs_) {
        const bool is_chosen = input.box == chosen.box;
        input.box->set_value(is_chosen ? hours : 0);
        set_locked(input.box, !is_chosen);
        if (input.tick) {
            input.tick->setChecked(is_chosen);
            input.tick->setEnabled(is_chosen);
        }
    }
}

} // namespace korvel
