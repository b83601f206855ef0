#pragma once

#include "support/window_fixture.h"

namespace korvel {

/// A small office that uses everything: all kinds of item, both modules, piece work, namesakes, and three
/// months across a year's end with a month 13.
class OfficeTest : public WindowTest {
protected:
    void furnish_items();
    /// After the items.
    void furnish_staff();
};

/// The commands that open a window or run a program of Korvel's own.
QStringList payroll_commands();

} // namespace korvel
