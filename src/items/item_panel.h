#pragma once

#include "items/item_creation.h"
#include "items/lockable_box.h"
#include "ui/boxes.h"
#include "ui/window.h"

namespace korvel {

/// The earnings or the deductions of the item creation window: a line for each standard item and six for the
/// operator's own, each with its position.
class ItemPanel : public QGroupBox {
public:
    struct Kind {
        QString title;
        QStringList standard_columns;
        QString suffix;        ///< of the operator's own items
        QString name_caption;  ///< before their name boxes
        QString proposed_name; ///< followed by the number of the line
        QString advice;        ///< where a standard earning is chosen instead
    };

    ItemPanel(Window& window, Kind kind);

    /// The items that have a position; none unless some box is ticked. Throws a `Refusal` for a bad name.
    ChosenItems chosen() const;

    /// Ticks and locks the standard items that are among these columns.
    void mark_existing(const Columns& salary_columns);
    /// Ticks and locks the box of a standard item.
    void force(const QString& column);
    /// The same, and gives it position 1 unless it has one.
    void force_with_position(const QString& column);
    void clear();

    LockableBox* box(const QString& column) const { return line(column).box; }

private:
    struct Line {
        QString column; ///< empty for an item of the operator's own
        LockableBox* box;
        QSpinBox* position;
        TextBox* name = nullptr;
        QString proposed_name;
    };

    QLayout* standard_lines();
    QLayout* own_lines();
    void add_line(const Line& line);
    const Line& line(const QString& column) const;
    void follow_tick(const Line& line);
    void warn_of_standard_name(TextBox& name);

    Window& window_;
    Kind kind_;
    std::vector<Line> lines_;
    int next_position_ = 1; ///< `js` of the earnings, `kcs` of the deductions
};

} // namespace korvel
