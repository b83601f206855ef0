/*
 * Checks tables in memory and their storage in SQLite files. Table fits values to its columns;
 * Database loads, saves, sorts and copies rows, and keeps an order and indexes beside them. The
 * Stored tests work on one file, a.db, and use the sqlite3 program to look at it or change it from
 * outside, which creates cells, layouts, locks and triggers that Database itself would not write.
 * The later tests expect a refusal to name the file concerned and to leave the data as it was.
 */
#include "platform/base/refusal.h"
#include "platform/tables/database.h"
#include "support/hang_guard.h"
#include "support/sqlite_tool.h"
#include "support/values.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <string_view>

namespace korvel {
namespace {

using testing::ElementsAre;

// The column is declared as 金额y and mostly used as 金额Y, so the tests also show that ASCII case
// does not matter in names. A width of 6 with 2 decimals counts point and sign, which allows
// -99.99 to 999.99.
const Columns layout{Column::text("月", 4), Column::text("姓名", 10), Column::number("金额y", 6, 2)};

Table table_of(const QStringList& rows)
{
    Table table(layout);
    append_lines(table, "月|姓名|金额Y", rows);
    return table;
}

TEST(Table, FitsValuesToTheirColumns)
{
    // The leading blank and four characters of two bytes make 9 of the 10 bytes, so the fifth
    // character is cut off whole. Blanks at the end are dropped, and 999.994 rounds to the largest
    // value that fits.
    Table table = table_of({"01| 一二三四五|1.005", "01|a  |-99.99", "01||999.994"});
    EXPECT_THAT(lines(table), ElementsAre("01| 一二三四|1.01", "01|a|-99.99", "01||999.99"));
    // Rounding comes before the check of the width: 999.995 becomes 1000.00 and needs seven
    // places, as does -100.00.
    for (const Decimal too_large : {999.995_d, -100_d, 9000000000000000000_d})
        EXPECT_THROW(table[0].set("金额Y", too_large), Refusal);
    EXPECT_THROW(table[0].set("金额Y", "1"), std::invalid_argument);
    EXPECT_THROW(table[0].text("无"), std::out_of_range);
    // 1.01 - 99.99 + 999.99, so the refused values left the first row as it was.
    EXPECT_EQ(table.sum("金额Y"), 901.01_d);
}

TEST(Table, SortsStablyInBothDirectionsAndLeavesCopiesAlone)
{
    const Table original = table_of({"1|张|2", "2|李|10", "3|张|1", "4|阿|10"});
    Table table = original;
    // Rows 1 and 3 share the name 张 and keep their order in the descending sort too.
    table.sort({{"姓名", Qt::DescendingOrder}});
    EXPECT_THAT(lines(table, {"月"}), ElementsAre("1", "3", "2", "4"));
    // The second key decides only between the two rows with 10, where 阿 comes before 李.
    table.sort({{"金额Y"}, {"姓名"}});
    EXPECT_THAT(lines(table, {"月"}), ElementsAre("3", "1", "4", "2"));
    table[0].set("月", "x");
    EXPECT_THAT(lines(original, {"月"}), ElementsAre("1", "2", "3", "4"));
}

class Stored : public testing::Test {
protected:
    // The third argument names the key column, which gets the index t_by_key.
    Stored() { database.create_table("t", layout, "月"); }

    QStringList names() const { return lines(database.load("t"), {"姓名"}); }

