/*
 * Runs the data model against the fixture's data folder: item names, month keys, creation and
 * upgrade of the tables, the settings record, the staff archive and piece pay. The tests write
 * rows through the fixture or through a separate SQLite tool and then compare what the model reads
 * or stores. Where files or tables change behind an open session, reopen() comes before the check,
 * so that the session starts again from what is on disk.
 */
#include "model/data_folder.h"
#include "model/items.h"
#include "model/piece_rate.h"
#include "model/salary_month.h"
#include "model/schema.h"
#include "model/staff_archive.h"
#include "platform/base/refusal.h"
#include "support/data_fixture.h"
#include "support/sqlite_tool.h"

namespace korvel {
namespace {

using Model = DataTest;

TEST(Items, DisplayNamesLoseOneSuffix)
{
    // One suffix goes and no more: OKZY becomes OK and keeps its K. ZY and ZK count in one case
    // throughout, so 补贴Zy loses just the y.
    const std::pair<const char*, const char*> cases[] = {
        {"职务工资标准Y", "职务工资标准"},
        {"底薪ZY", "底薪"},
        {"房租zk", "房租"},
        {"个人所得税K", "个人所得税"},
        {"应发工资", "应发工资"},
        {"ZK", ""},
        {"补贴Zy", "补贴Z"},
        {"OKZY", "OK"},
    };
    for (const auto& [column, display_name] : cases)
        EXPECT_EQ(zhuhuan_ziduan(column), display_name);
}

TEST_F(Model, HelpersAreNoItemsAndOnlyTheStandardTaxItemCounts)
{
    create_items({"工龄工资Y", "奖金ZY", "个人所得税ZK", "公积金K"});
    EXPECT_THAT(names_of(earnings_of(session().salary_columns())), ElementsAre("工龄工资Y", "奖金ZY"));
    EXPECT_THAT(names_of(deductions_of(session().salary_columns())), ElementsAre("个人所得税ZK", "公积金K"));
    reopen();
    // 个人所得税ZK is listed as a deduction but leaves this flag off; the column named by
    // col::income_tax turns it on after the next opening.
    EXPECT_FALSE(session().gz_qjblsds);
    create_items({col::income_tax});
    reopen();
    EXPECT_TRUE(session().gz_qjblsds);
}

TEST_F(Model, TheMonthOfARowIsItsTrimmedTextInEveryMonthKeyedTable)
{
    // As another tool wrote them: blanks of every kind around a month leave it the month, and only a
    // month as the program writes it is one.
    const QString texts =
        "('2014年10月'), ('2014年10月 '), (' 2014年10月'), (char(9) || '2014年11月' || char(12288)),"
        "('2014年9月'), (' 2014年9月 '), ('备用'), (' 备用'), (''), (' '), (NULL), ('2014年10月x'),"
        "('2014年10月' || char(9) || '1')";
    // Each table gets the same thirteen texts, of which four are months: three spellings of
    // October and one of November.
    const QStringList month_tables{tables::korvelgz, tables::jx_gzzk, tables::kq_gzzk};
    for (const QString& table : month_tables)
        sqlite3(QString("INSERT INTO %1 (工资日期) VALUES %2").arg(table, texts));
    reopen();

    EXPECT_THAT(session().salary_months(), ElementsAre("2014年10月", "2014年11月"));
    for (const QString& table : month_tables) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_THAT(stored_months(database(), table), ElementsAre("2014年10月", "2014年11月"));
        EXPECT_EQ(database().count(table, in_month(database(), table, "2014年10月")), 3);
        EXPECT_EQ(database().count(table, StoredMonths(database(), table).in_month("2014年10月")), 3);
        EXPECT_EQ(database().count(table, in_month(database(), table, "2014年11月")), 1);
        // 2014年9月 lacks the leading zero, so it is no month and is not found under 2014年09月
        // either.
        EXPECT_EQ(database().count(table, in_month(database(), table, "2014年09月")), 0);
        // The range ends with October and counts its three rows; the whole year adds the November
        // row and makes four.
        EXPECT_EQ(database().count(table, in_months(database(), table, "2014年01月", "2014年10月")), 3);
        EXPECT_EQ(database().count(table, in_year(database(), table, 2014)), 4);
    }
}

TEST_F(Model, AFirstStartCreatesTheTablesAndASecondChangesNothing)
{
    EXPECT_THAT(names_of(session().salary_columns()),
                ElementsAre("工资日期", "员工类别", "序号", "姓名", "员工编号"));
    const Columns staff = database().columns(tables::korvelry);
    EXPECT_THAT(names_of(staff),
                ElementsAre("员工类别", "序号", "姓名", "员工编号", "性别", "出生年月", "籍贯",
                            "参加工作时间", "身份证号", "学历", "联系电话", "通讯号码"));
    EXPECT_THAT(staff.sliced(8), ElementsAre(Column::text("身份证号", 40), Column::text("学历", 40),
                                             Column::text("联系电话", 50), Column::text("通讯号码", 50)));
    const Columns settings = database().columns(tables::dengluma);
    EXPECT_THAT(names_of(settings),
                ElementsAre("密码", "单位名称", "单位地址", "联系电话", "用户名", "开户银行", "职务"));
    EXPECT_TRUE(std::ranges::all_of(settings, &Column::is_text));
    EXPECT_EQ(database().columns(tables::kq_gzzk).size(), 237);
    // The top bracket has 0.00 as its upper limit, below its lower limit of 80000.00, so that
    // value cannot be compared like the limits of other brackets.
    EXPECT_EQ(stored(tables::gr_sds, "级别|个税起征点|工资下限|工资上限|适应税率|速算扣除数").last(),
              "7|3500.00|80000.00|0.00|45.00|13505.00");
    EXPECT_TRUE(stored(tables::dengluma, "密码").first().startsWith("$argon2id$"));
    // Blanks around the typed password do not count.
    EXPECT_TRUE(password_matches(database(), " 592 "));
    EXPECT_EQ(session().gzdygsxzbl1, "003");

    const auto container = [&] {
        QFile file(session().data_folder().filePath(container_file));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The whole file is compared byte by byte. Even a write that left the same rows would show,
    // because SQLite raises a change counter in the file header.
    const QByteArray before = container();
    reopen();
    upgrade_schema_at_login(database(), {});
    EXPECT_EQ(container(), before);
}

TEST_F(Model, TheContractAcceptsWhatTheProgramMakesAndWhatItsUpgradesMend)
{
    // The order matters: reopen() first lets the start add what it adds, then the damaged cells
    // are named, and the check reads the cells last.
    const auto accepted = [&] {
        reopen();
        name_damaged_cells(database());
        check_data_folder(database(), {DataFile::container, DataFile::settings}, Checked::cells);
    };
    // The switches add their items before any is created, and without the totals.
    switch_on({.sfycqtsjl1 = true, .sfyhsjxgz1 = true, .sfyhskqzl1 = true});
    EXPECT_FALSE(database().has_column(tables::korvelgz, col::net_pay));
    EXPECT_NO_THROW(accepted());

    QStringList items = standard_deductions() + QStringList{"房租ZK", "补贴ZY"};
    for (const StandardEarning& earning : standard_earnings())
        items << earning.column;
    create_items(items);
    // The category Ab gives jx_gzzk the column AB隶属 at the login. It is dropped further down and
    // has to come back.
    add_rows(tables::jx_jcsj, "岗位类别", {"销售", "Ab"});
    upgrade_schema_at_login(database(), session().features);
    add_employees("姓名|员工编号|工龄Y|生产件数Y|出勤天数", {"张三|1|3.5|12|20.5"});
    sync_staff_archive(database());
    EXPECT_NO_THROW(accepted());

    // An older folder lacks what the start and the login add.
    sqlite3("ALTER TABLE korvelry DROP COLUMN 身份证号; DROP TABLE cpjjgzzk; DROP TABLE kq_gzzk; "
            "ALTER TABLE jx_gzzk DROP COLUMN AB隶属; ALTER TABLE korvelgz DROP COLUMN 出勤天数");
    // The folder must pass before the login upgrade has run, as that follows in the next step.
    EXPECT_NO_THROW(accepted());
    upgrade_schema_at_login(database(), session().features);
    EXPECT_TRUE(database().has_column(tables::jx_gzzk, "AB隶属"));
    EXPECT_TRUE(database().has_column(tables::korvelgz, col::attendance_days));

    // The clerk's own category order may be any table that SQLite can read in rowid order.
    sqlite3("CREATE TABLE yglbbjzk (类别名称); INSERT INTO yglbbjzk VALUES ('生产')");
    EXPECT_NO_THROW(accepted());
    // The untyped column 类别名称 passed above; a table with 类别 in its place is refused.
    sqlite3("DROP TABLE yglbbjzk; CREATE TABLE yglbbjzk (类别 TEXT)");
    EXPECT_THROW(accepted(), Refusal);
}

TEST_F(Model, DamagedDataIsNeverReplaced)
{
    const QDir data = session().data_folder();
    // A missing settings file beside an existing container is no first start. A new file created
    // here would hide the loss, so opening throws and leaves the place empty.
    QFile::rename(data.filePath(settings_file), data.filePath("aside"));
    EXPECT_ANY_THROW(reopen());
    EXPECT_FALSE(data.exists(settings_file));

    QFile::rename(data.filePath("aside"), data.filePath(settings_file));
    // The sizes fall, so each step cuts the file. Zero needs its own case because SQLite takes an
    // empty file for a new database and would open it without an error.
    for (const qint64 size : {5000, 0}) {
        QFile::resize(data.filePath(container_file), size);
        EXPECT_ANY_THROW(reopen());
        EXPECT_EQ(QFileInfo(data.filePath(container_file)).size(), size);
    }
}

// Only in the rollback journal does a step that writes both files commit both or neither.
TEST_F(Model, FilesThatAnotherToolSwitchedToWalAreOpenedInTheRollbackJournal)
{
    const QDir data = session().data_folder();
    const QStringList files{data.filePath(container_file), data.filePath(settings_file)};
    // The session lets go of the files first, since SQLite needs a lock on the whole file to
    // change its journal mode.
    session().close_tables();
    for (const QString& file : files)
        ASSERT_EQ(run_sqlite3(file, "PRAGMA journal_mode = WAL"), "wal");
    reopen();
    // WAL mode is recorded in the file itself, so a separate process sees "delete" here only if
    // the opening changed it back.
    for (const QString& file : files)
        EXPECT_EQ(run_sqlite3(file, "PRAGMA journal_mode"), "delete") << file.toStdString();
    EXPECT_TRUE(password_matches(database(), "592"));
}

TEST_F(Model, TheFirstMarkedPrintFormatWins)
{
    Table formats({Column::text("格式说明", 150), Column::text("格式选择", 3)});
    // The first row carries no mark and is passed over. Of the two marked rows the earlier one
    // decides, which gives 002 and not 004.
    append_lines(formats, "格式选择", {"", "002", "004"});
    Database(print_format_file(program_folder()), Database::Open::or_create)
        .replace(tables::gzxmgsxz, formats);
    reopen();
    EXPECT_EQ(session().gzdygsxzbl1, "002");
}

TEST_F(Model, TheLoginAddsTheColumnsOfTheFeatures)
{
    add_rows(tables::jx_jcsj, "岗位类别", {"销售", "vip", "1 号", ""});
    switch_on({true, true, true});
    EXPECT_THAT(names_of(session().salary_columns()).sliced(fixed_column_count),
                ElementsAre("出勤天数", "岗位名称Y", "岗位工资标准Y", "岗位工资Y", "底薪ZY", "绩效工资ZY",
                            "加班天数Y", "每天工资标准Y", "加班工资Y", "考勤扣发工资ZK"));
    // The first twelve columns are those of a first start. Of the feature columns the staff table
    // gets the four that describe an employee, not the computed pay.
    EXPECT_THAT(names_of(database().columns(tables::korvelry)).sliced(12),
                ElementsAre("出勤天数", "岗位名称Y", "岗位工资标准Y", "每天工资标准Y"));
    // vip is written in capitals, while "1 号" and the empty category make no column.
    EXPECT_THAT(names_of(database().columns(tables::jx_gzzk)).sliced(12), ElementsAre("销售隶属", "VIP隶属"));
}

TEST_F(Model, SwitchesAreReadFromTheSecondRecord)
{
    // The second switch needs its exact text, so the x behind 核算绩效工资 leaves it off; for the third,
    // 任意 is enough.
    add_rows(tables::dengluma, "用户名|单位名称|单位地址", {"有出勤天数|核算绩效工资x|任意"});
    EXPECT_EQ(flag_record(database()), (Features{true, false, true}));
    // Turning a switch off empties its cell. The third was on already and keeps the text it had,
    // and the first record stays blank.
    store_flag_record(database(), {false, true, true});
    EXPECT_THAT(stored(tables::dengluma, "用户名|单位名称|单位地址"),
                ElementsAre("||", "|核算绩效工资|任意"));
}

TEST_F(Model, RememberedValuesLeaveThePasswordAndTheSwitchesAlone)
{
    // The operator's name sits in the first record, in the same column as the names of remembered
    // values. A lookup has to skip that record, hence 0 and not a hit on 奖金.
    store_unit_record(database(), {.operator_name = "奖金"});
    EXPECT_EQ(remembered_value(database(), "奖金"), 0);
    remember_value(database(), "奖金", 7);
    // The second value replaces the first in the same record and is kept as a whole number, 13.
    remember_value(database(), "奖金", 12.5_d);
    store_flag_record(database(), {.sfycqtsjl1 = true});
    // This name equals the text of a switch. It gets a record of its own, so the switch record
    // keeps its empty second field.
    remember_value(database(), "有出勤天数", 3);

    EXPECT_THAT(stored(tables::dengluma, "用户名|密码").sliced(1),
                ElementsAre("有出勤天数|", "奖金|13", "有出勤天数|3"));
    EXPECT_EQ(remembered_value(database(), "奖金"), 13);
    EXPECT_TRUE(password_matches(database(), "592"));
}

TEST_F(Model, TheArchiveKeepsFormerEmployeesInFrontOfThePresentStaff)
{
    create_items({col::title_pay, col::seniority_pay});
    add_rows(tables::korvelry, "姓名|员工编号|参加工作时间|银行账号",
             {"甲|1|2001年01月01日|11", "乙|2||22", "丙|3||33"});
    sync_staff_archive(database());

    Table staff = database().load(tables::korvelry);
    staff[0].set(col::bank_account, "99");
    // Name and number together make the employee. With number 30, 丙 is somebody new, and the entry
    // with number 3 moves to the former employees beside 乙, who is removed below.
    staff[2].set(col::number, "30");
    staff.remove(1);
    database().save(staff);
    // The staff table now has two columns fewer than at the first sync, and the second must still
    // work.
    drop_declared_columns(database(), tables::korvelry, {col::title, col::title_rate});
    sync_staff_archive(database());
    EXPECT_THAT(stored(tables::korvygcd, "姓名|员工编号|参加工作时|银行账号"),
                ElementsAre("乙|2||22", "丙|3||33", "甲|1|2001年01月01日|99", "丙|30||33"));
}

TEST_F(Model, PieceRowsArePaidToTheCent)
{
    add_rows(tables::gsjjgzzk, "产品名称|规格|完成工时数|产品工时|工时单价", {"螺栓|M8|1.5|0.35|8.2"});
    add_rows(tables::cpjjgzzk, "产品名称|合格品数量|产品工资额", {"螺母|15|3.33"});
    const Table hours = database().load(tables::gsjjgzzk);
    const Table pieces = database().load(tables::cpjjgzzk);
    // 1.5 × 0.35 × 8.2 is exactly 4.305 and rounds up to 4.31. Binary floating point could land
    // just below the half and give 4.30.
    EXPECT_EQ(piece_row_pay(hours[0], PieceMode::by_hours), 4.31_d);
    EXPECT_EQ(piece_row_pay(pieces[0], PieceMode::by_product), 49.95_d);
    // The specification follows in brackets where there is one; the piece row has none and shows
    // the bare name.
    EXPECT_EQ(product_display_key(hours[0]), "螺栓【M8】");
    EXPECT_EQ(product_display_key(pieces[0]), "螺母");
}

} // namespace
} // namespace korvel
