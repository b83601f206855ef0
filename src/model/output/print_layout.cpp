/*
 * Turns a view into the table and caption variables that a printed report takes. The format code
 * selects a fixed layout or the free one; either way a LayoutMaker starts from the view's leading
 * columns, appends report columns one by one and copies their values. Layout rows keep the view's
 * order, and the categories of a LayoutRule are matched to them by row index alone. The report
 * functions then add title, employer and period or range.
 */
#include "model/output/print_layout.h"

#include "model/employee_rows.h"
#include "model/items.h"
#include "model/output/staging_view.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

namespace korvel {
namespace {

struct FixedFormat {
    QString code;
    QString report; ///< that of the pay slips ends in "t"
    int earning_slots;
    int deduction_slots;
    bool category;
    bool attendance_days;
};

QString utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

const std::array<FixedFormat, 4> fixed_formats{{
    {"001", "bzdy_y6k6", 6, 6, false, false},
    {"002", "bzdy_y5k6", 5, 6, true, false},
    {"003", "bzdy_y5k5", 5, 5, true, true},
    {"004", "bzdy_y1k1", 10, 10, true, true},
}};

// The generic columns of the free format's two sheets and of the category summary.
constexpr int narrow_sheet = 13;
constexpr int wide_sheet = 24;
constexpr int summary_sheet = 28;

/// 序号 and 姓名 begin every view and every layout.
constexpr int permanent_columns = 2;

const FixedFormat* find_fixed_format(const QString& code)
{
    const auto found = std::ranges::find(fixed_formats, code, &FixedFormat::code);
    // Null means that the code is in no row of the table, and the caller then takes the free
    // format.
    return found == fixed_formats.end() ? nullptr : &*found;
}

/// Numbered columns of a layout and the variables that caption them; "%1" stands for the number.
struct Slots {
    QString column;
    QString caption;
    int count;
    bool keep_types = false;
};

/// Fills a layout from a view, column by column.
class LayoutMaker {
public:
    // The view is held by reference and must outlive the maker. The projection gives the layout
    // its rows at once, so later columns only fill cells.
    LayoutMaker(const Table& view, const Columns& first)
        : view_(view), layout_{.gzdy_gdzk = view.projected(first)}
    {
    }

    /// Blank when the view has no such column.
    void add(const Column& column) { add(column, column.name); }

    // Adds exactly `run.count` columns: surplus sources are dropped, surplus slots stay blank.
    // With 6 slots and 4 earnings, zd_sz1 to zd_sz4 are filled, and zd_sz5 and zd_sz6 exist but
    // are empty.
    void add(const Slots& run, const Columns& sources)
    {
        for (int index = 0; index < run.count; ++index) {
            const Column source = sources.value(index, Column::amount({}));
            // The slot's name is what the report looks up; the item's heading is what the reader
            // sees.
            Column slot = run.keep_types ? source : Column::amount({});
            slot.name = run.column.arg(index + 1);
            slot.caption = source.name.isEmpty() ? " " : source.heading();
            add(slot, source.name);
            layout_.captions.insert(run.caption.arg(index + 1), source.heading());
        }
    }

    PrintLayout printed_by(const QString& table_report, const QString& slip_report = {})
    {
        layout_.table_report = table_report;
        layout_.slip_report = slip_report;
        return layout_;
    }

private:
    void add(const Column& column, const QString& source)
    {
        Table& rows = layout_.gzdy_gdzk;
        // The new column is now the last, hence `column_count() - 1` below.
        rows.add_column(column);
        if (const auto from = view_.find_column(source)) {
            for (const Row row : rows)
                row.set(rows.column_count() - 1, view_[row.index()].value(*from));
        }
    }

