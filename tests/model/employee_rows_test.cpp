/*
 * Pairs rows of several tables by employee and checks which row goes with which. Small tables of
 * name, number and tag are wrapped in EmployeeRows, the first directly and the others through
 * alongside(), so that partner() can match them, and the tag tells which physical row was chosen.
 * The last test finds rows loaded from the database again by id and employee.
 */
#include "model/employee_rows.h"

#include "model/names.h"
#include "support/data_fixture.h"

namespace korvel {
namespace {

/// Rows of name, number and a tag, in physical order.
Table rows_of(std::initializer_list<std::array<const char*, 3>> rows)
{
    Table table(Columns{Column::text(col::name, name_width), Column::text(col::number, number_width),
                        Column::text("标记", 10)});
    for (const auto& [name, number, tag] : rows)
        table.append({QString(name), QString(number), QString(tag)});
    return table;
}

// The index counts in other, while the tag comes from rows. A missing partner gives "none", which
// no test row has as its tag.
QString tag_of_partner(const EmployeeRows& rows, const EmployeeRows& other, int row)
{
    const std::optional<ConstRow> partner = rows.partner(other, other.table()[row]);
    return partner ? partner->text("标记") : "none";
}

TEST(EmployeeRows, AnEmployeesNthRowGoesWithHisNthAndAStaffRecordWithHisFirst)
{
    // The third row has a blank behind the name and still counts as the second row of 张三, so p3 is
    // paired with s3.
    const EmployeeRows salary(rows_of({{"张三", "1", "s1"}, {"李四", "2", "s2"}, {"张三 ", "1", "s3"}}));
    const EmployeeRows performance =
        salary.alongside(rows_of({{"李四", "2", "p1"}, {"张三", "1", "p2"}, {"张三", "1", "p3"}}));
    // Under one_record just the first of the two records of 张三 takes part; the blank in front of
    // its number does not matter.
    const EmployeeRows staff =
        salary.alongside(rows_of({{"张三", " 1", "r1"}, {"张三", "1", "r2"}}), EmployeeRows::one_record);
    const EmployeeRows lines = staff.alongside(rows_of({{"张三", "1", "l1"}}), EmployeeRows::one_record);

    EXPECT_EQ(tag_of_partner(salary, performance, 0), "s2");
    EXPECT_EQ(tag_of_partner(salary, performance, 1), "s1");
    EXPECT_EQ(tag_of_partner(salary, performance, 2), "s3");
    EXPECT_EQ(tag_of_partner(performance, salary, 1), "p1");
    EXPECT_EQ(tag_of_partner(staff, salary, 0), "r1");
    EXPECT_EQ(tag_of_partner(staff, salary, 1), "none"); // 李四 has no record
    EXPECT_EQ(tag_of_partner(staff, salary, 2), "none"); // his second row takes nothing from his record
    EXPECT_EQ(tag_of_partner(salary, staff, 1), "none"); // nor does his second record give to his rows
    EXPECT_EQ(tag_of_partner(salary, lines, 0), "s1");   // made alongside rows made alongside
}

TEST(EmployeeRows, RowsThatWereNotMadeAlongsideCannotBePaired)
{
    const Table table = rows_of({{"张三", "1", "s1"}});
    // Equal contents are no ground for pairing: partner() throws here, since an empty optional
    // would read as an employee without a row.
    const EmployeeRows salary(table);
    const EmployeeRows performance(table);
    EXPECT_THROW(salary.partner(performance, performance.table()[0]), std::logic_error);
    EXPECT_THROW(EmployeeRows(table).partner(salary, salary.table()[0]), std::logic_error);
    // Nor can a register be handed in from outside.
    static_assert(!std::is_constructible_v<EmployeeRows, Table, std::shared_ptr<EmployeeRegister>>);
}

using ShownRows = DataTest;

TEST_F(ShownRows, AreFoundAgainByTheirIdWhileTheyAreStillTheEmployees)
{
    add_rows(tables::korvelry, "姓名|员工编号", {"张三 |1", "李四|2"});
    const Table rows = database().load(tables::korvelry);
    const RowId first = rows[0].id();
    const RowId second = rows[1].id();
    // The id alone is not enough, the employee must match too. The last id is the sum of both plus
    // one, above either of them, so no row has it.
    const struct {
        ShownRow shown;
        std::optional<int> found;
    } cases[] = {
        {{{"张三", "1"}, first}, 0},             // by the trimmed key
        {{{"张三", "1"}, second}, std::nullopt}, // the id is another employee's row now
        {{{"李四", "2"}, second}, 1},
        {{{"李四", "2"}, second + first + 1}, std::nullopt}, // gone
    };
    for (const auto& [shown, found] : cases) {
        SCOPED_TRACE((shown.employee.name + QString::number(shown.id)).toStdString());
        EXPECT_EQ(rows.find(is_shown(shown)), found);
    }
}

} // namespace
} // namespace korvel
