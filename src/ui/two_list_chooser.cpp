/*
 * Moves table rows between two lists and hands the chosen ones to a callback. `open` fills the
 * left list and empties the right one, giving both the same columns so that rows fit either way.
 * The move buttons go through `move_entry`, which reports an empty list or passes the selection on
 * to `move_to`. The order of the chosen list is the order in which rows arrived.
 */
#include "ui/two_list_chooser.h"

#include "model/items.h"

#include <QHeaderView>

#include <algorithm>
#include <numeric>

namespace korvel {

ChoiceList::ChoiceList(const QString& name) : Grid(name, list) {}

void ChoiceList::fill(Table entries, const QStringList& shown, ChoiceList& partner)
{
    std::vector<GridColumn> columns;
    for (const QString& field : shown)
        columns.push_back({field});
    for (const ChoiceList* side : {this, &partner})
        side->horizontalHeader()->setVisible(shown.size() > 1);
    // The partner comes first, because the next line moves `entries` away.
    partner.show_table(Table(entries.columns()), columns);
    show_table(std::move(entries), columns);
}

void ChoiceList::move_selected_to(ChoiceList& partner)
{
    std::vector<int> rows;
    for (const QModelIndex& cell : selectionModel()->selectedRows())
        rows.push_back(cell.row());
    if (rows.empty())
        return;
    // The selection comes in no fixed order. Sorting keeps the list order for the partner and is
    // required by the binary search in `move_to`.
    std::ranges::sort(rows);
    move_to(partner, rows);
    // With rows 2 and 4 taken from six, four remain and row 2 is selected. With only the last row,
    // 5, taken, the result is min(5, 4) = 4. An emptied list gives -1.
    set_current_row(std::min(rows.front(), table().size() - 1));
}

void ChoiceList::move_all_to(ChoiceList& partner)
{
    std::vector<int> rows(table().size());
    std::iota(rows.begin(), rows.end(), 0);
    move_to(partner, rows);
}

void ChoiceList::move_to(ChoiceList& partner, const std::vector<int>& rows)
{
    // Copying must come before the removal, since `rows` are positions in the unchanged table.
    partner.change([&](Table& entries) { entries.append_rows(table().rows_at(rows)); });
    partner.scrollToBottom();
    change([&](Table& entries) {
        entries.remove_if([&](ConstRow entry) { return std::ranges::binary_search(rows, entry.index()); });
    });
}

Table item_entries(const QStringList& columns)
{
    Table entries({Column::long_text(item_entry_name), Column::long_text(item_entry_column)});
    for (const QString& column : columns)
        entries.append({zhuhuan_ziduan(column), column});
    return entries;
}

QStringList columns_of_entries(const Table& entries)
{
    QStringList columns;
    for (const ConstRow entry : entries)
        columns << entry.text(item_entry_column);
    return columns;
}

two_list_chooser::two_list_chooser(Window* window, const Face& face)
    : Panel(face.name, window),
      dialogs_(window->context().dialogs),
      available_(new ChoiceList(face.available.name)),
      chosen_(new ChoiceList(face.chosen.name))
{
    // `face` is captured by value, because the constructor's reference may be gone when the button
    // is pressed.
    move_ = window->button(face.available.button, [this, face] {
        // Without a limit this comparison is false, so any number of entries may be chosen.
        if (chosen_->table().size() == face.limit)
            dialogs_.tell(face.at_limit);
        else
            move_entry(*available_, *chosen_, face.available.when_empty);
        on_moved();
    });
    move_back_ = window->button(face.chosen.button, [this, face] {
        move_entry(*chosen_, *available_, face.chosen.when_empty);
        on_moved();
    });
    confirm_ = window->button({face.confirm_name, "确定"}, [this] {
        hide();
        // The handler gets a copy, so it can refill the lists without changing the rows it is
        // reading.
        on_confirmed(Table(chosen_->table()));
    });

    LayoutItems lines{heading(face.title), grow(hbox({grow(vbox({face.available.label, available_})),
                                                      vbox({spring(), move_, move_back_, spring()}),
                                                      grow(vbox({face.chosen.label, chosen_}))}))};
    lines.insert(lines.end(), face.below.begin(), face.below.end());
    lines.emplace_back(hbox({spring(), confirm_}));
    set_content(vbox(lines));
}

void two_list_chooser::open(Table entries, const QStringList& shown)
{
    available_->fill(std::move(entries), shown, *chosen_);
    show();
}

// Only an empty list brings the message. If it has entries but none is selected, nothing moves and
// nothing is said.
void two_list_chooser::move_entry(ChoiceList& from, ChoiceList& to, const Message& when_empty)
{
    if (from.table().empty())
        dialogs_.tell(when_empty);
    else
        from.move_selected_to(to);
}

} // namespace korvel
