/*
 * Shows the month's pay by category in one of two modes, with a table kept for each. The build
 * methods fill their table, set the ticks and show the result, while printing and export choose
 * their table by the tick of the all-items mode alone. The top-three table is built on opening, so
 * it is there whenever the outputs turn to it.
 */
#include "printing/gzdyhuiz.h"

#include "model/output/print_layout.h"
#include "pay/recalc.h"
#include "printing/category_summary.h"
#include "printing/column_widths.h"
#include "ui/export_steps.h"
#include "ui/look.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

const QString progress_caption = "正在形成Excel编辑表格，请等待...........";

} // namespace

gzdyhuiz::gzdyhuiz(const Context& context) : Window(context, "gzdyhuiz", "打印")
{
    QPushButton* print =
        button({"Command1", "开始打印", "打印表格", "dayin.gif"}, [this] { print_summary(); });
    QPushButton* excel = button({"Command2", "形成Excel编辑表格", "形成Excel编辑表格", "xiangmu.ico"},
                                [this] { export_summary(); });
    // Only ticking builds. Unticking leaves the tables and the grid as they are, so both modes can
    // be off.
    on_press(top_three_mode_, [this] {
        if (top_three_mode_->isChecked())
            build_top_three();
    });
    on_press(all_items_mode_, [this] {
        if (all_items_mode_->isChecked())
            build_all_items();
    });
    grid_->lock_columns(2);

    set_content(vbox({hbox({container("Container1", hbox({named("Label1", heading("工资汇总打印"))})),
                            spring(), named("Label1", label("日期：" + session().gz_qjbl1))}),
                      hbox({top_three_mode_, all_items_mode_, spring()}), grow(grid_),
                      container("Container2", hbox({"打印标题：", grow(title_, 3), "制表人：",
                                                    grow(preparer_), print, excel}))}));
    prefer_size({largest.width(), 500});
    setWindowIcon(picture("dayin.ico"));
    progress_ = new Cont_jindut1(this);
}

bool gzdyhuiz::opening()
{
    context().desktop.show_waiting_note(loading_note);
    title_->setText(session().gz_qjbl1 + "份工资汇总表");
    preparer_->setText(unit_record(database()).operator_name);
    // Has to come before the build, or the summary would add up the amounts from before the
    // recalculation.
    recalc_month(session());
    build_top_three();
    return true;
}

void gzdyhuiz::build_top_three()
{
    // The box of this mode needs no tick here: it starts ticked, and later calls come from its
    // being ticked.
    all_items_mode_->setChecked(false);
    top_three_ = xchzbb_3(session());
    show_summary(top_three_);
}

void gzdyhuiz::build_all_items()
{
    // Should the build be refused, no output may take the summary for built.
    all_items_mode_->setChecked(false);
    progress_->during(progress_caption, [this] { all_items_ = xchzbb_qb(session()); });
    all_items_mode_->setChecked(true);
    // Left until the build is done, so that a refused one does not clear this tick.
    top_three_mode_->setChecked(false);
    // Makes the summary the session's current view too, which gzdyqbu notices when it is
    // reactivated and then shows in place of its own.
    session().gzdygdzk = all_items_;
    show_summary(all_items_);
}

void gzdyhuiz::show_summary(const Table& summary)
{
    grid_->show_table(summary, ColumnWidths{30, 80}.of(summary));
}

void gzdyhuiz::print_summary()
{
    if (all_items_mode_->isChecked())
        return print_report(context(), category_summary_report(session(), all_items_, title_->value()));
    // The grid may still hold the other summary: when the all-items mode is ticked and then
    // unticked, all items stay in view though the top three are printed.
    show_summary(top_three_);
    print_report(context(), top_three_report(session(), top_three_, title_->value(), preparer_->value()));
}

void gzdyhuiz::export_summary()
{
    // Read once, so that the sheet and the table shown afterwards are of the same mode. Both
    // lambdas refer to this local, so they may run only while this method does.
    const bool of_all_items = all_items_mode_->isChecked();
    const auto make_sheet = [&] {
        return of_all_items ? excel_table_export(all_items_, title_->value())
                            : top_three_sheet(session(), top_three_, title_->value(), preparer_->value());
    };
    export_sheet(context(), *progress_, make_sheet, {.caption = progress_caption, .on_yes = [&] {
                                                         show_summary(of_all_items ? all_items_ : top_three_);
                                                     }});
}

} // namespace korvel
