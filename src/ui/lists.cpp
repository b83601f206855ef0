/*
 * Fills lists and trees whose entries carry data, and reports a choice by mouse or keyboard
 * through one signal, `chosen`. `ListBox` keeps its data in the items' `UserRole`, while `Tree`
 * keeps a `std::any` in nodes of its own type. `ListBox` reports a key press once the selection
 * has moved; `Tree` reports only Enter, so arrow keys move through it without choosing.
 */
#include "ui/lists.h"

#include "model/employee_key.h"
#include "ui/controls.h"
#include "ui/look.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace korvel {
namespace {

struct DataNode : QTreeWidgetItem {
    DataNode(const QString& text, std::any carried) : QTreeWidgetItem({text}), datum(std::move(carried)) {}

    std::any datum;
};

} // namespace

ListBox::ListBox(const QString& name)
{
    setObjectName(name);
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit chosen(row(item)); });
}

QListWidgetItem* ListBox::add(const QString& text, const QVariant& datum)
{
    // Giving the list as parent appends the entry and makes the list its owner.
    auto* entry = new QListWidgetItem(text, this);
    entry->setData(Qt::UserRole, datum);
    return entry;
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // A list can have a current row that is not selected, which counts here as -1. If Space then
    // selects row 0, the change from -1 to 0 is reported.
    const auto chosen_row = [this] {
        return currentItem() && currentItem()->isSelected() ? currentRow() : -1;
    };
    // Read before the base class handles the key, which may move the row.
    const int before = chosen_row();
    QListWidget::keyPressEvent(event);
    if (const int after = chosen_row(); after != before && after >= 0)
        emit chosen(after);
}

Tree::Tree(const QString& name) : branch_icon_(picture("folder.ico")), leaf_icon_(picture("page.ico"))
{
    setObjectName(name);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIndentation(14);
    // A click already opens or closes a node in `choose`, and the built-in double click would work
    // against that.
    setExpandsOnDoubleClick(false);
    // Long texts are scrolled to, not cut short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(this, &QTreeWidget::itemClicked, this, &Tree::choose);
}

// A node starts with the leaf's icon and gets the branch's with its first child.
Tree::Node* Tree::add(Node* parent, const QString& text, std::any datum)
{
    auto* node = new DataNode(text, std::move(datum));
    node->setIcon(0, leaf_icon_);
    if (parent)
        parent->setIcon(0, branch_icon_);
    (parent ? parent : invisibleRootItem())->addChild(node);
    return node;
}

void Tree::add_employees_by(const Table& rows, const QString& column,
                            const std::function<Entry(const QString& text)>& root_of,
                            const std::function<Entry(const ShownRow& row)>& node_of)
{
    // Sorting reorders the table in place, so it is done on a copy.
    Table sorted = rows;
    sorted.sort({{column}});
    QHash<QString, Node*> roots;
    for (const QString& text : sorted.distinct(column)) {
        Entry root = root_of(text);
        roots[text] = add(nullptr, root.text, std::move(root.datum));
    }
    for (const ConstRow row : sorted) {
        // The row's text is trimmed to match the keys of `roots`; a row that finds no root is left
        // out.
        if (Node* root = roots.value(row.text(column).trimmed())) {
            Entry node = node_of(ShownRow::of(row));
            add(root, node.text, std::move(node.datum));
        }
    }
}

QSize Tree::sizeHint() const
{
    return {220, 300};
}

void Tree::keyPressEvent(QKeyEvent* event)
{
    if (is_enter(*event) && currentItem())
        choose(currentItem());
    else
        QTreeWidget::keyPressEvent(event);
}

// Null without a current node. The pointer form of `any_cast` passes null on, so `current` needs
// no check of its own.
const std::any* Tree::current_datum() const
{
    const auto* node = dynamic_cast<const DataNode*>(currentItem());
    return node ? &node->datum : nullptr;
}

void Tree::choose(Node* node)
{
    // A mere heading opens and closes; a branch that shows something of its own stays open.
    const std::any* datum = current_datum();
    // A closed node always opens. An open one closes only if its datum is empty. The datum is the
    // current node's, so `node` must be current.
    node->setExpanded(!node->isExpanded() || (datum && datum->has_value()));
    emit chosen();
}

} // namespace korvel
