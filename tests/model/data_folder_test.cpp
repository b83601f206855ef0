/*
 * Damages a data folder in one precise way at a time and checks that starting a session, saving or
 * restoring refuses it with the exact message, while harmless differences and every folder tested
 * after the program's own operations are accepted. A typical test fills the folder, reopens it,
 * copies both database files, applies a damage with raw SQL, compares the refusal text and puts
 * the files back. The damage goes through the SQLite tool and not through the program, as another
 * program would do it. Later tests run the program's own schema changes and upgrades and expect
 * the same check to pass.
 */
#include "model/data_folder.h"

#include "admin/clean_up.h"
#include "admin/reorganisation.h"
#include "admin/saved_set.h"
#include "entry/withholding.h"
#include "items/item_creation.h"
#include "items/item_deletion.h"
#include "model/employee_key.h"
#include "model/items.h"
#include "model/schema.h"
#include "performance/post_rules.h"
#include "platform/base/refusal.h"
#include "shell/month_confirmation.h"
#include "support/data_fixture.h"
#include "support/sqlite_tool.h"

#include <QRegularExpression>

namespace korvel {
namespace {

// Shared ground for the tests: paths of the two database files, a table rebuild for declarations
// that ALTER TABLE cannot change, and a start that reports its refusal as text. An empty file
// argument stands for korvelcx.db; dengluma.db has to be named.
class DataFolder : public DataTest {
protected:
    QString container() const { return session_folder().filePath(container_file); }
    QString settings() const { return session_folder().filePath(settings_file); }
    QDir session_folder() const { return program_folder().filePath("datas"); }

    /// The table made anew from its own declaration with the first a, or the closing
    /// parenthesis, replaced by b, with its rows and its indexes, as a table editor rebuilds a table.
    void rebuild(const QString& table, const QString& from, const QString& to, const QString& file = {})
    {
        // Matches tbl_name, not name, so that one condition finds the table's own row and those of
        // its indexes; the type added below tells them apart.
        const QString where = "FROM sqlite_master WHERE tbl_name = '" + table + "' AND ";
        QString made = sqlite3("SELECT sql " + where + "type = 'table'", file).trimmed();
        // A constraint has to go behind the last column, so ")" is searched from the end: the
        // first one usually closes a type such as SCALED_INT(16,2).
        const qsizetype at = from == ")" ? made.lastIndexOf(from) : made.indexOf(from);
        // A text that is not found would leave the table undamaged and the test without meaning.
        // The assertion only leaves this helper; the calling test goes on, already marked as
        // failed.
        ASSERT_GE(at, 0) << made.toStdString();
        made.replace(at, from.size(), to);
        // The new table needs a name of its own while the old one still exists. \S+ takes the name
        // with whatever quotes it has, which matters after a rename, when SQLite stores it in
        // double quotes.
        made.replace(QRegularExpression(R"(^CREATE TABLE \S+ \()"), "CREATE TABLE t_x (");
        // Read before the table is dropped, because DROP TABLE takes its indexes along. Indexes
        // that SQLite makes for UNIQUE or PRIMARY KEY have no sql and come back with the
        // constraint itself.
        const QString indexes =
            sqlite3("SELECT group_concat(sql, '; ') " + where + "type = 'index' AND sql IS NOT NULL", file)
                .trimmed();
        // SELECT * copies by position, so a replacement must keep the number and order of the
        // columns. The indexes come after the rename, since their text names the table by its old
        // name. All texts go into one arg() call, so a percent sign inside a declaration is not
        // taken for a place marker.
        sqlite3(
            QString("%1; INSERT INTO t_x SELECT * FROM %2; DROP TABLE %2; ALTER TABLE t_x RENAME TO %2; %3;")
                .arg(made, table, indexes),
            file);
    }

    /// The bytes of both files.
    QByteArray contents() const { return bytes_of(container()) + bytes_of(settings()); }

    /// What the start refuses, or nothing when it starts; it changes no file when it refuses.
    QString refusal_at_start()
    {
        // Taken before the session is constructed, so that anything the start writes ahead of its
        // refusal shows up as a difference.
        const QByteArray before = contents();
        try {
            // The session lives only for this block and is closed again before the caller goes on.
            // A start that succeeds may change the files, for example by adding tables, so the
            // bytes are compared only after a refusal. An exception other than Refusal is not
            // caught and fails the test.
            Session started(program_folder());
            return {};
        } catch (const Refusal& refusal) {
            EXPECT_TRUE(contents() == before);
            return refusal.message();
        }
    }

    /// The month, two employees with pay and the items of each kind, as the clerk has them.
    void fill()
    {
        // The order matters: the pay columns 奖金Y and 养老金K that the employee rows name are among
        // the items created just before. The numbers 1 and 2 differ, so a damage that makes 员工编号
        // unique can still be applied to these rows.
        switch_on({.sfycqtsjl1 = true, .sfyhsjxgz1 = true, .sfyhskqzl1 = true});
        create_items({"奖金Y", "养老金K", "房租ZK", "补贴ZY", "职务工资Y"});
        add_employees("姓名|员工编号|奖金Y|养老金K", {"张三|1|100|10", "李四|2|200|20"});
        add_rows(tables::jx_gzzk, "姓名|员工编号|销售额|自销额", {"张三|1|1000|500"});
    }

