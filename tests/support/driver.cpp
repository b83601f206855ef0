/*
 * Finds controls by name, works them with Qt events and reads back what they show. Acting methods
 * go through reach, which brings the window to the front and refuses a hidden or disabled control,
 * while reading methods use find and accept those too. Both end in find_in and the_one, which
 * settle what a name means. Actions finish with settle, so that the next step sees their result.
 * Failures are thrown as exceptions.
 */
#include "support/driver.h"

#include "ui/boxes.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace korvel {
namespace {

[[noreturn]] void fail(const QString& what)
{
    throw std::logic_error(what.toStdString());
}

QString caption_of(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return box->title();
    return widget->accessibleName();
}

// Hidden controls are dropped only when a visible one is among the found. One visible and two
// hidden give the visible one; a single hidden one is returned, so that its state can be read; two
// hidden ones or none at all fail.
QWidget& the_one(QList<QWidget*> found, const QString& name)
{
    const auto is_hidden = [](const QWidget* widget) { return !widget->isVisible(); };
    if (!std::ranges::all_of(found, is_hidden))
        found.removeIf(is_hidden);
    if (found.size() != 1)
        fail(QString("%1 controls answer to %2").arg(found.size()).arg(name));
    return *found.first();
}

QWidget& find_in(const QWidget& parent, const QString& name)
{
    using Naming = QString (*)(const QWidget*);
    const Naming by_object_name = [](const QWidget* widget) { return widget->objectName(); };
    const Naming by_tooltip = [](const QWidget* widget) { return widget->toolTip(); };
    QList<QWidget*> found;
    // The first naming that matches anything decides. A caption is not tried once an object name
    // has matched, even if the_one then finds the match ambiguous.
    for (const Naming naming : {by_object_name, caption_of, by_tooltip}) {
        found = parent.findChildren<QWidget*>();
        found.removeIf([&](const QWidget* widget) { return naming(widget) != name; });
        if (!found.isEmpty())
            break;
    }
    return the_one(found, name);
}

void send_text(const QString& text)
{
    // Split by code points, so that a character outside the 16-bit range arrives as one key press
    // and not as two halves. The focus is looked up anew for each, as a key may move it.
    for (const char32_t character : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUcs4(&character, 1));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
}

void click_item(QAbstractItemView& view, const QModelIndex& index)
{
    if (!index.isValid())
        fail("no such entry in " + view.objectName());
    view.setFocus(Qt::MouseFocusReason);
    view.scrollTo(index);
    // Only the part inside the viewport counts. In a cell 300 pixels wide of which the first 100
    // show, the click lands near 50; the middle of the whole cell, 150, would miss the view.
    const QRect shown = view.visualRect(index) & view.viewport()->rect();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, shown.center());
    settle();
}

QTreeWidget& tree_of(const QWidget& window)
{
    QList<QWidget*> trees;
    for (QTreeWidget* tree : window.findChildren<QTreeWidget*>())
        trees << tree;
    // The main window's own tree, not those of the windows inside it.
    if (window.isWindow())
        trees.removeIf([&](QWidget* tree) { return window.findChild<QMdiArea*>()->isAncestorOf(tree); });
    return static_cast<QTreeWidget&>(the_one(trees, "the tree"));
}

QStringList child_texts(const QTreeWidgetItem& node)
{
    QStringList texts;
    for (int child = 0; child < node.childCount(); ++child)
        texts << node.child(child)->text(0);
    return texts;
}

QTreeWidgetItem& node_at(QTreeWidget& tree, const QStringList& path)
{
    QTreeWidgetItem* node = tree.invisibleRootItem();
    for (const QString& text : path) {
        const QStringList texts = child_texts(*node);
        // A missing text has index -1, for which child gives null. Among siblings with the same
        // text the first is taken.
        node = node->child(static_cast<int>(texts.indexOf(text)));
        if (!node)
            fail("no node " + text + " among " + texts.join(", "));
    }
    return *node;
}

} // namespace

