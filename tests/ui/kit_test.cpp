/*
 * Tests the window kit's boxes, grid, tree, lists and pop-up menu by typing and clicking in a
 * sample window, and how steps run, fail and end. The fixture logs in and adds the sample to the
 * workspace; a test then works it through a driver and reads the sample's log, where the controls'
 * signals are written in the order they come. Steps for saving and closing can be replaced by each
 * test. The last test shows a list by itself, without the program.
 */
#include "platform/base/refusal.h"
#include "shell/workspace.h"
#include "support/window_fixture.h"
#include "ui/boxes.h"
#include "ui/grid.h"
#include "ui/lists.h"
#include "ui/panels.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>

namespace korvel {
namespace {

/// One of each control, and a log of what the window is told.
class Sample : public Window {
public:
    Sample(const Context& context, const QString& name) : Window(context, name, "样例")
    {
        auto* text = new TextBox("Text1", 6);
        auto* tree = new Tree("Tree1");
        // The inner call makes the heading 年 without data, and the outer one puts 退出 under it,
        // carrying 2014.
        tree->add(tree->add(nullptr, "年"), "退出", 2014);
        auto* combo = new ComboBox("Combo1", ComboBox::typed_or_chosen);
        combo->set_entries({"经理助理"});
        // Looks up on_save at the press, so a test may still replace the step after the window is
        // built.
        QPushButton* save = button({"Command1", "保存"}, [this] { on_save(); });
        set_content(
            vbox({heading("样例窗口"), form({{"姓名：", text}, {"金额：", amount}, {"职务：", combo}}, 3),
                  grow(hbox({tree, grow(grid)})), hbox({spring(), save})}));
        prefer_size({760, 420});

        on_enter(amount, [this] { log << "enter"; });
        on_leave(amount, [this] { log << "leave " + amount->value().text(); });
        on(grid, &Grid::cell_edited, [this](int row, const QString& column, const Value& before) {
            log << QString("%1 %2 was %3").arg(row).arg(column, display_text(before));
        });
        on(tree, &Tree::chosen, [this, tree] {
            // A node without an int, such as 年, gives nothing here and is logged as "heading".
            log << (tree->current<int>() ? QString::number(*tree->current<int>()) : "heading");
        });

        Table table({Column::text("姓名", 20), Column::number("金额", 7, 2), Column::logical("选")});
        append_lines(table, "姓名|金额|选", {"张三|1|", "李四|2|√"});
        // The column 金额 stands under the heading 奖金: tests find the cell by the heading, while the
        // log names the column.
        grid->show_table(table, {{"姓名"}, {"金额", "奖金", true}, {"选", {}, true}});
    }

    void reactivated() override { log << "back"; }
    void closing() override { on_close(); }

    NumberBox* amount = new NumberBox("Text2", 4, 2);
    Grid* grid = new Grid("Grid1", Grid::striped);
    Step on_save = [] {};
    Step on_close = [] {};
    QStringList log;
};

class Kit : public WindowTest {
protected:
    Sample& add_sample(const QString& name)
    {
        auto made = std::make_unique<Sample>(program().context(), name);
        Sample& added = *made;
        static_cast<Workspace*>(program().findChild<QMdiArea*>())->add(std::move(made));
        settle();
        return added;
    }

