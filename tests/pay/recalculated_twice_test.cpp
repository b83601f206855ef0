// Every window that opens on the salary month recalculates it, so a month is recalculated many times with
// nothing changed between. The second time must change nothing.
#include "model/schema.h"
#include "pay/recalc.h"
#include "support/data_fixture.h"

#include <QRandomGenerator>

namespace korvel {
namespace {

/// What a threshold of an attendance rule can name: the two totals, an item that attendance pay writes, one
/// that performance pay writes, one of each other kind, nothing, and an item deleted since.
const QStringList threshold_items{"应发工资", "实发工资", "加班工资", "考勤扣发工资", "底薪", "绩效工资",
                                  "岗位工资", "津贴",     "公积金",   "房租",         "",     "已删除"};
const QStringList attendance_categories{"职员", "工人", "干部"};
const QStringList posts{"销售", "经理", "客服"};
const QStringList months{"2014年11月", "2014年12月", "2014年13月", "2015年01月"};

/// An office drawn from a seed, with both modules on and every kind of threshold item. 员工0 has two rows
/// in each table of every month.
class GeneratedOffice : public DataTest, public testing::WithParamInterface<int> {
protected:
    GeneratedOffice() : dice_(GetParam())
    {
        create_items({"岗位工资Y", "奖金Y", "津贴ZY", "公积金K", "房租ZK"});
        add_rows(tables::jx_jcsj,
                 "岗位类别|底薪|底薪达标数|底薪按客户|底薪按业绩|底薪按新增|提成标准|业绩达标额|绩效按业绩|"
                 "绩效按新增|绩效按客户|无业绩月数",
                 {"销售|600|3|√|||3|10000|√|||1", "经理|1000|5000||√||1.5|2000||√||2",
                  "客服|300|2|√||||50|||√|0"});
        for (const QString& category : attendance_categories)
            add_rows(tables::kq_jcsj, attendance_rule_header(), {attendance_rule(category)});
        switch_on({true, true, true});

        const int employees = 3 + below(4);
        for (const QString& month : months) {
            session().gz_qjbl1 = month;
            for (int employee = 0; employee < employees; ++employee) {
                for (int occurrence = 0; occurrence < (employee == 0 ? 2 : 1); ++occurrence)
                    add_employee(employee, employees, month == months.first() && occurrence == 0);
            }
            // Someone who has left, and whose attendance is still kept.
            if (below(2) == 0)
                add_attendance("已离职|99|" + pick(attendance_categories));
        }
    }

    int below(int limit) { return static_cast<int>(dice_.bounded(limit)); }
    QString pick(const QStringList& list) { return list.at(below(static_cast<int>(list.size()))); }
    /// Up to `most`, with cents or tenths.
    QString amount(int most, int decimals = 2)
    {
        const int scale = decimals == 2 ? 100 : 10;
        return QString::number(below(most * scale + 1) / double(scale), 'f', decimals);
    }

    static QString attendance_rule_header()
    {
        QString header = "员工类别|满勤天数|每天小时数|加班标准|事假标准|病假标准";
        for (const char* offence : {"迟到", "早退", "纪律"})
            header += QString("|%1扣发|%1满次数|%1项目|%1标准").arg(offence);
        return header;
    }

    QString attendance_rule(const QString& category)
    {
        QStringList rule{category,
                         pick({"26", "22", "21.75", "0"}),
                         pick({"8", "7.5"}),
                         pick({"150", "200", "0"}),
                         pick({"0", "50", "100"}),
                         pick({"60", "80"})};
        for (int offence = 0; offence < 3; ++offence)
            rule << amount(20) << QString::number(below(4)) << pick(threshold_items)
                 << pick({"0", "50", "90"});
        return rule.join(u'|');
    }

    /// Some report to a manager, and some have no attendance row.
    void add_employee(int employee, int employees, bool with_staff_record)
    {
        const QString key = QString("员工%1|%1|").arg(employee);
        const QString category = pick(attendance_categories + QStringList{"临时"});
        const QString salary = key + category + "|" + amount(6000) + "|" + amount(800) + "|" + amount(300) +
                               "|" + amount(400) + "|" + amount(200);
        const QString salary_header = "姓名|员工编号|员工类别|岗位工资Y|奖金Y|津贴ZY|公积金K|房租ZK";
        if (with_staff_record)
            add_employees(salary_header, {salary});
        else
            add_rows(tables::korvelgz, salary_header, {salary});

        const QString post = pick(posts + QStringList{""});
        const QString sales = below(3) == 0 ? "0" : amount(30000);
        const int manager = below(employees);
        const QString link = below(2) == 0 ? QString("员工%1%1").arg(manager) : QString();
        add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|自销额|用户数量|经理隶属|销售隶属",
                 {key + post + "|" + sales + "|" + QString::number(below(6)) + "|" + link + "|" + link});
        if (below(5) != 0)
            add_attendance(key + category);
    }

    void add_attendance(const QString& key_and_category)
    {
        add_rows(
            tables::kq_gzzk,
            "姓名|员工编号|员工类别|出勤天数|加班小时数|旷工小时数|事假小时数|病假小时数|迟到次数|早退次数|"
            "纪律次数",
            {key_and_category + "|" + amount(26, 1) + "|" + amount(20, 1) + "|" + amount(8, 1) + "|" +
             amount(30, 1) + "|" + amount(30, 1) + "|" + QString::number(below(5)) + "|" +
             QString::number(below(4)) + "|" + QString::number(below(3))});
    }

    /// Every cell of every table of the data folder, each as "table, row, column: value".
    QStringList every_cell()
    {
        QStringList cells;
        for (const TableDeclaration& declared : table_declarations()) {
            if (declared.hand_made || !database().has_table(declared.table))
                continue;
            const Table table = database().load(declared.table);
            const QStringList rows = lines(table);
            for (qsizetype row = 0; row < rows.size(); ++row) {
                const QStringList values = rows[row].split(u'|');
                for (qsizetype column = 0; column < values.size(); ++column) {
                    cells << QString("%1, %2, %3: %4")
                                 .arg(declared.table)
                                 .arg(row)
                                 .arg(table.columns()[column].name, values[column]);
                }
            }
        }
        return cells;
    }

private:
    QRandomGenerator dice_;
};

/// The cells that differ, as "before ⇒ after".
QStringList changes(const QStringList& before, const QStringList& after)
{
    if (before.size() != after.size())
        return {"rows added or removed"};
    QStringList changed;
    for (qsizetype cell = 0; cell < before.size(); ++cell) {
        if (before[cell] != after[cell])
            changed << before[cell] + " ⇒ " + after[cell];
    }
    return changed;
}

TEST_P(GeneratedOffice, ASecondRecalculationChangesNothing)
{
    for (const QString& month : months.sliced(1)) {
        SCOPED_TRACE(month.toStdString());
        session().gz_qjbl1 = month;
        recalc_month(session());
        const QStringList recalculated = every_cell();
        const qint64 revision = database().revision();

        recalc_month(session());

        EXPECT_THAT(changes(recalculated, every_cell()), IsEmpty());
        EXPECT_EQ(database().revision(), revision);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedOffice, testing::Range(1, 31));

} // namespace
} // namespace korvel
