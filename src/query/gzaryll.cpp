/*
 * Shows one employee's pay for a chosen month or year with its ranking, and prints or exports it.
 * Choosing a node in the tree reloads roster_, from which the name and number boxes complete each
 * other. A search turns period_ and those two boxes into found_, and show_pay() spreads that over
 * the grid, the read-only boxes and the buttons. Printing and the single export work from found_,
 * the export of everybody from period_ alone, so choose_period() empties found_ whenever it
 * replaces period_.
 */
#include "query/gzaryll.h"

#include "model/salary_month.h"
#include "pay/recalc.h"
#include "platform/base/text.h"
#include "ui/export_steps.h"
#include "ui/look.h"
#include "ui/print_report.h"

#include <ranges>

namespace korvel {
namespace {

const QString calculating = "正在计算工资资料，请等待...........";

TextBox* read_only_box(const QString& name)
{
    auto* box = new TextBox(name);
    box->setReadOnly(true);
    // The Tab key passes over the box, while a click still gives it focus so that its text can be
    // selected and copied.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setFixedWidth(150);
    return box;
}

} // namespace

gzaryll::gzaryll(const Context& context) : Window(context, "gzaryll", "按员工浏览打印工资")
{
    setWindowIcon(picture("liulan.ico"));
    // The search, print and export buttons, period_box_ and results_ are created inside these
    // nested layout calls. Until then the pointers are null, so code that touches them has to come
    // later, as opening() does.
    set_content(vbox({
        hbox({heading(windowTitle()), spring(), head_count_}),
        grow(hbox({periods_, grow(vbox({search_line(), grow(hbox({grow(sheet_), result_boxes()}))}))})),
        output_buttons(),
    }));
    prefer_size({1020, largest.height()});
    periods_->setFixedWidth(170);
    year_note_->setWordWrap(false);

    on(periods_, &Tree::chosen, [this] { choose_period(*periods_->current<QueryPeriod>()); });
    // Linking in both directions does not loop: textEdited and activated report what the user
    // does, not a value set by code.
    link(name_, col::name, number_, col::number);
    link(number_, col::number, name_, col::name);
}

bool gzaryll::opening()
{
    context().desktop.show_waiting_note(loading_note);
    fill_tree();
    // An empty pay also disables printing and the single export; the two buttons below depend on a
    // chosen period instead.
    show_pay({});
    search_->setEnabled(false);
    export_everybody_->setEnabled(false);
    recalc_month(session());
    return true;
}

QLayout* gzaryll::search_line()
{
    period_box_ = read_only_box("Text1");
    search_ = button({"Command2", "员工搜索", "搜索员工", "liulan.ico"}, [this] { search(); });
    return hbox({"工资日期：", period_box_, "员工姓名：", grow(name_), "员工编号：", grow(number_), search_});
}

// The order of the line() calls fixes the order of results_, and show_pay() fills the boxes by
// that position. Braced lists are evaluated from left to right, so the order is reliable; a line
// added or moved here needs the same change in the texts there.
QLayout* gzaryll::result_boxes()
{
    const auto line = [this](const QString& caption, const QString& unit = {}) {
        // The numbering goes on from Text1, the period box: with results_ still empty the first
        // box becomes Text2, and the eleventh Text12.
        TextBox* box = results_.emplace_back(read_only_box(QString("Text%1").arg(results_.size() + 2)));
        if (!unit.isEmpty())
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A line without a unit still gets the narrow label, which keeps its box in line with
        // those followed by 元.
        QLabel* unit_label = label(unit);
        unit_label->setFixedWidth(16);
        return FormLine{caption, hbox({box, unit_label})};
    };
    const auto section = [](const QString& title, const std::vector<FormLine>& lines) {
        QGridLayout* layout = form(lines);
        // The boxes of all sections stand below each other, whatever the length of their labels.
        layout->setColumnStretch(0, 1);
        layout->setColumnStretch(1, 0);
        return group(title, layout);
    };
    // `first` is where a block of three labels begins: 0 takes labels 0 to 2, 3 takes labels 3 to
    // 5.
    const auto standing = [&](const QString& title, int first) {
        return section(title, {line(ranking_labels[first]), line(ranking_labels[first + 1], "元"),
                               line(ranking_labels[first + 2], "元")});
    };
    return vbox({section("搜索结果", {line("您搜索的工资日期："), line("员工姓名为："), line("员工编号为："),
                                      line("员工类别为："), line("实发工资额为：", "元")}),
                 standing("全体员工", 0), standing("本类别", 3), spring()});
}

QLayout* gzaryll::output_buttons()
{
    print_ = button({"Command1", {}, "打印本资料", "dayin.ico"}, [this] { print(); });
    export_found_ = button({"Command3", "形成Excel表格", "将本位形成Excel表格", "xiangmu.ico"},
                           [this] { export_found(); });
    export_everybody_ =
        button({"Command4", "逐个形成Excel表格", "将浏览到的工资资料逐个形成Excel表格", "liulan1.ico"},
               [this] { export_everybody(); });
    return hbox({year_note_, spring(), print_, export_found_, export_everybody_});
}

/// A name brings its number and a number its name: those of the first salary row that has it.
void gzaryll::link(ComboBox* box, const QString& column, ComboBox* partner, const QString& partner_column)
{
    // Captures by value, since the handlers outlive this call and its reference parameters.
    // Without a matching row the partner keeps its text.
    const auto fill_partner = [=, this] {
        const QString wanted = box->value();
        if (const auto row =
                roster_.find([&](ConstRow each) { return each.text(column).trimmed() == wanted; }))
            partner->set_value(roster_[*row].text(partner_column).trimmed());
    };
    on(box->lineEdit(), &QLineEdit::textEdited, fill_partner);
    // Picking a non-empty entry enables the search; editing the text fills the partner but leaves
    // the button as it is.
    on(box, &QComboBox::activated, [=, this] {
        fill_partner();
        if (!box->value().isEmpty())
            search_->setEnabled(true);
    });
}

void gzaryll::fill_tree()
{
    const QIcon icon = picture("gzriqi.ico");
    const QStringList months = stored_months(database(), tables::korvelgz);
    Tree::Node* year_node = nullptr;
    for (const QString& month : months | std::views::reverse) {
        const QueryPeriod year = QueryPeriod::year_of(month);
        // Compares only with the year node made last, so the months of one year have to be
        // adjacent in the list; otherwise that year would get a second node.
        if (!year_node || year_node->text(0) != year.jlsj1)
            year_node = periods_->add(nullptr, year.jlsj1, year);
        periods_->add(year_node, month, QueryPeriod::of_month(month))->setIcon(0, icon);
        year_node->setIcon(0, icon);
        // Only the year holding the session's current month starts expanded.
        if (month == session().gz_qjbl1)
            year_node->setExpanded(true);
    }
}

void gzaryll::choose_period(const QueryPeriod& period)
{
    period_ = period;
    year_note_->hide();
    // Clears the previous employee before the new roster is loaded, so that no pay of the old
    // period can be printed or exported under the new one.
    show_pay({});
    progress_->during(calculating, [&] {
        roster_ = period.salary_rows(database(), {col::name, col::number});
    });

    for (const auto& [box, column] : {std::pair(name_, col::name), std::pair(number_, col::number)}) {
        box->set_value({});
        box->set_entries(sorted_distinct(roster_.distinct(column)));
    }
    search_->setEnabled(false);
    export_everybody_->setEnabled(name_->count() > 0);
    // Another window may have deleted the period's rows since the tree was filled.
    period_box_->setText(roster_.empty() ? period.jlsj1 : period_heading(period));
    // Takes the larger of the two distinct counts, because people may share a name: ten employees,
    // two of them namesakes, give 9 names and 10 numbers, hence 10.
    head_count_->setText(QString("本期共有员工〖%1〗人").arg(std::max(name_->count(), number_->count())));
}

void gzaryll::search()
{
    std::optional<EmployeePay> pay;
    progress_->during(calculating, [&] {
        pay = search_employee_pay(session(), period_, {name_->value(), number_->value()});
    });
    // Runs for a miss as well, so the former result is gone before the message appears. After a
    // hit the search stays disabled until another entry is picked; after a miss it can be
    // repeated.
    show_pay(pay);
    if (pay)
        search_->setEnabled(false);
    else
        inform("没有找到该员工在本期的工资资料！");
}

// The one place that replaces found_, so grid, boxes and both buttons change together. Without a
// pay, a default EmployeePay blanks the display.
void gzaryll::show_pay(const std::optional<EmployeePay>& pay)
{
    found_ = pay.value_or(EmployeePay());
    sheet_->show_table(labelled_sheet_table(found_.listed_lines()));

    // Five texts here and the ranking texts after them match the eleven boxes of result_boxes().
    // The net pay depends on `pay`, so that no default amount appears when nobody was found.
    QStringList texts{found_.period, found_.employee.name, found_.employee.number, found_.category,
                      pay ? found_.net_pay.text(2) : QString()};
    texts << QStringList(found_.ranking.begin(), found_.ranking.end());
    for (int index = 0; TextBox * box : results_)
        box->setText(texts[index++]);

    print_->setEnabled(pay.has_value());
    export_found_->setEnabled(pay.has_value());
}

void gzaryll::print()
{
    if (!confirm("您确定想打印本资料吗？", title::kind))
        return;
    print_report(context(), ayggz_dy(session(), found_.title(), found_.ranked_lines()));
    // The button comes back with the next successful search, when show_pay() enables it again.
    print_->setEnabled(false);
}

void gzaryll::export_found()
{
    const QString title = found_.title();
    export_sheet(context(), *progress_,
                 [&] { return numbered_sheet(title, title, found_.ranked_lines(), ranked_label_width); },
                 {.caption = "正在形成Excel表格，请等待........",
                  .on_written = [this] { export_found_->setEnabled(false); }});
}

void gzaryll::export_everybody()
{
    export_series(context(), *progress_, [this] { return ranked_pay_sheets(database(), period_); },
                  {.caption = "正在形成工资资料，请等待........",
                   .caption_of_each = "正在形成【%1】的Excel工资资料，请等待........",
                   .on_written = [this] { export_everybody_->setEnabled(false); }});
}

} // namespace korvel
