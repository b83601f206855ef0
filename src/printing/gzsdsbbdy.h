#pragma once

#include "printing/pay_list_window.h"

namespace korvel {

/// The list of withheld income tax.
class gzsdsbbdy : public PayListWindow {
public:
    explicit gzsdsbbdy(const Context& context);
};

} // namespace korvel
