#pragma once

#include "ui/window.h"

namespace korvel {

/// What the system is.
class guanyubxt : public Window {
public:
    explicit guanyubxt(const Context& context);
};

} // namespace korvel
