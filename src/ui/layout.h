#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

#include <variant>
#include <vector>

// Layouts written as nested lists: vbox({heading("标题"), grow(grid), hbox({"姓名：", name, spring(),
// save})}). The tab order is the order of the lists.
namespace korvel {

/// A widget, a layout, or the text of a label that names the control after it.
class LayoutItem {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    LayoutItem(QWidget* widget) : content(widget) {}
    LayoutItem(QLayout* layout) : content(layout) {}
    LayoutItem(const QString& text);
    LayoutItem(const char* text) : LayoutItem(QString(text)) {}
    // NOLINTEND(google-explicit-constructor)
    LayoutItem() = default;

    std::variant<std::monostate, QWidget*, QLayout*> content;
    int stretch = 0;
};

using LayoutItems = std::vector<LayoutItem>;

/// The item takes this share of the spare room.
LayoutItem grow(LayoutItem item, int share = 1);
/// Empty room that takes what is spare.
LayoutItem spring();

/// Nothing else moves when the widget is shown or hidden.
QWidget* keeping_its_room(QWidget* widget);

QHBoxLayout* hbox(const LayoutItems& items);
QVBoxLayout* vbox(const LayoutItems& items);

struct FormLine {
    LayoutItem label;
    LayoutItem field;
};

/// Right-aligned labels with their fields, filled line by line in this many pairs of columns.
QGridLayout* form(const std::vector<FormLine>& lines, int pairs_across = 1);

QGroupBox* group(const QString& title, QLayout* layout);
/// A plain widget round a layout, so that its controls have a name and are hidden or disabled together.
QWidget* container(const QString& name, QLayout* layout);
/// The same with margins, as a page of a `QTabWidget`.
QWidget* tab_page(QLayout* layout);

} // namespace korvel
