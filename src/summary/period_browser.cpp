/*
 * Runs one window in two variants, whose constructors supply the texts, the kind of period and the
 * outputs. Choosing a tree node sets the period, and the tick of by_category_ decides whether the
 * view is built by employee or by category. Both ways end in take_view, which keeps the table in
 * view_ and in the session, shows it and enables the outputs. Printing and exporting read view_
 * and not the grid, and a finished output disables its own button until a new choice enables it
 * again.
 */
#include "summary/period_browser.h"

#include "model/output/staging_view.h"
#include "pay/recalc.h"
#include "platform/base/text.h"
#include "summary/period_views.h"
#include "ui/export_steps.h"
#include "ui/look.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

// First entry of the category box, and its value again when the box is emptied. show_by_category
// turns it into no filter at all.
const QString all_categories = "全部分类";
const QString building = "正在形成工资浏览数据表，请等待...........";

} // namespace

qbgzsjll::qbgzsjll(const Context& context)
    : PeriodBrowser(context, {.name = "qbgzsjll",
                              .caption = "工资浏览",
                              .heading = "工资资料浏览",
                              .group_title = "分类方式设定",
                              .month_kind = SalaryPeriod::month,
                              .month_title = "%1工资表",
                              .default_title = "%1工资表",
                              .longest_title = 255,
                              .shows_category = true,
                              .opens_with_view = true,
                              .print_button = {{}, "打印", "打印表格", "dayin.ico"},
                              .print_question = "您确定将该工资表进行打印吗？",
                              .prints_slips = false,
                              .export_caption = "形成Excel编辑表格"})
{
}

// The two titles differ on purpose: for a month X, choosing its node gives 到X全年工资表, while working
// by category before any choice gives 到X工资表. The empty print question makes print_table go ahead
// without asking.
qbgzsjtj::qbgzsjtj(const Context& context)
    : PeriodBrowser(context, {.name = "qbgzsjtj",
                              .caption = "全年工资统计",
                              .heading = "全年工资统计汇总",
                              .group_title = "汇总方式设定",
                              .month_kind = SalaryPeriod::year_to_date,
                              .month_title = "到%1全年工资表",
                              .default_title = "到%1工资表",
                              .longest_title = 100,
                              .shows_category = false,
                              .opens_with_view = false,
                              .print_button = {{}, "打印表格", "打印表格", "dayin.ico"},
                              .print_question = {},
                              .prints_slips = true,
                              .export_caption = "形成Excel表格"})
{
}

// The base class is initialised first, so it reads name and caption before variant is moved into
// the member.
PeriodBrowser::PeriodBrowser(const Context& context, Variant variant)
    : Window(context, variant.name, variant.caption), variant_(std::move(variant))
{
    setWindowIcon(picture("liulan1.ico"));
    // The widgets used here exist already through their member initialisers. Only the output
    // buttons are still null, until output_buttons creates them.
    set_content(vbox({
        hbox({heading(variant_.heading), spring(), period_label_}),
        grow(hbox({periods_, grow(vbox({hbox({"标题：", grow(title_),
                                              group(variant_.group_title, category_controls())}),
                                        grow(grid_)}))})),
        output_buttons(),
    }));
    prefer_size(largest);
    title_->setMaxLength(variant_.longest_title);
    hint_->setWordWrap(false);
    on(periods_, &Tree::chosen, [this] { choose_node(); });
}

bool PeriodBrowser::opening()
{
    context().desktop.show_waiting_note(loading_note);
    periods_->build(session(), {.month_kind = variant_.month_kind, .close_node = true});
    category_->set_entries(QStringList{all_categories} +
                           sorted_distinct(database().indexed_values(tables::korvelgz, col::category)));
    // show_period and show_first_view both read period_, so it is set before either; until a node
    // is chosen it is the session's salary month.
    period_ = {variant_.month_kind, session().gz_qjbl1};
    show_period();
    // Off until a view exists: take_view enables them, either in show_first_view below or after
    // the first choice.
    enable_outputs(false);
    // Comes before the first view, which is read from the salary table.
    recalc_month(session());
    if (variant_.opens_with_view)
        show_first_view();
    return true;
}

QLayout* PeriodBrowser::category_controls()
{
    category_->setEnabled(false);
    category_->setMinimumWidth(150);
    // The tick only opens or closes the category box. The view on screen stays as it is until a
    // node or a category is chosen.
    on_press(by_category_, [this] { category_->setEnabled(by_category_->isChecked()); });
    on_press(employee_lines_, [this] {
        employee_lines_->setText(employee_lines_->isChecked() ? "显示员工" : "不显示员工");
        show_by_category();
    });
    on(category_, &QComboBox::activated, [this] { show_by_category(); });
    // textEdited comes from the operator's typing alone, so the set_value in show_by_category does
    // not call that method again. Each keystroke rebuilds the view.
    on(category_->lineEdit(), &QLineEdit::textEdited, [this] { show_by_category(); });
    return hbox({employee_lines_, by_category_, "员工类别：", category_});
}

QLayout* PeriodBrowser::output_buttons()
{
    const auto excel_face = [](const QString& caption) {
        return ButtonFace{{}, caption, caption, "xiangmu.ico"};
    };
    print_table_ = button(variant_.print_button, [this] { print_table(); });
    export_table_ = button(excel_face(variant_.export_caption), [this] { export_table(); });
    export_rows_ = button(excel_face("逐个形成Excel表格"), [this] { export_rows(); });

    LayoutItems items{hint_, spring(), print_table_};
    if (variant_.prints_slips) {
        print_slips_ = button({{}, "打印工资条", "打印工资条", "dayin.ico"}, [this] { print_slips(); });
        items.emplace_back(print_slips_);
    }
    items.insert(items.end(), {export_table_, export_rows_});
    return hbox(items);
}

