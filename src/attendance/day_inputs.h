#pragma once

#include "attendance/attendance_days.h"
#include "ui/boxes.h"
#include "ui/window.h"

namespace korvel {

/// The seven inputs of a day, and the ticks that give a whole day to one of them.
class DayInputs {
public:
    /// `full_day` gives the hours that a tick fills in.
    QLayout* lay_out(Window& window, const std::function<Decimal()>& full_day);

    DayEntry entry() const;

    void set_editable(bool editable) const;
    void enable_ticks(bool enabled) const;
    void untick() const;
    void clear() const;

private:
    struct Input {
        Decimal DayEntry::*value;
        NumberBox* box;
        QCheckBox* tick; ///< null for the counts
    };

    void give_day_to(const Input& chosen, Decimal hours) const;

    std::vector<Input> inputs_;
};

} // namespace korvel
