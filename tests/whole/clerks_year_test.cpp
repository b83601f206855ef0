/*
 * Plays a payroll clerk's whole year through the windows and checks each result against figures
 * worked out by hand. Each step is a method of the fixture that opens a window, fills it in, and
 * often checks what it shows or prints. The steps share the program's stored data, so their order
 * matters: items and rules come before the staff's pay is entered, and the tax is worked out after
 * all other pay. Screen, paper and workbook are brought into one form, a name and three totals per
 * row, so that the same expected list serves all of them.
 */
#include "platform/workbooks/xl5_export.h"
#include "support/window_fixture.h"
#include "support/workbook_reader.h"

namespace korvel {
namespace {

using testing::Contains;
using Typed = std::vector<std::pair<QString, QString>>;

// What is paid, as name, gross pay, deductions and net pay. Tax is due on what exceeds 3500 after the other
// deductions: 3% below 1500, then 10% less 105.

// 赵: 6000 + bonus 1500.50; pension 480; tax 3520.50 × 10% − 105 = 247.05.
// 孙: 2000 + base pay 800 + commission 1011.02; pension 160; tax 151.02 × 3% = 4.53.
// 周: 4160 + overtime 300; pension 332.80; attendance 100; tax 527.20 × 3% = 15.82.
const QStringList january{"总计 15771.52 1340.20 14431.32", "赵建国 7500.50 727.05 6773.45",
                          "孙志强 3811.02 164.53 3646.49", "周芳 4460.00 448.62 4011.38"};

// No bonus, sales or overtime. Tax: 赵 2020 × 10% − 105 = 97; 孙 none; 周 327.20 × 3% = 9.82.
const QStringList quiet_month{"总计 12160.00 1079.62 11080.38", "赵建国 6000.00 577.00 5423.00",
                              "孙志强 2000.00 160.00 1840.00", "周芳 4160.00 342.62 3817.38"};

// A bonus of 1000 each. Tax: 赵 3020 × 10% − 105 = 197; 孙 none; 周 1327.20 × 3% = 39.82.
const QStringList month_13{"总计 15160.00 1209.62 13950.38", "赵建国 7000.00 677.00 6323.00",
                           "孙志强 3000.00 160.00 2840.00", "周芳 5160.00 372.62 4787.38"};

// January + 11 quiet months + month 13; in all 14431.32 + 121884.18 + 13950.38.
const QStringList whole_year{"总计 164691.52 14425.64 150265.88", "赵建国 80500.50 7751.05 72749.45",
                             "孙志强 28811.02 2084.53 26726.49", "周芳 55380.00 4590.06 50789.94"};

/// The name and the three totals of each row, whose cells are joined by "|".
QStringList pay_in(const QStringList& headers, const QStringList& rows)
{
    QStringList pay;
    for (const QString& row : rows) {
        QStringList cells;
        // A header that is not found has index -1, for which value() gives an empty text, so a
        // missing column shows up as a failed comparison. Spaces inside a cell are dropped because
        // they separate the four values in the result.
        for (const char* header : {"姓名", "应发工资", "扣发小计", "实发工资"})
            cells << row.split(u'|').value(headers.indexOf(header)).remove(u' ');
        pay << cells.join(u' ');
    }
    return pay;
}

QStringList pay_in(const Driver& window, const QString& grid)
{
    return pay_in(window.headers(grid), window.entries(grid));
}

/// A table's workbook has its title and its range above the headers.
QStringList pay_in(const WrittenSheet& sheet)
{
    return pay_in(sheet.rows.value(2).split(u'|'), sheet.rows.mid(3));
}

/// Each name stands on a line with its three totals, in their order.
void expect_on_paper(const Printed& printed, const QStringList& pay)
{
    const QStringList lines = printed.lines().replaceInStrings("总 计", "总计");
    for (const QString& row : pay) {
        // For 周芳 4460.00 448.62 4011.38 the pattern lets other columns stand between the values,
        // but they must keep their order, and the last must end at a space or at the end of the
        // line. Exactly one line may match, so a row printed twice fails as well.
        const QRegularExpression line(row.split(u' ').join("( .*)? ") + "( |$)");
        EXPECT_EQ(lines.filter(line).size(), 1) << (row + " in\n" + printed.text()).toStdString();
    }
}

void fill(const Driver& window, const Typed& boxes)
{
    for (const auto& [box, text] : boxes)
        window.type(box, text);
}

/// A small works from its first start to the end of 2014. Only windows write and read the data.
class ClerksYear : public WindowTest {
protected:
    void begin_month(int month)
    {
        // Month 13 has no date of its own: the clock then stands at 25 December, while the program
        // is started for period 13.
        clock.set(QDateTime({2014, std::min(month, 12), 25}, {9, 30}));
        start({2014, month});
    }