    // The program must run before the sample is added to its workspace, and the driver needs the
    // sample, so the order of these three members matters.
    Driver main = start();
    Sample& sample = add_sample("sample");
    Driver clerk{&sample};
};

TEST_F(Kit, BoxesTakeOnlyWhatFits)
{
    // A Chinese character takes two of the six places for 姓名, so three fit. For 金额, four places
    // stand before the point and surplus digits are cut, not rounded: 123456.789 becomes 1234.78.
    // A minus sign uses up one place, so -12345 becomes -123.00. Full-width digits and the full
    // stop 。 are taken as plain ones. 经理 stays as typed, although 经理助理 in the list begins with it.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"姓名：", "欧阳修文", "欧阳修"},    {"姓名：", "a张𠀀", "a张"},
        {"金额：", "123456.789", "1234.78"}, {"金额：", "-12345", "-123.00"},
        {"金额：", "１２。５x", "12.50"},    {"金额：", "-", "0.00"},
        {"职务：", "经理", "经理"},
    };
    for (const auto& [box, typed, kept] : cases) {
        clerk.type(box, typed);
        clerk.key(Qt::Key_Return);
        EXPECT_EQ(clerk.text(box), kept);
    }
}

TEST_F(Kit, RulesFireWhenTheCursorMovesAndNotWhenTheWindowReturns)
{
    clerk.type("姓名：", "张");
    clerk.key(Qt::Key_Return);
    clerk.key(Qt::Key_5);
    Driver(&add_sample("other")).type("姓名：", "李");
    clerk.key(Qt::Key_Tab);
    // Return moves into 金额 and logs "enter". Going to the other window logs no "leave", and coming
    // back logs "back" but no second "enter"; the Tab then leaves the box with the 5 typed before.
    EXPECT_THAT(sample.log, ElementsAre("enter", "back", "leave 5.00"));

    sample.log.clear();
    clerk.find("姓名：").setEnabled(false);
    // Qt passes the focus on when the control that has it is disabled. That is no move by the
    // clerk, so the rules of 金额 must stay silent.
    sample.on_save = [&] { clerk.find("保存").setEnabled(false); };
    clerk.press("保存");
    EXPECT_THAT(sample.log, IsEmpty());
}

TEST_F(Kit, TheGridEditsMovesDownAndHandsOverWhatIsBeingTyped)
{
    clerk.type_cell("Grid1", 1, "奖金", "123456.7");
    clerk.key(Qt::Key_Return);
    // Row 1 is the last, so moving down from it leads back to the first row.
    EXPECT_EQ(sample.grid->current_row(), 0);
    clerk.key(Qt::Key_8);
    QStringList saved;
    sample.on_save = [&] { saved = lines(sample.grid->table()); };
    // click() does not take the focus, so the 8 is still being typed when the step runs. The grid
    // has to hand it over for the saved lines to show 8.00.
    clerk.find<QPushButton>("保存").click();
    EXPECT_THAT(saved, ElementsAre("张三|8.00|", "李四|1234.70|√"));

    // The click ticks row 0, then Down and Space clear the tick of row 1. The last click, on a
    // read-only grid, changes nothing and adds no entry to the log.
    clerk.click_cell("Grid1", 0, "选");
    clerk.key(Qt::Key_Down);
    clerk.key(Qt::Key_Space);
    sample.grid->set_read_only(true);
    clerk.click_cell("Grid1", 0, "选");
    EXPECT_THAT(clerk.entries("Grid1"), ElementsAre("张三|8.00|√", "李四|1234.70|"));
    EXPECT_THAT(sample.log, ElementsAre("1 金额 was 2.00", "0 金额 was 1.00", "0 选 was ", "1 选 was √"));
}

TEST_F(Kit, LockedColumnsStayInViewAndHideNoCurrentCell)
{
    Table wide({Column::text("姓名", 20)});
    for (int item = 1; item <= 20; ++item)
        wide.add_column(Column::amount(QString("项目%1").arg(item)));
    for (int row = 0; row < 200; ++row)
        wide.append({QString("员工%1").arg(row), 9999999.99_d});
    sample.grid->lock_columns(1);
    sample.grid->show_table(wide);
    // Far down and far right, so the grid has to scroll both ways.
    clerk.click_cell("Grid1", 150, "项目20");

    const QTableView& locked = *sample.grid->findChild<QTableView*>();
    EXPECT_TRUE(locked.isVisible());
    EXPECT_EQ(locked.columnViewportPosition(0), 0);
    // The locked column is a view of its own, which must follow the grid's rows while it stays at
    // the left edge.
    EXPECT_EQ(locked.rowViewportPosition(150), sample.grid->rowViewportPosition(150));
    clerk.click_cell("Grid1", 150, "项目2");
    // Scrolling back to the left must stop with the cell beside the locked column, not beneath it.
    EXPECT_GE(sample.grid->columnViewportPosition(2), locked.width());
}

TEST_F(Kit, NodesCarryTheirData)
{
    clerk.click_node({"年"});
    clerk.click_node({"年", "退出"});
    EXPECT_THAT(sample.log, ElementsAre("heading", "2014"));
}

TEST_F(Kit, ALongListIsReadWhenItIsFirstSteppedThrough)
{
    int reads = 0;
    auto& box = clerk.find<ComboBox>("职务：");
    box.set_entries_when_needed([&] {
        ++reads;
        return QStringList{"主管", "经理", "科长"};
    });
    box.set_value("经理");
    // Setting a value does not read the list, even though the value is one of its entries.
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(clerk.text("职务："), "经理");
    clerk.enter("职务：");
    clerk.key(Qt::Key_Down);
    // The step starts from 经理, found in the list just read, and so reaches the entry after it.
    // Asking for the entries later reads nothing anew.
    EXPECT_EQ(clerk.text("职务："), "科长");
    EXPECT_THAT(clerk.entries("职务："), ElementsAre("主管", "经理", "科长"));
    EXPECT_EQ(reads, 1);
}

TEST_F(Kit, TheEditPopUpWorksOnItsBox)
{
    QApplication::clipboard()->setText("王五");
    clerk.type("职务：", "");
    QWidget& box = *clerk.find<QComboBox>("职务：").lineEdit();
    // The place is given twice, within the box and on the screen, as a real click would bring it.
    QContextMenuEvent click(QContextMenuEvent::Mouse, {4, 4}, box.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&box, &click);
    const QList<QAction*> bars = clerk.find<QMenu>("bjykjcd").actions();
    // Stops the test here if the menu is not as expected, since first() on an empty list is not
    // allowed.
    ASSERT_EQ(bars.size(), 7);
    EXPECT_EQ(bars.first()->text(), "粘贴(&P)\tCtrl+V");
    bars.first()->trigger();
    EXPECT_EQ(clerk.text("职务："), "王五");
    // Triggering an action from code leaves the menu open, so it is closed by hand.
    clerk.find("bjykjcd").close();
}

TEST_F(Kit, ARefusedStepIsRolledBackAndTheWindowGoesOn)
{
    auto* progress = new Cont_jindut1(&sample);
    sample.on_save = [&] {
        // The refusal passes through the transaction and then the progress display. Both must undo
        // their part on the way: the erased rows are back, 7 in number, and the display is hidden.
        progress->during("请等待", [&] {
            database().transaction([&] {
                database().erase(tables::gr_sds);
                throw Refusal("不行！");
            });
        });
    };
    clerk.press("保存");
    EXPECT_THAT(dialogs.take(), ElementsAre(Message{"不行！"}));
    EXPECT_EQ(database().count(tables::gr_sds), 7);
    EXPECT_FALSE(clerk.visible("Cont_jindut1"));
    EXPECT_TRUE(clerk.is_open());
}

TEST_F(Kit, QuittingRunsTheClosingStepsButAFatalErrorDoesNot)
{
    int closings = 0;
    sample.on_close = [&] { ++closings; };
    main.click_node({"退出本系统"});
    EXPECT_FALSE(main.is_open());
    EXPECT_EQ(closings, 1);

    // Replaces the program that was quit, and the fixture's sample with it, so a new window is
    // used from here on.
    start();
    Sample& failing = add_sample("failing");
    failing.on_close = [&] { ++closings; };
    failing.on_save = [&] { database().load("missing"); };
    // Announced before the press, because the failing load ends the program while the step runs.
    dialogs.expect_fatal_error();
    Driver(&failing).press("保存");
    EXPECT_THAT(dialogs.take(), ElementsAre(testing::Field(&Message::icon, Icon::stop)));
    EXPECT_FALSE(main_window().is_open());
    // Still 1 from the orderly quit: the fatal error has closed the window without its closing
    // step.
    EXPECT_EQ(closings, 1);
}

TEST(NarrowList, ShowsAllItsColumnsAndEveryFigureWhole)
{
    Grid list("List1", Grid::list);
    list.setFixedSize(240, 200);
    Table table({Column::text("姓名", 40), Column::text("员工编号", 10), Column::number("实发工资", 16, 2)});
    append_lines(table, "姓名|员工编号|实发工资",
                 {"阿卜杜热西提·买买提·艾力|00001|10002833.99", "李伟|00002|1.00"});
    list.show_table(table);
    list.show();
    settle();
    // The long name has to give way: the list does not scroll sideways, yet number and pay must
    // have room for their full texts.
    EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(list.columnWidth(1), list.fontMetrics().horizontalAdvance("00001"));
    EXPECT_GT(list.columnWidth(2), list.fontMetrics().horizontalAdvance("10002833.99"));

    // Where the figures alone are wider than the list, it scrolls and its texts stay whole.
    Table wide({Column::text("员工类别", 20)});
    QStringList header{"员工类别"};
    for (int column = 1; column <= 8; ++column) {
        wide.add_column(Column::number(QString("标准%1").arg(column), 7, 2));
        header << QString("标准%1").arg(column);
    }
    // Eight figures beside one text ask for more than the 240 pixels of the list.
    append_lines(wide, header.join(u'|'), {"一线工作人员|" + QStringList(8, "150.00").join(u'|')});
    list.show_table(wide);
    settle();
    EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(list.columnWidth(0), list.fontMetrics().horizontalAdvance("一线工作人员"));
}

} // namespace
} // namespace korvel