    /// Undoes a damage: the files as they were.
    struct Kept {
        // Reads both files at once, so it has to be constructed after the test has filled and
        // reopened the folder; whatever is written later is lost at put_back. It holds a reference
        // to the test and must not outlive it.
        explicit Kept(const DataFolder& test)
            : test_(test),
              container_(test.bytes_of(test.container())),
              settings_(test.bytes_of(test.settings()))
        {
        }
        // Can be called any number of times, as the copies stay unchanged. Both files are written
        // even if only one was damaged.
        void put_back() const
        {
            write(test_.container(), container_);
            write(test_.settings(), settings_);
        }
        static void write(const QString& file, const QByteArray& bytes)
        {
            QFile out(file);
            // Truncate is needed because a damaged file may be longer than the kept one, whose
            // bytes would otherwise be followed by a remainder.
            ASSERT_TRUE(out.open(QFile::WriteOnly | QFile::Truncate));
            out.write(bytes);
        }
        const DataFolder& test_;
        QByteArray container_;
        QByteArray settings_;
    };
};

// Common end of most refusals. It continues a sentence, so the text before it ends with a comma.
const QString or_restore = "或者恢复最近一次保存的数据后再试。";

// Expected text for a column whose declaration differs. The stored declaration appears as it is
// written in the file, with its own quotes, case and blanks, next to the one that the program
// makes.
QString column_refused(const QString& table, const QString& column, const QString& stored,
                       const QString& made)
{
    return QString(
               "文件【korvelcx.db】中数据表【%1】的列【%2】声明为“%3”，本系统建立的是“%4”，不能使用这些数据！\n"
               "请改正该列的声明，")
               .arg(table, column, stored, made) +
           or_restore;
}

// For pay and sales columns, which share one declaration: 养老金K gives `养老金K` SCALED_INT(16,2)
// DEFAULT 0 as the expected side.
QString amount_refused(const QString& table, const QString& column, const QString& stored)
{
    return column_refused(table, column, stored, '`' + column + "` SCALED_INT(16,2) DEFAULT 0");
}

// The constraint is given without the comma that separates it from the last column. The table is
// always korvelgz here.
QString constraint_refused(const QString& constraint)
{
    return "文件【korvelcx.db】中数据表【korvelgz】有本系统不建立的约束“" + constraint +
           "”，不能使用这些数据！\n请去掉该约束，" + or_restore;
}

// The object carries its own link to the file name: a table or view starts with 的, while an index
// or trigger starts with the table it belongs to. The remedy ends with a comma or is followed
// directly by the common end.
QString object_refused(const QString& file, const QString& object, const QString& remedy)
{
    return "文件【" + file + "】中" + object + "不是本系统建立的，不能使用这些数据！\n" + remedy + or_restore;
}

// Covers tables whose columns, constraints or closing words differ from the declaration. The
// damages are functions because most need a rebuild. With UNIQUE on 员工编号, the November row of
// employee 1 conflicts with the October one: REPLACE deletes the older row, IGNORE skips the new
// one. The CHECK lets October pass by its left side, so the rebuild succeeds, but for 2014年11月 it
// evaluates json('张三'), which is an error in SQLite.
TEST_F(DataFolder, DeclarationsThatWouldPayWronglyOrLoseRowsStopTheStartBeforeAnythingIsWritten)
{
    fill();
    reopen();
    const Kept kept(*this);
    const struct {
        std::function<void()> damage;
        QString refused;
    } folders[]{
        // Confirming the next month would delete the rows of the month before, or make none.
        {[&] { rebuild("korvelgz", ")", ", UNIQUE(员工编号) ON CONFLICT REPLACE)"); },
         constraint_refused("UNIQUE(员工编号) ON CONFLICT REPLACE")},
        {[&] { rebuild("korvelgz", ")", ", UNIQUE(员工编号) ON CONFLICT IGNORE)"); },
         constraint_refused("UNIQUE(员工编号) ON CONFLICT IGNORE")},
        {[&] { rebuild("korvelgz", ")", ", CHECK (工资日期 <> '2014年11月' OR json(姓名) IS NOT NULL))"); },
         constraint_refused("CHECK (工资日期 <> '2014年11月' OR json(姓名) IS NOT NULL)")},
        // The deduction would drop out of everyone's pay.
        {[&] { rebuild("korvelgz", "`养老金K` SCALED_INT(16,2) DEFAULT 0", "`养老金K` TEXT DEFAULT ''"); },
         amount_refused("korvelgz", "养老金K", "`养老金K` TEXT DEFAULT ''")},
        // Sales that nobody entered, and a value that the program would write and then refuse.
        {[&] {
             // A default takes effect on each insert that leaves the column out, so the amount
             // would appear in rows where no sales were typed.
             rebuild("jx_gzzk", "`自销额` SCALED_INT(16,2) DEFAULT 0",
                     "`自销额` SCALED_INT(16,2) DEFAULT 100000");
         },
         amount_refused("jx_gzzk", "自销额", "`自销额` SCALED_INT(16,2) DEFAULT 100000")},
        {[&] {
             // The lower case and the absent quotes are harmless by themselves; the default is
             // what is refused. The message must still repeat the clerk's spelling and not a
             // normalised one.
             rebuild("jx_gzzk", "`自销额` SCALED_INT(16,2) DEFAULT 0",
                     "自销额 scaled_int(16,2) default 'abc'");
         },
         amount_refused("jx_gzzk", "自销额", "自销额 scaled_int(16,2) default 'abc'")},
        {[&] {
             // The default is gone too, so an insert without 销售额 would hold NULL there, and IGNORE
             // would drop the whole row without an error.
             rebuild("jx_gzzk", "`销售额` SCALED_INT(16,2) DEFAULT 0",
                     "`销售额` SCALED_INT(16,2) NOT NULL ON CONFLICT IGNORE");
         },
         amount_refused("jx_gzzk", "销售额", "`销售额` SCALED_INT(16,2) NOT NULL ON CONFLICT IGNORE")},
        // SQL and the rules in memory would take other rows for one month or one employee.
        {[&] {
             // RTRIM ignores blanks at the end, so SQL would treat '2014年10月' and the same text
             // with a trailing blank as one month.
             rebuild("korvelgz", "`工资日期` CHAR(20) DEFAULT ''",
                     "`工资日期` CHAR(20) DEFAULT '' COLLATE RTRIM");
         },
         column_refused("korvelgz", "工资日期", "`工资日期` CHAR(20) DEFAULT '' COLLATE RTRIM",
                        "`工资日期` CHAR(20) DEFAULT ''")},
        {[&] {
             // NOCASE makes a1 and A1 equal in SQL. The collation stands before the default here
             // and after it in the case above, so its position must not matter.
             rebuild("korvelgz", "`员工编号` CHAR(10) DEFAULT ''",
                     "`员工编号` CHAR(10) COLLATE NOCASE DEFAULT ''");
         },
         column_refused("korvelgz", "员工编号", "`员工编号` CHAR(10) COLLATE NOCASE DEFAULT ''",
                        "`员工编号` CHAR(10) DEFAULT ''")},
        // 奖金 would leave everyone's gross pay.
        {[&] { sqlite3("ALTER TABLE korvelgz RENAME COLUMN 奖金Y TO 奖金"); },
         "文件【korvelcx.db】中数据表【korvelgz】的列【奖金】不是本系统为该表建立的，不能使用这些数据！\n"
         "请删除或改正该列，" +
             or_restore},
        // A deduction renamed as an earning would be added to the gross pay: SQLite quotes a renamed column
        // so.
        {[&] { sqlite3("ALTER TABLE korvelgz RENAME COLUMN 养老金K TO 养老金ZY"); },
         amount_refused("korvelgz", "养老金ZY", "\"养老金ZY\" SCALED_INT(16,2) DEFAULT 0")},
        {[&] { sqlite3("ALTER TABLE korvelgz ADD COLUMN 住址 CHAR(20) DEFAULT ''"); },
         "文件【korvelcx.db】中数据表【korvelgz】的列【住址】不是本系统为该表建立的，不能使用这些数据！\n"
         "请删除或改正该列，" +
             or_restore},
        {[&] { sqlite3("ALTER TABLE korvelgz DROP COLUMN 实发工资"); },
         "文件【korvelcx.db】中数据表【korvelgz】缺少本系统需要的列【实发工资】，不能使用这些数据！\n请补上该列，" +
             or_restore},
        {[&] { rebuild("korvelgz", "_id INTEGER PRIMARY KEY AUTOINCREMENT", "_id INTEGER"); },
         column_refused("korvelgz", "_id", "_id INTEGER", "_id INTEGER PRIMARY KEY AUTOINCREMENT")},
        {[&] {
             // SQLite does not allow AUTOINCREMENT in a WITHOUT ROWID table, hence the plain key.
             // The refusal names the words behind the closing parenthesis and not a column.
             sqlite3(
                 "DROP TABLE IF EXISTS worked_months; CREATE TABLE worked_months (_id INTEGER PRIMARY KEY, "
                 "_pos INTEGER, `工资日期` CHAR(20) DEFAULT '') WITHOUT ROWID");
         },
         "文件【korvelcx.db】中数据表【worked_months】的声明末尾有本系统不建立的“WITHOUT ROWID”，不能使用这些数据！\n"
         "请按本系统的声明重建该表，" +
             or_restore},
    };
    for (const auto& [damage, refused] : folders) {
        // Each damage starts from the same files; without put_back the next refusal could come
        // from the damage before it.
        damage();
        EXPECT_EQ(refusal_at_start(), refused);
        kept.put_back();
    }
    // The kept files must start, which shows that each refusal came from its damage and not from
    // the filled folder.
    EXPECT_EQ(refusal_at_start(), "");
}

// Covers views, triggers, indexes, stray tables and a generated column. Dropping opened_payouts
// also drops its indexes and so frees the name opened_payouts_by_key for another object; the
// refusal names that object and not the absent table, which a start would add. The trigger on
// KORVELGZ shows that table names are matched without regard to case but quoted as written.
TEST_F(DataFolder, ObjectsUnderTheProgramsNamesOrOverItsTablesStopTheStartBeforeAnythingIsWritten)
{
    fill();
    reopen();
    const Kept kept(*this);
    const QString index_remedy = "请删除该索引，";
    // Plain SQL is enough here, as no table has to be rebuilt. Names beginning with sqlite_ are
    // reserved, and SQLite accepts them from a statement only with writable_schema on, so those
    // cases switch it on first.
    const struct {
        QString damage;
        QString refused;
    } folders[]{
        // The start would add the column again.
        {"ALTER TABLE korvelry DROP COLUMN 通讯号码; "
         "ALTER TABLE korvelry ADD COLUMN 通讯号码 GENERATED ALWAYS AS ('') VIRTUAL",
         "文件【korvelcx.db】中数据表【korvelry】的列【通讯号码】声明为“通讯号码 GENERATED ALWAYS AS ('') VIRTUAL”，"
         "本系统建立的是“`通讯号码` CHAR(50) DEFAULT ''”，不能使用这些数据！\n请改正该列的声明，" +
             or_restore},
        {"DROP INDEX korvelgz_in_order; CREATE VIEW korvelgz_in_order AS SELECT 1",
         object_refused("korvelcx.db", "的视图【korvelgz_in_order】",
                        "视图会使本系统改变数据表的步骤失败。请删除该视图，")},
        {"DROP TABLE opened_payouts; CREATE TABLE opened_payouts_by_key (x)",
         object_refused("korvelcx.db", "的数据表【opened_payouts_by_key】", "请删除该数据表，")},
        {"DROP TABLE opened_payouts; CREATE INDEX opened_payouts_by_key ON korvelgz (姓名)",
         object_refused("korvelcx.db", "数据表【korvelgz】上的索引【opened_payouts_by_key】", index_remedy)},
        {"ALTER TABLE jx_gzzk RENAME TO jx_gzzk_2014",
         object_refused("korvelcx.db", "的数据表【jx_gzzk_2014】", "请删除该数据表，")},
        // Deleting an item or any re-layout would end in "error in view".
        {"CREATE VIEW 工资视图 AS SELECT 姓名, 实发工资 FROM korvelgz",
         object_refused("korvelcx.db", "的视图【工资视图】",
                        "视图会使本系统改变数据表的步骤失败。请删除该视图，")},
        {"CREATE INDEX j ON korvelgz (CASE WHEN 工资日期 = '2014年11月' THEN json(姓名) END)",
         object_refused("korvelcx.db", "数据表【korvelgz】上的索引【j】", index_remedy)},
        {"CREATE UNIQUE INDEX u ON korvelgz (员工编号)",
         object_refused("korvelcx.db", "数据表【korvelgz】上的索引【u】", index_remedy)},
        // An index that the program makes, but on another column: the refusal says what differs.
        {"DROP INDEX korvelgz_by_key; CREATE INDEX korvelgz_by_key ON korvelgz (姓名, _pos)",
         "文件【korvelcx.db】中数据表【korvelgz】上的索引【korvelgz_by_key】声明为“CREATE INDEX korvelgz_by_key ON "
         "korvelgz (姓名, _pos)”，本系统建立的是“CREATE INDEX `korvelgz_by_key` ON `korvelgz` (`工资日期`, _pos)”，"
         "不能使用这些数据！\n" +
             index_remedy + or_restore},
        {"CREATE TRIGGER t BEFORE UPDATE ON KORVELGZ BEGIN SELECT RAISE(IGNORE); END",
         object_refused("korvelcx.db", "数据表【KORVELGZ】上的触发器【t】",
                        "触发器会改变或拦下本系统保存的数据。请删除该触发器，")},
        // SQLite's prefix hides nothing: only what SQLite itself makes under it is passed over.
        {"PRAGMA writable_schema = ON; INSERT INTO sqlite_master VALUES ('trigger', 'sqlite_t1', 'korvelgz', 0, "
         "'CREATE TRIGGER sqlite_t1 AFTER UPDATE ON korvelgz BEGIN UPDATE korvelgz SET 奖金Y = 99900 "
         "WHERE _id = NEW._id; END')",
         object_refused("korvelcx.db", "数据表【korvelgz】上的触发器【sqlite_t1】",
                        "触发器会改变或拦下本系统保存的数据。请删除该触发器，")},
        {"PRAGMA writable_schema = ON; CREATE VIEW sqlite_v AS SELECT 1",
         object_refused("korvelcx.db", "的视图【sqlite_v】",
                        "视图会使本系统改变数据表的步骤失败。请删除该视图，")},
        {"PRAGMA writable_schema = ON; CREATE TABLE sqlite_stat9 (tbl, idx, stat)",
         object_refused("korvelcx.db", "的数据表【sqlite_stat9】", "请删除该数据表，")},
        {"PRAGMA writable_schema = ON; CREATE INDEX sqlite_autoindex_korvelgz_1 ON korvelgz (员工编号)",
         object_refused("korvelcx.db", "数据表【korvelgz】上的索引【sqlite_autoindex_korvelgz_1】",
                        index_remedy)},
    };
    for (const auto& [damage, refused] : folders) {
        sqlite3(damage);
        EXPECT_EQ(refusal_at_start(), refused) << damage.toStdString();
        kept.put_back();
    }
    // Stands outside the list because the loop runs its SQL on korvelcx.db. It shows that the
    // second file is checked for foreign objects as well.
    sqlite3("CREATE TRIGGER t BEFORE INSERT ON dengluma BEGIN SELECT RAISE(ABORT, 'x'); END", settings());
    EXPECT_EQ(refusal_at_start(), object_refused("dengluma.db", "数据表【dengluma】上的触发器【t】",
                                                 "触发器会改变或拦下本系统保存的数据。请删除该触发器，"));
    kept.put_back();
    EXPECT_EQ(refusal_at_start(), "");
}

// A table with the right declaration is still refused in the wrong file, whether it was moved
// there, as the attendance log is, or merely copied, as dengluma is.
TEST_F(DataFolder, EachTableOfTheProgramStandsInItsOwnFile)
{
    fill();
    reopen();
    const Kept kept(*this);
    // Gives the CREATE TABLE text as stored, so the table made in the other file differs in
    // nothing but its place. It has to be read before the table is dropped.
    const auto declaration = [&](const QString& table, const QString& file) {
        return sqlite3("SELECT sql FROM sqlite_master WHERE name = '" + table + "'", file).trimmed();
    };
    // Korvel would write the attendance log there, and a save would leave it out.
    const QString log = declaration(tables::kq_sfjlzk, {});
    sqlite3("DROP TABLE kq_sfjlzk");
    sqlite3(log, settings());
    EXPECT_EQ(refusal_at_start(),
              "文件【dengluma.db】中的数据表【kq_sfjlzk】应当在文件【korvelcx.db】中，不能使用这些数据！\n"
              "请把它移到文件【korvelcx.db】中或删除它，" +
                  or_restore);
    kept.put_back();

    // The password would be looked up there.
    sqlite3(declaration(tables::dengluma, settings()));
    EXPECT_EQ(refusal_at_start(),
              "文件【korvelcx.db】中的数据表【dengluma】应当在文件【dengluma.db】中，不能使用这些数据！\n"
              "请把它移到文件【dengluma.db】中或删除它，" +
                  or_restore);
    kept.put_back();
    EXPECT_EQ(refusal_at_start(), "");
}

// These tables are not made anew by the start, unlike opened_payouts or jx_gzzk. The message
// offers no repair by hand, only a restore, so it does not use the common end.
TEST_F(DataFolder, AMissingTableThatTheProgramNeedsIsRefusedNamingTheFile)
{
    const Kept kept(*this);
    for (const auto& [table, file] : {std::pair{tables::korvelry, container_file},
                                      {tables::gr_sds, container_file},
                                      {tables::korvelgz, container_file},
                                      {tables::dengluma, settings_file}}) {
        sqlite3("DROP TABLE " + table, session_folder().filePath(file));
        EXPECT_EQ(refusal_at_start(),
                  "文件【" + file + "】中缺少本系统需要的数据表【" + table +
                      "】，不能使用这些数据！\n该文件已经损坏或不完整，请恢复最近一次保存的数据后再试。");
        kept.put_back();
    }
    EXPECT_EQ(refusal_at_start(), "");
}

// Declarations are compared by meaning and not by letter: case, blanks, line breaks, square
// brackets and absent quotes make no difference. Double quotes around a column are another matter,
// since they are the mark of a renamed column and are refused in the first test.
TEST_F(DataFolder, WhatSQLiteIgnoresInADeclarationIsAccepted)
{
    fill();
    reopen();
    // As a clerk mends a table by hand: no quotes or brackets, other case, other blanks.
    rebuild("korvelgz", "`奖金Y` SCALED_INT(16,2) DEFAULT 0", "奖金Y  scaled_int( 16, 2 )\n default 0");
    rebuild("jx_gzzk", "`自销额`", "[自销额]");
    // The index is checked in the same way: without backquotes and blanks it still counts as the
    // program's own, while another column in it would be refused.
    sqlite3("DROP INDEX korvelgz_by_key; CREATE INDEX korvelgz_by_key ON korvelgz(工资日期,_pos)");
    // SQLite quotes the table's name wherever a rename of the table rewrites it, in its indexes too.
    sqlite3("ALTER TABLE korvelgz RENAME TO korvelgz_old; ALTER TABLE korvelgz_old RENAME TO korvelgz");
    // Makes sure that the two renames really left double quotes in the index; otherwise the start
    // below would not be tested on them.
    ASSERT_EQ(sqlite3("SELECT sql FROM sqlite_master WHERE name = 'korvelgz_in_order'").trimmed(),
              "CREATE INDEX `korvelgz_in_order` ON \"korvelgz\" (_pos, `员工编号`, `姓名`, `员工类别`)");
    // SQLite's own statistics, which change no result.
    sqlite3("ANALYZE");
    // ANALYZE has made sqlite_stat1, which is accepted, whereas an invented sqlite_stat9 is
    // refused in an earlier test.
    EXPECT_EQ(refusal_at_start(), "");
    // A text that holds what the program writes is still another text.
    rebuild("korvelgz", "`养老金K` SCALED_INT(16,2) DEFAULT 0", "`养老金K` SCALED_INT(16,2) DEFAULT '0'");
    // The quotes turn the number 0 into the text '0', so the comparison must not strip quotes from
    // values as it does from names.
    EXPECT_EQ(refusal_at_start(),
              amount_refused("korvelgz", "养老金K", "`养老金K` SCALED_INT(16,2) DEFAULT '0'"));
}

// yglbbjzk is made by the clerk, so its extra columns, collation, UNIQUE and own index are all
// accepted, though the same things are refused on the program's tables. Two conditions remain, and
// each is broken in turn: a table with row ids and a text column 类别名称. Each step drops the table,
// and its index with it, so no kept files are needed.
TEST_F(DataFolder, TheCategoryOrderThatTheClerkMakesNeedsOnlyItsTextColumnAndItsRowIds)
{
    sqlite3("CREATE TABLE yglbbjzk (类别名称 TEXT UNIQUE COLLATE NOCASE, 顺序 INTEGER); "
            "CREATE INDEX 类别顺序 ON yglbbjzk (顺序); INSERT INTO yglbbjzk VALUES ('生产', 1)");
    EXPECT_EQ(refusal_at_start(), "");
    sqlite3("DROP TABLE yglbbjzk; CREATE TABLE yglbbjzk (类别名称 TEXT PRIMARY KEY) WITHOUT ROWID");
    EXPECT_EQ(refusal_at_start(),
              "文件【korvelcx.db】中数据表【yglbbjzk】不是本系统建立的普通数据表，不能使用这些数据！\n"
              "请按本系统的声明重建该表，" +
                  or_restore);
    sqlite3("DROP TABLE yglbbjzk; CREATE TABLE yglbbjzk (类别 TEXT)");
    EXPECT_EQ(refusal_at_start(),
              "文件【korvelcx.db】中数据表【yglbbjzk】缺少文本列【类别名称】，不能使用这些数据！\n"
              "请补上该列，" +
                  or_restore);
}

// The same check guards both directions, and its text follows a first line that says which
// operation failed and what stayed unchanged.
TEST_F(DataFolder, ASaveAndARestoreRefuseWhatTheStartRefuses)
{
    fill();
    reopen();
    const QDir set = output_folder().filePath("备份");
    save_data(session(), set, [](int, int) {});
    // Bytes of the good set, needed at the end to show that the later damage really changed the
    // file.
    const QByteArray saved = bytes_of(set.filePath(container_file));
    const QString unique = "UNIQUE(员工编号) ON CONFLICT REPLACE";

    // A restored set with it would delete the rows of the month before at the next confirmation.
    rebuild("korvelgz", ")", ", " + unique + ")", set.filePath(container_file));
    const QByteArray before = contents();
    try {
        // Reaching the next line means that nothing was thrown, so the failure is recorded there;
        // without it a restore that accepts the set would pass unnoticed.
        restore_data(session(), set, [](int, int) {});
        ADD_FAILURE() << "restored";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.message(), "数据恢复失败，系统现有的数据没有改变！\n" + constraint_refused(unique));
    }
    EXPECT_TRUE(contents() == before);