    const Table& view_;
    PrintLayout layout_;
};

Slots generic_columns(int count, bool keep_types = false)
{
    return {"gz_mc%1", "gz_zd%1", count, keep_types};
}

Columns own_columns(const Table& view)
{
    return view.columns().mid(permanent_columns);
}

/// Without as many of the last items as are too many. The totals always stay.
Columns cut_to(Columns columns, int count)
{
    // Going backwards keeps the indexes still to be visited right after a removal. Cutting A, B,
    // 应发工资, X, Y, 扣发小计, 实发工资 to 5 removes Y, then X. With too few items to remove, more than
    // `count` columns remain.
    for (auto index = columns.size() - 1; index >= 0 && columns.size() > count; --index) {
        if (is_earning(columns[index]) || is_deduction(columns[index]))
            columns.remove(index);
    }
    return columns;
}

PrintLayout fixed_layout(const Table& view, const FixedFormat& format, const LayoutRule& rule)
{
    LayoutMaker maker(view, view.columns().first(permanent_columns));
    if (rule.printed_at_once)
        maker.add(number_column());
    if (format.category)
        maker.add(category_column());
    if (format.attendance_days)
        maker.add(attendance_days_column());
    // Which item lands in zd_sz1 depends on the rows, so dy_yf(1) carries its heading. A totals
    // row in the view doubles each sum and leaves the ranking unchanged.
    maker.add({"zd_sz%1", "dy_yf(%1)", format.earning_slots},
              largest_total_first(view, earnings_of(view.columns())));
    maker.add(Column::amount(col::gross_pay));
    maker.add({"zd_szk%1", "dy_kf(%1)", format.deduction_slots},
              largest_total_first(view, deductions_of(view.columns())));
    maker.add(Column::amount(col::deductions));
    maker.add(Column::amount(col::net_pay));

    PrintLayout layout = maker.printed_by(format.report, format.report + "t");
    // The rule's list overrides what was copied from the view. For a row beyond its end, `value`
    // gives an empty text.
    if (format.category && rule.categories) {
        for (const Row row : layout.gzdy_gdzk)
            row.set(col::category, rule.categories->value(row.index()));
    }
    return layout;
}

PrintLayout layout_with_net_pay(const Table& view, const Columns& columns)
{
    LayoutMaker maker(view, view.columns().first(permanent_columns));
    maker.add(generic_columns(narrow_sheet), columns);
    maker.add(Column::amount(col::net_pay));
    return maker.printed_by("gzdy_qbzd", "tdy_qbzd");
}

PrintLayout free_layout(const Table& view, const LayoutRule& rule)
{
    const Columns columns = cut_to(own_columns(view), wide_sheet);
    // With 14 columns the narrow sheet still serves: 13 fill the slots, and the last, 实发工资 where
    // the view ends with it, gets a column under its own name.
    if (columns.size() == narrow_sheet + 1 && !rule.printed_at_once)
        return layout_with_net_pay(view, columns);

    // Up to 13 columns go on the narrow sheet, more on the wide one, where 15 columns leave 9
    // slots blank.
    const bool narrow = columns.size() <= narrow_sheet;
    LayoutMaker maker(view, view.columns().first(permanent_columns));
    maker.add(generic_columns(narrow ? narrow_sheet : wide_sheet, rule.printed_at_once), columns);
    return narrow ? maker.printed_by("gzdy_zdbf", "tdy_zdbf") : maker.printed_by("gzdy_qbdy", "tdy_qbdy");
}

/// For each row of the view, the category of its partner among the salary rows: an employee's n-th row of a
/// month goes with his n-th, and his sums over a year with his first.
QStringList categories_in(const Table& salary_rows, const Table& view)
{
    const EmployeeRows viewed(view);
    const EmployeeRows salary = viewed.alongside(salary_rows);
    QStringList categories;
    for (const ConstRow row : viewed.table()) {
        const std::optional<ConstRow> partner = salary.partner(viewed, row);
        // A row without a partner still adds an empty text, or all later categories would shift to
        // the wrong rows.
        categories << (partner ? partner->text(col::category) : QString());
    }
    return categories;
}

/// For each row of the view, the category of that employee's first salary row of any month that has one.
/// Of all the salary rows only the texts are read, and each name and number as stored is made a key once.
QStringList first_categories(const Database& database, const Table& view)
{
    const KeyIndex rows_of(view);
    // Employees still without a category. A key leaves the set with its first hit, so later salary
    // rows cannot replace that category.
    QSet<EmployeeKey> sought;
    for (const ConstRow row : view)
        sought.insert(EmployeeKey::of(row));
    QStringList categories(view.size());
    std::unordered_set<std::string> seen;
    std::string stored;
    database.scan(tables::korvelgz, where_not(col::category, QString()),
                  {col::name, col::number, col::category}, [&](std::span<const std::string_view> texts) {
                      // The NUL separates the two texts: without it, name "A1" with number "2" and
                      // name "A" with number "12" would be the same entry.
                      stored.assign(texts[0]).append(1, '\0').append(texts[1]);
                      // Repeats are dismissed on the raw bytes, before any decoding. Spellings
                      // that differ only in outer blanks both get through, but trim to one key,
                      // which `sought` gives up once.
                      if (seen.insert(stored).second) {
                          const EmployeeKey key{utf8(texts[0]).trimmed(), utf8(texts[1]).trimmed()};
                          if (sought.remove(key)) {
                              for (const int row : rows_of.all(key))
                                  categories[row] = utf8(texts[2]);
                          }
                      }
                      // Turns false when nobody is left to find; one employee without any category
                      // keeps it true to the last row.
                      return !sought.isEmpty();
                  });
    return categories;
}

Report report_of(const QString& name, const PrintLayout& layout, ReportVariables variables,
                 const ReportVariables& more)
{
    variables.insert(more);
    variables.insert(layout.captions);
    return {name, layout.gzdy_gdzk, variables};
}

} // namespace

LayoutRule month_layout_rule(const Table& salary_rows)
{
    // The totals row comes first in the view, so salary row n has entry n + 1. The view must
    // therefore keep the salary rows unmerged and in order.
    QStringList categories{QString()}; // of the totals row
    for (const ConstRow row : salary_rows)
        categories << row.text(col::category);
    return {.categories = categories};
}

LayoutRule query_layout_rule(const Session& session, const Table& view)
{
    return {.printed_at_once = true, .categories = first_categories(session.database(), view)};
}

LayoutRule browse_layout_rule(const Session& session, const Table& view, bool by_category)
{
    // By category, the list stays unset and the layout shows the view's own column.
    LayoutRule rule{.printed_at_once = true};
    if (!by_category)
        rule.categories = categories_in(session.salary_rows({col::name, col::number, col::category}), view);
    return rule;
}

PrintLayout print_layout_builder(const Table& view, const QString& format, const LayoutRule& rule)
{
    const FixedFormat* fixed = find_fixed_format(format);
    return fixed ? fixed_layout(view, *fixed, rule) : free_layout(view, rule);
}

Columns largest_total_first(const Table& rows, const Columns& candidates)
{
    // Each column is summed once here, not at every comparison of the sort.
    QHash<QString, Decimal> totals;
    for (const Column& column : candidates)
        totals.insert(column.name, rows.sum(column.name));
    Columns ranked = candidates;
    // Totals of 300, 500 and 300 become 500, the first 300, the second 300.
    std::stable_sort(ranked.begin(), ranked.end(), [&](const Column& left, const Column& right) {
        return totals.value(left.name) > totals.value(right.name);
    });
    return ranked;
}

bool needs_item_choice(const Table& view, const QString& format)
{
    // The totals count too, as they do in `cut_to`, which works to the same limit.
    return !find_fixed_format(format) && own_columns(view).size() > wide_sheet;
}

PrintLayout chosen_items_layout(const Table& view, const QStringList& chosen)
{
    Columns columns;
    for (const QString& name : chosen)
        columns << view.column(name);

    // The two totals take 2 of the 13 slots, which leaves 11 for items, the value of
    // `most_chosen_items`; 实发工资 has its own column. Beyond that, `cut_to` drops the last items,
    // deductions first.
    Columns placed = earnings_of(columns) << view.column(col::gross_pay);
    placed << deductions_of(columns) << view.column(col::deductions);
    return layout_with_net_pay(view, cut_to(placed, narrow_sheet));
}

ReportVariables titled(const Session& session, const QString& title)
{
    return {{"dy_bt", title.trimmed()}, {"dy_dw", unit_record(session.database()).name}};
}

Report salary_table_report(const Session& session, const PrintLayout& layout, const QString& title,
                           const QString& range)
{
    return report_of(layout.table_report, layout, titled(session, title), {{"dy_fw", range}});
}

Report pay_slip_report(const Session& session, const PrintLayout& layout, const QString& title,
                       const QString& period)
{
    return report_of(layout.slip_report, layout, titled(session, title), {{"gz_rq", period}});
}

Report pay_slip_report(const Session& session, const PrintLayout& layout)
{
    const QString& month = session.gz_qjbl1;
    // Year and month are taken by position, whatever character stands between them: 2024-03
    // becomes 2024.03.
    return pay_slip_report(session, layout, "工资条（" + month + "）", month.left(4) + "." + month.mid(5, 2));
}

Report category_summary_report(const Session& session, const Table& view, const QString& title)
{
    // The columns up to 员工数 keep their own names, and those after it go into the generic slots.
    // The view must have that column.
    const int first = view.index_of(head_count) + 1;
    LayoutMaker maker(view, view.columns().first(first));
    maker.add(generic_columns(summary_sheet), cut_to(view.columns().mid(first), summary_sheet));
    return salary_table_report(session, maker.printed_by("flhz_qbdy"), title, "全部人员分类汇总");
}

} // namespace korvel
