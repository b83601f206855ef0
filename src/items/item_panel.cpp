/*
 * Builds the lines of a panel and turns their state into chosen items. Each line passes through
 * add_line(), which ties its box to follow_tick(), where positions are handed out from
 * next_position_. follow_tick() ignores a locked box, so a press on an existing or forced item
 * leaves its position and the counter alone.
 */
#include "items/item_panel.h"

#include "model/items.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr int own_item_count = 6;
constexpr int last_position = 30;
constexpr int longest_typed_name = 100;

QSpinBox* position_spinner(const QString& caption)
{
    return spinner(caption + "位置", 0, last_position, 0);
}

} // namespace

// The base class is initialized before the members, so kind.title is read before kind is moved
// from.
ItemPanel::ItemPanel(Window& window, Kind kind)
    : QGroupBox(kind.title), window_(window), kind_(std::move(kind))
{
    // Built first, so that lines_ holds the standard items before the operator's own; items of
    // equal position come out of chosen() in that order.
    QLayout* standard = standard_lines();
    setLayout(vbox({standard, spring(), own_lines()}));
    layout()->setContentsMargins(10, 4, 10, 6);
    layout()->setSpacing(3);
}

QLayout* ItemPanel::standard_lines()
{
    constexpr int across = 3;
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    for (int index = 0; const QString& column : std::as_const(kind_.standard_columns)) {
        const QString caption = zhuhuan_ziduan(column);
        // The name box stays null, which is how the other methods recognize a standard line.
        const Line line{column, new LockableBox({}, caption), position_spinner(caption)};
        add_line(line);
        QHBoxLayout* cell = hbox({grow(line.box), "位置", line.position});
        cell->setSpacing(4);
        // Cells fill row by row: index 4 lands in row 1, column 1. The index moves on in the next
        // statement, after its last use.
        grid->addLayout(cell, index / across, index % across);
        grid->setColumnStretch(index++ % across, 1);
    }
    grid->setHorizontalSpacing(14);
    return grid;
}

QLayout* ItemPanel::own_lines()
{
    QVBoxLayout* lines = vbox({});
    lines->setSpacing(3);
    for (int number = 1; number <= own_item_count; ++number) {
        const QString caption = QString("自定义%1").arg(number);
        auto* name = new TextBox(caption + "名称");
        name->setMaxLength(longest_typed_name);
        name->setReadOnly(true);
        window_.on(name, &QLineEdit::textEdited, [this, name] { warn_of_standard_name(*name); });
        const Line line{{},
                        new LockableBox({}, caption),
                        position_spinner(caption),
                        name,
                        kind_.proposed_name + QString::number(number)};
        add_line(line);
        lines->addLayout(hbox({line.box, kind_.name_caption, grow(name), "位置", line.position}));
    }
    return lines;
}

void ItemPanel::add_line(const Line& line)
{
    lines_.push_back(line);
    // The handler keeps its own copy of the line, because a reference into lines_ would dangle
    // once the vector grows. The copied pointers still lead to the same widgets.
    window_.on_press(line.box, [this, line] { follow_tick(line); });
}

ChosenItems ItemPanel::chosen() const
{
    ChosenItems items;
    // Asks for one tick anywhere in the panel. After that the position alone counts, and position
    // 0 means not chosen.
    if (std::ranges::none_of(lines_, &QCheckBox::isChecked, &Line::box))
        return items;
    for (const Line& line : lines_) {
        const int position = line.position->value();
        if (position == 0 || (line.name && line.name->value().isEmpty()))
            continue;
        items.push_back(
            {line.name ? own_item_column(line.name->value(), kind_.suffix) : line.column, position});
    }
    return items;
}

void ItemPanel::mark_existing(const Columns& salary_columns)
{
    const QStringList existing = names_of(salary_columns);
    for (const Line& line : lines_) {
        // Lines of the operator's own have an empty column, so only standard lines match here.
        if (contains_column_name(existing, line.column)) {
            force(line.column);
            line.position->setReadOnly(true);
        }
    }
}

void ItemPanel::force(const QString& column)
{
    box(column)->setChecked(true);
    box(column)->set_locked(true);
}

void ItemPanel::force_with_position(const QString& column)
{
    force(column);
    // With position 0, chosen() would leave out the forced item.
    if (QSpinBox* position = line(column).position; position->value() == 0)
        position->setValue(1);
}

void ItemPanel::clear()
{
    for (const Line& line : lines_) {
        // Unticking and unlocking must come before follow_tick(), which returns at once on a
        // locked box and otherwise resets position and name by the tick.
        line.box->setChecked(false);
        line.box->set_locked(false);
        line.position->setReadOnly(false);
        follow_tick(line);
    }
    // The calls above lower the counter by only one for each line, so it is set outright.
    next_position_ = 1;
}

const ItemPanel::Line& ItemPanel::line(const QString& column) const
{
    // The column must be one of the panel's standard columns, as the search result is dereferenced
    // directly.
    return *std::ranges::find(lines_, column, &Line::column);
}

void ItemPanel::follow_tick(const Line& line)
{
    if (line.box->is_locked())
        return;
    const bool ticked = line.box->isChecked();
    // With the counter at 3, a tick gives position 3 and moves it to 4; unticking sets the
    // position to 0 and moves it back to 3. It never falls below 1.
    line.position->setValue(ticked ? next_position_ : 0);
    next_position_ = std::max(next_position_ + (ticked ? 1 : -1), 1);
    if (!line.name)
        return;
    line.name->setReadOnly(!ticked);
    line.name->setText(ticked ? line.proposed_name : QString());
    if (ticked) {
        line.name->setFocus();
        line.name->selectAll();
    }
}

void ItemPanel::warn_of_standard_name(TextBox& name)
{
    // The typed name has no suffix, so Y is added for the lookup. A standard earning without
    // helpers may be typed here.
    const StandardEarning* standard = find_standard_earning(name.value() + "Y");
    if (!standard || standard->helpers.isEmpty())
        return;
    window_.inform("对不起，【" + name.value() + "】项目不能在此处设定！\n" + kind_.advice);
    name.setFocus();
    name.selectAll();
}

} // namespace korvel
