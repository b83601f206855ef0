/*
 * Shows the details behind a sum in a small popup belonging to a window. The owner gets a
 * checkable button for each sum from make_toggle(); checking it fetches the view and passes it to
 * show_view(), and unchecking it hides the popup.
 */
#include "attendance/attendance_detail_popup.h"

#include <QHeaderView>

namespace korvel {

void make_compact(Grid& grid)
{
    constexpr int row_height = 18;
    constexpr int header_height = 22;
    // The minimum is lowered as well, since a larger one from the style would stand in the way of
    // 18 pixels.
    grid.verticalHeader()->setMinimumSectionSize(row_height);
    grid.verticalHeader()->setDefaultSectionSize(row_height);
    grid.horizontalHeader()->setStyleSheet("font-size: 10pt");
    grid.horizontalHeader()->setFixedHeight(header_height);
}

attendance_detail_popup::attendance_detail_popup(Window& owner, std::function<ShownRow()> shown_row)
    : Popup("attendance_detail_popup", "明细", &owner), owner_(owner), shown_row_(std::move(shown_row))
{
    make_compact(*days_);
    set_body(vbox({title_, grow(days_)}));
    setFixedSize(440, 420);
}

QPushButton* attendance_detail_popup::make_toggle(const QString& sum)
{
    QPushButton* toggle = push_button({sum + "明细", "……", "详细资料"});
    toggle->setCheckable(true);
    toggle->setFixedHeight(24);
    // The shown row is asked for at each press, so the details follow the owner's current row.
    owner_.on_press(toggle, [this, toggle, sum] {
        if (toggle->isChecked())
            show_view(mxzl_xszk(owner_.session(), shown_row_(), sum));
        else
            hide();
    });
    toggles_ << toggle;
    return toggle;
}

void attendance_detail_popup::show_view(const DetailView& view)
{
    // The list is empty only for the first column, which therefore gets its own width.
    std::vector<GridColumn> columns;
    for (const Column& column : view.days.columns())
        columns.push_back(
            {.field = column.name, .width = columns.empty() ? view.first_column_width : view.column_width});
    title_->setText(view.title);
    days_->show_table(view.days, columns);
    show();
}

void attendance_detail_popup::dismiss()
{
    // A toggle left checked would need two presses to show its details again.
    for (QPushButton* toggle : toggles_)
        toggle->setChecked(false);
    hide();
}

} // namespace korvel
