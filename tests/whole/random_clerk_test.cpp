// A clerk who works any enabled control of several windows at once, with hostile texts. Nothing that he can
// do may crash the program or reach the error handler. KORVEL_ROUNDS sets the number of seeded rounds.
#include "platform/reports/printout.h"
#include "platform/workbooks/xl5_export.h"
#include "whole/office.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace korvel {
namespace {

constexpr int actions_in_a_round = 500;
// Checked just before another window is opened: with four open, a randomly picked one is told to
// close first.
constexpr int most_open_windows = 4;

// Some entries match the furnished office, such as 00003 and 孙志强, so that lookups can succeed;
// others are odd as numbers, quotes, formats or paths. 𠀀 takes two UTF-16 units, and the last text
// is 70 characters long. The empty one just clears a field.
const QStringList texts{"",
                        " ",
                        "0",
                        "1",
                        "3",
                        "12.5",
                        "-7",
                        "100",
                        "0.0001",
                        "99999999999999999",
                        "-9999999999999",
                        "A",
                        "00003",
                        "李伟",
                        "孙志强",
                        "业务员",
                        "管理人员",
                        "奖金",
                        "底薪",
                        "应发工资",
                        "退出",
                        "a\"b",
                        "'; DROP",
                        "%1%2",
                        "=1+1",
                        "../x",
                        "<b>&",
                        "𠀀䶮",
                        "※※＃＃",
                        "Sheet1",
                        QString("长").repeated(70)};

// The single source of chance in a round. Clerk and Improviser hold it by reference and draw from
// the same sequence, so a copy would make them repeat each other's numbers.
class Dice {
public:
    explicit Dice(int seed) : generator_(seed) {}

    // Gives 0 to limit - 1; limit must be positive, so a list must not be empty when it is picked
    // from.
    int below(qsizetype limit) { return generator_.bounded(static_cast<int>(limit)); }
    bool one_in(int chances) { return below(chances) == 0; }
    auto pick(const auto& list) { return list.at(below(list.size())); }

private:
    QRandomGenerator generator_;
};

/// Mostly says Yes, so that steps are carried out.
class Improviser : public ScriptedDialogs {
public:
    Improviser(const Session& session, Dice& dice, const QDir& folder, QStringList files)
        : ScriptedDialogs(session), dice_(dice), folder_(folder), files_(std::move(files))
    {
    }

    bool ask(const Message& question) override
    {
        // No one time in five. Drawn before the base class handles the question.
        will_answer(dice_.one_in(5) ? No : Yes);
        return ScriptedDialogs::ask(question);
    }

    std::optional<QString> choose_folder(const QString&, const QString&) override
    {
        // One time in eight no folder is given, otherwise the test's own.
        return dice_.one_in(8) ? std::nullopt : std::optional(folder_.path());
    }

    std::optional<QString> choose_file(const QString&, const QString&) override { return dice_.pick(files_); }

    void preview(const Printout& printout) override
    {
        // Paints one random page, counted from 0, into memory, so that the drawing code runs
        // without a printer or a window. The image is declared before the painter and so outlives
        // it, as Qt requires.
        QImage paper(printout.page_size().toSize(), QImage::Format_Grayscale8);
        QPainter painter(&paper);
        printout.paint(painter, dice_.below(printout.page_count()));
    }

private:
    Dice& dice_;
    QDir folder_;
    QStringList files_;
};

// Each act either opens a window or picks one focusable control of the current window and works it
// by its kind.
class Clerk {
public:
    Clerk(gzzcd& program, Dice& dice) : program_(program), dice_(dice) {}

    /// Gives a word on what he did.
    QString act()
    {
        const QList<QMdiSubWindow*> frames = workspace().subWindowList();
        // With no window open there is nothing else to do; otherwise one act in 25 opens another.
        if (frames.isEmpty() || dice_.one_in(25)) {
            if (frames.size() >= most_open_windows)
                dice_.pick(frames)->close();
            const QString command = dice_.pick(payroll_commands());
            program_.run([&] { program_.open(command); });
            return "open " + command;
        }
        // Frames is not empty here, so there is one to pick, and the dereference below needs a
        // current window.
        if (!workspace().activeSubWindow() || dice_.one_in(15))
            workspace().setActiveSubWindow(dice_.pick(frames));

        const QWidget& window = *workspace().currentSubWindow()->widget();
        QList<QWidget*> controls = window.findChildren<QWidget*>();
        controls.removeIf([](const QWidget* control) {
            return !control->isVisible() || !control->isEnabled() || control->focusPolicy() == Qt::NoFocus;
        });
        // A window with nothing to work is closed through its frame, as there would be no control
        // to pick.
        if (controls.isEmpty()) {
            window.parentWidget()->close();
            return "close";
        }
        QWidget& control = *dice_.pick(controls);
        // Put together before the work, which may close the window and destroy the control.
        const QString done =
            window.objectName() + " " + control.objectName() + " " + control.accessibleName();
        // Typed keys go to the widget that has the focus, so the control must get it first.
        control.setFocus(Qt::MouseFocusReason);
        return done + " " + work(control);
    }

private:
    QMdiArea& workspace() const { return *program_.findChild<QMdiArea*>(); }

