/*
 * Checks the two lists that leave the firm each month, the bank's list of accounts in gzdyyhzh and
 * the tax list in gzsdsbbdy, on screen, on paper and as workbooks. Opening a list first computes
 * the totals that the fixture leaves open, so a damaged amount must stop the window before a wrong
 * net pay is stored. Remarks typed into a list reach its print and its workbook but not the salary
 * table.
 */
#include "small_month.h"

namespace korvel {
namespace {

using PayLists = SmallMonth;

TEST_F(PayLists, TheBankGetsAccountsOfFifteenBytesAndMore)
{
    const Driver clerk = open("gzdyyhzh");
    EXPECT_THAT(clerk.entries("员工类别："), ElementsAre("全部人员", "管理", "生产", "退出"));
    // The total is 4348.00 + 2080.00 − 30.00 = 6398.00 for three people. The 张三 of 退出 is left out:
    // his account has 14 characters, one fewer than that of 李四.
    EXPECT_THAT(clerk.entries("Grid1"),
                ElementsAre("|   总  计| 共〖3〗人|6398.00|", "1|6222020200112233445|张三|4348.00|",
                            "2|012345678901234|李四|2080.00|", "3|工商银行城东支行|王五|-30.00|"));

    clerk.tick("编辑备注内容");
    clerk.type_cell("Grid1", 2, "备注", "新卡");
    clerk.press("开始打印");
    EXPECT_THAT(
        dialogs.take_print().lines(),
        testing::IsSupersetOf({"2014年10月份银行账号明细表（全部人员）", "单位：东方机械厂 金额单位：元",
                               "总 计 共〖3〗人 6398.00", "2 012345678901234 李四 2080.00 新卡"}));

    will_export();
    clerk.press("形成Excel编辑表格");
    const WrittenSheet sheet = exported("2014年10月份银行账号明细表（全部人员）.xlsx");
    EXPECT_THAT(sheet.rows.mid(1),
                ElementsAre("序号|银行账号|姓名|实发工资|备注", "|总  计|共〖3〗人|6398.00元",
                            "1|6222020200112233445|张三|4348.00元", "2|012345678901234|李四|2080.00元|新卡",
                            "3|工商银行城东支行|王五|-30.00元"));
    // The text format @ keeps the leading zero of 012345678901234 and all 19 digits of the longer
    // account, which a number cell would lose.
    EXPECT_THAT(sheet.styles("B3:B6"), ElementsAre("宋体 10 center framed @"));
    EXPECT_THAT(sheet.merges, ElementsAre("A1:E1"));
    EXPECT_THAT(sheet.widths, ElementsAre(6, 24, 16, 14, 14));
    clerk.picture("gzdyyhzh");

    // Another category builds the list anew, which drops the typed remark and unticks the editing
    // box.
    clerk.choose("员工类别：", "生产");
    EXPECT_EQ(clerk.text("打印标题："), "2014年10月份银行账号明细表（生产）");
    EXPECT_THAT(clerk.entries("Grid1"),
                ElementsAre("|   总  计| 共〖1〗人|2080.00|", "1|012345678901234|李四|2080.00|"));
    EXPECT_FALSE(clerk.ticked("编辑备注内容"));
    EXPECT_EQ(stored(tables::korvelgz, "备注").join(""), "");

    clerk.choose("员工类别：", "退出");
    EXPECT_THAT(clerk.entries("Grid1"), IsEmpty());
    EXPECT_FALSE(clerk.enabled("开始打印"));
}

TEST_F(PayLists, AnAmountThatIsNoAmountIsRefusedAndNothingIsPaidFromIt)
{
    start();
    // More digits than the column has positions for are no amount either.
    for (const QString value : {"'abc'", "12.5", "x'31'", "100000000000000000", "9223372036854775807"}) {
        // Amounts are stored as whole hundredths, so 12.5 is refused although it is a number. The
        // other values are a text, a blob and integers that are too long.
        sqlite3("UPDATE korvelgz SET 奖金Y = " + value + " WHERE 姓名 = '李四'");
        for (const QString window : {"gzdyyhzh", "gzdyqbu"}) {
            EXPECT_FALSE(open(window).is_open());
            // The net pay is still the uncomputed 0, which shows that the refusal came before
            // anything was written.
            EXPECT_EQ(sqlite3("SELECT 实发工资 FROM korvelgz WHERE 姓名 = '李四'"), "0");
            const QStringList shown = dialogs.take_texts();
            ASSERT_EQ(shown.size(), 1) << window.toStdString() << value.toStdString();
            EXPECT_TRUE(shown[0].startsWith(
                "数据表【korvelgz】已经损坏：工资日期为“2014年10月”、姓名为“李四”、员工编号为"
                "“00002”的一行，【奖金】（列名“奖金Y”）中存储的"))
                << shown[0].toStdString();
            EXPECT_TRUE(shown[0].endsWith("不是本系统保存的数值。\n本次操作已经取消，数据没有改变。"
                                          "请用其他程序改正或清空该值，或者恢复最近一次保存的数据后再试。"));
        }
    }
    // An empty cell is no damage and counts as zero: 2100 + 100 − 120 = 2080.00.
    sqlite3("UPDATE korvelgz SET 奖金Y = NULL WHERE 姓名 = '李四'");
    EXPECT_THAT(open("gzdyyhzh").entries("Grid1"), Contains("2|012345678901234|李四|2080.00|"));
}

TEST_F(PayLists, TheTaxOfficeGetsEverybody)
{
    const Driver clerk = open("gzsdsbbdy");
    clerk.tick("编辑备注内容");
    // Six characters are typed and the workbook below shows five, so the list cuts a longer
    // remark.
    clerk.type_cell("Grid1", 1, "备注", "已于上月申报");
    clerk.press("开始打印");
    // Unlike the bank's list this one includes the employee of 退出, hence four people and 8398.00 =
    // 6398.00 + 2000.00.
    EXPECT_EQ(clerk.entries("Grid1").value(0), "|   总  计| 共〖4〗人|8850.50|452.50|8398.00|12.50|");
    EXPECT_THAT(dialogs.take_print().lines(), Contains("总 计 共〖4〗人 8850.50 452.50 8398.00 12.50"));

    will_export();
    clerk.press("形成Excel编辑表格");
    EXPECT_EQ(dialogs.take_texts().value(0), "您确定将该表形成Excel文件格式吗？");
    const WrittenSheet sheet = exported("2014年10月份代扣代缴个人所得税明细表（全部人员）.xlsx");
    EXPECT_THAT(sheet.rows.mid(1, 5),
                ElementsAre("|||||单位：元    ",
                            "序号|姓名|员工编号|应发工资|扣发工资|实发工资|代缴所得税|备注",
                            "|总  计|共〖4〗人|8850.50|452.50|8398.00|12.50",
                            "1|张三|00001|4600.50|252.50|4348.00|12.50|已于上月申",
                            "2|李四|00002|2200.00|120.00|2080.00|0.00"));
    EXPECT_EQ(sheet.cell("G5").kind, "number");
    EXPECT_THAT(sheet.merges, ElementsAre("A1:H1", "F2:H2"));
}

} // namespace
} // namespace korvel
