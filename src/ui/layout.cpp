/*
 * Turns nested lists of widgets, layouts and texts into Qt layouts. An item that holds neither a
 * widget nor a layout becomes stretch in a box and a blank cell in a form. While they are filled,
 * both kinds pass neighbouring items to `introduce`, which gives controls their accessible names.
 * The finished layout gets its owner when `group`, `container` or the caller sets it on a widget
 * or nests it.
 */
#include "ui/layout.h"

#include "ui/controls.h"

namespace korvel {
namespace {

constexpr int spacing = 8;

QWidget* widget_of(const LayoutItem& item)
{
    const auto* widget = std::get_if<QWidget*>(&item.content);
    return widget ? *widget : nullptr;
}

QLayout* layout_of(const LayoutItem& item)
{
    const auto* layout = std::get_if<QLayout*>(&item.content);
    return layout ? *layout : nullptr;
}

/// Makes a label the name of the control after it, for screen readers and for tests.
void introduce(const LayoutItem& before, const LayoutItem& after)
{
    auto* label = qobject_cast<QLabel*>(widget_of(before));
    QWidget* control = widget_of(after);
    // Of a nested layout the first item counts as the control. If that is a stretch or another
    // layout, `widget()` is null and nothing is named.
    if (const QLayout* layout = layout_of(after); layout && layout->count() > 0)
        control = layout->itemAt(0)->widget();
    // A second label is passed over because it takes no focus, a button because its own text names
    // it, and a control that already has a name keeps it.
    if (label && control && control->focusPolicy() != Qt::NoFocus &&
        !qobject_cast<QAbstractButton*>(control) && control->accessibleName().isEmpty())
        control->setAccessibleName(label->text());
}

template <class Box>
Box* filled(const LayoutItems& items)
{
    auto* box = new Box;
    box->setSpacing(spacing);
    LayoutItem previous;
    for (const LayoutItem& item : items) {
        if (QWidget* widget = widget_of(item))
            box->addWidget(widget, item.stretch);
        else if (QLayout* layout = layout_of(item))
            box->addLayout(layout, item.stretch);
        else
            box->addStretch(item.stretch);
        // `exchange` hands over the item before and puts this one in its place. On the first pass
        // the former is empty, so nothing is named.
        introduce(std::exchange(previous, item), item);
    }
    return box;
}

// An empty item leaves its cell blank, and an item's `stretch` has no effect here.
void place(QGridLayout& grid, const LayoutItem& item, int row, int column, Qt::Alignment alignment)
{
    if (QWidget* widget = widget_of(item))
        grid.addWidget(widget, row, column, alignment);
    else if (QLayout* layout = layout_of(item))
        grid.addLayout(layout, row, column, alignment);
}

} // namespace

LayoutItem::LayoutItem(const QString& text) : content(label(text)) {}

LayoutItem grow(LayoutItem item, int share)
{
    item.stretch = share;
    return item;
}

LayoutItem spring()
{
    // The item has no content but a stretch of 1, which leads `filled` to `addStretch`.
    return grow({});
}

QWidget* keeping_its_room(QWidget* widget)
{
    // `sizePolicy` returns a copy, so the change counts only once it is set again.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

QHBoxLayout* hbox(const LayoutItems& items)
{
    return filled<QHBoxLayout>(items);
}

QVBoxLayout* vbox(const LayoutItems& items)
{
    return filled<QVBoxLayout>(items);
}

// `pairs_across` must be at least 1, as it is a divisor.
QGridLayout* form(const std::vector<FormLine>& lines, int pairs_across)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(spacing);
    grid->setVerticalSpacing(spacing - 2);
    for (int index = 0; const FormLine& line : lines) {
        const int row = index / pairs_across;
        // Each pair takes two columns: with two pairs across, index 3 gives row 1 and column 2,
        // with the field in column 3. The row is worked out first because `index` advances here.
        const int column = 2 * (index++ % pairs_across);
        place(*grid, line.label, row, column, Qt::AlignRight | Qt::AlignVCenter);
        place(*grid, line.field, row, column + 1, {});
        // Only field columns take spare width; label columns stay as wide as their texts.
        grid->setColumnStretch(column + 1, 1);
        introduce(line.label, line.field);
    }
    return grid;
}

QGroupBox* group(const QString& title, QLayout* layout)
{
    auto* box = new QGroupBox(title);
    layout->setContentsMargins(spacing, spacing - 2, spacing, spacing);
    box->setLayout(layout);
    return box;
}

QWidget* container(const QString& name, QLayout* layout)
{
    QWidget* widget = named(name, new QWidget);
    layout->setContentsMargins({});
    widget->setLayout(layout);
    return widget;
}

QWidget* tab_page(QLayout* layout)
{
    QWidget* page = container({}, layout);
    // This must follow `container`, which sets the margins to nothing.
    layout->setContentsMargins(12, 12, 12, 10);
    return page;
}

} // namespace korvel