    // Made by another program while Korvel runs, it is not saved.
    rebuild("korvelgz", ")", ", " + unique + ")");
    // The set still carries the damage from the restore step. The refused save must leave even
    // this set byte for byte as it was, and not replace or delete it.
    const QByteArray damaged_set = bytes_of(set.filePath(container_file));
    try {
        save_data(session(), set, [](int, int) {});
        ADD_FAILURE() << "saved";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.message(), "数据保存失败，以前保存的数据没有改变！\n" + constraint_refused(unique));
    }
    EXPECT_TRUE(bytes_of(set.filePath(container_file)) == damaged_set);
    EXPECT_FALSE(damaged_set == saved);
}

// NULL and the empty text must find the same employee, in the key's name as well as in its number,
// and a new month is written with texts. A blob cannot be read as either, so it stops the save.
TEST_F(DataFolder, ANullTextIsTheEmptyTextEverywhereAndABlobInATextColumnIsADamagedCell)
{
    fill();
    reopen();
    // As another tool leaves a cell that it emptied.
    sqlite3(
        "UPDATE korvelgz SET 员工编号 = NULL WHERE 姓名 = '张三'; UPDATE korvelgz SET 姓名 = NULL WHERE 姓名 = '李四'");
    // Zhang's number is now NULL, yet the key with an empty number finds exactly his row; the next
    // lookup does the same for a NULL name.
    EXPECT_EQ(load_rows_of(database(), tables::korvelgz, session().in_salary_month(tables::korvelgz),
                           EmployeeKey::typed("张三", ""), {col::name})
                  .size(),
              1);
    EXPECT_EQ(load_rows_of(database(), tables::korvelgz, session().in_salary_month(tables::korvelgz),
                           EmployeeKey::typed("", "2"), {col::name})
                  .size(),
              1);
    prepare_month(database(), SalaryMonth{2014, 11}, session().features);
    // typeof gives null for a NULL cell, so four times text shows that the November rows hold
    // empty texts where October holds NULL.
    EXPECT_EQ(sqlite3("SELECT group_concat(typeof(姓名) || ' ' || typeof(员工编号), ', ') FROM korvelgz "
                      "WHERE 工资日期 = '2014年11月'")
                  .trimmed(),
              "text text, text text");

    // A blob is refused by the save, naming the table, the month, the employee and the column.
    sqlite3(
        "UPDATE korvelgz SET 员工类别 = CAST('生产' AS BLOB) WHERE 员工编号 = '2' AND 工资日期 = '2014年10月'");
    // The blob is in the October row alone, so the month in the message must come from that row
    // and not from November. The name is shown as “” because it was set to NULL above.
    const QDir set = output_folder().filePath("备份");
    try {
        save_data(session(), set, [](int, int) {});
        ADD_FAILURE() << "saved";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(
            refusal.message(),
            "数据保存失败，以前保存的数据没有改变！\n数据表【korvelgz】已经损坏：工资日期为“2014年10月”、"
            "姓名为“”、员工编号为“2”的一行，【员工类别】中存储的二进制数据不是本系统保存的文本。\n"
            "请用其他程序改正或清空该值，或者恢复最近一次保存的数据后再试。");
    }
    // The set did not exist before, and a refused save must not leave a file in it that looks like
    // a saved one.
    EXPECT_FALSE(set.exists(container_file));
}

