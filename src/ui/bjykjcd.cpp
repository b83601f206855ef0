/*
 * Shows a pop-up of edit commands on a right click and carries out the chosen one by sending its
 * shortcut to the box as a key press. offer_bjykjcd connects a box, while withhold_bjykjcd only
 * marks a window. The mark is looked for at each click, from the box up through its parents, so
 * the two may be called in either order.
 */
#include "ui/bjykjcd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <array>

namespace korvel {
namespace {

struct Bar {
    const char* prompt;
    char access_key;
    const char* shortcut;
    const char* help;
};

constexpr std::array bars{
    Bar{"粘贴", 'P', "Ctrl+V", "粘贴剪贴板上的内容"},
    Bar{"复制", 'C', "Ctrl+C", "将选定内容复制到剪贴板上"},
    Bar{"剪切", 'T', "Ctrl+X", "移除选定内容并将其放入剪贴板"},
    Bar{"全部选定", 'L', "Ctrl+A", "选定当前窗口中的所有文本或数据项"},
};

/// The box gets the shortcut itself, so its own rules on read-only and masked text apply.
void send_shortcut(QWidget* box, const QKeySequence& shortcut)
{
    // sendEvent delivers before it returns, so the event can live on the stack.
    QKeyEvent press(QEvent::KeyPress, shortcut[0].key(), shortcut[0].keyboardModifiers());
    QApplication::sendEvent(box, &press);
}

constexpr auto withheld = "bjykjcd_withheld";

bool is_withheld(const QWidget* box)
{
    for (const QWidget* part = box; part; part = part->parentWidget()) {
        if (part->property(withheld).toBool())
            return true;
    }
    return false;
}

void bjykjcd(QWidget* box, QPoint position)
{
    if (is_withheld(box))
        return;
    // popup returns while the menu is still open, so the menu lives on the heap and deletes itself
    // on closing.
    auto* menu = new QMenu(box);
    menu->setObjectName("bjykjcd");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    for (const Bar& bar : bars) {
        if (!menu->isEmpty())
            menu->addSeparator();
        const QString text = QString("%1(&%2)\t%3").arg(bar.prompt, QString(bar.access_key), bar.shortcut);
        // The reference to bar outlives the loop because bars is static.
        QAction* action =
            menu->addAction(text, box, [box, &bar] { send_shortcut(box, QString(bar.shortcut)); });
        action->setToolTip(bar.help);
    }
    menu->popup(box->mapToGlobal(position));
}

} // namespace

void offer_bjykjcd(QWidget* box)
{
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box,
                     [box](QPoint position) { bjykjcd(box, position); });
}

void withhold_bjykjcd(QWidget& window)
{
    window.setProperty(withheld, true);
}

} // namespace korvel
