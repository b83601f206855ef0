#pragma once

#include "ui/grid.h"
#include "ui/panels.h"
#include "ui/window.h"

namespace korvel {

/// One of two lists between which the operator moves entries. An entry is a table row, so it carries its
/// further columns with it, shown or not.
class ChoiceList : public Grid {
public:
    explicit ChoiceList(const QString& name);

    /// Shows the named columns of the entries, a single one without a header, and empties the partner.
    void fill(Table entries, const QStringList& shown, ChoiceList& partner);

    /// Appends the selected entries to the partner, in list order. The entry that takes their place is
    /// selected, so that the next press moves on.
    void move_selected_to(ChoiceList& partner);
    void move_all_to(ChoiceList& partner);

    QSize sizeHint() const override { return {230, 260}; }

private:
    void move_to(ChoiceList& partner, const std::vector<int>& rows);
};

/// A list of items for a `ChoiceList`: `item_entry_name` is shown, `item_entry_column` is carried.
inline const QString item_entry_name = "工资项目";
inline const QString item_entry_column = "字段";
/// One entry for each column, under its display name.
Table item_entries(const QStringList& columns);
QStringList columns_of_entries(const Table& entries);

/// The panel in which the operator picks some of the available entries, in an order of his own.
class two_list_chooser : public Panel {
public:
    struct Side {
        QString name; ///< of the list
        QString label;
        ButtonFace button; ///< moves an entry out of this list
        Message when_empty;
    };

    struct Face {
        QString name;
        QString title;
        Side available;
        Side chosen;
        QString confirm_name;
        LayoutItems below; ///< notes or options under the lists
        std::optional<int> limit;
        Message at_limit;
    };

    two_list_chooser(Window* window, const Face& face);

    /// Shows the panel with these entries available and none chosen.
    void open(Table entries, const QStringList& shown);

    ChoiceList& available() const { return *available_; }
    ChoiceList& chosen() const { return *chosen_; }
    QPushButton& move_button() const { return *move_; }
    QPushButton& move_back_button() const { return *move_back_; }
    QPushButton& confirm_button() const { return *confirm_; }

    /// Runs after every press of a move button, whether or not an entry moved.
    Window::Step on_moved = [] {};
    /// Runs after 确定 has hidden the panel.
    std::function<void(const Table& chosen)> on_confirmed = [](const Table&) {};

private:
    void move_entry(ChoiceList& from, ChoiceList& to, const Message& when_empty);

    Dialogs& dialogs_;
    ChoiceList* available_;
    ChoiceList* chosen_;
    QPushButton* move_;
    QPushButton* move_back_;
    QPushButton* confirm_;
};

} // namespace korvel
