#include "model/schema.h"
#include "platform/workbooks/xl5_export.h"
#include "support/window_fixture.h"

namespace korvel {
namespace {

using testing::HasSubstr;

const QString grid = "Grid_mbk1";
const QString tick = "该字段是否需要导入";

class Import : public WindowTest {
protected:
    Import() { create_items({"职务工资Y", "奖金Y", "夜班补助费用甲ZY", "夜班补助费用乙ZY", "公积金K"}); }

    void hire_two()
    {
        add_employees("序号|姓名|员工编号|员工类别|职务工资标准Y|银行账号|奖金Y|公积金K",
                      {"1|张三|00001|车间|900|6222|50|10", "2|李四|00002|科室|700|9558|60|20"});
        add_rows(tables::korvelgz, "工资日期|姓名|奖金Y", {"2014年09月|张三|7"});
    }

    /// A workbook of these rows of texts.
    QString workbook(const QStringList& rows)
    {
        Table table;
        for (const QString& first : rows.first().split(u'|'))
            table.add_column(Column::text(QString("c%1").arg(table.column_count()), 40).captioned(first));
        append_lines(table, names_of(table.columns()).join(u'|'), rows.sliced(1));
        return xl5_export(table, output_folder(), "工资");
    }

    Driver open_import()
    {
        dialogs.will_answer(Yes);
        open("drexcwj");
        return window("gzdrexwj");
    }

    void read(const Driver& window, const QString& file)
    {
        dialogs.will_choose(file);
        window.press("选择文件");
        window.press("建立关系");
    }

    /// Pairs these salary columns with the worksheet's, from A on, by typing the letters.
    void pair(const Driver& window, const QStringList& targets, const QString& letters = "abcdef")
    {
        window.tick("人工输入Excel列号");
        for (int index = 0; const QString& target : targets) {
            const int row = static_cast<int>(names_of(session().salary_columns()).indexOf(target));
            window.type_cell(grid, row, "Excel表格对应的列号", letters[index++]);
            window.key(Qt::Key_Return);
            window.click_cell(grid, row, tick);
        }
    }

    std::string run(const Driver& window, const QString& mode)
    {
        window.tick(mode);
        dialogs.will_answer(Yes);
        window.press("执行导入");
        return dialogs.take_texts().last().toStdString();
    }

