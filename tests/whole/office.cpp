/*
 * Fills the fixture's database with a working office and lists the commands that tests may start.
 * furnish_items creates the salary columns, the commission and attendance settings and the unit
 * record; furnish_staff then enters seven employees whose rows use those columns. For each of
 * three months it adds sales and piece work and recalculates. The session's month, gz_qjbl1,
 * steers this and ends at the value it had before.
 */
#include "whole/office.h"

#include "model/items.h"
#include "pay/recalc.h"
#include "shell/commands.h"

namespace korvel {

void OfficeTest::furnish_items()
{
    QStringList items;
    for (const StandardEarning& earning : standard_earnings())
        items << earning.column;
    create_items(items + QStringList{"交通补贴ZY", "奖金ZY"} + standard_deductions() + QStringList{"房租ZK"});
    add_rows(tables::jx_jcsj, "岗位类别|底薪|底薪达标数|底薪按业绩|提成标准|业绩达标额|绩效按业绩|无业绩月数",
             {"销售经理|1500|10000|√|1.5|20000|√|0", "业务员|800|5000|√|3|8000|√|3"});
    add_rows(tables::kq_jcsj,
             "员工类别|满勤天数|每天小时数|加班标准|事假标准|病假标准|迟到扣发|迟到满次数|迟到项目|迟到标准",
             {"管理人员|22|8|150|0|60|20|3|奖金|50", "一线工作人员|26|8|200|0|80|10|0||0"});
    switch_on({true, true, true});
    store_unit_record(database(),
                      {.name = "东方机械厂", .address = "长江市建设路8号", .operator_name = "王会计"});
}

void OfficeTest::furnish_staff()
{
    const QString header =
        "员工类别|姓名|员工编号|职务名称Y|职务工资Y|岗位名称Y|岗位工资Y|工龄Y|工龄工资Y|级别Y|"
        "奖金Y|交通补贴ZY|公积金K|养老金K|房租ZK|银行账号";
    const QStringList staff{
        "管理人员|赵建国|00001|厂长|4200||0|24|480|十二|1500|300|504|336|0|6222021001116245702",
        "管理人员|钱丽华|00002|经理|3200|销售经理|900|15|300|九|1000|300|384|256|0|6222021001116245810",
        "销售人员|孙志强|00003||0|业务员|1800|6|120|五|400|200|216|144|350|6222021001116245928",
        "销售人员|欧阳晓梅|00004||0|业务员|1800|3|60|四|350.5|200|216|144|350|6222021001116246033",
        "一线工作人员|李伟|00005|工段长|1200||2100|11|220|七|600|100|312|208|0|6222021001116246141",
        "一线工作人员|李伟|00006||0||2100|2|40|三|300|100|252|168|280|",
        "一线工作人员|周芳|00007||0||2100|8|160|五|450|100|252|168|0|6222021001116246259"};
    add_employees(header, staff);

    // Kept because the loop overwrites the session's month; running the current month last puts it
    // back.
    const QString current = session().gz_qjbl1;
    for (const QString& month : {QString("2013年13月"), QString("2014年09月"), current}) {
        session().gz_qjbl1 = month;
        // The two earlier months get their salary rows here; for the current one the staff were
        // entered by add_employees above.
        if (month != current)
            add_rows(tables::korvelgz, header, staff);
        // The last column joins the manager's name and number, 钱丽华 and 00002.
        add_rows(tables::jx_gzzk, "姓名|员工编号|岗位名称Y|自销额|用户数量|销售经理隶属",
                 {"钱丽华|00002|销售经理|12000|1|", "孙志强|00003|业务员|26500|2|钱丽华00002",
                  "欧阳晓梅|00004|业务员|7200.5|1|钱丽华00002"});
        // The amounts agree with their factors: 0.35 × 1200 = 420 and 2.5 × 180 = 450.
        add_rows(tables::cpjjgzzk,
                 "员工类别|姓名|员工编号|产品名称|规格|计量单位|产品工资额|合格品数量|计件工资",
                 {"一线工作人员|李伟|00006|螺栓|M8|件|0.35|1200|420",
                  "一线工作人员|周芳|00007|轴套||件|2.5|180|450"});
        // Hours per piece × rate × hours done: 1.5 × 12 × 10 = 180.
        add_rows(tables::gsjjgzzk,
                 "员工类别|姓名|员工编号|产品名称|计量单位|产品工时|工时单价|完成工时数|计件工资",
                 {"一线工作人员|周芳|00007|装配|台|1.5|12|10|180"});
        // Comes after the month's rows, so that they are there to be counted.
        recalc_month(session());
    }
}

QStringList payroll_commands()
{
    QStringList names;
    for (const Command& command : all_commands())
        names << command.name;
    names.removeAll(quit_command);
    names.removeAll("calculator");
    return names;
}

} // namespace korvel
