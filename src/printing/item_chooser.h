#pragma once

#include "ui/two_list_chooser.h"

namespace korvel {

/// Asks which items to print when the free format has no room for all.
class ItemChooser : public two_list_chooser {
public:
    explicit ItemChooser(Window* window);

    /// Starts afresh with the earnings and deductions of the view.
    void offer_items_of(const Table& view);

private:
    void follow_available();
    void follow_chosen();
};

} // namespace korvel