    QStringList month(const QString& header) { return lines(session().salary_rows(), header.split(u'|')); }
};

TEST_F(Import, OverwritingGoesByPositionAndComputesTheTotals)
{
    hire_two();
    const Driver window = open_import();
    read(window, workbook({"2,500.00|1|2", " 12.345元|3|无", "99|99|99"}));
    dialogs.take();
    window.press("覆盖一");
    EXPECT_THAT(dialogs.take(), ElementsAre(Message{"请选择导入的字段！"}));
    pair(window, {"奖金Y", "夜班补助费用甲ZY", "夜班补助费用乙ZY"});
    window.tick("覆盖一");
    window.picture("gzdrexwj.mapped");
    EXPECT_THAT(run(window, "覆盖一"), HasSubstr("已经导入"));

    EXPECT_THAT(month("姓名|奖金Y|夜班补助费用甲ZY|夜班补助费用乙ZY|实发工资"),
                ElementsAre("张三|2500.00|1.00|2.00|2493.00", "李四|12.35|3.00|0.00|-4.65"));
    EXPECT_EQ(stored(tables::korvelgz, "工资日期|奖金Y").first(), "2014年09月|7.00");
    EXPECT_TRUE(window.shows("【员工工资资料】数据库导入结果显示"));
    EXPECT_FALSE(window.enabled("执行导入"));
}

TEST_F(Import, ReplacingLetsTheStaffTableWinAndASecondImportAppends)
{
    hire_two();
    const Driver window = open_import();
    read(window, workbook({"王五|00003|门市|1|5", " 李四|00002|别处|2|6", "王五|00003|别处|3|7"}));
    pair(window, {"姓名", "员工编号", "员工类别", "职务工资标准Y", "奖金Y"});
    run(window, "覆盖二");
    EXPECT_THAT(month("序号|姓名|员工类别|职务工资标准Y|银行账号|奖金Y|公积金K"),
                ElementsAre("|王五|门市|1.00||5.00|0.00", "2|李四|科室|700.00|9558|6.00|0.00",
                            "|王五|别处|3.00||7.00|0.00"));
    EXPECT_THAT(stored(tables::korvelry, "姓名|员工类别|职务工资标准Y"),
                ElementsAre("张三|车间|900.00", "李四|科室|700.00", "王五|门市|1.00"));

    // Row 2 of this sheet holds numbers, row 3 formulas and row 4 dates.
    window.press("重新导入");
    read(window, KORVEL_SOURCE_DIR "/tests/platform/workbooks/kinds.xls");
    pair(window, {"员工编号", "奖金Y"}, "aa");
    run(window, "追加");
    EXPECT_THAT(month("员工编号|奖金Y").sliced(2),
                ElementsAre("00003|7.00", "张三|0.00", "25.00|25.00", "27.50|27.50", "|0.00"));
}

TEST_F(Import, AFirstImportOfManyRowsNumbersTheStaff)
{
    QStringList rows;
    for (int number = 1; number <= 2000; ++number)
        rows << QString("某月|车间|0|员工%1|%1").arg(number);
    const Driver window = open_import();
    read(window, workbook(rows));
    for (int row = 0; row < 5; ++row)
        window.click_cell(grid, row, tick);
    EXPECT_EQ(window.entries(grid)[4], "员工编号|√|5|E|5");
    run(window, "追加");
    EXPECT_EQ(month("序号|姓名|员工类别").last(), "2000|员工2000|车间");
    EXPECT_EQ(stored(tables::korvelry, "序号|姓名"), month("序号|姓名"));
}

TEST_F(Import, NothingIsWrittenOverAMonthThatHasChanged)
{
    hire_two();
    const Driver window = open_import();
    const std::function<void()> changes[] = {
        [&] { add_declared_columns(database(), tables::korvelgz, {col::welfare}); },
        [&] {
            Table rows = session().salary_rows();
            rows[1].set("公积金K", 21_d);
            database().save(rows);
        },
        [] {},
    };
    for (const auto& change : changes) {
        EXPECT_THAT(month("奖金Y"), ElementsAre("50.00", "60.00"));
        read(window, workbook({"1", "2"}));
        pair(window, {"奖金Y"});
        change();
        run(window, "覆盖一");
    }
    EXPECT_THAT(month("奖金Y|公积金K"), ElementsAre("1.00|10.00", "2.00|21.00"));
}

TEST_F(Import, BadInputIsExplainedAndLeavesTheMonthAlone)
{
    hire_two();
    const Driver window = open_import();
    read(window, KORVEL_SOURCE_DIR "/korvel.ini");
    EXPECT_FALSE(window.visible("覆盖一"));
    window.type("Text2", "没有");
    read(window, workbook({"1|1", "99999999999999|123456789012345678901234"}));
    EXPECT_THAT(dialogs.take_texts().last().toStdString(), HasSubstr("没有"));
    window.type("Text2", "");
    window.press("建立关系");

    pair(window, {"奖金Y"});
    const std::pair<const char*, const char*> cases[] = {
        {"A", "第2行A列的数值太大"}, {"B", "第2行B列的数值太大"}, {"Q", "没有【Q】列"}};
    for (const auto& [letters, reason] : cases) {
        window.type_cell(grid, 8, "Excel表格对应的列号", letters);
        EXPECT_THAT(run(window, "覆盖二"), HasSubstr(reason));
    }
    window.type_cell(grid, 8, "Excel表格导入序号", "2");
    EXPECT_THAT(run(window, "覆盖二"), HasSubstr("不是系统要求的格式"));
    EXPECT_TRUE(window.enabled("选择文件"));
    EXPECT_THAT(month("姓名|奖金Y"), ElementsAre("张三|50.00", "李四|60.00"));
}

} // namespace
} // namespace korvel
