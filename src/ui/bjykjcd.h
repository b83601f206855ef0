#pragma once

#include <QWidget>

namespace korvel {

/// Gives a line edit, an editable combo box or a text area the edit pop-up: paste, copy, cut, select all.
/// `TextBox`, `NumberBox` and `ComboBox` have it from the start.
void offer_bjykjcd(QWidget* box);

/// No box of the window, nor of anything it holds, shows the edit pop-up, whatever it offers.
void withhold_bjykjcd(QWidget& window);

/// A right click in the box shows nothing.
template <class Box>
Box* without_bjykjcd(Box* box)
{
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    return box;
}

} // namespace korvel
