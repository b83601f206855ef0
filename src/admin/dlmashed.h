#pragma once

#include "ui/boxes.h"
#include "ui/panels.h"
#include "ui/window.h"

namespace korvel {

/// Changes the login password. The new one can be typed only while the present one stands in its box.
class dlmashed : public Window {
public:
    explicit dlmashed(const Context& context);

private:
    void unlock(bool unlocked);
    void compare_entries();
    void store();

    TextBox* present_ = password_box("Text1");
    TextBox* new_ = password_box("Text2");
    TextBox* repeated_ = password_box("Text3");
    Panel* mismatch_note_ = new Panel("mismatch_note", this);
};

} // namespace korvel
