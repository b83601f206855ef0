#pragma once

#include "ui/window.h"

namespace korvel {

/// The operating instructions. Their texts are the files of `help/`.
class caozshm : public Window {
public:
    explicit caozshm(const Context& context);
};

} // namespace korvel
