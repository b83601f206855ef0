#pragma once

#include "attendance/detail_views.h"
#include "ui/grid.h"
#include "ui/popup.h"
#include "ui/window.h"

namespace korvel {

/// The low rows and small headings of the attendance grids.
void make_compact(Grid& grid);

/// The pop-up in which a window shows its detail views, and the toggles that call them up.
class attendance_detail_popup : public Popup {
public:
    /// `shown_row` gives the attendance row whose days are shown.
    attendance_detail_popup(Window& owner, std::function<ShownRow()> shown_row);

    /// A toggle, for the owner to place, that shows the days behind this sum column.
    QPushButton* make_toggle(const QString& sum);
    const QList<QPushButton*>& toggles() const { return toggles_; }

    void show_view(const DetailView& view);
    /// Releases every toggle and hides the pop-up.
    void dismiss();

private:
    Window& owner_;
    std::function<ShownRow()> shown_row_;
    QList<QPushButton*> toggles_;
    QLabel* title_ = heading({});
    Grid* days_ = new Grid("kq_xxzlsjxs1", Grid::list);
};

} // namespace korvel
