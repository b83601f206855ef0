/*
 * Provides the fixture for the printing tests: one salary month with four employees, a stored unit
 * record and a fixed set of pay items. The constructor creates the items before the employees,
 * whose rows fill the columns of those items. Tests then open windows on this data, call
 * will_export() before they press an export button, and read the result with exported().
 */
#pragma once

#include "model/schema.h"
#include "support/window_fixture.h"
#include "support/workbook_reader.h"

namespace korvel {

using testing::Contains;

/// Four employees, whose totals are not yet computed:
///
///     张三 00001 管理   4600.50 − 252.50 = 4348.00
///     李四 00002 生产   2200.00 − 120.00 = 2080.00
///     张三 00003 退出   2000.00 −   0.00 = 2000.00
///     王五 00004          50.00 −  80.00 =  −30.00
///                       8850.50 − 452.50 = 8398.00
class SmallMonth : public WindowTest {
protected:
    SmallMonth()
    {
        store_unit_record(database(), {.name = "东方机械厂", .operator_name = "周会计"});
        create_items({"职务工资Y", "岗位工资Y", "级别工资Y", "计件工资Y", "交通补贴ZY", "奖金Y",
                      "个人所得税K", "养老金K"});
        add_employees(
            "姓名|员工编号|员工类别|职务名称Y|岗位名称Y|级别Y|职务工资Y|岗位工资Y|奖金Y|交通补贴ZY|养老金K|个人所得税K|银行账号",
            {"张三|00001|管理|经理|厂办|3|3000|1000|500.50|100|240|12.50|6222020200112233445",
             "李四|00002|生产|组长|车工|2|1500|600|0|100|120|0|012345678901234",
             "张三|00003|退出|组长|厂办|2|1500|400|100|0|0|0|12345678901234",
             "王五|00004|||||0|0|50|0|80|0|工商银行城东支行"});
        // A September row with a large amount, which would stand out in the totals if a list of
        // October took it in.
        add_rows(tables::korvelgz, "工资日期|姓名|员工编号|员工类别|级别工资Y|实发工资|银行账号",
                 {"2014年09月|赵六|00009|后勤|9000|9000|6222020200112233999"});
    }

    void record_attendance_days()
    {
        add_declared_columns(database(), tables::korvelgz, {col::attendance_days});
        switch_on({.sfycqtsjl1 = true});
        // The rows are changed in memory and reach the database only with the save at the end.
        Table rows = session().salary_rows();
        for (const Row row : rows)
            row.set(col::attendance_days, 21.5_d);
        database().save(rows);
    }

    /// Answers the questions of an export.
    void will_export()
    {
        // The answers must be waiting before the button is pressed: first the yes to the question,
        // then the folder.
        dialogs.will_answer(Yes);
        dialogs.will_choose(output_folder().path());
    }

    WrittenSheet exported(const QString& file) const { return read_workbook(output_folder().filePath(file)); }
};

} // namespace korvel
