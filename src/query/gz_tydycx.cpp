/*
 * Runs a window that queries stored salary rows by period, employees, items and an optional
 * condition, then shows, prints or exports the result. A choice that needs details opens a panel,
 * and the query button stays off until that panel is confirmed. `build` collects the choices
 * through `query`, stores the view in the session and puts it into the grid. The outputs work on
 * the grid's table and on `built_`, which keeps the texts that belonged to it when it was built.
 * `refresh` decides, from the choices and `sfncz1_`, whether a query can be run.
 */
#include "query/gz_tydycx.h"

#include "model/items.h"
#include "model/salary_month.h"
#include "pay/recalc.h"
#include "platform/base/text.h"
#include "ui/export_steps.h"
#include "ui/print_report.h"

namespace korvel {
namespace {

// The fixed entries of the three lists. They are told apart by position, since a category may have any name.
enum PeriodEntry { this_month, this_year, month_range };
// The two fixed entries are 0 and 1, so from index 2 on the entry's text is a category. In the
// list of periods the stored months begin in the same way after the third fixed entry.
enum EmployeeEntry { all_employees, chosen_employees, first_category };
enum ItemEntry { all_items, chosen_items };

const QString building = "正在形成工资浏览数据表，请等待...........";
const QString exporting = "正在形成Excel表格，请等待.................";

/// 序号, 姓名, 员工编号 and 员工类别.
constexpr int locked_columns = 4;

std::vector<GridColumn> grid_columns(const Table& view)
{
    std::vector<GridColumn> columns;
    for (const Column& column : view.columns()) {
        const int width = column.name == col::serial ? 30 : column.name == col::category ? 80 : 60;
        columns.push_back({.field = column.name, .width = width});
    }
    return columns;
}

} // namespace

gz_tydycx::gz_tydycx(const Context& context) : Window(context, "gz_tydycx", "工资表综合浏览打印")
{
    set_content(vbox(
        {named("Container1", heading(windowTitle())), choices(), table_heading(), grow(grid_), outputs()}));
    prefer_size(largest);
    grid_->lock_columns(locked_columns);
    // The detail panel shows a single row, so it is closed as soon as another cell becomes
    // current.
    on(grid_->selectionModel(), &QItemSelectionModel::currentChanged, [this] { hide_detail(); });
}

bool gz_tydycx::opening()
{
    context().desktop.show_waiting_note(loading_note);
    // Kept in a member because the range panel, made later at its first use, offers the same
    // months.
    months_ = stored_months(database(), tables::korvelgz);
    periods_->set_entries(QStringList{"本月", "本年", "在某月份之间"} + months_);
    employees_->set_entries(QStringList{"全部人员", "具体某人"} +
                            sorted_distinct(database().indexed_values(tables::korvelgz, col::category)));
    items_->set_entries({"全部工资项目", "选择的项目"});

    recalc_month(session());
    // Filling the boxes does not emit `activated`, which Qt sends for a user's choice alone. The
    // period is therefore set here, to match the first entry, before the first view is built.
    period_ = QueryPeriod::of_month(session().gz_qjbl1);
    build();
    return true;
}

QLayout* gz_tydycx::choices()
{
    on(periods_, &QComboBox::activated, [this] { choose_period(); });
    on(employees_, &QComboBox::activated, [this] { choose_employees(); });
    on(items_, &QComboBox::activated, [this] { choose_items(); });
    on_press(conditional_, [this] { switch_condition(); });
    build_ = button({"Command1", "确定", "浏览工资资料", "chazhao.gif"}, [this] { build(); });
    return hbox({"日期范围：", grow(periods_), "员工范围：", grow(employees_), "工资项目范围：", grow(items_),
                 conditional_, build_});
}

QLayout* gz_tydycx::table_heading()
{
    table_name_->setStyleSheet("font-weight: bold");
    condition_text_->hide();
    on_press(default_format_, [this] { switch_print_format(); });
    detail_switch_ = button({"Check3", "...", "显示员工的具体工资资料"}, [this] { switch_detail(); });
    detail_switch_->setCheckable(true);
    detail_switch_->setFixedWidth(36);
    return hbox({table_name_, count_, detail_switch_, spring(), condition_text_, spring(), "报表格式：",
                 default_format_, named("Label4", label("金额单位：元"))});
}

QWidget* gz_tydycx::outputs()
{
    // Every output button runs its own step and then `refresh`. The step is moved into the
    // handler, which outlives this function.
    const auto output = [this](const QString& name, const QString& caption, const QString& picture,
                               Step step) {
        return button({name, caption, caption, picture}, [this, step = std::move(step)] {
            step();
            refresh();
        });
    };
    // The step reads `print_table_` when the button is pressed, and by then the assignment on this
    // line is done.
    print_table_ = output("Command1", "打印表格", "dayin.gif", [this] {
        print(print_table_, [this](const PrintLayout& layout) {
            return salary_table_report(session(), layout, title_->value(), built_.range);
        });
    });
    print_slips_ = output("Command3", "打印工资条", "dayin.ico", [this] {
        print(print_slips_, [this](const PrintLayout& layout) {
            return pay_slip_report(session(), layout, "工资条（" + built_.period + "）", built_.period);
        });
    });
    export_table_ = output("Command2", "形成Excel表格", "xiangmu.ico", [this] { export_table(); });
    export_rows_ = output("Command4", "逐个形成Excel表格", "liulan1.ico", [this] { export_rows(); });
    title_->setMaxLength(100);
    return container("Cont_cz1",
                     hbox({"标题：", grow(title_), print_table_, print_slips_, export_table_, export_rows_}));
}

Cont_sjsd1& gz_tydycx::range_panel()
{
    // Made at the first use and then kept, as are the other panels. Code that must not create a
    // panel tests the member and does not call this function.
    if (!range_panel_) {
        range_panel_ = new Cont_sjsd1(this, [this] {
            // If the panel yields no range, the period stays as it was.
            period_ = range_panel_->range().value_or(period_);
            panel_confirmed();
        });
        range_panel_->offer(months_);
    }
    return *range_panel_;
}

Cont_ygsd1& gz_tydycx::employee_panel()
{
    if (!employee_panel_) {
        employee_panel_ = new Cont_ygsd1(this);
        // Confirming with nobody chosen stands for everybody in the salary month, so the query
        // never gets an empty list by that way.
        employee_panel_->on_confirmed = [this](const Table& chosen) {
            jtmr_zk1_ =
                employees_of(chosen.empty() ? session().salary_rows({col::name, col::number}) : chosen);
            panel_confirmed();
        };
    }
    return *employee_panel_;
}

Cont_xmsd1& gz_tydycx::item_panel()
{
    if (!item_panel_) {
        item_panel_ = new Cont_xmsd1(this, [this] { refresh(); });
        item_panel_->on_confirmed = [this](const Table& chosen) {
            // As with the employees, an empty choice means all: here every item column of the
            // session.
            jtzd_zk1_ = chosen.empty() ? item_columns() : columns_of_entries(chosen);
            panel_confirmed();
        };
    }
    return *item_panel_;
}

Cont_szfwsd1& gz_tydycx::value_panel()
{
    if (!value_panel_) {
        value_panel_ = new Cont_szfwsd1(this, [this] {
            // The text is more than a display: `build` takes it as the name of the range when it
            // is not empty.
            condition_text_->setText(value_panel_->condition().text());
            condition_text_->show();
            panel_confirmed();
        });
    }
    return *value_panel_;
}

Cont_xssj1& gz_tydycx::detail_panel()
{
    if (!detail_panel_) {
        // Runs when the detail panel reports back. Hiding it also releases the switch in the table
        // heading, so the two do not disagree.
        detail_panel_ = new Cont_xssj1(this, [this] {
            hide_detail();
            sfncz1_ = false;
            refresh();
        });
    }
    return *detail_panel_;
}

void gz_tydycx::choose_period()
{
    // Closes whatever an earlier choice opened, so that just the panel for the newest one is on
    // the screen.
    hide_panels();
    const QString& month = session().gz_qjbl1;
    switch (periods_->currentIndex()) {
    case this_month:
        period_ = QueryPeriod::of_month(month);
        break;
    case this_year:
        period_ = QueryPeriod::year_of(month);
        break;
    case month_range:
        // Starts as a range of the current month alone, and `range_panel` replaces it on
        // confirmation. Setting a range already here is what makes `refresh` see that a panel is
        // needed.
        period_ = QueryPeriod::between(month, month);
        range_panel().show();
        sfncz1_ = true;
        break;
    default:
        // Beyond the fixed entries the text of the entry is itself the month.
        period_ = QueryPeriod::of_month(periods_->value());
    }
    refresh();
}

void gz_tydycx::choose_employees()
{
    hide_panels();
    sfncz1_ = wants_chosen_employees();
    // The people offered are those of the period chosen so far, so the period is best settled
    // first.
    if (sfncz1_)
        employee_panel().open(choosable_employees(database(), period_), {col::number, col::name});
    refresh();
}

void gz_tydycx::choose_items()
{
    hide_panels();
    sfncz1_ = wants_chosen_items();
    if (sfncz1_)
        item_panel().offer(item_columns());
    refresh();
}

void gz_tydycx::switch_condition()
{
    hide_panels();
    // The old text has to go even if a new condition follows, because `build` would otherwise name
    // the view after it.
    condition_text_->clear();
    condition_text_->hide();
    if (!conditional_->isChecked())
        return;
    // The button is switched off directly and `refresh` is not called, since that would enable it
    // at once while the condition is ticked. Confirming the panel switches it on again.
    build_->setEnabled(false);
    QStringList columns = item_columns();
    if (session().features.sfycqtsjl1)
        columns.prepend(col::attendance_days);
    value_panel().offer(columns);
}

void gz_tydycx::switch_print_format()
{
    default_format_->setText(default_format_->isChecked() ? "默认" : "设定");
    if (!default_format_->isChecked())
        context().desktop.open("gzdygsxz");
}

void gz_tydycx::panel_confirmed()
{
    // Has to be done here: once `sfncz1_` is false, `refresh` leaves the button as it is for a
    // choice that needed a panel.
    build_->setEnabled(true);
    sfncz1_ = false;
    refresh();
}

void gz_tydycx::hide_panels()
{
    // Reads the members and not the functions that make the panels, so those that were not needed
    // yet stay null and are skipped.
    for (Panel* panel :
         std::initializer_list<Panel*>{range_panel_, employee_panel_, item_panel_, value_panel_}) {
        if (panel)
            panel->hide();
    }
    hide_detail();
}

/// Decides whether the query can be run. After a choice that needs a panel, only that panel enables it.
void gz_tydycx::refresh()
{
    // Example: a range of months is chosen and its panel is open, so `needs_panel` and `sfncz1_`
    // are both true and the button goes off. After confirmation `sfncz1_` is false, no branch
    // applies, and the button stays on as `panel_confirmed` left it.
    const bool needs_panel =
        period_.jlrqfw == QueryPeriod::range || wants_chosen_employees() || wants_chosen_items();
    const bool anything_chosen =
        periods_->currentIndex() >= 0 || employees_->currentIndex() >= 0 || items_->currentIndex() >= 0;
    // A ticked condition comes first and enables the button whatever the three boxes say.
    if (conditional_->isChecked())
        build_->setEnabled(true);
    else if (!needs_panel)
        build_->setEnabled(anything_chosen);
    else if (sfncz1_)
        build_->setEnabled(false);
}

bool gz_tydycx::wants_chosen_employees() const
{
    return employees_->currentIndex() == chosen_employees;
}

bool gz_tydycx::wants_chosen_items() const
{
    return items_->currentIndex() == chosen_items;
}

QStringList gz_tydycx::item_columns() const
{
    return names_of(items_of(session().salary_columns()));
}

SalaryQuery gz_tydycx::query()
{
    SalaryQuery query{.period = period_};
    // Until the panel is confirmed `jtmr_zk1_` is empty. Neither branch applies then, because
    // index 1 lies below `first_category`, and the query keeps its default employees.
    if (wants_chosen_employees() && jtmr_zk1_)
        query.employees = *jtmr_zk1_;
    else if (employees_->currentIndex() >= first_category)
        query.employees = SalaryQuery::Category{employees_->value()};
    // The options are read from the panel now, while the columns are those of its last
    // confirmation.
    if (wants_chosen_items())
        query.items = item_panel().with_options(jtzd_zk1_);
    if (conditional_->isChecked())
        query.condition = value_panel().condition();
    return query;
}

void gz_tydycx::build()
{
    hide_panels();
    // The view is kept in the session and not in this window; `show_view` is given that same
    // table.
    progress_->during(building,
                      [this] { session().gzdygdzk = query_view(session(), query(), progress_->reporter()); });
    // A copy of the texts, so that later changes in the boxes do not relabel the table on the
    // screen. A condition takes the place of the employee range, and does not stand beside it.
    built_ = {.period = period_.jlsj1,
              .range = condition_text_->text().isEmpty() ? employees_->value() : condition_text_->text()};
    show_view(session().gzdygdzk);
    refresh();
}

void gz_tydycx::show_view(const Table& view)
{
    grid_->show_table(view, grid_columns(view));
    table_name_->setText(built_.period + "工资表");
    title_->setText(table_name_->text());
    // One row of the view is not counted as an employee: 13 rows read "共【12人】".
    count_->setText(QString("共【%1人】").arg(view.size() - 1));
    // Each output switches its own button off once it has run, and showing a new view is what
    // brings all four back.
    for (QPushButton* output : {print_table_, print_slips_, export_table_, export_rows_})
        output->setEnabled(true);
}

void gz_tydycx::switch_detail()
{
    // Without a current row the first one is shown, so the grid must have a row at this point.
    if (detail_switch_->isChecked())
        detail_panel().show_row(grid_->table()[grid_->current_row().value_or(0)], built_.period);
    else
        hide_detail();
    refresh();
}

void gz_tydycx::hide_detail()
{
    // Tests the member, because `detail_panel()` would create a panel just to hide it.
    if (detail_panel_)
        detail_panel_->hide();
    detail_switch_->setChecked(false);
}

void gz_tydycx::print(QPushButton* pressed, const std::function<Report(const PrintLayout&)>& report_of)
{
    hide_detail();
    const Table& view = grid_->table();
    PrintLayout layout;
    // The layout is filled inside the progress step and used after it, so the report is made from
    // a finished layout.
    progress_->during(building, [&] {
        layout = print_layout_builder(view, session().gzdygsxzbl1, query_layout_rule(session(), view));
    });
    print_report(context(), report_of(layout));
    // Lasts until the next view is shown, since the `refresh` that follows an output does not
    // touch these buttons.
    pressed->setEnabled(false);
}

void gz_tydycx::export_table()
{
    // The sheet is made from the grid and the title box when the function is called, so it has the
    // title as typed by then. Closing the detail and switching off the button are left to
    // `on_yes`, so a refusal changes nothing in the window.
    export_sheet(context(), *progress_,
                 [this] { return excel_table_export(grid_->table(), title_->value(), built_.range); },
                 {.question = export_this_table_question, .caption = exporting, .on_yes = [this] {
                      hide_detail();
                      export_table_->setEnabled(false);
                  }});
}

void gz_tydycx::export_rows()
{
    // The detail is closed when the sheets are asked for, whereas the button is switched off only
    // after they have been written. An export that does not get that far can be started again.
    const auto sheets = [this] {
        hide_detail();
        return excel_row_workbooks(grid_->table(), built_.period);
    };
    export_series(context(), *progress_, sheets,
                  {.caption = exporting, .on_written = [this] { export_rows_->setEnabled(false); }});
}

} // namespace korvel