    /// What another program sees of the file.
    QString sqlite(const QString& sql) const
    {
        // Runs a second process on the file, so it sees only what has been committed. Errors of
        // the statement are not reported, and blanks around the output are trimmed.
        QProcess tool;
        tool.start("sqlite3", {folder.filePath("a.db"), sql});
        tool.waitForFinished();
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    // Declared before the database, which needs the path when it is built and is closed before the
    // folder is deleted.
    QTemporaryDir folder;
    Database database{folder.filePath("a.db"), Database::Open::or_create};
};

TEST_F(Stored, KeepsEveryTypeInTheDocumentedFormat)
{
    // One column of each type, with values that a careless conversion would change: leading zeros,
    // a line break and a blank at the end of a long text.
    Table all({Column::text("c", 8), Column::amount("n"), Column::logical("l"), Column::date("d"),
               Column::date_time("t"), Column::long_text("m")});
    all.append({"007", 12.5_d, true, QDate(2014, 10, 5), QDateTime({2014, 10, 5}, {8, 30}), "a\nb "});
    // A row without values reads back as empty texts, 0.00, an unset flag and empty dates.
    all.append();
    database.replace("every", all);
    EXPECT_EQ(database.columns("every"), all.columns());
    EXPECT_THAT(lines(database.load("every")),
                ElementsAre("007|12.50|√|2014.10.05|2014.10.05 08:30:00|a\nb ", "|0.00||||"));
    // _id and _pos are added by Database for identity and order. Amounts are whole hundredths, so
    // 12.5 is stored as 1250.
    EXPECT_EQ(sqlite("SELECT _id, _pos, c, n, l, d, t FROM every LIMIT 1"),
              "1|1|007|1250|1|2014-10-05|2014-10-05T08:30:00");
    EXPECT_EQ(sqlite("SELECT group_concat(type, ' ') FROM pragma_table_info('every')"),
              "INTEGER INTEGER CHAR(8) SCALED_INT(16,2) BOOLEAN DATE DATETIME TEXT");
}

TEST_F(Stored, ReadsATableMadeByHand)
{
    // This table has neither _id nor _pos. Its rows come in the order of insertion, and NULL reads
    // as an empty text.
    sqlite("CREATE TABLE hand (类别名称 TEXT); INSERT INTO hand VALUES ('乙'), (NULL), ('甲'), ('乙')");
    EXPECT_THAT(lines(database.load("hand")), ElementsAre("乙", "", "甲", "乙"));
    // Each text is listed once, where it first appears, and empty cells are passed over.
    EXPECT_THAT(database.distinct("hand", "类别名称"), ElementsAre("乙", "甲"));
}

TEST_F(Stored, ReadsOnlyWholeNumbersFromAScaledColumnAndRefusesAnyOtherValue)
{
    // The widest numbers that the columns take, as the program writes them.
    database.append("t", table_of({"01|a|1", "01|b|2", "01|c|999.99", "01|d|-99.99"}));
    // SCALED_INT gives the column integer affinity in SQLite, so 1250.0 is stored as the integer
    // 1250 and reads as 12.50. NULL reads as zero.
    sqlite("CREATE TABLE hand (金额Y SCALED_INT(6,2)); INSERT INTO hand VALUES (1), (2);"
           "UPDATE t SET 金额Y = NULL WHERE 姓名 = 'a'; UPDATE t SET 金额Y = 1250.0 WHERE 姓名 = 'b'");
    EXPECT_THAT(lines(database.load("t")),
                ElementsAre("01|a|0.00", "01|b|12.50", "01|c|999.99", "01|d|-99.99"));
    EXPECT_NO_THROW(database.check_cells("t"));

    // Neither table has 员工编号. t has 姓名, so its damaged row is named by that; hand has neither
    // column, and its row is told by its place.
    database.name_rows_by({"姓名", "员工编号"});
    const struct {
        const char* value;
        const char* shown;
    } damaged[]{{"'abc'", "“abc”"},        {"12.5", "“12.5”"},     {"1e300", "“1.0e+300”"},
                {"x'00ff'", "二进制数据"}, {"100000", "“100000”"}, {"-10000", "“-10000”"}};
    // The last two values are whole numbers but out of range: 100000 means 1000.00 and -10000
    // means -100.00, one place too many for a width of 6.
    for (const auto& [value, shown] : damaged) {
        sqlite(QString("UPDATE t SET 金额Y = %1 WHERE 姓名 = 'b'; UPDATE hand SET 金额Y = %1 WHERE rowid = 2")
                   .arg(value));
        const QString named_row =
            QString("数据表【t】已经损坏：姓名为“b”的一行，【金额y】中存储的%1不是本系统"
                    "保存的数值。\n本次操作已经取消，数据没有改变。请用其他程序改正或清空该值，"
                    "或者恢复最近一次保存的数据后再试。")
                .arg(shown);
        const QString placed_row = QString("数据表【hand】已经损坏：第2行，【金额Y】中存储的%1不是本系统"
                                           "保存的数值。\n本次操作已经取消，数据没有改变。请用其他程序"
                                           "改正或清空该值，或者恢复最近一次保存的数据后再试。")
                                       .arg(shown);
        // Loading and checking must refuse the same cell with the same words.
        for (const auto& [table, message] : {std::pair{"t", named_row}, {"hand", placed_row}}) {
            for (const auto& read : std::initializer_list<std::function<void()>>{
                     [&] { database.load(table); }, [&] { database.check_cells(table); }}) {
                try {
                    read();
                    ADD_FAILURE() << value << " in " << table;
                } catch (const Refusal& refusal) {
                    EXPECT_EQ(refusal.message(), message);
                }
            }
        }
        // Columns that do not hold the value can still be read.
        EXPECT_THAT(lines(database.load("t", {}, {"姓名"})), ElementsAre("a", "b", "c", "d"));
    }
}

TEST_F(Stored, ReadsOnlyZeroOrOneFromALogicalColumn)
{
    Table flags({Column::text("姓名", 10), Column::logical("按业绩")});
    append_lines(flags, "姓名|按业绩", {"a|√", "b|", "c|", "d|"});
    database.replace("flags", flags);
    // The column has numeric affinity, so SQLite turns 1.0 and the text '1' into the integer 1 on
    // the way in.
    sqlite("UPDATE flags SET 按业绩 = NULL WHERE 姓名 = 'b'; UPDATE flags SET 按业绩 = 1.0 WHERE 姓名 = 'c';"
           "UPDATE flags SET 按业绩 = '1' WHERE 姓名 = 'd'");
    EXPECT_THAT(lines(database.load("flags")), ElementsAre("a|√", "b|", "c|√", "d|√"));
    EXPECT_NO_THROW(database.check_cells("flags"));

    database.name_rows_by({"姓名"});
    // Words and signs that mean yes elsewhere are refused, not interpreted. x'31' holds the byte
    // of the character 1, but a blob gets no conversion.
    for (const QString value : {"'true'", "'√'", "'yes'", "'是'", "0.5", "1.5", "2", "-1", "x'31'"}) {
        sqlite("UPDATE flags SET 按业绩 = " + value + " WHERE 姓名 = 'b'");
        for (const auto& read : std::initializer_list<std::function<void()>>{
                 [&] { database.load("flags"); }, [&] { database.check_cells("flags"); }}) {
            try {
                read();
                ADD_FAILURE() << value.toStdString();
            } catch (const Refusal& refusal) {
                EXPECT_TRUE(refusal.message().startsWith(
                    "数据表【flags】已经损坏：姓名为“b”的一行，【按业绩】中存储的"))
                    << refusal.message().toStdString();
            }
        }
    }
}

TEST_F(Stored, TakesNoTextForSql)
{
    // Quotes, a statement separator, a character outside the basic plane and the placeholders of
    // QString::arg and of SQL must all pass as plain values.
    for (const QString name : {"a\"b", "'; DROP", "𠀀", "%1?"}) {
        database.append("t", table_of({"01|" + name + "|1"}));
        EXPECT_THAT(lines(database.load("t", where("姓名", name)), {"姓名"}), ElementsAre(name));
    }
    // SQL cannot bind a column name as a parameter, so the name itself is checked before it goes
    // into the statement.
    for (const QString name : {"a`b", "a b", "1a", "", "a\n"})
        EXPECT_THROW(database.add_columns("t", {Column::amount(name)}), std::invalid_argument);
    EXPECT_THROW(database.indexed_values("t", "missing"), std::exception);
}

TEST_F(Stored, FindsTheRowsOfAListOfTextsBesideOtherConditions)
{
    // 0112 is the two texts 01 and 12 run together, and one month is a quote, so a list that is
    // merely joined or quoted by hand would match other rows.
    database.append("t", table_of({"01|甲|1", "1|乙|1", "12|丙|1", "12|丁|2", "0112|戊|1", "\"|己|1"}));
    const auto names_in = [&](const QStringList& texts) {
        return lines(database.load("t", where_one_of("月", texts) & where("金额Y", 1_d)), {"姓名"});
    };
    // 丁 has a month from the list but an amount of 2, so the second condition drops it. The order
    // is that of the rows, not of the list.
    EXPECT_THAT(names_in({"12", "01"}), ElementsAre("甲", "丙"));
    // 0112x is cut to the column's width of 4 and so finds 戊. The text that looks like a list is
    // taken as one text and finds nothing.
    EXPECT_THAT(names_in({"\"", "[\"01\"]", "0112x"}), ElementsAre("戊", "己"));
    EXPECT_THAT(names_in({}), ElementsAre());

    // The parameters of the statement come after those of the filter.
    database.set_text("t", where("金额Y", 1_d) & where_one_of("月", {"1", "12"}), "姓名", "改");
    // 乙 and 丙 match both conditions. 丁 has month 12 too, but an amount of 2.
    EXPECT_THAT(names(), ElementsAre("甲", "改", "改", "丁", "戊", "己"));
}

TEST_F(Stored, SeesEveryChangeOfALayout)
{
    const auto names = [&] { return names_of(database.columns("t")); };
    EXPECT_THAT(names(), ElementsAre("月", "姓名", "金额y"));
    sqlite("ALTER TABLE t ADD COLUMN 备注 CHAR(20) DEFAULT ''");
    EXPECT_THAT(names(), ElementsAre("月", "姓名", "金额y", "备注"));

    // The column is visible inside the step and must be gone again after the rollback.
    EXPECT_THROW(database.transaction([&] {
        database.add_columns("t", {Column::amount("甲Y")});
        EXPECT_THAT(names(), ElementsAre("月", "姓名", "金额y", "备注", "甲Y"));
        throw Refusal("no");
    }),
                 Refusal);
    // The file's count of layout changes is back where it was, and now goes up by another one.
    sqlite("ALTER TABLE t ADD COLUMN 乙Y SCALED_INT(10,2) DEFAULT 0");
    // Within the undone step the same count stood for a layout with 甲Y. A layout remembered under
    // that count would now show 甲Y in place of 乙Y.
    EXPECT_THAT(names(), ElementsAre("月", "姓名", "金额y", "备注", "乙Y"));
}

TEST_F(Stored, SavesOnlyWhatChanged)
{
    // The February row b is never loaded, so saving January must neither change nor remove it.
    database.append("t", table_of({"01|a|1", "02|b|2", "01|c|3", "01|d|4"}));
    Table january = database.load("t", where("月", "01"));
    // The same value as before, which must not count as a change.
    january[0].set("金额Y", 1);
    january[1].set("金额Y", 30);
    january.remove(2);
    january.insert(0).set("姓名", "e");
    const qint64 before = database.revision();
    database.save(january);
    database.save(january);
    // One update, one deletion and one insertion. The second save finds nothing left to write.
    EXPECT_EQ(database.revision() - before, 3);
    // e was inserted first in the loaded table but goes to the end of the stored one. Its month is
    // empty, since a new row does not take over the filter of the load.
    EXPECT_THAT(lines(database.load("t")), ElementsAre("01|a|1.00", "02|b|2.00", "01|c|30.00", "|e|0.00"));
}

TEST_F(Stored, RollsAFailedStepBackInBothFiles)
{
    Database(folder.filePath("b.db"), Database::Open::or_create).create_table("other", layout);
    database.attach(folder.filePath("b.db"));
    // The step writes to both files and drops 姓名 from t before it fails, so rows and layout have
    // to come back together.
    EXPECT_THROW(database.transaction([&] {
        database.append("t", table_of({"01|a|1"}));
        database.append("other", table_of({"01|a|1"}));
        database.rearrange_columns("t", {layout[0], layout[2]});
        throw Refusal("no");
    }),
                 Refusal);
    EXPECT_FALSE(database.in_transaction());
    EXPECT_FALSE(database.any("t"));
    EXPECT_FALSE(database.any("other"));
    EXPECT_EQ(database.columns("t"), layout);
}

TEST_F(Stored, TellsColumnNamesApartAsSQLiteDoes)
{
    // SQLite ignores the case of ASCII letters alone: ä and Ä, ß and SS, the Kelvin sign and k are two names.
    const QStringList names{"äY", "ÄY", "ßY", "SSY", "\u212AY", "kY"};
    // KY is the existing kY and 金额Y the existing 金额y to SQLite, so add_columns() has to pass over
    // both.
    Columns added;
    for (const QString& name : names + QStringList{"KY", "金额Y"})
        added << Column::amount(name);
    database.add_columns("t", added);
    EXPECT_EQ(names_of(database.columns("t")), QStringList({"月", "姓名", "金额y"}) + names);

    Table rows = database.load("t");
    const Row row = rows.append();
    // The names get 1 to 6 in turn, stored as 100 to 600.
    for (int value = 1; const QString& name : names)
        row.set(name, Decimal(value++));
    // Must overwrite the 6 under kY and leave the 5 under the Kelvin sign alone.
    row.set("KY", 7_d);
    database.save(rows);
    EXPECT_EQ(sqlite("SELECT äY, ÄY, ßY, SSY, \"\u212AY\", kY FROM t"), "100|200|300|400|500|700");

    // Columns that are not listed are dropped. Their look-alikes ÄY, SSY and kY go, although a
    // comparison by full Unicode case would have kept them.
    database.rearrange_columns(
        "t", layout + Columns{Column::amount("äY"), Column::amount("ßY"), Column::amount("\u212AY")});
    EXPECT_EQ(names_of(database.columns("t")), QStringList({"月", "姓名", "金额y", "äY", "ßY", "\u212AY"}));
    EXPECT_TRUE(database.has_column("t", "金额Y"));
    EXPECT_FALSE(database.has_column("t", "kY") || database.has_column("t", "SSY"));
}

TEST_F(Stored, RearrangesColumnsAndKeepsRowsTheirIdentityAndTheIndex)
{
    // Row 3 is erased before the columns are rearranged, so that its number is free when a new row
    // is added later.
    database.append("t", table_of({"01|a|1", "02|b|2", "03|gone|3"}));
    database.erase("t", where("月", "03"));
    database.sort_descending("t", "月");
    // 金额Y exists already and is passed over; only 新 is added. The next call then widens 金额Y and
    // drops 姓名.
    database.add_columns("t", {Column::amount("金额Y"), Column::logical("新")});
    database.rearrange_columns("t", {Column::logical("新"), Column::amount("金额Y"), layout[0]});
    Table rows = database.load("t");
    rows.append();
    database.save(rows);
    EXPECT_THAT(lines(database.load("t")), ElementsAre("|2.00|02", "|1.00|01", "|0.00|"));
    // The new row gets 4, not the 3 of the erased row: the counter of numbers given out survives
    // the rebuilding.
    EXPECT_EQ(sqlite("SELECT group_concat(_id) FROM (SELECT _id FROM t ORDER BY _pos)"), "2,1,4");
    // The index on the key column must be there again too, although the column has moved.
    EXPECT_TRUE(sqlite("EXPLAIN QUERY PLAN SELECT * FROM t WHERE 月 = '01'").contains("USING INDEX"));
}

TEST_F(Stored, RebuildsATableWithTheDefinitionsGivenNotAsReadBack)
{
    // A width of 0 reads back as TEXT, which the rebuilt table must not become.
    const Columns columns{Column::text("c", 0), Column::amount("n")};
    database.create_table("z", columns);
    database.append("z", [&] {
        Table rows(columns);
        rows.append({"", 1.5_d});
        return rows;
    }());
    database.rearrange_columns("z", {columns[1], columns[0]});
    EXPECT_EQ(sqlite("SELECT sql FROM sqlite_master WHERE name = 'z'"),
              "CREATE TABLE \"z\" (_id INTEGER PRIMARY KEY AUTOINCREMENT, _pos INTEGER, "
              "`n` SCALED_INT(16,2) DEFAULT 0, `c` CHAR(0) DEFAULT '')");
    // 1.5 is stored as 150, and the text of width 0 is empty.
    EXPECT_EQ(sqlite("SELECT n, c FROM z"), "150|");
}

TEST_F(Stored, FindsTextsThroughIndexesThatGoWithTheirColumn)
{
    database.append("t", table_of({"01|乙|0", "02|甲|0", "02|丙|0", "01|甲|0", "03||0"}));
    database.sort_descending("t", "月");
    sqlite("CREATE INDEX t_by_姓名 ON t (姓名)"); // as older folders have it
    database.ensure_index("t", "姓名");
    database.ensure_order_index("t", {"姓名"});
    EXPECT_EQ(sqlite("SELECT group_concat(name) FROM pragma_index_info('t_by_姓名')"), "姓名,_pos");
    // Sorted by month, the names run empty, 甲, 丙, 乙, 甲. The distinct ones follow their first
    // appearance in that order, not the alphabet.
    EXPECT_THAT(database.distinct("t", "姓名"), ElementsAre("甲", "丙", "乙"));
    EXPECT_THAT(database.distinct("t", "姓名", where("月", "01")), ElementsAre("乙", "甲"));
    EXPECT_THAT(database.texts_in_order("t", "姓名"), ElementsAre("", "甲", "丙", "乙", "甲"));
    // Places count from 1: 乙 is fourth, after the row without a name, 甲 and 丙.
    EXPECT_EQ(database.place_of("t", database.load("t", where("姓名", "乙"))[0].id()), 4);
    // There is one index of this kind per table, so asking for more columns replaces it by a wider
    // one.
    database.ensure_order_index("t", {"姓名", "月"});
    EXPECT_EQ(sqlite("SELECT group_concat(name) FROM pragma_index_info('t_in_order')"), "_pos,姓名,月");

    const QString indexes =
        "SELECT group_concat(name) FROM (SELECT name FROM pragma_index_list('t') ORDER BY name)";
    EXPECT_EQ(sqlite(indexes), "t_by_key,t_by_姓名,t_in_order");
    database.rearrange_columns("t", {layout[0], layout[1]});
    EXPECT_EQ(sqlite(indexes), "t_by_key,t_by_姓名,t_in_order");
    // Both indexes that contain 姓名 go with the column, and the index of the key stays.
    database.rearrange_columns("t", {layout[0]});
    EXPECT_EQ(sqlite(indexes), "t_by_key");
    EXPECT_THAT(database.indexed_values("t", "月"), ElementsAre("01", "02", "03"));
}

TEST_F(Stored, SortsGroupsStablyAndRewritesOnlyThoseOutOfPlace)
{
    // Descending by month with the empty text last. Rows of one month, such as a and e, keep their
    // order.
    database.append("t", table_of({"02|a|0", "|b|0", "01|c|0", "03|d|0", "02|e|0", "01|f|0"}));
    database.sort_descending("t", "月");
    EXPECT_THAT(names(), ElementsAre("d", "a", "e", "c", "f", "b"));
    EXPECT_THAT(database.indexed_values("t", "月"), ElementsAre("01", "02", "03"));

    database.append("t", table_of({"04|g|0", "04|h|0"}));
    const qint64 before = database.revision();
    database.sort_descending("t", "月");
    database.sort_descending("t", "月");
    // Only g and h have to move to the front. The other six rows are not rewritten, and the second
    // sort changes nothing.
    EXPECT_EQ(database.revision() - before, 2);
    EXPECT_THAT(names(), ElementsAre("g", "h", "d", "a", "e", "c", "f", "b"));

    // Texts given one group stand together in their order, where the group sorts.
    database.sort_descending("t", "月", [](const QString& text) { return text == "01" ? "03" : text; });
    // 01 now sorts as 03, so c and f follow d and stand before the rows of 02.
    EXPECT_THAT(names(), ElementsAre("g", "h", "d", "c", "f", "a", "e", "b"));
    // Both bounds are exclusive: after 01, then between 01 and 04, then before 02. The empty month
    // is not listed.
    EXPECT_THAT(database.indexed_values("t", "月", "01"), ElementsAre("02", "03", "04"));
    EXPECT_THAT(database.indexed_values("t", "月", "01", "04"), ElementsAre("02", "03"));
    EXPECT_THAT(database.indexed_values("t", "月", {}, "02"), ElementsAre("01"));
}

TEST_F(Stored, SortsANullTextWithTheEmptyOnes)
{
    // c gets a NULL month and b an empty one. They form one group, in which c stays first because
    // it stood first.
    database.append("t", table_of({"|c|0", "02|a|0", "|b|0", "01|d|0"}));
    sqlite("UPDATE t SET 月 = NULL WHERE 姓名 = 'c'");
    database.sort_descending("t", "月");
    EXPECT_THAT(names(), ElementsAre("a", "d", "c", "b"));
}

TEST_F(Stored, WalksOverTheTextsOfAColumnEndWhateverItsCellsHold)
{
    database.append("t", table_of({"02|e|0", "04|d|0", "01|a|0", "01|b|0", "01|c|0"}));
    database.ensure_index("t", "姓名");
    // A blob sorts after every text, and bytes that are no UTF-8 do not come back from a QString.
    sqlite("UPDATE t SET 月 = CAST(月 AS BLOB), 姓名 = CAST(姓名 AS BLOB) WHERE 姓名 = 'a';"
           "UPDATE t SET 月 = CAST(x'ff' AS TEXT), 姓名 = CAST(x'ff' AS TEXT) WHERE 姓名 = 'b';"
           "UPDATE t SET 月 = NULL, 姓名 = NULL WHERE 姓名 = 'c'");
    const QString replacement(QChar::ReplacementCharacter);
    // The walk goes from one text to the next greater one. A text that comes back changed could
    // lead it to the same place again and again, so the guard keeps the test from hanging.
    const HangGuard guard;
    // The blob and the NULL are left out, and the byte that is no UTF-8 appears as a replacement
    // character.
    EXPECT_THAT(database.indexed_values("t", "月"), ElementsAre("02", "04", replacement));
    EXPECT_THAT(database.distinct("t", "姓名"), ElementsAre("e", "d", replacement));
    database.sort_descending("t", "月");
    // Reads types and bytes from outside to show that the sort moved the rows without converting
    // their cells.
    EXPECT_EQ(
        sqlite("SELECT group_concat(typeof(姓名) || hex(姓名), ' ') FROM (SELECT 姓名 FROM t ORDER BY _pos)"),
        "text64 text65 blob61 textFF null");
}

TEST_F(Stored, CopiesRowsToTheFrontUnderNewValues)
{
    database.append("t", table_of({"01|a|1", "02|b|2", "01|c|3", "01|a|4"}));
    Table month({layout[0]});
    month.append({"03"});
    // The filter leaves the two rows named a. The month is the new value, 金额Y is copied, and 姓名
    // stays empty because it is not listed.
    EXPECT_TRUE(database.copy_to_front("t", where("月", "01") & where_not("姓名", "c"), month, {"金额Y"}));
    // No row of month 04 exists, and the result tells that nothing was copied.
    EXPECT_FALSE(database.copy_to_front("t", where("月", "04"), month));
    EXPECT_THAT(lines(database.load("t")),
                ElementsAre("03||1.00", "03||4.00", "01|a|1.00", "02|b|2.00", "01|c|3.00", "01|a|4.00"));
}

TEST_F(Stored, CopiesNoDamagedCellAndWritesNothingThen)
{
    database.add_columns("t", {Column::logical("新")});
    database.append("t", table_of({"01|a|1", "01|b|2", "02|c|3"}));
    Table month({layout[0]});
    month.append({"03"});
    for (const QString damage : {"金额Y = 'abc'", "金额Y = 100000", "新 = 'true'", "新 = 2"}) {
        // Sets each cell back to a valid value first, so that only the damage of this round is
        // left, in row b.
        sqlite("UPDATE t SET 金额Y = 200, 新 = 0; UPDATE t SET " + damage + " WHERE 姓名 = 'b'");
        EXPECT_THROW(database.copy_to_front("t", where("月", "01"), month), Refusal) << damage.toStdString();
        // Row a comes before the damaged one and must not have been copied when the refusal comes.
        EXPECT_EQ(database.count("t"), 3);
        // Cells that are not copied do not matter.
        EXPECT_TRUE(database.copy_to_front("t", where("月", "01") & where("姓名", "a"), month));
        // Row b is copied here, but without the damaged column.
        EXPECT_TRUE(database.copy_to_front("t", where("月", "01"), month, {"姓名"}));
        database.erase("t", where("月", "03"));
    }
}

// In SQL a comparison with NULL is neither true nor false, so a plain condition would lose the
// NULL row b both for equal and for unequal. The filters have to treat it as empty or zero, as a
// loaded table does.
TEST_F(Stored, ANullCellIsTheEmptyTextOrZeroInSQLAsInMemoryAndIsNeverCopiedOn)
{
    database.add_columns("t", {Column::logical("新")});
    database.append("t", table_of({"01|a|1", "01|b|0", "01||2", "01|d|3"}));
    sqlite("UPDATE t SET 姓名 = NULL, 金额Y = NULL, 新 = NULL WHERE 姓名 = 'b'");
    EXPECT_THAT(lines(database.load("t"), {"姓名", "金额Y"}),
                ElementsAre("a|1.00", "|0.00", "|2.00", "d|3.00"));
    const struct {
        Filter filter;
        int found;
    } filters[]{
        {where("姓名", ""), 2},
        {where_stored_one_of("姓名", {"", "a"}), 3},
        {where_one_of("姓名", {" "}), 2},
        {where_not("姓名", "a"), 3},
        {where_not("姓名", ""), 2},
        {where("金额Y", 0_d), 1},
        {where_not("金额Y", 1_d), 3},
        {where("新", false), 4},
        {where_between("金额Y", -1_d, 1_d), 2},
        {where_between("姓名", "", "b"), 3},
    };
    // The texts show three cases: a blank is trimmed and so finds the two empty names, b is found
    // by 0 but not by 1, and a range that starts at the empty text includes it. Counting and
    // loading must find the same rows.
    for (const auto& [filter, found] : filters) {
        EXPECT_EQ(database.count("t", filter), found);
        EXPECT_EQ(database.load("t", filter).size(), found);
    }

    Table month({layout[0]});
    month.append({"02"});
    EXPECT_TRUE(database.copy_to_front("t", where("月", "01"), month));
    // The copies hold real texts and integers, that of the NULL row too.
    EXPECT_EQ(sqlite("SELECT group_concat(typeof(姓名) || typeof(金额Y) || typeof(新), ' ') FROM "
                     "(SELECT * FROM t WHERE 月 = '02' ORDER BY _pos)"),
              "textintegerinteger textintegerinteger textintegerinteger textintegerinteger");
}

TEST_F(Stored, ABlobInATextColumnIsADamagedCellUnlessTheColumnAcceptsIt)
{
    database.append("t", table_of({"01|a|1", "01|b|2"}));
    database.name_rows_by({"月"});
    sqlite("UPDATE t SET 姓名 = CAST(姓名 AS BLOB) WHERE 姓名 = 'b'");
    const QString refused =
        "数据表【t】已经损坏：月为“01”的一行，【姓名】中存储的二进制数据不是本系统保存的文本。\n"
        "本次操作已经取消，数据没有改变。请用其他程序改正或清空该值，"
        "或者恢复最近一次保存的数据后再试。";
    Table month({layout[0]});
    month.append({"02"});
    // Three ways of reading a cell must refuse it alike: loading, checking and copying within the
    // file.
    for (const auto& read : std::initializer_list<std::function<void()>>{
             [&] { database.load("t"); }, [&] { database.check_cells("t"); },
             [&] { database.copy_to_front("t", where("月", "01"), month); }}) {
        try {
            read();
            ADD_FAILURE() << "read";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.message(), refused);
        }
    }
    EXPECT_EQ(database.count("t"), 2);
    // A list of the column's texts passes it over, as the walk over its index does.
    EXPECT_THAT(database.distinct("t", "姓名"), ElementsAre("a"));