    void name_the_employer()
    {
        const Driver employer = open("danweizl");
        fill(employer, {{"单位名称：", "东方机械厂"}, {"操作者姓名：", "王会计"}});
        employer.press("确定");
    }

    void create_the_items_with_both_modules()
    {
        const Driver items = open("gzxmzdxz");
        for (const char* box : {"职务工资", "奖金", "养老金", "个人所得税", "Check1", "Check2", "Check3"})
            items.tick(box);
        confirm(items, "确定");
        items.close();
    }

    void set_the_rules()
    {
        // The salesman's 33700.50 of sales will pass both thresholds, 5000 and 8000, so he gets
        // the 800 in full and 3% of all his sales, not just of what lies above 8000.
        const Driver performance = open("jx_jcqlsd");
        fill(performance, {{"岗位名称：", "业务员"},
                           {"底薪达标数", "5000"},
                           {"底薪", "800"},
                           {"业绩达标额", "8000"},
                           {"提成标准", "3"}});
        confirm(performance, "保存");
        performance.close();

        const Driver attendance = open("kq_jcsjsd");
        fill(attendance, {{"员工类别", "工人"},
                          {"满勤天数", "26"},
                          {"每天小时数", "8"},
                          {"加班标准", "150"},
                          {"迟到扣发", "10"}});
        confirm(attendance, "保存");
        attendance.close();
    }

    void hire_the_staff()
    {
        const Driver form = open("tianjiary");
        // The order of hiring counts later: it gives 赵建国 number 00001 and 孙志强 00002, puts them in
        // that order in the grids, and matches the rows of the imported sheet.
        for (const auto& [name, category] : Typed{{"赵建国", "管理"}, {"孙志强", "销售"}, {"周芳", "工人"}}) {
            fill(form, {{"姓  名：", name}, {"员工类别：", category}});
            // The position links the salesman to the performance rules set for 业务员; the other two
            // have none.
            if (category == "销售")
                form.choose("岗位名称：", "业务员");
            confirm(form, "Command1");
        }
        form.close();
    }

    void import_salaries_and_pensions()
    {
        Table sheet;
        // The captions are the first employee's figures. They become the sheet's top row, so the
        // workbook has three rows of pay and no headings: 6000 and 480, 2000 and 160, 4160 and
        // 332.80.
        sheet.add_column(Column::text("a", 10).captioned("6000"));
        sheet.add_column(Column::text("b", 10).captioned("480"));
        append_lines(sheet, "a|b", {"2000|160", "4160|332.80"});

        // The command asks a question as it opens, so the answer must be ready beforehand. The
        // window that then appears goes by another name than the command.
        dialogs.will_answer(Yes);
        open("drexcwj");
        const Driver import = window("gzdrexwj");
        dialogs.will_choose(xl5_export(sheet, output_folder(), "人事科"));
        import.press("选择文件");
        import.press("建立关系");
        import.tick("人工输入Excel列号");
        for (const auto& [item, letter] : Typed{{"职务工资Y", "A"}, {"养老金K", "B"}}) {
            // The grid has a row for each salary column, in the session's order, so an item's
            // place there is its row.
            const int row = static_cast<int>(names_of(session().salary_columns()).indexOf(item));
            import.type_cell("Grid_mbk1", row, "Excel表格对应的列号", letter);
            import.key(Qt::Key_Return);
            import.click_cell("Grid_mbk1", row, "该字段是否需要导入");
        }
        import.tick("覆盖一");
        confirm(import, "执行导入");
        import.close();
    }

    void enter_the_directors_bonus(const QString& bonus, const QString& gross_pay)
    {
        // The gross pay is checked after saving: 6000 + 1500.50 = 7500.50 in January, and 6000.00
        // once the bonus is 0.
        const Driver entry = open("tianjiagz");
        entry.choose("List1", "赵建国|00001");
        entry.type("奖金：", bonus);
        entry.press("保存");
        EXPECT_EQ(entry.text("Text40"), gross_pay);
        entry.close();
    }

