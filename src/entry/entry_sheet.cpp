/*
 * Decides which boxes one employee's pay sheet has and moves its values between the sheet and the
 * database. For each side, side_of keeps the standard blocks that the salary table uses, fills the
 * places of missing ones with other items and spreads the rest over two pages. load_sheet,
 * is_first_row and save_sheet all find the employee's row through listed_row, so they agree on
 * which row is meant. sheet_totals sums values by what their columns are, independently of the
 * layout.
 */
#include "entry/entry_sheet.h"

#include "model/items.h"
#include "model/names.h"
#include "model/salary_month.h"

#include <algorithm>

namespace korvel {
namespace {

/// A place on the sheet: its standard blocks, and the slots that cover it when the table has none of them.
struct Place {
    std::vector<SheetBlock> blocks;
    // Each cover takes one other item while any is left, so a place with two covers can show two.
    QStringList covers;
};

/// The names of a page's boxes and captions count up from these.
struct PageNumbers {
    int box;
    int caption;
    // Captions advance by this for each box, while box numbers advance by one.
    int caption_step;
};

// The first other earning gets Text22 and Label42, the second Text23 and Label44. A full page ends
// at Text27, just before the standard deductions begin at Text28; the other deductions follow from
// Text34.
constexpr PageNumbers first_earnings{22, 42, 2};
constexpr PageNumbers first_deductions{34, 66, 2};
// Both sides use these numbers for their second page, and Text5 and Text6 are also boxes of the
// title block, so a box name alone does not identify a field across the sheet.
constexpr PageNumbers next_page{1, 1, 1};

SheetField amount(const QString& column, const QString& box_name, int whole_digits = 6)
{
    return {column, zhuhuan_ziduan(column) + "：", box_name, SheetField::amount, "元", whole_digits};
}

SheetField rate(const QString& column, const QString& caption, const QString& box_name, const QString& unit)
{
    return {column, caption, box_name, SheetField::derived, unit};
}

SheetField quantity(const QString& column, const QString& caption, const QString& box_name,
                    const QString& unit, int whole_digits, int decimals)
{
    return {column, caption, box_name, SheetField::quantity, unit, whole_digits, decimals};
}

// A block of one field comes and goes on its own, even when it shares a place with another.
SheetBlock single(const QString& column, const QString& box_name)
{
    return {amount(column, box_name)};
}

std::vector<Place> earning_places()
{
    const SheetBlock title{amount(col::title_pay, "Text5"),
                           rate(col::title_rate, "职务工资标准：", "Text6", "元")};
    const SheetBlock post{amount(col::post_pay, "Text7"),
                          rate(col::post_rate, "岗位工资标准：", "Text8", "元")};
    const SheetBlock seniority{quantity(col::seniority, "工龄：", "Text9", "年", 5, 0),
                               rate(col::seniority_rate, "工龄工资标准：", "Text10", "元/年"),
                               amount(col::seniority_pay, "Text11")};
    const SheetBlock grade{{col::grade, "级别：", "Text12", SheetField::name, "级"},
                           amount(col::grade_pay, "Text13")};
    const SheetBlock pieces{quantity(col::pieces, "本期生产件数：", "Text14", "件", 8, 0),
                            rate(col::piece_rate, "每件工资标准：", "Text15", "元/件"),
                            amount(col::piece_pay, "Text16")};
    // Overtime days take one decimal, as their column keeps them, so that the pay is that of the days stored.
    const SheetBlock overtime{quantity(col::overtime_days, "加班天数：", "Text17", "天", 3, 1),
                              rate(col::daily_rate, "日工资：", "Text18", "元/天"),
                              amount(col::overtime_pay, "Text19", Column::amount({}).whole_digits())};
    // The order here is the order of the blocks on the sheet, and also the order in which gaps
    // receive other items. Bonus and welfare share a place, so its cover is used only if both are
    // missing.
    return {
        {{title}, {"Cont_y1"}},
        {{post}, {"Cont_y2"}},
        {{seniority}, {"Cont_y3"}},
        {{grade}, {"Cont_y4"}},
        {{pieces}, {"Cont_y5", "Cont_y6"}},
        {{overtime}, {"Cont_y7"}},
        {{single(col::bonus, "Text20"), single(col::welfare, "Text21")}, {"Cont_y8"}},
    };
}

std::vector<Place> deduction_places()
{
    return {
        {{single("公积金K", "Text28"), single("养老金K", "Text29")}, {"Cont_k1"}},
        {{single("医疗保险K", "Text30")}, {"Cont_k2"}},
        {{single("失业保险K", "Text31"), single(col::income_tax, "Text32")}, {"Cont_k3"}},
        {{single("工会会费K", "Text33")}, {"Cont_k4"}},
    };
}

SheetField slot(const QString& column, int box, int caption, const QString& frame_name = {})
{
    return {.column = column,
            .caption = zhuhuan_ziduan(column),
            .box_name = QString("Text%1").arg(box),
            .caption_name = QString("Label%1").arg(caption),
            .frame_name = frame_name};
}

// Items are taken out of the caller's list, so the next call goes on where this one stopped. The
// numbers are a copy, which leaves the shared constants unchanged.
std::vector<SheetField> take_page(QStringList& others, PageNumbers numbers)
{
    std::vector<SheetField> page;
    while (page.size() < SheetSide::page_size && !others.isEmpty()) {
        page.push_back(slot(others.takeFirst(), numbers.box++, numbers.caption));
        numbers.caption += numbers.caption_step;
    }
    return page;
}

// Other items are handed out in column order: first to the covers, then to the first page, then to
// the next. If ten are present and only the seniority and piece blocks are missing, the covers
// take 1 + 2 = 3, the first page 6 and the next page 1.
SheetSide side_of(const std::vector<Place>& places, const Columns& items, bool (*is_other)(const QString&),
                  PageNumbers first_page)
{
    const QStringList present = names_of(items);
    QStringList others = present;
    others.removeIf([&](const QString& column) { return !is_other(column); });
    // One existing column is enough to keep a whole block, including fields whose own columns are
    // missing.
    const auto is_in_use = [&](const SheetBlock& block) {
        return std::ranges::any_of(block,
                                   [&](const SheetField& field) { return present.contains(field.column); });
    };

    SheetSide side;
    for (const Place& place : places) {
        std::ranges::copy_if(place.blocks, std::back_inserter(side.blocks), is_in_use);
        // A place is covered only if none of its blocks is in use, since a cover lies over the
        // whole place.
        if (std::ranges::any_of(place.blocks, is_in_use))
            continue;
        for (const QString& cover : place.covers) {
            // Cover slots all have the names Text1 and Label1; the frame name is what tells them
            // apart.
            if (!others.isEmpty())
                side.blocks.push_back({slot(others.takeFirst(), 1, 1, cover)});
        }
    }
    side.first_page = take_page(others, first_page);
    side.next_page = take_page(others, next_page);
    return side;
}

Table rows_of(const Session& session, const EmployeeKey& employee)
{
    return load_rows_of(session.database(), tables::korvelgz, session.in_salary_month(tables::korvelgz),
                        employee);
}

/// Of the employee's rows, the one that the list showed, while it is still his; else his first.
int listed_row(const Table& rows, const EmployeeKey& employee, RowId listed)
{
    // The fallback to index 0 requires at least one row: load_sheet appends a blank one, and the
    // other two callers deal with an empty table first.
    return rows.find(is_shown({employee, listed})).value_or(0);
}

void write_values(Row row, const EntryValues& values)
{
    // Values whose column is not in the row are skipped, so a deleted item does not stop the
    // others from being written.
    for (const auto& [column, value] : values.asKeyValueRange())
        row.set_if_present(column, value);
}

} // namespace

SheetSide earnings_side(const Columns& salary_columns)
{
    return side_of(earning_places(), earnings_of(salary_columns), is_other_earning, first_earnings);
}

SheetSide deductions_side(const Columns& salary_columns)
{
    return side_of(deduction_places(), deductions_of(salary_columns), is_other_deduction, first_deductions);
}

Table load_sheet(const Session& session, const EmployeeKey& employee, RowId listed)
{
    Table rows = rows_of(session, employee);
    // The blank row exists only in memory; nothing here saves it.
    if (rows.empty())
        rows.append();
    return rows.rows_at({listed_row(rows, employee, listed)});
}

bool is_first_row(const Session& session, const EmployeeKey& employee, RowId listed)
{
    const Table rows = rows_of(session, employee);
    // An employee without a salary row counts as being on the first one.
    return rows.empty() || listed_row(rows, employee, listed) == 0;
}

void save_sheet(Session& session, const EmployeeKey& employee, RowId listed, const EntryValues& values)
{
    Database& database = session.database();
    database.transaction([&] {
        EmployeeRows salary(rows_of(session, employee));
        // Without a salary row nothing is stored, not even the attendance days in the staff table.
        if (salary.table().empty())
            return;
        // The row belongs to the table inside salary, so the values must be written before salary
        // is saved.
        const Row row = salary.changeable_table()[listed_row(salary.table(), employee, listed)];
        write_values(row, values);
        salary.save(database);
        // The staff table is loaded and saved only if attendance days were among the values; no
        // other value reaches it.
        if (values.contains(col::attendance_days)) {
            EmployeeRows staff =
                salary.alongside(load_rows_of(database, tables::korvelry, {}, employee,
                                              {col::name, col::number, col::attendance_days}),
                                 EmployeeRows::one_record);
            if (const std::optional<Row> record = staff.partner(salary, row))
                write_values(*record, {{col::attendance_days, values[col::attendance_days]}});
            staff.save(database);
        }
    });
}

SheetTotals sheet_totals(const EntryValues& values)
{
    SheetTotals totals;
    for (const auto& [column, value] : values.asKeyValueRange()) {
        // The column name alone decides where a value counts, and one that is neither an earning
        // nor a deduction is left out. Earnings of 3000 and 200 with a deduction of 150 give a
        // gross of 3200, deductions of 150 and a net of 3050.
        if (is_earning(Column::amount(column)))
            totals.gross += value;
        else if (is_deduction(Column::amount(column)))
            totals.deductions += value;
    }
    return totals;
}

std::optional<Decimal> rate_of_grade(const Database& database, const QString& grade)
{
    // The column is checked before it is loaded, so a missing rate column and an unused grade both
    // give nothing.
    if (!database.has_column(tables::korvelgz, col::grade_rate))
        return std::nullopt;
    const Table rows = database.load(tables::korvelgz, where(col::grade, grade), {col::grade_rate});
    return rows.empty() ? std::nullopt : std::optional(rows[0].number(col::grade_rate));
}

} // namespace korvel
