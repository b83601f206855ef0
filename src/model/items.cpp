/*
 * Defines the standard salary items and sorts columns into earnings and deductions by name and
 * type. The list of standard earnings is the source for the rest: the test for an earning, the
 * columns shared with the staff table and the columns added for a new item are all derived from
 * it. Other earnings and deductions are known by their suffix alone.
 */
#include "model/items.h"

#include "model/names.h"
#include "model/schema.h"
#include "platform/base/text.h"

#include <algorithm>
#include <iterator>

namespace korvel {
namespace {

/// An earning whose name or measure and whose rate are both standing values of the employee.
StandardEarning standing(const QString& column, const Column& basis, const QString& rate)
{
    const Columns helpers{basis, Column::amount(rate)};
    return {column, helpers, helpers};
}

/// An earning whose quantity belongs to one month, so that only its rate is a standing value.
StandardEarning counted(const QString& column, const Column& quantity, const QString& rate)
{
    return {column, {quantity, Column::amount(rate)}, {Column::amount(rate)}};
}

Columns those_of(const Columns& columns, bool (*test)(const Column&))
{
    Columns passed;
    // Keeps the order of the columns given, on which the lists of earnings, deductions and items
    // rely.
    std::ranges::copy_if(columns, std::back_inserter(passed), test);
    return passed;
}

} // namespace

const std::vector<StandardEarning>& standard_earnings()
{
    // Built once and never changed, so the pointers that `find_standard_earning` gives stay valid.
    // The order here is also that of `standing_columns`.
    static const std::vector<StandardEarning> earnings{
        standing(col::title_pay, Column::text(col::title, 20), col::title_rate),
        standing(col::post_pay, Column::text(col::post, 40), col::post_rate),
        standing(col::seniority_pay, Column::number(col::seniority, 16, 1), col::seniority_rate),
        standing(col::grade_pay, Column::text(col::grade, 20), col::grade_rate),
        counted(col::piece_pay, Column::number(col::pieces, 16, 0), col::piece_rate),
        counted(col::overtime_pay, Column::number(col::overtime_days, 16, 1), col::daily_rate),
        {col::bonus},
        {col::welfare},
    };
    return earnings;
}

const StandardEarning* find_standard_earning(const QString& column)
{
    // Only the name sought goes through `column_name_key`, so the names in the list must already
    // have that form.
    const auto found =
        std::ranges::find(standard_earnings(), column_name_key(column), &StandardEarning::column);
    return found == standard_earnings().end() ? nullptr : &*found;
}

const QStringList& standard_deductions()
{
    static const QStringList deductions{"公积金K",   "养老金K",       "医疗保险K",
                                        "失业保险K", col::income_tax, "工会会费K"};
    return deductions;
}

Columns tail_columns()
{
    return {Column::text(col::paid_on, 20), Column::text(col::signature, 20),
            Column::text(col::bank_account, 30), Column::text(col::remark, 80)};
}

Column attendance_days_column()
{
    return Column::number(col::attendance_days, 16, 1);
}

Columns standing_columns()
{
    Columns columns;
    for (const StandardEarning& earning : standard_earnings())
        columns << earning.staff_helpers;
    // Counts on bank account and remark being the last two of `tail_columns`.
    return columns + tail_columns().last(2);
}

bool is_other_earning(const QString& column)
{
    return same_column_name(QStringView(column).right(2), u"ZY");
}

bool is_other_deduction(const QString& column)
{
    return same_column_name(QStringView(column).right(2), u"ZK");
}

bool is_earning(const Column& column)
{
    // The suffix Y is not enough: 工龄Y and 工龄工资标准Y are numbers too, but as helpers they must not be
    // added to the pay. Only the amount, 工龄工资Y, is in the list.
    return column.is_number() && (is_other_earning(column.name) || find_standard_earning(column.name));
}

bool is_deduction(const Column& column)
{
    // The last letter alone takes in both K and ZK, so 考勤扣发工资ZK counts as well.
    return column.is_number() && same_column_name(QStringView(column.name).right(1), u"K");
}

Columns earnings_of(const Columns& columns)
{
    return those_of(columns, is_earning);
}

Columns deductions_of(const Columns& columns)
{
    return those_of(columns, is_deduction);
}

Columns items_of(const Columns& columns)
{
    return those_of(columns, [](const Column& column) { return is_earning(column) || is_deduction(column); });
}

QString zhuhuan_ziduan(const QString& column)
{
    // The two-letter suffixes must be tried first: with Y ahead of ZY, 底薪ZY would become 底薪Z. A
    // name without a suffix, such as 出勤天数, comes back whole.
    for (const QStringView suffix : {u"ZY", u"zy", u"ZK", u"zk", u"Y", u"y", u"K", u"k"}) {
        if (column.endsWith(suffix))
            return column.chopped(suffix.size());
    }
    return column;
}

void add_standard_earning(Database& database, const QString& column)
{
    // The column must be a standard earning, since the lookup gives null for any other.
    const StandardEarning& earning = *find_standard_earning(column);
    // One transaction, so that the salary table does not gain a rate column that the staff table
    // lacks.
    database.transaction([&] {
        add_declared_columns(database, tables::korvelgz, names_of(earning.salary_columns()));
        add_declared_columns(database, tables::korvelry, names_of(earning.staff_helpers));
        index_salary_lists(database);
    });
}

bool has_income_tax(const Columns& salary_columns)
{
    const QString tax = zhuhuan_ziduan(col::income_tax);
    return std::ranges::any_of(salary_columns, [&](const Column& column) {
        // The equal width leaves room for just one single-byte letter after the display name:
        // 个人所得税k passes, while 个人所得税ZK is a byte too wide and is another deduction.
        return column.name.startsWith(tax) && byte_width(column.name) == byte_width(col::income_tax);
    });
}

} // namespace korvel