// Guards against a check that is too strict: one folder goes through the program's writing
// operations in turn, and after each stage it must still be accepted. The stages build on one
// another, so their order matters.
TEST_F(DataFolder, EveryFolderThatTheProgramWritesPasses)
{
    // Checks a stage twice: by a fresh start, then on the reopened database with Checked::cells
    // for both files. The label tells which stage failed.
    const auto passes = [&](const char* after) {
        EXPECT_EQ(refusal_at_start(), "") << after;
        reopen();
        name_damaged_cells(database());
        EXPECT_NO_THROW(
            check_data_folder(database(), {DataFile::container, DataFile::settings}, Checked::cells))
            << after;
    };
    passes("a new folder");
    // The switches are turned on one after another and stay on, so the later stages run with all
    // three.
    for (bool Features::*feature : {&Features::sfycqtsjl1, &Features::sfyhsjxgz1, &Features::sfyhskqzl1}) {
        switch_feature(session(), feature, true);
        upgrade_schema_at_login(database(), session().features);
        passes("a switch");
    }

    // Every kind of item: the standard earnings with their helpers, the standard deductions, the clerk's own.
    ChosenItems earnings;
    ChosenItems deductions;
    for (const StandardEarning& earning : standard_earnings())
        earnings.push_back({earning.column, 0});
    // 补贴 and ZY make the column 补贴ZY, and 房租 with ZK below makes 房租ZK; the re-layout and the
    // deletion use these names.
    earnings.push_back({own_item_column("补贴", "ZY"), 1});
    for (const QString& deduction : standard_deductions())
        deductions.push_back({deduction, 0});
    deductions.push_back({own_item_column("房租", "ZK"), 1});
    run_item_creation(session(), earnings, deductions, [](int, int) {});
    passes("the items");

    add_employees("姓名|员工编号|员工类别|职务名称Y|奖金Y|房租ZK",
                  {"张三|1|生产|主任|100|10", "李四|2|管理|科员|200|20"});
    // The rule takes its columns from the stored table, so the row has the table's full width
    // although only two of its values are given.
    Table rule(database().columns(tables::jx_jcsj));
    append_lines(rule, "岗位类别|底薪", {"销售|600"});
    store_post_rule(database(), rule[0]);
    remember_tax_list(database(), tables::grsds_xmjz, taxable_item_list(session()));
    remember_tax_list(database(), tables::grsds_ygjz, taxed_employee_list(session()));
    prepare_month(database(), SalaryMonth{2014, 11}, session().features);
    passes("a month confirmation, the staff archive, a post rule and the remembered tax lists");

    lay_out_items(session(), {"补贴ZY", "奖金Y", "岗位工资Y"}, {"房租ZK", "养老金K"});
    passes("a re-layout");
    // One item of the clerk's own and one standard earning, since both kinds must leave
    // declarations that pass.
    delete_item(session(), "补贴ZY");
    delete_item(session(), "职务工资Y");
    passes("an item deletion");
    for (bool Features::*feature : {&Features::sfycqtsjl1, &Features::sfyhsjxgz1, &Features::sfyhskqzl1}) {
        switch_feature(session(), feature, false);
        passes("a switch turned off");
    }

    const QDir set = output_folder().filePath("备份");
    save_data(session(), set, [](int, int) {});
    // Emptied so that the restore has to bring the rows back into a folder that differs from the
    // set.
    sqlite3("DELETE FROM korvelgz");
    restore_data(session(), set, [](int, int) {});
    passes("a restore");
    delete_months(session(), SalaryMonth{2014, 10}, SalaryMonth{2014, 10});
    delete_all_data(session());
    passes("deleting all data");
}

