/*
 * Offers the items of a salary view in a two-list chooser with an upper limit, and keeps its three
 * buttons in step with the lists. Entering a list or choosing a row in it runs the follow method
 * of that list, which sets the buttons anew. offer_items_of starts each round with all of them
 * disabled.
 */
#include "printing/item_chooser.h"

#include "model/items.h"
#include "model/output/print_layout.h"

namespace korvel {
namespace {

const QString why_to_choose =
    "  因为工资项目超过了系统设定打印的工资项目数目（系统设定的打印纸张类型为A4横向），"
    "所以需要请您选择要打印的工资项目。";
const QString how_many = "  由于系统设置的打印纸张规格为A4，所以您一次只能选择不超过11个工资项目供您打印用。";
const Message enough_chosen{"您已经选择了11个供您打印的工资项目，不能再选择了！", title::special};

two_list_chooser::Face face()
{
    return {
        .name = "Container_zdxzc",
        .title = "请选择打印的字段",
        .available = {"List1",
                      "系统已有的全部可打印工资项目",
                      {"Command3", "选择－>"},
                      {"已经没有您可选择的工资项目！"}},
        .chosen = {"List2",
                   "您选定的可打印的工资项目",
                   {"Command4", "<-移回"},
                   {"已经没有您想移回的工资项目！"}},
        .confirm_name = "Command1",
        .below = {hbox({"说明：", grow(note(why_to_choose))}), group("说明", vbox({note(how_many)}))},
        .limit = most_chosen_items,
        .at_limit = enough_chosen,
    };
}

} // namespace

ItemChooser::ItemChooser(Window* window) : two_list_chooser(window, face())
{
    setMinimumWidth(640);
    window->on_enter(&available(), [this] { follow_available(); });
    window->on(&available(), &Grid::row_chosen, [this, window] {
        follow_available();
        // At the limit, merely choosing another available row brings the message, before any
        // attempt to move it.
        if (chosen().table().size() == most_chosen_items)
            window->context().dialogs.tell(enough_chosen);
    });
    window->on_enter(&chosen(), [this] { follow_chosen(); });
    window->on(&chosen(), &Grid::row_chosen, [this] { follow_chosen(); });
    // Leaving is stricter than entering: the button stays on only if a row is current, while
    // follow_chosen is content with a list that is not empty.
    window->on_leave(&chosen(),
                     [this] { move_back_button().setEnabled(chosen().current_row().has_value()); });
    // Only ever switches confirming on. When the last item has been moved back, it is the follow
    // methods that switch it off.
    on_moved = [this] {
        if (!chosen().table().empty())
            confirm_button().setEnabled(true);
    };
}

void ItemChooser::offer_items_of(const Table& view)
{
    for (QPushButton* button : {&move_button(), &move_back_button(), &confirm_button()})
        button->setEnabled(false);
    // The columns of the view are narrowed to its items first, so other columns are not offered.
    open(item_entries(names_of(items_of(view.columns()))), {item_entry_name});
}

void ItemChooser::follow_available()
{
    move_button().setEnabled(available().current_row().has_value());
    confirm_button().setEnabled(!chosen().table().empty());
}

void ItemChooser::follow_chosen()
{
    move_back_button().setEnabled(!chosen().table().empty());
    confirm_button().setEnabled(!chosen().table().empty());
}

} // namespace korvel
