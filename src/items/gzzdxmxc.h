/*
 * Declares the window for deleting a salary item, with its list, name box and button.
 */
#pragma once

#include "ui/boxes.h"
#include "ui/lists.h"
#include "ui/window.h"

namespace korvel {

/// Deleting a salary item.
class gzzdxmxc : public Window {
public:
    explicit gzzdxmxc(const Context& context);

    bool opening() override;
    void reactivated() override;

private:
    void list_items();
    void choose(const QString& column);
    void delete_chosen();

    ListBox* items_ = new ListBox("List1");
    QLabel* count_ = named("Label_shumu", note({}));
    TextBox* chosen_name_ = new TextBox("Text1");
    QPushButton* delete_ = button({"Command1", "确定", {}, "xingmu.gif"}, [this] { delete_chosen(); });
    // The columns last listed, compared on return to see whether the list is stale.
    QStringList listed_;
    // The stored column name, not the displayed one; empty while nothing is chosen.
    QString chosen_;
};

} // namespace korvel