void settle()
{
    QApplication::processEvents();
    // processEvents leaves deferred deletions alone. Sending them here destroys windows released
    // with deleteLater, which also clears the QPointer of their Driver.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window inside the MDI area is the content of a subwindow, and it is that frame which has to be
// closed.
void Driver::close() const
{
    (window().isWindow() ? &window() : window().parentWidget())->close();
    settle();
}

void Driver::press(const QString& name) const
{
    auto& button = dynamic_cast<QAbstractButton&>(reach(name));
    button.setFocus(Qt::MouseFocusReason);
    // Near the left edge, because a check box or option reacts on its mark and caption but not on
    // the empty space after them, where the middle of a wide one may lie.
    QTest::mouseClick(&button, Qt::LeftButton, {}, {8, button.height() / 2});
    settle();
}

void Driver::tick(const QString& name, bool ticked) const
{
    if (this->ticked(name) != ticked)
        press(name);
}

void Driver::enter(const QString& name) const
{
    reach(name).setFocus(Qt::TabFocusReason);
    settle();
}

void Driver::type(const QString& name, const QString& text) const
{
    enter(name);
    // Typing replaces the selected text. An empty text sends no keys, so the selection then needs
    // Delete.
    key(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        key(Qt::Key_Delete);
    send_text(text);
    settle();
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    come_to_front();
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    settle();
}

void Driver::choose(const QString& name, const QString& entry) const
{
    const QStringList offered = entries(name);
    if (!offered.contains(entry))
        fail("no entry " + entry + " among " + offered.join(", "));
    choose(name, static_cast<int>(offered.indexOf(entry)));
}

void Driver::choose(const QString& name, int index) const
{
    QWidget& control = reach(name);
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        // Called for its effect: a box that reads its list on demand has to be filled before an
        // index can be set.
        entries(name);
        enter(name);
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit these two signals, which Qt keeps for a choice by the
        // user. They are sent by hand, even when the entry was current already.
        emit combo->activated(index);
        emit combo->textActivated(combo->itemText(index));
    } else if (auto* pages = qobject_cast<QTabWidget*>(&control)) {
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(index).center());
    } else {
        auto& view = dynamic_cast<QAbstractItemView&>(control);
        click_item(view, view.model()->index(index, 0));
    }
    settle();
}

void Driver::click_node(const QStringList& path) const
{
    come_to_front();
    QTreeWidget& tree = tree_of(window());
    if (!tree.isVisible() || !tree.isEnabled())
        fail("the tree cannot be worked");
    click_item(tree, tree.indexFromItem(&node_at(tree, path)));
}

void Driver::click_cell(const QString& grid, int row, const QString& header) const
{
    auto& view = dynamic_cast<QTableView&>(reach(grid));
    // An unknown header gives column -1 and so an invalid index, which click_item reports.
    click_item(view, view.model()->index(row, static_cast<int>(headers(grid).indexOf(header))));
}

void Driver::type_cell(const QString& grid, int row, const QString& header, const QString& text) const
{
    click_cell(grid, row, header);
    // The click must have opened an editor that took the focus; a cell that cannot be edited
    // leaves it elsewhere.
    if (!qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        fail("cannot type into " + header);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Delete);
    send_text(text);
}

QString Driver::text(const QString& name) const
{
    const QWidget& control = find(name);
    if (const auto* pages = qobject_cast<const QTabWidget*>(&control))
        return pages->tabText(pages->currentIndex());
    // The first property that the control has is used. A missing one gives an invalid QVariant,
    // while an empty text is valid and is returned as it is.
    for (const char* property : {"currentText", "plainText", "text", "title"}) {
        if (const QVariant text = control.property(property); text.isValid())
            return text.toString();
    }
    fail("no text in " + name);
}

bool Driver::ticked(const QString& name) const
{
    return find<QAbstractButton>(name).isChecked();
}

