/*
 * Checks the window jjgzlldy, whose tree narrows piece-work pay by category and then by product or
 * task, and whose list can be printed or exported. The fixture fills the two piece-work tables,
 * opens the window from the tree of gzdyqbu and keeps it as `clerk`. The tests click a node,
 * compare title, rows and report, and then try the outputs with and without a list.
 */
#include "small_month.h"

namespace korvel {
namespace {

const QString both = "浏览打印计件工资（全部）";
const QString by_product = "按产品浏览打印计件工资";
const QString by_hours = "按工时浏览打印计件工资";

QString node(const QString& text)
{
    return "按【" + text + "】浏览打印工资";
}

class PiecePay : public SmallMonth {
protected:
    Driver open_from_salary_table()
    {
        add_rows(tables::cpjjgzzk,
                 "员工类别|员工编号|姓名|产品名称|规格|计量单位|合格品数量|产品工资额|计件工资",
                 {"生产|1|李四|MC_螺栓|M8|个|100|0.50|50", "生产|10|钱八|齿轮||件|20|3|60"});
        add_rows(tables::gsjjgzzk,
                 "员工类别|员工编号|姓名|产品名称|规格|计量单位|完成工时数|产品工时|工时单价|计件工资",
                 {"生产|1|李四|MC_螺栓|M8|个|2|1.5|10|30", "装配|2|李四||大修|台|8|1|12.5|100"});
        // The September row must stay out of the October lists: the total of 240.00 is 50 + 60 +
        // 30 + 100, without its 999.
        add_rows(tables::cpjjgzzk, "工资日期|员工类别|员工编号|姓名|产品名称|计件工资",
                 {"2014年09月|后勤|1|李四|垫片|999"});
        open("gzdyqbu").click_node({"打印工资表（按其他分类）", "按计件工资打印工资表"});
        return window("jjgzlldy");
    }

    Driver clerk = open_from_salary_table();
};

TEST_F(PiecePay, EachBranchListsAndPrintsItsRows)
{
    EXPECT_THAT(clerk.nodes({both}), ElementsAre("浏览打印计件工资（全部员工）", node("生产"), node("装配")));
    // The product table has no row of 装配, yet this node offers both products: the choice of
    // products does not depend on the category.
    EXPECT_THAT(clerk.nodes({both, node("装配")}), ElementsAre(node("MC_螺栓【M8】"), node("齿轮")));
    EXPECT_THAT(clerk.nodes({by_hours, node("生产")}), ElementsAre(node("MC_螺栓【M8】"), node("【大修】")));

    const struct {
        QStringList node;
        QString title;
        QStringList rows;
        QString report;
    } cases[]{
        {{both, node("生产"), node("MC_螺栓【M8】")},
         "MC_螺栓【M8】（生产）计件工资表（全部人员）",
         {"| 总计|80.00", "1|李四|80.00"},
         "jjdy_qb"},
        {{both, "浏览打印计件工资（全部员工）"},
         "计件工资表（全部人员）",
         {"| 总计|240.00", "10|钱八|60.00", "1|李四|80.00", "2|李四|100.00"},
         "jjdy_qb"},
        {{by_hours, node("装配"), node("【大修】")},
         "【大修】（装配）计件工资表（按工时）",
         {"| 总计||||8.00|1.00|12.50|100.00", "2|李四||大修|台|8.00|1.00|12.50|100.00"},
         "jjdy_gs"},
        {{by_product, node("装配")}, "计件工资表（按产品）", {}, "jjdy_cp"},
        {{by_product, node("生产")},
         "计件工资表（按产品）",
         {"| 总计||||120|3.50|110.00", "1|李四|MC_螺栓|M8|个|100|0.50|50.00",
          "10|钱八|齿轮||件|20|3.00|60.00"},
         "jjdy_cp"},
    };
    for (const auto& each : cases) {
        clerk.click_node(each.node);
        EXPECT_EQ(clerk.text("标题："), "2014年10月" + each.title);
        EXPECT_EQ(clerk.entries("Grid1"), each.rows);
        clerk.press("打印工资表");
        const Printed printed = dialogs.take_print();
        EXPECT_EQ(printed.report.name, each.report);
        // Grid rows separate their cells by bars and printed lines by single blanks, so each row
        // is brought into the printed form before the comparison.
        for (QString row : each.rows)
            EXPECT_THAT(printed.lines(), Contains(row.replace(u'|', u' ').simplified()));
    }
}

TEST_F(PiecePay, OutputsNeedAList)
{
    clerk.click_node({by_product, node("生产"), node("齿轮")});
    EXPECT_EQ(clerk.headers("Grid1").last(), "计件工资额");
    clerk.type("标题：", "齿轮");
    will_export();
    clerk.press("形成Excel编辑表格");
    const WrittenSheet sheet = exported("齿轮.xls");
    EXPECT_EQ(sheet.rows.value(0), "员工编号|姓名|产品名称|规格|计量单位|合格品数量|产品工资额|计件工资");
    EXPECT_EQ(sheet.cell("H3").text.toDouble(), 60);
    // Takes the messages of the export away, so that the check for no messages below sees only
    // what comes after it.
    dialogs.take();

    // The branch itself has no list, so both output buttons must stay silent: neither a question
    // nor a print.
    clerk.click_node({by_hours});
    EXPECT_EQ(clerk.text("标题："), "2014年10月计件工资表");
    clerk.press("打印工资表");
    clerk.press("形成Excel编辑表格");
    EXPECT_THAT(dialogs.take(), IsEmpty());
    EXPECT_THAT(dialogs.take_prints(), IsEmpty());
}

} // namespace
} // namespace korvel