    QString work(QWidget& control)
    {
        if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
            // Copied first, since the click may delete the button.
            const QString caption = button->text();
            button->click();
            return caption;
        }
        if (auto* tabs = qobject_cast<QTabBar*>(&control)) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(dice_.below(tabs->count())).center());
            return "tab";
        }
        // An empty combo box, and one in three of the others, falls through to typing.
        if (auto* combo = qobject_cast<QComboBox*>(&control);
            combo && combo->count() > 0 && !dice_.one_in(3)) {
            combo->setCurrentIndex(dice_.below(combo->count()));
            const QString entry = combo->currentText();
            // Qt emits activated only for a user's choice, not for setCurrentIndex, so handlers of
            // that signal need it sent by hand.
            emit combo->activated(combo->currentIndex());
            return entry;
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(&control)) {
            const QString clicked = click(*view, any_cell(*view));
            // If the click left a line edit with the focus, such as a cell's editor, the clerk
            // types into it.
            return qobject_cast<QLineEdit*>(QApplication::focusWidget()) ? clicked + " " + type() : clicked;
        }
        return type();
    }

    // Trees offer their nodes at every depth, tables any column, other views column 0. Rows are
    // capped at 40: a table of 100 rows and 8 columns yields rows 0 to 39 and columns 0 to 7. An
    // empty view gives an invalid index.
    QModelIndex any_cell(QAbstractItemView& view)
    {
        if (auto* tree = qobject_cast<QTreeWidget*>(&view)) {
            QModelIndexList nodes;
            for (QTreeWidgetItemIterator node(tree); *node; ++node)
                nodes << tree->indexFromItem(*node);
            return nodes.isEmpty() ? QModelIndex() : dice_.pick(nodes);
        }
        const QAbstractItemModel& model = *view.model();
        const int columns = qobject_cast<QTableView*>(&view) ? model.columnCount() : 1;
        const int rows = std::min(model.rowCount(), 40);
        return rows == 0 || columns == 0 ? QModelIndex()
                                         : model.index(dice_.below(rows), dice_.below(columns));
    }

    static QString click(QAbstractItemView& view, const QModelIndex& cell)
    {
        view.scrollTo(cell);
        // Clipped to the viewport, so that the centre of a partly visible cell can still be
        // clicked. An invalid index gives an empty rectangle and thus no click.
        const QRect shown = view.visualRect(cell) & view.viewport()->rect();
        // Read before the click, which may change the model and leave the index stale.
        const QString text = cell.data().toString();
        if (!shown.isEmpty())
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, shown.center());
        return text;
    }

    QString type()
    {
        const QString text = dice_.pick(texts);
        // Select all and delete, so that the new text replaces the old instead of joining it.
        send({QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier});
        send({QEvent::KeyPress, Qt::Key_Delete, {}});
        // The whole text travels in one key event, with no real key behind it.
        if (!text.isEmpty())
            send({QEvent::KeyPress, Qt::Key_unknown, {}, text});
        // Half the time a key follows that may commit the entry or move on; otherwise it stays
        // half done.
        if (dice_.one_in(2))
            send({QEvent::KeyPress, dice_.pick(QList{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down}), {}});
        return text;
    }

    static void send(QKeyEvent&& key)
    {
        // Looked up anew for each key, because the one before may have moved the focus or closed
        // the window. Without a focus the key is dropped.
        if (QWidget* focused = QApplication::focusWidget())
            QApplication::sendEvent(focused, &key);
    }

    gzzcd& program_;
    Dice& dice_;
};

class RandomClerk : public OfficeTest, public testing::WithParamInterface<int> {};

TEST_P(RandomClerk, NeverEndsTheProgram)
{
    Dice dice(GetParam());
    // About 10% of rounds start without items, 9% with items but no staff, and 81% with both.
    if (!dice.one_in(10)) {
        furnish_items();
        if (!dice.one_in(10))
            furnish_staff();
    }
    const QString workbook = xl5_export(session().salary_rows(), output_folder(), "工资");

    // Whatever folder he types or leaves as proposed lies inside the test's own.
    output_folder().mkpath("home/desk");
    // Folder and HOME are captured here, before the lines below change them, and put back however
    // the test is left.
    const auto back = qScopeGuard([folder = QDir::currentPath(), home = qgetenv("HOME")] {
        QDir::setCurrent(folder);
        qputenv("HOME", home);
    });
    QDir::setCurrent(output_folder().filePath("home/desk"));
    qputenv("HOME", output_folder().filePath("home").toUtf8());

    // The workbook is listed twice, so two choices in three get it and one gets a file that is no
    // workbook.
    Improviser answers(session(), dice, output_folder(),
                       {workbook, workbook, program_folder().filePath("korvel.ini")});
    // Month 10 comes up three times in five, 11 and 13 once each.
    const Driver main = start({2014, dice.pick(QList{10, 10, 10, 11, 13})}, answers);
    Clerk clerk(program(), dice);
    QStringList trail;
    for (int action = 0; action < actions_in_a_round && main.is_open(); ++action) {
        trail << clerk.act();
        settle();
    }
    // A failure prints up to the last 25 acts; last() must not be asked for more than there are.
    // Being an EXPECT, it still lets the database be checked below.
    EXPECT_TRUE(main.is_open())
        << trail.last(std::min<qsizetype>(trail.size(), 25)).join(u'\n').toStdString();
    quit();
    EXPECT_TRUE(database().is_intact());
}

// Seeds run from 0. Unset or unreadable, the variable counts as 0 and gives seeds 0 to 5; 3 gives
// the same six, 200 gives 0 to 199.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomClerk,
                         testing::Range(0, std::max(qEnvironmentVariableIntValue("KORVEL_ROUNDS"), 6)));

} // namespace
} // namespace korvel
