#pragma once

#include "ui/boxes.h"
#include "ui/window.h"

namespace korvel {

/// The details of the employer and the operator.
class danweizl : public Window {
public:
    explicit danweizl(const Context& context);

    bool opening() override;

private:
    void store();

    std::vector<std::pair<TextBox*, QString UnitRecord::*>> boxes_;
};

} // namespace korvel
