#pragma once

#include "entry/piece_work.h"
#include "ui/grid.h"
#include "ui/panels.h"
#include "ui/window.h"

#include <array>

class QButtonGroup;
class QTabWidget;

namespace korvel {

/// The part of the entry sheet for an employee who works on several products: a line that offers the two
/// kinds of piece work, and the panel in which the month's quantities are typed.
class PieceQuantities : public QWidget {
public:
    /// `confirmed` is told the employee's new sums, after they were stored.
    PieceQuantities(Window& window, std::function<void(std::optional<PieceSums>)> confirmed);

    /// Drops what was typed and not confirmed. The employee's product lines go with his first salary row of
    /// the month, as his staff record does: for another row of his there are none.
    void load(const EmployeeKey& employee, bool first_row);
    bool has_products() const { return several_->isChecked(); }

private:
    struct Page {
        PieceMode mode;
        QString kind;
        std::vector<GridColumn> figures;
        QRadioButton* option = nullptr;
        Grid* grid = nullptr;
    };

    void build(Page& page);
    bool load(const Page& page);
    void open(const Page& page);
    void confirm(const Page& page);

    Window& window_;
    std::function<void(std::optional<PieceSums>)> confirmed_;
    EmployeeKey employee_;
    bool first_row_ = true;
    std::array<Page, 2> pages_;
    QCheckBox* several_ = check_box("Check1", "多产品");
    QButtonGroup* options_;
    QWidget* choice_;
    Panel* panel_;
    QTabWidget* tabs_;
};

} // namespace korvel
