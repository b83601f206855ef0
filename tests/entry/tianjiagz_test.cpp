#include "model/items.h"
#include "model/schema.h"
#include "pay/recalc.h"
#include "support/window_fixture.h"

#include <QApplication>

namespace korvel {
namespace {

QStringList numbered(const QString& pattern, int count)
{
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names << pattern.arg(number);
    return names;
}

class Tianjiagz : public WindowTest {
protected:
    Driver open_on_first()
    {
        const Driver window = open("tianjiagz");
        window.choose("List1", 0);
        return window;
    }

    static QString texts(const Driver& window, const QStringList& names)
    {
        QStringList shown;
        for (const QString& name : names)
            shown << window.text(name);
        return shown.join(u'|');
    }

    void add_piece_workers()
    {
        create_items({col::piece_pay});
        add_employees("姓名|员工编号|每件工资标准Y", {"张三|1|9", "李四|2|9", "王五|3|2.5"});
        add_rows(tables::cpjjgzzk, "姓名|员工编号|产品名称|规格|计量单位|产品工资额|合格品数量",
                 {"张三|1|螺栓|M8|个|3|0", "张三|1|螺母||个|4|0", "李四|2|螺栓|M8|个|3|10", "王五|3||||1|0"});
        add_rows(tables::gsjjgzzk, "姓名|员工编号|产品名称|产品工时|工时单价", {"李四|2|装配|1|20"});
    }

