#pragma once

#include "staff/staff_editor.h"

namespace korvel {

/// Changing an employee of the salary month.
class xiugairy : public StaffEditor {
public:
    explicit xiugairy(const Context& context);

    bool opening() override;

private:
    void choose(const ShownRow& line) override;
    void act() override;

    ChosenRows chosen_rows_;
};

} // namespace korvel
