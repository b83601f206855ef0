#pragma once

#include "printing/pay_list_window.h"

namespace korvel {

/// The bank list: which net pay goes to which account.
class gzdyyhzh : public PayListWindow {
public:
    explicit gzdyyhzh(const Context& context);
};

} // namespace korvel
