#pragma once

#include "staff/staff_records.h"
#include "ui/grid.h"
#include "ui/panels.h"
#include "ui/window.h"

#include <QTabWidget>

#include <array>

namespace korvel {

/// The page frame over the staff form in which an employee's products are listed, by pieces or by hours.
class PiecePages : public Panel {
public:
    /// `enter_moves_down` holds for the last column; `own_key` tells whose products are not offered for
    /// copying.
    PiecePages(Window& window, QWidget* over, bool enter_moves_down, std::function<EmployeeKey()> own_key);

    /// Shows the frame with this page alone enabled.
    void open(PieceMode mode);
    /// Hides the frame, as when another employee is chosen.
    void put_away();

    /// Replaces the lines of a page by an employee's of the salary month.
    void load(PieceMode mode, const EmployeeKey& key);
    void clear(PieceMode mode);
    PieceLines counted_lines(PieceMode mode) const;

    /// Covers the form wholly.
    QSize sizeHint() const override { return parentWidget()->size(); }

private:
    struct Page {
        Grid* grid = nullptr;
        QPushButton* clear = nullptr;
    };

    const Page& page(PieceMode mode) const { return pages_[static_cast<int>(mode)]; }
    void add_page(PieceMode mode, const QString& title, const LayoutItem& further_action);
    void build_chooser();
    void show_lines(PieceMode mode, const Table& lines);
    void note_cursor(PieceMode mode, int row);
    void offer_others();

    Window& window_;
    bool enter_moves_down_;
    std::function<EmployeeKey()> own_key_;
    QTabWidget* frame_ = named("Pageframe1", new QTabWidget);
    std::array<Page, 2> pages_;
    Panel* chooser_ = new Panel("others", this);
    Grid* others_ = new Grid("List2", Grid::list);
};

} // namespace korvel