// Columns are added, dropped and moved by name alone. Names match as in SQLite, which folds only
// ASCII letters: 补贴zy and 补贴ZY are one column, whereas äZY and ÄZY are two.
TEST_F(DataFolder, ATableIsMadeWidenedAndRebuiltFromItsDeclarationAlone)
{
    // The caller names the columns; the declaration gives their types, also to a name in another letter case.
    const QStringList totals_and_tail =
        QStringList{col::gross_pay, col::deductions, col::net_pay} + names_of(tail_columns());
    add_declared_columns(database(), tables::korvelgz, QStringList{"补贴zy", "äZY", "ÄZY"} + totals_and_tail);
    // The fixed columns have the cids 0 to 6. Behind them come three items and three totals as
    // SCALED_INT, which makes six, and then the four tail columns with their own lengths.
    EXPECT_EQ(
        sqlite3("SELECT group_concat(type, ' ') FROM pragma_table_info('korvelgz') WHERE cid > 6").trimmed(),
        "SCALED_INT(16,2) SCALED_INT(16,2) SCALED_INT(16,2) SCALED_INT(16,2) SCALED_INT(16,2) "
        "SCALED_INT(16,2) CHAR(20) CHAR(20) CHAR(30) CHAR(80)");
    // 补贴ZY drops the column that was added as 补贴zy, and ÄZY drops only itself, so äZY remains.
    drop_declared_columns(database(), tables::korvelgz, {"补贴ZY", "ÄZY"});
    EXPECT_EQ(names_of(database().columns(tables::korvelgz)).sliced(fixed_column_count),
              QStringList{"äZY"} + totals_and_tail);
    // äzy finds the column äZY, which moves to the end but keeps its spelling, as the next check
    // shows.
    rearrange_declared_columns(database(), tables::korvelgz,
                               names_of(fixed_columns(tables::korvelgz)) + totals_and_tail +
                                   QStringList{"äzy"});
    EXPECT_EQ(names_of(database().columns(tables::korvelgz)).sliced(fixed_column_count),
              totals_and_tail + QStringList{"äZY"});
    EXPECT_EQ(refusal_at_start(), "");

    // What the declaration does not know is a fault of the program, and nothing of it is written.
    const QString before = sqlite3("SELECT group_concat(sql, ';') FROM sqlite_master");
    // These throw logic_error and not Refusal because the clerk can do nothing about them. In
    // turn: an undeclared column, a pay item in a table that takes none, an undeclared table, and
    // a replacement with an extra column 备用.
    EXPECT_THROW(add_declared_columns(database(), tables::korvelgz, {"备用"}), std::logic_error);
    EXPECT_THROW(add_declared_columns(database(), tables::korvelry, {"补贴ZY"}), std::logic_error);
    EXPECT_THROW(create_declared_table(database(), "korvelgz_copy"), std::logic_error);
    Table months({Column::text(col::month, 20), Column::text("备用", 10)});
    EXPECT_THROW(replace_declared_table(database(), tables::worked_months, months), std::logic_error);
    // The unchanged schema shows that the names are checked before any statement that alters a
    // table takes lasting effect.
    EXPECT_EQ(sqlite3("SELECT group_concat(sql, ';') FROM sqlite_master"), before);
}

