/*
 * Checks the printed staff list: one numbered line for each employee who has both a salary row in
 * the month and known staff details. The lines follow the order of the salary rows, and details
 * come from the staff table or, after an employee has left, from the archive. The report is taken
 * from the print dialog and not from a window.
 */
#include "support/window_fixture.h"

namespace korvel {
namespace {

using testing::Contains;

class StaffList : public WindowTest {
protected:
    Printed print()
    {
        program().run([&] { program().open("ygzldycx"); });
        return dialogs.take_print();
    }
};

TEST_F(StaffList, ListsTheMonthsEmployeesWithTheirLatestDetails)
{
    store_unit_record(database(), {.name = "红星机械制造有限公司"});
    start();
    EXPECT_TRUE(print().report.rows.empty());

    add_rows(
        tables::korvelry,
        "姓名|员工编号|员工类别|性别|出生年月|籍贯|参加工作时间|身份证号|学历|联系电话|通讯号码",
        {"张三|00001|管理人员|男|1985年03月07日|山东济南|2008年07月01日|37010219850307001X|本科|13800000001|10001",
         "阿卜杜热合曼买买提|00002|生产人员|男||新疆维吾尔自治区喀什地区塔什库尔干塔吉克自治县|||高中||",
         "未发薪|00003|||||||||"});
    add_rows(tables::korvelgz, "姓名|员工编号", {"阿卜杜热合曼买买提|00002", "张三|00009", "张三|00001"});
    const Printed first = print();
    EXPECT_THAT(first.lines(), Contains("单位：红星机械制造有限公司"));
    EXPECT_THAT(first.lines(), Contains("2 张三 00001 管理人员 男 1985年03月07日 山东济南 2008年07月01日 "
                                        "37010219850307001X 本科 13800000001 10001"));

    // One leaves and stays in the archive; another's details change.
    Table staff = database().load(tables::korvelry);
    // Index 1 is the employee 00002, whose 高中 can afterwards come only from the archive.
    staff[0].set(col::education, QString("硕士"));
    staff.remove(1);
    database().save(staff);
    EXPECT_THAT(lines(print().report.rows, {"序号", "员工编号", "学历"}),
                ElementsAre("1|00002|高中", "2|00001|硕士"));
}

} // namespace
} // namespace korvel
