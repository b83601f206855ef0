#pragma once

#include "staff/staff_window.h"

namespace korvel {

/// Deleting an employee of the salary month.
class shanqury : public StaffWindow {
public:
    explicit shanqury(const Context& context);

private:
    void choose(const ShownRow& line) override;
    void act() override;
};

} // namespace korvel