// An older layout differs by what it lacks and by indexes of earlier names, and neither may be
// refused, or its data could not be opened and brought up to date.
TEST_F(DataFolder, AFolderOfThePreviousLayoutPassesAndIsBroughtUpToDate)
{
    fill();
    // Before the later staff columns, the tables that the start adds, and the indexes of the lists: its order
    // index on the first column alone, and the plain ones on the order and on the category.
    sqlite3(
        "ALTER TABLE korvelry DROP COLUMN 身份证号; ALTER TABLE korvelry DROP COLUMN 学历; "
        "ALTER TABLE korvelry DROP COLUMN 联系电话; ALTER TABLE korvelry DROP COLUMN 通讯号码; "
        "DROP TABLE cpjjgzzk; DROP TABLE gsjjgzzk; DROP TABLE jx_gzzk; DROP TABLE jx_jcsj; "
        "DROP TABLE opened_payouts; DROP TABLE kq_gzzk; "
        "DROP INDEX korvelgz_in_order; DROP INDEX korvelgz_by_员工类别; DROP INDEX korvelgz_by_岗位名称Y; "
        "CREATE INDEX IF NOT EXISTS `korvelgz_in_order_of_员工编号` ON `korvelgz` (_pos, `员工编号`); "
        "CREATE INDEX `korvelgz_by_pos` ON `korvelgz` (_pos); "
        "CREATE INDEX IF NOT EXISTS `korvelgz_by_员工类别` ON `korvelgz` (`员工类别`)");
    EXPECT_EQ(refusal_at_start(), "");
    reopen();
    upgrade_schema_at_login(database(), session().features);
    EXPECT_TRUE(database().has_column(tables::korvelry, col::messaging));
    EXPECT_TRUE(database().has_table(tables::jx_gzzk) && database().has_table(tables::kq_gzzk));
    // Both names are counted together: 2 would mean that the old index stayed beside the new one,
    // 0 that the lists have neither.
    EXPECT_EQ(
        sqlite3("SELECT count(*) FROM sqlite_master WHERE name IN ('korvelgz_in_order', 'korvelgz_by_pos')")
            .trimmed(),
        "1");
    // The folder must also pass after the upgrade, when it has the current tables and indexes.
    EXPECT_EQ(refusal_at_start(), "");
}

} // namespace
} // namespace korvel