    // After this the same cell is no damage, and the row can be loaded.
    database.accept_blobs_in({"姓名"});
    EXPECT_EQ(database.load("t").size(), 2);
    EXPECT_NO_THROW(database.check_cells("t"));
}

TEST_F(Stored, ReordersSomeRowsInPlaceOrAtTheEnd)
{
    database.append("t", table_of({"01|c|0", "02|x|0", "01|a|0", "02|y|0"}));
    Table january = database.load("t", where("月", "01"));
    january.sort({{"姓名"}});
    // The sorted rows share out the places that these rows had, 1 and 3, so x and y do not move.
    database.save_order(january);
    EXPECT_THAT(names(), ElementsAre("a", "x", "c", "y"));
    // Here the rows leave their places and follow the others, in the order of the loaded table.
    database.move_to_end(january);
    EXPECT_THAT(names(), ElementsAre("x", "y", "a", "c"));
}

/// The message of the refusal of a step.
QString refusal_of(const std::function<void()>& step)
{
    // Catches refusals only, so an exception of another kind still fails the test.
    try {
        step();
    } catch (const Refusal& refusal) {
        return refusal.message();
    }
    return "no refusal";
}

TEST_F(Stored, RefusesAWriteThatAConstraintOrATriggerOfAnotherProgramForbidsAndKeepsTheStep)
{
    database.append("t", table_of({"01|张三|1", "01|李四|2"}));
    const auto change_first = [&] {
        Table rows = database.load("t");
        rows[0].set("金额Y", 5);
        database.save(rows);
    };
    Table month({layout[0]});
    month.append({"02"});
    // The cases differ in how SQLite ends the statement. ABORT undoes the statement, FAIL keeps
    // what it changed so far, and ROLLBACK ends the whole transaction, so that the step has none
    // left to roll back itself. In the second case the constraint belongs to s, but the message
    // must name t, the table written.
    const std::pair<QString, std::function<void()>> cases[] = {
        {"CREATE UNIQUE INDEX u ON t (姓名)", [&] { database.append("t", table_of({"02|张三|0"})); }},
        {"CREATE TABLE s (x CHECK (x > 0)); CREATE TRIGGER u AFTER INSERT ON t BEGIN INSERT INTO s VALUES (0); END",
         [&] { database.copy_to_front("t", where("月", "01"), month); }},
        {"CREATE TRIGGER u BEFORE UPDATE ON t BEGIN SELECT RAISE(ABORT, '不许改'); END", change_first},
        {"CREATE TRIGGER u BEFORE UPDATE ON t BEGIN SELECT RAISE(FAIL, '不许改'); END",
         [&] { database.set_text("t", {}, "姓名", "王五"); }},
        {"CREATE TRIGGER u BEFORE DELETE ON t BEGIN SELECT RAISE(ROLLBACK, '不许删'); END",
         [&] { database.erase("t", where("姓名", "李四")); }},
    };
    for (const auto& [statements, step] : cases) {
        sqlite(statements);
        const QString before = sqlite("SELECT * FROM t");
        // A step whose first writes were allowed.
        const QString refused = refusal_of([&] {
            database.transaction([&] {
                // This write is allowed and changes 张三, so the later comparison shows whether the
                // whole step was undone.
                database.set_text("t", where("姓名", "张三"), "月", "03");
                step();
            });
        });
        EXPECT_TRUE(refused.startsWith(
            "文件【a.db】中的数据表【t】拒绝了本次写入的数据：另一个程序为它设定的约束或触发器不允许（"))
            << statements.toStdString() << refused.toStdString();
        EXPECT_EQ(sqlite("SELECT * FROM t"), before) << statements.toStdString();
        sqlite("DROP INDEX IF EXISTS u; DROP TRIGGER IF EXISTS u; DROP TABLE IF EXISTS s");
    }

    // A failure that keeps what the statement changed before it, outside a step of several writes too.
    for (const QString event : {"UPDATE", "DELETE"}) {
        // 张三 is changed before the trigger stops at 李四, and FAIL alone would leave him changed.
        // The call needs a rollback of its own even without transaction().
        sqlite("CREATE TRIGGER u BEFORE " + event +
               " ON t WHEN OLD.姓名 = '李四' BEGIN SELECT RAISE(FAIL, '不许'); END");
        EXPECT_THROW(event == "UPDATE" ? database.set_text("t", {}, "月", "09") : database.erase("t"),
                     Refusal);
        EXPECT_THAT(lines(database.load("t"), {"月"}), ElementsAre("01", "01"));
        sqlite("DROP TRIGGER u");
    }

    sqlite("CREATE UNIQUE INDEX u ON t (姓名)");
    // After a refusal the connection must still take a row that the index allows.
    EXPECT_THROW(database.append("t", table_of({"02|张三|0"})), Refusal);
    database.append("t", table_of({"02|王五|3"}));
    EXPECT_THAT(names(), ElementsAre("张三", "李四", "王五"));
    sqlite("CREATE TRIGGER u BEFORE INSERT ON t BEGIN SELECT RAISE(ABORT, '不接受新行'); END");
    // The text given by the trigger appears in the brackets of the message.
    EXPECT_EQ(
        refusal_of([&] { database.append("t", table_of({"02|赵六|3"})); }),
        "文件【a.db】中的数据表【t】拒绝了本次写入的数据：另一个程序为它设定的约束或触发器不允许（不接受新行）。\n"
        "本次操作已经取消，数据没有改变。");
}

const QString held_a = "文件【a.db】正被另一个程序使用，本系统暂时不能读写。\n"
                       "请关闭使用它的程序后再操作。本次操作已经取消，数据没有改变。";

TEST_F(Stored, RefusesAStepOnAFileThatAnotherProgramHoldsAndTakesItOnceItIsFree)
{
    database.append("t", table_of({"01|张三|1"}));
    Database(folder.filePath("b.db"), Database::Open::or_create).create_table("other", layout);
    database.attach(folder.filePath("b.db"));
    // The step writes to other in b.db first, so a refusal at t has something to undo in the
    // second file.
    const auto add = [&](const QString& table) {
        return [&, table] {
            database.transaction([&] {
                database.append("other", table_of({"01|甲|1"}));
                database.append(table, table_of({"01|李四|2"}));
            });
        };
    };
    const auto read = [&] { database.load("t"); };
    {
        // Readers are kept out too.
        HeldFile other(folder.filePath("a.db"));
        EXPECT_EQ(refusal_of(read), held_a);
        EXPECT_EQ(refusal_of(add("t")), held_a);
        EXPECT_EQ(refusal_of([&] { database.revision(); }), held_a);
    }
    {
        // A writer, who lets others read.
        HeldFile other(folder.filePath("a.db"), "BEGIN IMMEDIATE; DELETE FROM t;");
        EXPECT_NO_THROW(read());
        // other could be written, but a.db is held, and only that file is named.
        EXPECT_EQ(refusal_of(add("t")), held_a);
    }
    {
        // A reader, who keeps a writer from finishing.
        HeldFile other(folder.filePath("b.db"), "BEGIN; SELECT count(*) FROM other;");
        // The step changes both files and cannot finish, so the message names both. The
        // replacement turns 【a.db】 into 【a.db】、【b.db】. The next step writes b.db alone and names
        // it alone.
        EXPECT_EQ(refusal_of(add("t")), QString(held_a).replace("a.db", "a.db】、【b.db"));
        EXPECT_EQ(refusal_of(add("other")), QString(held_a).replace("a.db", "b.db"));
    }
    // The refused steps must leave no open transaction and no row in either file.
    EXPECT_FALSE(database.in_transaction());
    EXPECT_THAT(names(), ElementsAre("张三"));
    EXPECT_FALSE(database.any("other"));
    // The same step succeeds once nobody holds the files.
    add("t")();
    EXPECT_THAT(names(), ElementsAre("张三", "李四"));
}

TEST_F(Stored, RefusesAFileThatAnotherProgramKeepsInItsLog)
{
    const QString file = folder.filePath("b.db");
    Database(file, Database::Open::or_create).create_table("other", layout);
    // This journal mode is stored in the file and stays after the tool has ended. Leaving it
    // requires that no other connection has the file open.
    run_sqlite3(file, "PRAGMA journal_mode = WAL");
    {
        HeldFile other(file, "SELECT count(*) FROM other;");
        const QString held = QString(held_a).replace("a.db", "b.db");
        EXPECT_EQ(refusal_of([&] { Database{file}; }), held);
        EXPECT_EQ(refusal_of([&] { database.attach(file); }), held);
    }
    // With the other program gone, attaching succeeds and also takes the file out of the log mode.
    database.attach(file);
    EXPECT_EQ(run_sqlite3(file, "PRAGMA journal_mode"), "delete");
}

// SQLite does not wait when a connection that already holds a read lock asks for the write lock;
// it fails at once. A step that reads first must therefore take the write lock before it reads.
TEST_F(Stored, AStepThatReadsBeforeItWritesWaitsForAnotherProgramThatIsWriting)
{
    database.append("t", table_of({"01|张三|1"}));
    const QString attached = folder.filePath("b.db");
    Database(attached, Database::Open::or_create).create_table("other", layout);
    BusyWaits waits;
    Database waiting(folder.filePath("a.db"));
    waiting.attach(attached);
    {
        HeldFile other(folder.filePath("a.db"), "BEGIN IMMEDIATE; UPDATE t SET 月 = 月;");
        // The lock is released from within the wait itself, so the test needs no sleeping and no
        // second thread of its own.
        waits.at_next_wait([&] { other.release(); });
        waiting.transaction([&] {
            const Table rows = waiting.load("t");
            waiting.append("t", rows);
        });
        EXPECT_EQ(waits.waits(), 1);
    }
    {
        // Appending reads where the rows go before it writes them, in the file attached.
        HeldFile other(attached, "BEGIN IMMEDIATE; UPDATE other SET 月 = 月;");
        waits.at_next_wait([&] { other.release(); });
        waiting.append("other", table_of({"01|李四|2"}));
        // The count runs on from the first block, so this step waited once as well.
        EXPECT_EQ(waits.waits(), 2);
    }
    // The first step appended what it had loaded, so 张三 stands there twice.
    EXPECT_THAT(names(), ElementsAre("张三", "张三"));
    EXPECT_THAT(lines(waiting.load("other"), {"姓名"}), ElementsAre("李四"));
}

const QString damaged_a = "文件【a.db】已经损坏或缺失，本系统不能使用其中的数据！\n"
                          "请按说明文件README中“Where the data lies”一节的步骤，\n"
                          "换上最近一次保存的数据。本次操作已经取消。";

/// The message of a refusal that says that the file is damaged, or what else the step did.
QString damage_of(const std::function<void()>& step)
{
    // DamagedFile is tried first so that it is told apart from other refusals. Those get a prefix,
    // which makes a failed comparison show what happened.
    try {
        step();
    } catch (const DamagedFile& damaged) {
        return damaged.message();
    } catch (const Refusal& refusal) {
        return "another refusal: " + refusal.message();
    } catch (const std::exception& failure) {
        return QString("a fault: ") + failure.what();
    }
    return "no refusal";
}

TEST_F(Stored, NamesAFileThatIsNoDatabaseAsDamaged)
{
    const QString file = folder.filePath("b.db");
    const QString damaged_b = QString(damaged_a).replace("a.db", "b.db");
    // SQLite by itself would take an empty file for an empty database and could create a missing
    // one, so both have to be refused explicitly.
    const std::pair<const char*, std::function<void()>> files[] = {
        {"missing", [] {}},
        {"empty", [&] { QFile(file).open(QFile::WriteOnly); }},
        {"a text",
         [&] {
             QFile text(file);
             EXPECT_TRUE(text.open(QFile::WriteOnly) && text.write("姓名,金额\n张三,1\n") > 0);
         }},
        {"a folder", [&] { QDir(folder.path()).mkdir("b.db"); }},
    };
    for (const auto& [kind, make] : files) {
        make();
        EXPECT_EQ(damage_of([&] { Database{file}; }), damaged_b) << kind;
        EXPECT_EQ(damage_of([&] { database.attach(file); }), damaged_b) << kind;
        // One of the two calls removes what the round made; the other finds nothing of its kind.
        QFile::remove(file);
        QDir(folder.path()).rmdir("b.db");
    }
    // The failed attachments must leave the main file usable.
    EXPECT_EQ(names(), QStringList());
}

TEST_F(Stored, NamesTheDamagedFileOfThoseThatAStepReads)
{
    Table rows = table_of({});
    for (int row = 0; row < 200; ++row)
        append_lines(rows, "月|姓名|金额Y", {QString("01|张%1|1").arg(row)});
    database.append("t", rows);
    const QString other = folder.filePath("b.db");
    Database(other, Database::Open::or_create).create_table("other", layout);

    // 64 bytes over the start of the table's first page.
    const qint64 page = sqlite("SELECT page_size FROM pragma_page_size").toLongLong();
    // SQLite numbers pages from 1, so the page starts at (root - 1) * page bytes.
    const qint64 root = sqlite("SELECT rootpage FROM sqlite_master WHERE name = 't'").toLongLong();
    QFile file(folder.filePath("a.db"));
    ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek((root - 1) * page));
    file.write(QByteArray(64, '\xff'));
    file.close();

