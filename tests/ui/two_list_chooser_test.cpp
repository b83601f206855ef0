/*
 * Drives a chooser that moves entries between a left list of available ones and a right list of
 * chosen ones. The fixture starts the program, adds a window that holds the chooser and opens it
 * with three entries, two of which read the same and differ only in their column. The tests move
 * entries by button or directly, then compare names on screen with the columns behind them.
 */
#include "ui/two_list_chooser.h"

#include "shell/workspace.h"
#include "support/window_fixture.h"

namespace korvel {
namespace {

class Choosing : public Window {
public:
    explicit Choosing(const Context& context) : Window(context, "choosing", "样例")
    {
        prefer_size({760, 480});
        // The member initialisers run before this body, so the chooser already exists here.
        chooser->on_confirmed = [this](const Table& chosen) { confirmed = columns_of_entries(chosen); };
    }

    two_list_chooser* chooser =
        new two_list_chooser(this, {.title = "请选择",
                                    .available = {"List1", "全部", {"", "选择"}, {"左边已空"}},
                                    .chosen = {"List2", "选定", {"", "移回"}, {"右边已空"}},
                                    .limit = 2,
                                    .at_limit = {"已满"}});
    QStringList confirmed;
};

class TwoListChooser : public WindowTest {
protected:
    Choosing& add_window()
    {
        start();
        auto made = std::make_unique<Choosing>(program().context());
        // The reference is taken first, because the pointer is empty once the workspace has taken
        // over the window.
        Choosing& added = *made;
        static_cast<Workspace*>(program().findChild<QMdiArea*>())->add(std::move(made));
        added.chooser->open(item_entries({"补贴ZY", "奖金Y", "补贴ZK"}), {item_entry_name});
        settle();
        return added;
    }

    // Must stay above the driver, which is given this window's address.
    Choosing& choosing = add_window();
    Driver clerk{&choosing};
};

TEST_F(TwoListChooser, EntriesCarryTheirColumnsUpToTheLimit)
{
    // The right list is empty, which brings the first message; the next press has no entry
    // selected and passes silently.
    clerk.press("移回");
    clerk.press("选择");
    EXPECT_THAT(clerk.entries("List2"), IsEmpty());

    clerk.choose("List1", 2);
    // The first press moves 补贴ZK, the second 奖金Y, now the last on the left, and the third meets
    // the limit of 2.
    for (int presses = 0; presses < 3; ++presses)
        clerk.press("选择");
    EXPECT_THAT(clerk.entries("List2"), ElementsAre("补贴", "奖金"));
    EXPECT_THAT(dialogs.take(), ElementsAre(Message{"右边已空"}, Message{"已满"}));
    clerk.picture("two_list_chooser");

    clerk.choose("List2", 1);
    clerk.press("移回");
    EXPECT_THAT(clerk.entries("List1"), ElementsAre("补贴", "奖金"));
    clerk.choose("List1", 0);
    clerk.press("选择");
    clerk.press("确定");
    // Both entries read 补贴 on screen; their columns show that each kept its own on the way.
    EXPECT_THAT(choosing.confirmed, ElementsAre("补贴ZK", "补贴ZY"));
    EXPECT_FALSE(choosing.chooser->isVisible());
}

TEST_F(TwoListChooser, ListsMoveSeveralEntriesInListOrder)
{
    ChoiceList& left = choosing.chooser->available();
    ChoiceList& right = choosing.chooser->chosen();
    left.setSelectionMode(Grid::MultiSelection);
    clerk.choose("List1", 2);
    // Chosen after the lower entry, yet it must arrive first: the order of the list counts, not
    // that of the clicks.
    clerk.choose("List1", 0);
    left.move_selected_to(right);
    EXPECT_THAT(columns_of_entries(right.table()), ElementsAre("补贴ZY", "补贴ZK"));
    right.move_all_to(left);
    EXPECT_THAT(columns_of_entries(left.table()), ElementsAre("奖金Y", "补贴ZY", "补贴ZK"));
    EXPECT_THAT(clerk.entries("List2"), IsEmpty());
}

} // namespace
} // namespace korvel
