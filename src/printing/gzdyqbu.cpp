/*
 * Takes the user from a node of the range tree to a salary table that can be printed or exported.
 * build filters the month's rows, stages them as view_ and shares that with the session; ksdyzd1
 * then makes layout_ from it, directly or by way of the item chooser. Printing works from layout_,
 * the exports from view_. Only show_layout enables the outputs, so they wait until both are there.
 */
#include "printing/gzdyqbu.h"

#include "pay/recalc.h"
#include "printing/range_tree.h"
#include "ui/export_steps.h"
#include "ui/look.h"
#include "ui/print_report.h"

namespace korvel {

gzdyqbu::gzdyqbu(const Context& context) : Window(context, "gzdyqbu", "打印")
{
    print_table_ = button({{}, "打印工资表", "打印表格", "dayin.ico"}, [this] { print_table(); });
    // Inside the constructor the bare name context is its parameter, which this lambda does not
    // capture, hence this->.
    print_slips_ = button({{}, "打印工资条", "打印工资条", "dayin.ico"},
                          [this] { print_report(this->context(), pay_slip_report(session(), layout_)); });
    export_table_ = button({{}, "形成Excel表格", "形成Excel表格", "xiangmu.ico"}, [this] { export_table(); });
    export_rows_ =
        button({{}, "逐个形成Excel表格", "逐个形成Excel表格", "xiangmu.ico"}, [this] { export_rows(); });
    on(tree_, &Tree::chosen, [this] { choose_node(); });
    tree_->setFixedWidth(260);
    title_->setMaxLength(100);

    set_content(
        vbox({hbox({heading("打印工资表"), spring(), range_label_, spring(), "日期：" + session().gz_qjbl1}),
              grow(hbox({tree_, grow(grid_)})),
              hbox({"标题：", grow(title_), print_table_, print_slips_, export_table_, export_rows_})}));
    prefer_size(largest);
    setWindowIcon(picture("dayin.ico"));

    // A range put together in the panel takes the same path as one chosen directly in the tree.
    amount_panel_ = new AmountPanel(this, [this](const SalaryRange& range) { build(range); });
    item_chooser_ = new ItemChooser(this);
    item_chooser_->on_confirmed = [this](const Table& entries) { lay_out_chosen_items(entries); };
    progress_ = new Cont_jindut1(this);
}

bool gzdyqbu::opening()
{
    context().desktop.show_waiting_note(loading_note);
    fill_range_tree(*tree_, session());
    show_range({});
    title_->setText(session().gz_qjbl1 + "份工资表");
    recalc_month(session());
    // Comes after the recalculation, because it notes the database revision. Noted earlier, a
    // revision made by the recalculation would make the view look outdated at the next
    // reactivation.
    fall_back();
    // Undoes the lock on two columns that fall_back has just set.
    grid_->lock_columns(0);
    return true;
}

void gzdyqbu::reactivated()
{
    // The view is outdated in two cases: the database has changed since it was taken, or another
    // window has put a different table into the session, as gzdyhuiz does with its summary of all
    // items.
    if (database().revision() != revision_of_view_ || !view_.is_copy_of(session().gzdygdzk))
        fall_back();
}

void gzdyqbu::choose_node()
{
    amount_panel_->hide();
    item_chooser_->hide();
    // Whatever node follows, the outputs of the previous choice must not remain usable while the
    // new one is worked out.
    enable_outputs(false);

    if (const auto* range = tree_->current<SalaryRange>())
        return build(*range);
    // Nothing is built yet for a total: the panel has to supply the range first.
    if (const auto* total = tree_->current<TestedTotal>()) {
        show_range(total->text());
        return amount_panel_->open(*total);
    }
    fall_back();
    const auto* action = tree_->current<RangeTreeAction>();
    // A node that carries neither a range, a total nor an action just leaves the fallen-back view
    // on show.
    if (!action)
        return;
    if (*action == RangeTreeAction::leave)
        close_window();
    else
        context().desktop.open("jjgzlldy");
}

void gzdyqbu::build(const SalaryRange& range)
{
    progress_->during("正在形成工资打印数据表，请等待...........", [&] {
        const Table month_rows = session().salary_rows();
        const Table rows = month_rows.filtered(range.takes);
        // Leaves before range_ and view_ are changed. A range that does not need rows goes on with
        // an empty table.
        if (rows.empty() && range.needs_rows)
            return fall_back();

        range_ = range;
        show_range(range.text);
        // The rule is made from all rows of the month, though only those of the range are staged.
        view_ = staging_view_builder(rows, month_view_rule(session(), month_rows), progress_->reporter());
        session().gzdygdzk = view_;
        // Set together with the session's table, so that reactivated finds this view up to date.
        revision_of_view_ = database().revision();
        ksdyzd1(rows);
    });
}

void gzdyqbu::ksdyzd1(const Table& salary_rows)
{
    const QString& format = session().gzdygsxzbl1;
    if (needs_item_choice(view_, format)) {
        // The grid stays empty until the chooser's confirmation reaches lay_out_chosen_items.
        grid_->show_table({});
        item_chooser_->offer_items_of(view_);
    } else {
        show_layout(print_layout_builder(view_, format, month_layout_rule(salary_rows)));
    }
}

void gzdyqbu::lay_out_chosen_items(const Table& entries)
{
    // Must come first, as it enables all four outputs, including the one that is switched off
    // next.
    show_layout(chosen_items_layout(view_, columns_of_entries(entries)));
    export_table_->setEnabled(false); // its workbook would hold all items, not the chosen ones
}

void gzdyqbu::show_layout(PrintLayout layout)
{
    layout_ = std::move(layout);
    grid_->show_table(layout_.gzdy_gdzk);
    grid_->lock_columns(2);
    enable_outputs(true);
}

// layout_ keeps its former content here and no longer matches the grid, which is why the outputs
// are disabled.
void gzdyqbu::fall_back()
{
    view_ = session().gzdygdzk;
    revision_of_view_ = database().revision();
    item_chooser_->hide();
    grid_->show_table(view_);
    grid_->lock_columns(2);
    enable_outputs(false);
}

void gzdyqbu::show_range(const QString& text)
{
    range_label_->setText("打印范围：" + text);
}

void gzdyqbu::enable_outputs(bool enabled)
{
    for (QPushButton* output : {print_table_, print_slips_, export_table_, export_rows_})
        output->setEnabled(enabled);
}

void gzdyqbu::print_table()
{
    print_report(context(), salary_table_report(session(), layout_, title_->value(), range_.yglbmc));
}

void gzdyqbu::export_table()
{
    export_sheet(context(), *progress_, [this] {
        return excel_table_export(view_, title_->value() + "（" + range_.text + "）", range_.yglbmc);
    });
}

void gzdyqbu::export_rows()
{
    // Once the series is written its button goes off, and it comes back with the next layout that
    // is shown.
    export_series(context(), *progress_, [this] { return excel_row_workbooks(view_, session().gz_qjbl1); },
                  {.on_written = [this] { export_rows_->setEnabled(false); }});
}

} // namespace korvel