void PeriodBrowser::choose_node()
{
    if (periods_->close_chosen()) {
        close_window();
        return;
    }
    hint_->hide();
    // In this variant view_ has held a table since opening, so the outputs can be used even when
    // the node stands for no period.
    if (variant_.opens_with_view)
        enable_outputs(true);
    const auto choice = periods_->choice(database());
    if (!choice)
        return;

    period_ = choice->period;
    // Set before show_by_category runs, which would otherwise replace the title below with the
    // default one.
    period_chosen_ = true;
    title_->setText(period_.jlfw == SalaryPeriod::year ? period_.jlrq + "全年工资表"
                                                       : variant_.month_title.arg(period_.jlrq));
    if (by_category_->isChecked())
        show_by_category();
    else
        show_by_employee();
}

// Leaves period_chosen_ false, so the first view by category still sets the default title. The
// label goes into row 0 because employee_view puts the totals row first.
void PeriodBrowser::show_first_view()
{
    Table view = employee_view(session(), period_, variant_.shows_category);
    view[0].set(col::name, totals_label.trimmed());
    take_view(view, false);
    title_->setText(variant_.default_title.arg(period_.jlrq));
}

void PeriodBrowser::show_by_employee()
{
    progress_->during(building, [this] {
        take_view(employee_view(session(), period_, variant_.shows_category, progress_->reporter()), false);
    });
}

void PeriodBrowser::show_by_category()
{
    // Only the first call without a chosen period writes the title; later ones leave it alone, so
    // a title the operator has typed survives a change of category.
    if (!std::exchange(period_chosen_, true))
        title_->setText(variant_.default_title.arg(period_.jlrq));
    if (category_->value().isEmpty()) {
        category_->set_value(all_categories);
        // Whoever has emptied the box wants to type on.
        if (category_->hasFocus())
            category_->lineEdit()->selectAll();
    }
    const QString category = category_->value();
    // Typed text is passed on as it stands, finished or not: on the way to 经理 the view is first
    // asked for 经.
    const auto only_category = category == all_categories ? std::nullopt : std::optional(category);
    progress_->during(building, [&] {
        take_view(period_category_view(session(), period_, only_category, employee_lines_->isChecked()),
                  true);
    });
}

void PeriodBrowser::take_view(const Table& view, bool category_look)
{
    // view_ is replaced before show_view, which builds the grid from it.
    session().gzdygdzk = view_ = view;
    show_period();
    show_view(category_look);
    enable_outputs(true);
}

/// The category look leaves out name and number, which in a category's row are those of its first employee.
void PeriodBrowser::show_view(bool category_look)
{
    // Columns are left out of the grid only. view_ keeps name and number, so printing and
    // exporting still find them.
    std::vector<GridColumn> columns;
    for (const Column& column : view_.columns()) {
        if (!category_look || (column.name != col::name && column.name != col::number))
            columns.push_back({.field = column.name});
    }
    grid_->show_table(view_, columns);
    grid_->lock_columns(category_look ? 2 : 3);
}

void PeriodBrowser::show_period()
{
    period_label_->setText("工资日期：" + period_.text());
}

void PeriodBrowser::enable_outputs(bool enabled)
{
    // print_slips_ stays null in the variant that prints no slips.
    for (QPushButton* output : {print_table_, print_slips_, export_table_, export_rows_}) {
        if (output)
            output->setEnabled(enabled);
    }
}

PrintLayout PeriodBrowser::print_layout()
{
    PrintLayout layout;
    progress_->during(building, [&] {
        layout = print_layout_builder(view_, session().gzdygsxzbl1,
                                      browse_layout_rule(session(), view_, by_category_->isChecked()));
    });
    return layout;
}

void PeriodBrowser::print_table()
{
    // A refusal returns before finish_output, so the button stays enabled.
    if (!variant_.print_question.isEmpty() && !confirm(variant_.print_question, title::kind))
        return;
    print_report(context(), salary_table_report(session(), print_layout(), title_->value(), period_.text()));
    finish_output(print_table_);
}

void PeriodBrowser::print_slips()
{
    // A whole year X gives 工资条（X）; a year up to a month X gives 工资条（到X）. The closing bracket is
    // added below for both.
    const QString opening = period_.jlfw == SalaryPeriod::year ? "工资条（" : "工资条（到";
    print_report(context(),
                 pay_slip_report(session(), print_layout(), opening + period_.text() + "）", period_.text()));
    finish_output(print_slips_);
}

void PeriodBrowser::export_table()
{
    export_sheet(
        context(), *progress_, [this] { return excel_table_export(view_, title_->value()); },
        {.question = export_this_table_question, .on_yes = [this] { finish_output(export_table_); }});
}

void PeriodBrowser::export_rows()
{
    // A category's row carries the name of its first employee, so there the workbooks go by
    // category instead.
    const QString& naming_column = by_category_->isChecked() ? col::category : col::name;
    export_series(context(), *progress_,
                  [&] { return excel_row_workbooks(view_, period_.jlrq, naming_column); },
                  {.on_written = [this] { finish_output(export_rows_); }});
}

// Disables just the button that was used, so the same output is not repeated by accident while the
// others stay available, and fills the grid from view_ again. The button must exist.
void PeriodBrowser::finish_output(QPushButton* pressed)
{
    pressed->setEnabled(false);
    show_view(by_category_->isChecked());
}

} // namespace korvel