    // A new connection has no pages in its cache and has to read the overwritten one from the
    // file.
    Database reading(folder.filePath("a.db"));
    reading.attach(other);
    EXPECT_EQ(damage_of([&] { reading.load("t"); }), damaged_a);
    EXPECT_EQ(damage_of([&] { reading.append("t", table_of({"02|李四|1"})); }), damaged_a);
    // b.db can still be read through the same connection, so the message has to name the file that
    // failed and not just the step.
    EXPECT_NO_THROW(reading.load("other"));
}

/// Keeps a file from being changed, by root too, while it lives.
class WriteProtected {
public:
    explicit WriteProtected(QString file) : file_(std::move(file))
    {
        // The immutable flag of chattr stops root too, whom the usual file permissions do not.
        // Setting it can fail, for lack of rights or of support in the file system.
        protects_ = QProcess::execute("chattr", {"+i", file_}) == 0;
    }
    ~WriteProtected()
    {
        // Without this the temporary folder could not delete the file. The flag is cleared only if
        // this object set it.
        if (protects_)
            QProcess::execute("chattr", {"-i", file_});
    }
    // A copy would clear the flag when it is destroyed, while the original still counts on it.
    Q_DISABLE_COPY_MOVE(WriteProtected)

    /// False where the system lets nobody protect it.
    bool protects() const { return protects_; }

private:
    QString file_;
    bool protects_ = false;
};

TEST_F(Stored, NamesAFileThatCannotBeWritten)
{
    const QString file = folder.filePath("b.db");
    Database(file, Database::Open::or_create).create_table("other", layout);
    const QString read_only = "文件【b.db】是只读的，本系统不能写入。\n"
                              "请取消它的只读属性后再操作。本次操作已经取消，数据没有改变。";
    {
        const WriteProtected protection(file);
        // The skip also leaves the function, so the blocks below run only where protection works.
        if (!protection.protects())
            GTEST_SKIP() << "chattr cannot protect a file here";
        Database protected_file(file);
        EXPECT_EQ(refusal_of([&] { protected_file.append("other", table_of({"01|甲|1"})); }), read_only);
        // A step that writes nothing reads it as ever.
        EXPECT_NO_THROW(protected_file.transaction([&] { protected_file.load("other"); }));
    }
    // Another program has left it in its log.
    run_sqlite3(file, "PRAGMA journal_mode = WAL");
    {
        const WriteProtected protection(file);
        // Opening has to take the file out of the log mode, which is a write, so here the refusal
        // comes before any step.
        EXPECT_EQ(refusal_of([&] { Database{file}; }), read_only);
        EXPECT_EQ(refusal_of([&] { database.attach(file); }), read_only);
    }
    // The protection ended with the block, so the file can be attached, converted and written.
    database.attach(file);
    database.append("other", table_of({"01|甲|1"}));
    EXPECT_EQ(run_sqlite3(file, "PRAGMA journal_mode; SELECT 姓名 FROM other"), "delete\n甲");
}

TEST_F(Stored, NamesAFileWhoseTextIsNotInUtf8)
{
    const QString file = folder.filePath("b.db");
    Database(file, Database::Open::or_create).create_table("other", layout);
    // SQLite cannot attach a file whose text encoding differs from that of the main one, so the
    // encoding is checked and named.
    rewrite_in_encoding(file, "UTF-16le");
    const QString foreign = "文件【b.db】的文字是UTF-16le编码，不是UTF-8编码，\n本系统不能使用其中的数据！\n"
                            "请按说明文件README中“Where the data lies”一节的步骤，\n"
                            "换上最近一次保存的数据。本次操作已经取消。";
    EXPECT_EQ(damage_of([&] { Database{file}; }), foreign);
    EXPECT_EQ(damage_of([&] { database.attach(file); }), foreign);
    // The main file named, when it is the foreign one.
    EXPECT_EQ(damage_of([&] { Database(file, Database::Open::read_only).attach(folder.filePath("a.db")); }),
              foreign);
}

/// SQLite's usual file system, but reading the file of that name fails once `failing` is set, as on a disk
/// that fails.
class FailingReads {
public:
    // Copies the usual file system and replaces only the function that opens files. Registering it
    // as the default sends connections opened from now on through it, so the object must be built
    // before the connection it is meant for.
    explicit FailingReads(const QString& name) : name_(name.toStdString())
    {
        present = this;
        usual = sqlite3_vfs_find(nullptr);
        failing_system = *usual;
        failing_system.zName = "korvel-failing-reads";
        failing_system.xOpen = &FailingReads::open;
        sqlite3_vfs_register(&failing_system, 1);
    }
    ~FailingReads()
    {
        // The connections opened through it should be closed by then, so the object is declared
        // before them.
        sqlite3_vfs_unregister(&failing_system);
        present = nullptr;
    }
    Q_DISABLE_COPY_MOVE(FailingReads)