    void enter_the_sales()
    {
        const Driver entry = open("jx_gzjscx");
        entry.choose("employees", "孙志强|00002");
        // Each press adds one customer to the month's sales, and the pay shown below is for both
        // together.
        for (const auto& [customer, sales] : Typed{{"东方商店", "26500"}, {"西湖饭店", "7200.50"}}) {
            fill(entry, {{"客户名称：", customer}, {"销 售 额：", sales}});
            entry.press("添加客户或用户资料");
        }
        // 33700.50 × 3% = 1011.015, and half a cent goes up.
        EXPECT_EQ(entry.text("底   薪："), "800.00");
        EXPECT_EQ(entry.text("绩效工资："), "1011.02");
        entry.press("保存");
        entry.close();
    }

    void record_the_attendance()
    {
        const Driver entry = open("kq_gzjscx");
        entry.choose("人员类别：", "工人");
        // The category filter leaves 周芳 as the only worker, hence row 0.
        entry.choose("kq_ryls1", 0);
        fill(entry, {{"今天【加班】：", "10"}, {"今天【迟到】：", "2"}, {"今天【旷工】：", "4"}});
        entry.press("记录");
        entry.close();

        // 4160 / (26 × 8) = 20 an hour: 10 hours at 150%; 4 hours and two fines of 10.
        const Driver results = open("kq_jgllcx");
        results.click_node({"按【工人】浏览考勤资料"});
        results.press("打印工资条");
        EXPECT_THAT(dialogs.take_print().lines(), Contains("加班工资：300.00元 考勤扣发工资总额：100.00元"));
        results.close();
    }

    /// Until the window has been opened in a new month, last month's attendance pay stands.
    void record_full_attendance() { open("kq_gzjscx").close(); }

    void give_everyone_a_bonus(const QString& bonus)
    {
        const Driver entry = open("gzfxmbj");
        entry.choose("List1", "奖金");
        // One row for each of the three employees; a single save then stores them all.
        for (int row = 0; row < 3; ++row)
            entry.type_cell("Grid1", row, "奖金", bonus);
        entry.press("保存");
        entry.close();
    }

    // Works on the pay as stored, so it has to run after everything else that changes the month's
    // pay.
    void withhold_the_tax() { open("grsdsjs").press("开始计算代扣个人所得税"); }

    void report_januarys_tax()
    {
        const Driver list = open("gzsdsbbdy");
        list.press("开始打印");
        // 247.05 + 4.53 + 15.82
        EXPECT_THAT(dialogs.take_print().lines(),
                    Contains("总 计 共〖3〗人 15771.52 1340.20 14431.32 267.40"));
        list.close();
    }

    void print_and_export_the_month(const QStringList& pay)
    {
        const Driver table = open_salary_table();
        EXPECT_EQ(pay_in(table, "Grid1"), pay);
        table.press("打印工资表");
        const Printed printed = dialogs.take_print();
        EXPECT_THAT(printed.lines(), Contains("单位：东方机械厂 范围：全部人员 金额单位：元"));
        expect_on_paper(printed, pay);
        table.press("打印工资条");
        // Pay slips are made out per person, so the total, which is the first entry of the list,
        // is left out.
        expect_on_paper(dialogs.take_print(), pay.mid(1));
        EXPECT_EQ(pay_in(exported(table)), pay);
        table.close();
    }

    void pay_january_to_all_but_the_salesman()
    {
        const Driver payout = open("gzfafang");
        payout.click_node({"2014年", "2014年01月", "发放工资"});
        EXPECT_TRUE(payout.shows("实际已发放工资为【14431.32】元"));
        // Everyone counts as paid at first. Row 1 is 孙志强, and the click takes his 3646.49 off:
        // 14431.32 − 3646.49 = 10784.83.
        payout.click_cell("full_list", 1, "是否领取");
        EXPECT_TRUE(payout.shows("实际已发放工资为【10784.83】元")); // 6773.45 + 4011.38
        payout.press("打印本表");
        // The printed list still has all three people and the full totals, whoever has been paid.
        expect_on_paper(dialogs.take_print(), january);
        payout.close();
    }

    void find_the_salesman_still_unpaid()
    {
        // Runs long after the payout and after a restore, so it also shows that the unpaid mark
        // was stored and survived both.
        const Driver payout = open("gzfafang");
        payout.click_node({"2014年", "2014年01月", "未发工资"});
        EXPECT_TRUE(payout.shows("本期未发放工资金额为【3646.49】元"));
        payout.close();
    }

