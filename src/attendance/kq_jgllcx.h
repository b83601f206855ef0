/*
 * Keeps the view on show in view_, from which the boxes, the export, the printout and the detail
 * popup take their data; the node chosen in the tree decides which view that is.
 */
#pragma once

#include "attendance/attendance_detail_popup.h"
#include "attendance/attendance_view.h"
#include "ui/figures.h"
#include "ui/lists.h"

namespace korvel {

/// Browsing, exporting and printing the month's attendance results.
class kq_jgllcx : public Window {
public:
    explicit kq_jgllcx(const Context& context);

    bool opening() override;

private:
    QLayout* lay_out_figures();
    void fill_tree();

    void choose_node();
    void show_view(const AttendanceView& view);
    void offer_details(bool offered);
    void enable_outputs(bool enabled);

    void export_view();
    void print();

    AttendanceView view_;

    QLabel* month_ = label();
    Tree* tree_ = new Tree("tree");
    std::array<TextBox*, 3> who_{locked(new TextBox({})), locked(new TextBox({})), locked(new TextBox({}))};
    QList<TextBox*> figures_; ///< each named as its column
    QPushButton* export_;
    QPushButton* print_;
    // The lambda reads view_ at the time of the call and throws std::bad_optional_access if the
    // view has no employee, so the toggles must be hidden then.
    attendance_detail_popup* popup_ =
        new attendance_detail_popup(*this, [this] { return view_.employee.value(); });
    Cont_jindut1* progress_ = new Cont_jindut1(this);
};

} // namespace korvel