    bool failing = false;

private:
    // The file is the usual one, with its reads through `read`.
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags)
    {
        // The usual system is passed on, not the copy, since its functions expect their own
        // object.
        const int opened = usual->xOpen(usual, name, file, flags, out_flags);
        // SQLite passes no name for temporary files. Comparing the end lets a name such as /a.db
        // match in whatever folder and leaves its journal out.
        if (opened == SQLITE_OK && file->pMethods && name &&
            std::string_view(name).ends_with(present->name_)) {
            usual_methods = file->pMethods;
            // The table of functions is shared and constant, so xRead is replaced in a copy and
            // only the matching file is pointed at it.
            failing_methods = *usual_methods;
            failing_methods.xRead = &FailingReads::read;
            file->pMethods = &failing_methods;
        }
        return opened;
    }

    static int read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset)
    {
        // The file's functions are static and can be called after the object is gone, hence the
        // check of present.
        if (present && present->failing)
            return SQLITE_IOERR_READ;
        return usual_methods->xRead(file, bytes, size, offset);
    }

    // SQLite calls plain functions without this object, so the state is static. That allows one
    // FailingReads at a time.
    static inline FailingReads* present = nullptr;
    static inline sqlite3_vfs* usual = nullptr;
    static inline sqlite3_vfs failing_system{};
    static inline const sqlite3_io_methods* usual_methods = nullptr;
    static inline sqlite3_io_methods failing_methods{};
    std::string name_;
};

