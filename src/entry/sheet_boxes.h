#pragma once

#include "entry/entry_sheet.h"
#include "ui/boxes.h"
#include "ui/window.h"

namespace korvel {

/// A read-only box is no stop for the Tab key.
void set_typable(QLineEdit* box, bool typable);

/// The boxes of the entry sheet, found by their salary column.
class SheetBoxes {
public:
    /// How one side of the sheet is laid out.
    struct SideLook {
        QString title;
        int fields_across;
        QString page_suffix; ///< of the names of its next page and of the button that turns to it
        QString next_tooltip;
        QHash<QString, QWidget*> lines_below; ///< further controls, by the item that they belong to
    };

    /// The fields of a side stand in columns. In the line of totals, captions and units take only their own
    /// room, and totals have room for larger figures.
    enum Place { in_columns, in_totals };

    explicit SheetBoxes(Window& window) : window_(window) {}

    /// Caption, box and unit.
    QWidget* add(const SheetField& field, Place place = in_columns);
    QWidget* add(const SheetSide& side, const SideLook& look);
    /// Lines a control up with the fields.
    static QWidget* line(const QString& caption, QWidget* control);

    /// Null when the sheet has no such box.
    QLineEdit* box(const QString& column) const { return boxes_.value(column).edit; }
    Decimal value(const QString& column) const;
    /// Throws a `Refusal` when an amount column could not keep the value.
    void set(const QString& column, Decimal value) const;

    void show_row(ConstRow row) const;
    /// What the operator can type: amounts and quantities.
    EntryValues entered() const;

private:
    struct Box {
        QLineEdit* edit = nullptr;
        SheetField field;
    };

    QWidget* add_next_page(const SheetSide& side, const SideLook& look, const QWidgetList& first_page);

    Window& window_;
    QHash<QString, Box> boxes_;
};

} // namespace korvel
