#pragma once

#include "ui/window.h"

namespace korvel {

/// The choice of the print format for salary tables and pay slips.
class gzdygsxz : public Window {
public:
    explicit gzdygsxz(const Context& context);

    bool opening() override;

private:
    QWidget* table_of_formats();
    void take_click(int format);
    void tick_only(int format);

    QList<QCheckBox*> boxes_; ///< from format 1 on
};

} // namespace korvel
