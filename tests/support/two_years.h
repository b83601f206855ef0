#pragma once

#include "support/window_fixture.h"
#include "support/workbook_reader.h"

namespace korvel {

/// Two years of pay with a month 13, two employees called 张三 and two items called 奖金. The totals of the
/// salary month are left for the windows to compute: net pay 3200, 2550, 2550 and 1000.
class TwoYearsTest : public WindowTest {
protected:
    TwoYearsTest()
    {
        switch_on({.sfycqtsjl1 = true});
        create_items({"职务工资Y", "奖金Y", "公积金K", "奖金ZK"});
        store_unit_record(database(), {.name = "东方机械厂"});
        add_rows(tables::korvelgz,
                 "工资日期|姓名|员工编号|员工类别|出勤天数|职务工资Y|奖金Y|公积金K|奖金ZK|"
                 "应发工资|扣发小计|实发工资",
                 {"2014年10月|张三|00001|管理|22|3000|500|300|0|0|0|0",
                  "2014年10月|李四|00002|生产|21.5|2000|800|200|50|0|0|0",
                  "2014年10月|张三|00003|生产|20|2500|250|200|0|0|0|0",
                  "2014年10月|王五|00004||0|1000|0|0|0|0|0|0",
                  "2014年01月|张三|00001|生产|20|3000|100|300|0|3100|300|2800",
                  "2014年01月|李四|00002|生产|22|2000|2000|200|0|4000|200|3800",
                  "2013年13月|张三|00001|生产|0|0|5000|0|0|5000|0|5000",
                  "2013年12月|张三|00001|生产|21|2800|0|280|0|2800|280|2520",
                  "2013年12月|赵六|00005|后勤|21|1500|0.55|100|0|1500.55|100|1400.55",
                  "2013年11月|赵六|00005|后勤|21|1500|0|100|0|1500|100|1400"});
    }

    /// Presses an export button, agrees, and chooses the output folder.
    void export_with(const Driver& window, const QString& button)
    {
        dialogs.will_answer(Yes);
        dialogs.will_choose(output_folder().path());
        window.press(button);
    }

    WrittenSheet workbook(const QString& name) const
    {
        return read_workbook(output_folder().filePath(name + ".xlsx"));
    }
};

/// A ✓ for each enabled control and a - for each disabled one.
inline QString enabled_marks(const Driver& window, const QStringList& controls)
{
    QString marks;
    for (const QString& control : controls)
        marks += window.enabled(control) ? u'✓' : u'-';
    return marks;
}

} // namespace korvel
