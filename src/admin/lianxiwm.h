#pragma once

#include "ui/window.h"

namespace korvel {

/// Whom to turn to, as `korvel.ini` says.
class lianxiwm : public Window {
public:
    explicit lianxiwm(const Context& context);
};

} // namespace korvel