TEST_F(Stored, ACopyThatFailsNamesTheFileThatCannotBeReadOrTellsThatTheCopyCannotBeWritten)
{
    database.append("t", table_of({"01|甲|1"}));
    const QString copy = folder.filePath("copy.db");
    {
        // Built before the source so that the source opens through it and is closed before it
        // goes.
        FailingReads disk("/a.db");
        const Database source(folder.filePath("a.db"));
        // Set only after opening, since opening reads the file too and the copy is what should
        // fail.
        disk.failing = true;
        EXPECT_EQ(refusal_of([&] { source.copy_to(copy); }),
                  "文件【a.db】读写失败（disk I/O error），本系统不能使用其中的数据。\n"
                  "请检查该文件和它所在的磁盘后再操作。本次操作已经取消。");
    }
    // Clears whatever the failed copy left, then puts a folder in the way of the next one.
    QFile::remove(copy);
    QDir(folder.path()).mkdir("copy.db");
    // Trouble with the target is told by the result, whereas trouble with the source is a refusal
    // that names the file.
    EXPECT_FALSE(database.copy_to(copy));
    QDir(folder.path()).rmdir("copy.db");
    EXPECT_TRUE(database.copy_to(copy));
    EXPECT_EQ(run_sqlite3(copy, "SELECT 姓名 FROM t"), "甲");
}

} // namespace
} // namespace korvel