    void sum_up_the_year()
    {
        const Driver summary = open("qbgzsjtj");
        summary.click_node({"2014年"});
        EXPECT_EQ(pay_in(summary, "view"), whole_year);
        summary.press("打印表格");
        expect_on_paper(dialogs.take_print(), whole_year);
        EXPECT_EQ(pay_in(exported(summary)), whole_year);
        summary.close();
    }

    void back_up()
    {
        const Driver data = open("gzsjzlbc");
        data.choose("Pageframe1", "数据保存");
        data.type("请选择数据保存的文件夹：", backup_folder());
        data.press("开始保存");
        // Other messages may come before it, but the last must report success.
        EXPECT_EQ(dialogs.take_texts().last(), "数据保存完毕！");
    }

    void restore()
    {
        const Driver data = open("gzsjzlbc");
        data.choose("Pageframe1", "数据恢复");
        dialogs.will_choose(backup_folder());
        data.press("请选择......");
        confirm(data, "开始恢复");
        EXPECT_EQ(dialogs.take_texts().last(), "数据恢复完毕！");
    }

    QStringList pay_on_screen()
    {
        const Driver table = open_salary_table();
        // The rows are read before the window closes, since the driver reads them from the window
        // itself.
        const QStringList pay = pay_in(table, "Grid1");
        table.close();
        return pay;
    }

private:
    void confirm(const Driver& window, const QString& button)
    {
        // The answer is lined up first, because the question comes up while the button is still
        // being pressed.
        dialogs.will_answer(Yes);
        window.press(button);
    }

    Driver open_salary_table()
    {
        const Driver table = open("gzdyqbu");
        table.click_node({"打印工资表（按员工类别）", "打印全部人员工资表"});
        return table;
    }

    WrittenSheet exported(const Driver& window)
    {
        // The folder starts out empty, so the first file in it is the export. It is deleted on
        // return, so the workbook has to be read before that.
        const QTemporaryDir folder;
        dialogs.will_choose(folder.path());
        confirm(window, "形成Excel表格");
        return read_workbook(folder.filePath(files_in(folder.path()).value(0)));
    }

    QString backup_folder() const { return output_folder().filePath("备份"); }
};

TEST_F(ClerksYear, EveryFigureAgreesOnScreenOnPaperAndInTheWorkbook)
{
    begin_month(1);
    name_the_employer();
    create_the_items_with_both_modules();
    set_the_rules();
    hire_the_staff();
    import_salaries_and_pensions();
    enter_the_directors_bonus("1500.50", "7500.50");
    enter_the_sales();
    record_the_attendance();
    withhold_the_tax();
    report_januarys_tax();
    print_and_export_the_month(january);
    pay_january_to_all_but_the_salesman();

    begin_month(2);
    // A bonus is carried into the next month until it is changed, so January's must be set to 0.
    // Performance pay is not carried over: with no sales entered, 孙志强 falls back to 2000 by
    // himself.
    enter_the_directors_bonus("0", "6000.00");
    record_full_attendance();
    withhold_the_tax();
    print_and_export_the_month(quiet_month);

    // Nothing is entered in these months, so pay, deductions and tax must all be carried over
    // unchanged from February.
    for (int month = 3; month <= 12; ++month) {
        begin_month(month);
        EXPECT_EQ(pay_on_screen(), quiet_month) << month;
    }

    begin_month(13);
    give_everyone_a_bonus("1000");
    withhold_the_tax();
    print_and_export_the_month(month_13);
    sum_up_the_year();

    back_up();
    // The tax is not worked out again, so deductions stay at 1209.62: 15160 + 3 × 9000 = 42160,
    // less 1209.62 is 40950.38.
    give_everyone_a_bonus("10000"); // a slip of the finger: 27000 too much
    EXPECT_EQ(pay_on_screen().value(0), "总计 42160.00 1209.62 40950.38");
    restore();
    EXPECT_EQ(pay_on_screen(), month_13);

    // Going back must find January as it was left, untouched by the later months and the restore,
    // and the year's sums must be the same from here.
    begin_month(1);
    EXPECT_EQ(pay_on_screen(), january);
    find_the_salesman_still_unpaid();
    sum_up_the_year();
}

} // namespace
} // namespace korvel
