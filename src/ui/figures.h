#pragma once

#include "ui/boxes.h"
#include "ui/controls.h"
#include "ui/layout.h"

// Boxes that only show, and the units behind figures.
namespace korvel {

/// A locked box takes no input and is tinted to say so. Its text can still be copied.
void set_locked(QLineEdit* box, bool locked);

template <class Box>
Box* locked(Box* box)
{
    set_locked(box, true);
    return box;
}

/// A locked box for a figure that may also be absent.
TextBox* figure_box(const QString& name);

/// Always equally wide, so that the boxes before different units line up, with a gap before the next caption.
QLabel* unit_label(const QString& unit = {});
/// The box, which takes the spare room, and its unit.
QLayout* with_unit(QWidget* box, const QString& unit);

} // namespace korvel