bool Driver::shows(const QString& text) const
{
    return std::ranges::any_of(window().findChildren<QLabel*>(), [&](const QLabel* label) {
        return label->isVisible() && label->text() == text;
    });
}

QStringList Driver::entries(const QString& name) const
{
    const QWidget& control = find(name);
    QStringList lines;
    if (const auto* pages = qobject_cast<const QTabWidget*>(&control)) {
        for (int page = 0; page < pages->count(); ++page)
            lines << pages->tabText(page);
        return lines;
    }
    // A box of ours may read its list only when the list is looked at.
    if (const auto* box = dynamic_cast<const ComboBox*>(&control))
        return box->entries();
    const auto* combo = qobject_cast<const QComboBox*>(&control);
    const auto* grid = qobject_cast<const QTableView*>(&control);
    // For a control that is neither a combo box nor an item view, find throws.
    const QAbstractItemModel& model = combo ? *combo->model() : *find<QAbstractItemView>(name).model();
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        // A grid gives every column, a list or combo box just the first. The accessible text also
        // covers cells that show something other than text.
        for (int column = 0; column < (grid ? model.columnCount() : 1); ++column)
            cells
                << model.index(row, column).data(grid ? Qt::AccessibleTextRole : Qt::DisplayRole).toString();
        lines << cells.join(u'|');
    }
    return lines;
}

QStringList Driver::headers(const QString& grid) const
{
    const QAbstractItemModel& model = *find<QTableView>(grid).model();
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.headerData(column, Qt::Horizontal).toString();
    return texts;
}

QStringList Driver::nodes(const QStringList& path) const
{
    return child_texts(node_at(tree_of(window()), path));
}

QStringList Driver::cut_figures() const
{
    QStringList cut;
    for (const QLineEdit* box : window().findChildren<QLineEdit*>()) {
        if (!box->isVisible() || !(box->alignment() & Qt::AlignRight))
            continue;
        // Qt keeps two pixels between the frame and the text.
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
        const QMargins margins = box->textMargins();
        // With a width of 80, a frame of 1 and no margins, 80 - 2 - 4 leaves 74 pixels, so a
        // figure 75 pixels wide counts as cut.
        const int room = box->width() - 2 * frame - 2 * 2 - margins.left() - margins.right();
        if (box->fontMetrics().horizontalAdvance(box->text()) > room)
            cut << box->objectName() + " " + box->text();
    }
    return cut;
}

QWidget& Driver::window() const
{
    if (!window_)
        fail("the window is not open");
    return *window_;
}

void Driver::picture(const QString& name) const
{
    // Without the variable the folder would be the current directory, hence the separate test of
    // whether it is set.
    if (const QDir folder(qEnvironmentVariable("KORVEL_PICTURES"));
        qEnvironmentVariableIsSet("KORVEL_PICTURES")) {
        settle();
        folder.mkpath(".");
        (window().isWindow() ? &window() : window().parentWidget())
            ->grab()
            .save(folder.filePath(name + ".png"));
    }
}

QWidget& Driver::find_widget(const QString& path) const
{
    QWidget* widget = &window();
    // Each part is looked for at any depth below the control found before it.
    for (const QString& name : path.split(u'/'))
        widget = &find_in(*widget, name);
    return *widget;
}

QWidget& Driver::reach(const QString& name) const
{
    come_to_front();
    QWidget& control = find(name);
    if (!control.isVisible() || !control.isEnabled())
        fail(name + (control.isVisible() ? " is disabled" : " is hidden"));
    return control;
}

void Driver::come_to_front() const
{
    // A top-level window has no such frame, and there is nothing to activate.
    auto* frame = qobject_cast<QMdiSubWindow*>(window().parentWidget());
    if (frame && frame->mdiArea()->activeSubWindow() != frame) {
        frame->mdiArea()->setActiveSubWindow(frame);
        settle();
    }
}

} // namespace korvel