    const QStringList totals{"Text40", "Text41", "Text42"};
    const QStringList piece_boxes{"Text14", "Text16", "Text15"};
};

TEST_F(Tianjiagz, TotalsFollowTheKeyboardAndTheValueBeingTypedIsSaved)
{
    create_items({col::bonus, "津贴ZY", "房租ZK"});
    switch_on({.sfycqtsjl1 = true});
    add_employees("姓名|员工编号|员工类别|银行账号", {"张三|1|工人|6222", "李四|2|干部|"});
    add_rows(tables::korvelgz, "工资日期|姓名|员工编号|奖金Y", {"2014年09月|张三|1|7"});
    const Driver window = open("tianjiagz");
    EXPECT_TRUE(window.shows("（共2人）"));
    EXPECT_FALSE(window.enabled("保存"));

    window.choose("List1", 0);
    EXPECT_TRUE(window.shows("【1/2】"));
    EXPECT_EQ(window.text("银行账号："), "6222");
    for (const char* next : {"津贴", "奖金：", "房租", "出勤天数：", "保存"}) {
        window.key(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &window.find(next)) << next;
    }
    window.type("奖金：", "1000.5");
    window.type("出勤天数：", "21.5");
    EXPECT_EQ(texts(window, totals), "1000.50|0.00|1000.50");
    window.choose("人员类别：", "干部");
    EXPECT_THAT(window.entries("List1"), ElementsAre("李四|2"));
    window.type("津贴", "200");
    window.type("房租", "50.25");
    window.press("保存");

    EXPECT_FALSE(window.enabled("保存"));
    EXPECT_THAT(stored(tables::korvelgz, "姓名|奖金Y|应发工资|扣发小计|实发工资|出勤天数"),
                ElementsAre("张三|1000.50|1200.50|50.25|1150.25|21.5", "李四|0.00|0.00|0.00|0.00|0.0",
                            "张三|7.00|0.00|0.00|0.00|0.0"));
    EXPECT_THAT(stored(tables::korvelry, "出勤天数"), ElementsAre("21.5", "0.0"));
}

TEST_F(Tianjiagz, EachLineOfAnEmployeeListedTwiceShowsAndSavesItsOwnRow)
{
    create_items({col::bonus});
    switch_on({.sfycqtsjl1 = true});
    add_employees("姓名|员工编号|奖金Y", {"张三|1|100", "李四|2|0"});
    add_rows(tables::korvelgz, "姓名|员工编号|奖金Y", {"张三|1|300"});
    const Driver window = open("tianjiagz");
    EXPECT_THAT(window.entries("List1"), ElementsAre("张三|1", "李四|2", "张三|1"));

    window.choose("List1", 2);
    EXPECT_EQ(window.text("奖金："), "300.00");
    window.type("奖金：", "350");
    window.type("出勤天数：", "18");
    window.press("保存");
    // His staff record goes with his first row alone.
    EXPECT_THAT(stored(tables::korvelry, "出勤天数"), ElementsAre("0.0", "0.0"));
    window.choose("List1", 0);
    EXPECT_EQ(window.text("奖金："), "100.00");
    window.type("出勤天数：", "21");
    window.press("保存");

    EXPECT_THAT(stored(tables::korvelgz, "姓名|奖金Y|实发工资|出勤天数"),
                ElementsAre("张三|100.00|0.00|21.0", "李四|0.00|0.00|0.0", "张三|350.00|350.00|18.0"));
    EXPECT_THAT(stored(tables::korvelry, "出勤天数"), ElementsAre("21.0", "0.0"));
}

TEST_F(Tianjiagz, ANameStoredWithABlankIsFoundByItsTrimmedKey)
{
    create_items({col::bonus});
    switch_on({.sfycqtsjl1 = true});
    add_employees("姓名|员工编号|奖金Y", {"张三|00001|100", "李四|00002|0"});
    sqlite3("UPDATE korvelgz SET 姓名 = '张三 ' WHERE 员工编号 = '00001';"
            "UPDATE korvelry SET 姓名 = '张三 ' WHERE 员工编号 = '00001';");
    const Driver window = open_on_first();
    EXPECT_EQ(window.text("奖金："), "100.00");
    window.type("奖金：", "350");
    window.type("出勤天数：", "20");
    window.press("保存");
    EXPECT_THAT(stored(tables::korvelgz, "奖金Y|实发工资|出勤天数"),
                ElementsAre("350.00|350.00|20.0", "0.00|0.00|0.0"));
    EXPECT_THAT(stored(tables::korvelry, "出勤天数"), ElementsAre("20.0", "0.0"));
}

TEST_F(Tianjiagz, ARowWhoseMonthIsStoredWithBlanksIsShownAndSaved)
{
    create_items({col::bonus});
    add_employees("姓名|员工编号|奖金Y", {"张三|00001|100", "李四|00002|0"});
    sqlite3("UPDATE korvelgz SET 工资日期 = ' 2014年10月 ' WHERE 员工编号 = '00001'");
    const Driver window = open_on_first();
    EXPECT_EQ(window.text("奖金："), "100.00");
    window.type("奖金：", "350");
    window.press("保存");
    EXPECT_THAT(stored(tables::korvelgz, "工资日期|奖金Y|实发工资"),
                ElementsAre(" 2014年10月 |350.00|350.00", "2014年10月|0.00|0.00"));
}

TEST_F(Tianjiagz, StandardEarningsAreProposedFromTheirRates)
{
    QStringList items = standard_deductions() + numbered("补贴%1ZY", 7) + numbered("扣款%1ZK", 7);
    items.prepend("高温及有毒有害岗位津贴ZY");
    for (const StandardEarning& earning : standard_earnings())
        items << earning.column;
    create_items(items);
    switch_on({.sfycqtsjl1 = true});
    add_employees(
        "姓名|员工编号|员工类别|职务工资Y|职务工资标准Y|工龄Y|工龄工资标准Y|级别Y|级别工资标准Y|每件工资标准Y|每天工资标准Y",
        {"李四|2|干部|0|0|0|0|三|310|0|0", "张三|1|工人|1200|1000|2.5|10|三|999|1.25|100"});
    add_rows(tables::kq_jcsj, "员工类别|加班标准", {"工人|150"});
    const Driver window = open("tianjiagz");
    window.picture("tianjiagz.opened");
    window.choose("List1", 1);
    EXPECT_EQ(texts(window, {"Text5", "倍数："}), "1200.00|3.0");
    QStringList stops;
    for (int stop = 0; stop < 13; ++stop) {
        window.key(Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(stops.join(u' '),
              "Text5 Text7 Text9 Text11 Text13 Text14 Text16 Text17 Text19 Combo2 Text20 Text21 Text22");
    window.choose("人员类别：", "工人");
    window.choose("List1", 0);

    for (const char* box : {"Text5", "Text9", "Text13"})
        window.enter(box);
    window.type("Text14", "8");
    window.type("Text17", "2.5");
    window.enter("Text20");
    EXPECT_EQ(texts(window, {"Text5", "Text11", "Text13", "Text16", "Text19", "Text40"}),
              "1000.00|25.00|310.00|10.00|375.00|1720.00");
    window.choose("倍数：", "2.0");
    window.type("Text5", "1100");
    open("gzfxmbj").close();
    window.press("保存");
    EXPECT_EQ(stored(tables::korvelgz, "职务工资Y|工龄Y|加班天数Y|加班工资Y|级别工资标准Y|实发工资").last(),
              "1100.00|2.5|2.5|500.00|999.00|1945.00");
}

TEST_F(Tianjiagz, OvertimeIsPaidOnTheDaysAsTheyAreStored)
{
    create_items({col::overtime_pay});
    add_employees("姓名|员工编号|每天工资标准Y", {"张三|1|100"});
    const Driver window = open_on_first();
    window.type("Text17", "2.25");
    window.enter("Text19");
    // 2.2 days at 100 a day, three times over.
    EXPECT_EQ(texts(window, {"Text17", "Text19"}), "2.2|660.00");
    window.press("保存");
    EXPECT_THAT(stored(tables::korvelgz, "加班天数Y|加班工资Y"), ElementsAre("2.2|660.00"));
}

TEST_F(Tianjiagz, OtherItemsFillTheSlotsInOrder)
{
    create_items(numbered("补贴%1ZY", 30) + numbered("扣款%1ZK", 16));
    add_employees("姓名|员工编号|补贴20ZY|补贴21ZY|扣款16ZK", {"张三|1|20|21|5"});
    const Driver window = open("tianjiagz");
    EXPECT_TRUE(window.visible("Label_czts1"));
    EXPECT_EQ(texts(window, {"Cont_y1/Label1", "Cont_y6/Label1", "Cont_y8/Label1", "Label42", "Label52",
                             "Container_yf1/Label1", "Container_yf1/Label6", "Cont_k4/Label1", "Label66"}),
              "补贴1|补贴6|补贴8|补贴9|补贴14|补贴15|补贴20|扣款4|扣款5");

    window.choose("List1", 0);
    window.picture("tianjiagz.first_page");
    window.press("Command_yf1");
    EXPECT_EQ(QApplication::focusWidget(), &window.find("补贴15"));
    window.type("补贴15", "100");
    window.press("Container_yf1/返回");
    window.press("Command_kf1");
    window.press("保存");
    EXPECT_THAT(stored(tables::korvelgz, "补贴15ZY|补贴21ZY|应发工资|实发工资"),
                ElementsAre("100.00|21.00|120.00|115.00"));
}

TEST_F(Tianjiagz, PieceQuantitiesAreStoredAtOnceAndTheirExactSumIsSaved)
{
    add_piece_workers();
    const Driver window = open_on_first();
    EXPECT_TRUE(window.ticked("多产品"));
    EXPECT_FALSE(window.enabled("按工时"));
    window.press("按产品");
    window.type_cell("Grid1", 0, "实际完成合格产品数量", "10");
    window.type_cell("Grid1", 1, "实际完成合格产品数量", "5");
    window.picture("tianjiagz.pieces");
    window.press("确定");
    EXPECT_EQ(texts(window, piece_boxes), "15|50.00|3.33");
    EXPECT_THAT(stored(tables::cpjjgzzk, "计件工资"), ElementsAre("30.00", "20.00", "30.00", "0.00"));
    EXPECT_EQ(stored(tables::korvelgz, "计件工资Y").first(), "0.00");
    window.enter("Text14");
    window.enter("Text16");
    window.press("保存");
    EXPECT_EQ(stored(tables::korvelgz, "生产件数Y|计件工资Y|每件工资标准Y|实发工资").first(),
              "15|50.00|9.00|50.00");

    window.choose("List1", 1);
    window.press("按工时");
    window.type_cell("Grid1", 0, "实际完成工时数", "2");
    window.press("确定");
    EXPECT_EQ(texts(window, piece_boxes), "12|70.00|5.83");

    window.choose("List1", 2);
    EXPECT_FALSE(window.ticked("多产品"));
    window.type("Text14", "4");
    window.key(Qt::Key_Tab);
    EXPECT_EQ(texts(window, piece_boxes), "4|10.00|2.50");
}

TEST_F(Tianjiagz, AnEmployeesProductLinesGoWithHisFirstRowAlone)
{
    add_piece_workers();
    add_rows(tables::korvelgz, "姓名|员工编号|每件工资标准Y", {"张三|1|9"});
    const Driver window = open("tianjiagz");
    window.choose("List1", 3);
    EXPECT_FALSE(window.ticked("多产品"));
    EXPECT_FALSE(window.enabled("按产品"));
    window.type("Text14", "2");
    window.key(Qt::Key_Tab);
    EXPECT_EQ(texts(window, piece_boxes), "2|18.00|9.00");
    window.choose("List1", 0);
    EXPECT_TRUE(window.ticked("多产品"));
    EXPECT_TRUE(window.enabled("按产品"));
}

TEST_F(Tianjiagz, TwoLinesOfOneProductKeepTheirOwnQuantities)
{
    create_items({col::piece_pay});
    add_employees("姓名|员工编号", {"张三|1"});
    add_rows(tables::cpjjgzzk, "姓名|员工编号|产品名称|规格|产品工资额",
             {"张三|1|螺栓|M8|3", "张三|1|螺栓|M8|3"});
    const Driver window = open_on_first();
    window.press("按产品");
    window.type_cell("Grid1", 0, "实际完成合格产品数量", "10");
    window.type_cell("Grid1", 1, "实际完成合格产品数量", "5");
    window.press("确定");
    EXPECT_EQ(texts(window, piece_boxes), "15|45.00|3.00");
    EXPECT_THAT(stored(tables::cpjjgzzk, "合格品数量|计件工资"), ElementsAre("10|30.00", "5|15.00"));
}

TEST_F(Tianjiagz, AProductTooLargeForItsColumnIsNotSaved)
{
    create_items({col::piece_pay});
    add_employees("姓名|员工编号|每件工资标准Y", {"张三|1|9999999"});
    const Driver window = open_on_first();
    window.type("Text14", "99999999");
    window.press("保存");
    EXPECT_THAT(dialogs.take_texts(), testing::Not(IsEmpty()));
    EXPECT_THAT(stored(tables::korvelgz, "生产件数Y"), ElementsAre("0"));
}

TEST_F(Tianjiagz, ADeletedItemIsPassedOver)
{
    create_items({col::bonus, "津贴ZY"});
    add_employees("姓名|员工编号|奖金Y|津贴ZY|应发工资", {"张三|1|10|5|15"});
    const Driver window = open_on_first();
    drop_declared_columns(database(), tables::korvelgz, {"津贴ZY"});
    window.press("保存");
    window.choose("List1", 0);
    EXPECT_EQ(texts(window, totals), "10.00|0.00|10.00");
}

TEST_F(Tianjiagz, TheLargestFiguresAreShownWhole)
{
    QStringList items;
    for (const StandardEarning& earning : standard_earnings())
        items << earning.column;
    create_items(items + numbered("津贴%1ZY", 8) + standard_deductions() + numbered("扣款%1ZK", 5));
    switch_on({true, true, true});
    add_employees("姓名|员工编号|奖金Y|津贴8ZY|公积金K|扣款5ZK",
                  {"张三|1|9999999.99|9999999.99|9999999.99|9999999.99"});
    recalc_month(session());
    const Driver window = open_on_first();
    EXPECT_EQ(texts(window, totals), "19999999.98|19999999.98|0.00");
    EXPECT_THAT(window.cut_figures(), IsEmpty());
}

TEST_F(Tianjiagz, TheEntryWindowsOpenOnAnEmptyInstallation)
{
    EXPECT_EQ(open("tianjiagz").text("Label2"), "（共0人）");
    EXPECT_THAT(open("gzjsxmbj").nodes(), IsEmpty());
    const Driver by_item = open("gzfxmbj");
    by_item.choose("List1", "本系统无工资项目");
    EXPECT_EQ(by_item.text("Label1"), "请选择赋值的项目（共0）");
    EXPECT_FALSE(by_item.enabled("保存"));
}

} // namespace
} // namespace korvel
