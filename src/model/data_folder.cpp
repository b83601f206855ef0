#include "model/data_folder.h"

#include "model/items.h"
#include "model/names.h"
#include "model/session.h"
#include "platform/base/refusal.h"

#include <QRegularExpression>

#include <algorithm>

namespace korvel {
namespace {

const QString or_restore = "或者恢复最近一次保存的数据后再试。";

QString name_of(DataFile file)
{
    return file == DataFile::container ? container_file : settings_file;
}

/// `object` names what is refused, as "数据表【korvelgz】的列【奖金】".
[[noreturn]] void refuse(DataFile file, const QString& object, const QString& fault, const QString& remedy)
{
    throw Refusal(
        QString("文件【%1】中%2%3，不能使用这些数据！\n%4").arg(name_of(file), object, fault, remedy));
}

QString table_named(const QString& table)
{
    return "数据表【" + table + "】";
}

struct Definitions {
    /// The declarations of the columns, then those of the table's constraints.
    QStringList parts;
    /// What follows the parentheses, such as WITHOUT ROWID.
    QString tail;
};

/// The parts of a CREATE TABLE statement between its outer parentheses, split at the commas outside quotes
/// and inner parentheses.
Definitions definitions_of(const QString& statement)
{
    QStringList parts;
    int depth = 0;
    QChar quote;
    qsizetype begin = 0;
    for (qsizetype at = 0; at < statement.size(); ++at) {
        const QChar character = statement.at(at);
        if (!quote.isNull()) {
            // A doubled quote closes and opens again.
            if (character == quote)
                quote = QChar();
        } else if (character == u'\'' || character == u'"' || character == u'`') {
            quote = character;
        } else if (character == u'[') {
            quote = u']';
        } else if (character == u'(') {
            if (depth++ == 0)
                begin = at + 1;
        } else if (character == u')' && --depth == 0) {
            parts << statement.mid(begin, at - begin).trimmed();
            return {parts, statement.mid(at + 1).trimmed()};
        } else if (character == u',' && depth == 1) {
            parts << statement.mid(begin, at - begin).trimmed();
            begin = at + 1;
        }
    }
    return {parts, {}};
}

char16_t ascii_upper(char16_t character)
{
    return character >= u'a' && character <= u'z' ? character - (u'a' - u'A') : character;
}

/// The statement without what SQLite ignores in it: the case of ASCII letters outside texts, blanks but one
/// between two words, and the backticks or brackets around a name. Double quotes stay, since SQLite writes
/// them around a name that another tool renamed, but not around the name of a table, which SQLite writes
/// so in the table's statement and in those of its indexes whenever the table is renamed, also by
/// `Database::rearrange_columns`.
QString canonical(QString statement)
{
    static const QRegularExpression renamed_table(R"x(^CREATE TABLE "(\w+)")x");
    static const QRegularExpression renamed_indexed_table(
        R"x(^(CREATE (?:UNIQUE )?INDEX \S+\s+ON\s+)"(\w+)")x");
    statement.replace(renamed_table, "CREATE TABLE \\1");
    statement.replace(renamed_indexed_table, "\\1\\2");
    QString plain;
    plain.reserve(statement.size());
    bool blank = false;
    const auto put = [&](QStringView part) {
        const bool is_mark = part.size() == 1 && QStringView(u"(),").contains(part.front());
        if (blank && !is_mark && !plain.isEmpty() && !QStringView(u"(,").contains(plain.back()))
            plain += u' ';
        blank = false;
        plain += part;
    };
    for (qsizetype at = 0; at < statement.size();) {
        const QChar character = statement.at(at);
        if (character.isSpace()) {
            blank = true;
            ++at;
            continue;
        }
        if (character == u'\'' || character == u'"' || character == u'`' || character == u'[') {
            const QChar closing = character == u'[' ? QChar(u']') : character;
            qsizetype end = at + 1;
            for (; end < statement.size(); ++end) {
                if (statement.at(end) != closing)
                    continue;
                // A doubled quote stands for itself.
                if (closing == u']' || end + 1 == statement.size() || statement.at(end + 1) != closing)
                    break;
                ++end;
            }
            const QString inside = statement.mid(at + 1, end - at - 1);
            if ((character == u'`' || character == u'[') && is_valid_column_name(inside))
                put(column_name_key(inside));
            else
                put(statement.mid(at, end + 1 - at));
            at = end + 1;
            continue;
        }
        qsizetype end = at + 1;
        if (!QStringView(u"(),").contains(character)) {
            while (end < statement.size() && !statement.at(end).isSpace() &&
                   !QStringView(u"(),'\"`[").contains(statement.at(end)))
                ++end;
        }
        QString word = statement.mid(at, end - at);
        for (QChar& letter : word)
            letter = QChar(ascii_upper(letter.unicode()));
        put(word);
        at = end;
    }
    return plain;
}

/// Says where the stored statement of a table differs from the one that the program would write.
[[noreturn]] void refuse_declaration(DataFile file, const QString& table, const QString& stored,
                                     const QStringList& names, const QString& expected)
{
    if (const QString tail = definitions_of(stored).tail; !tail.isEmpty()) {
        refuse(file, table_named(table), "的声明末尾有本系统不建立的“" + tail + "”",
               "请按本系统的声明重建该表，" + or_restore);
    }
    const QStringList found = definitions_of(stored).parts;
    const QStringList wanted = definitions_of(expected).parts;
    for (qsizetype column = 0; column < names.size() && column < found.size(); ++column) {
        if (canonical(found.at(column)) != canonical(wanted.value(column))) {
            refuse(file, table_named(table) + "的列【" + names.at(column) + "】",
                   QString("声明为“%1”，本系统建立的是“%2”").arg(found.at(column), wanted.value(column)),
                   "请改正该列的声明，" + or_restore);
        }
    }
    if (found.size() > names.size()) {
        refuse(file, table_named(table), "有本系统不建立的约束“" + found.at(names.size()) + "”",
               "请去掉该约束，" + or_restore);
    }
    constexpr int longest = 100;
    const QString shown = stored.size() > longest ? stored.left(longest) + "……" : stored;
    refuse(file, table_named(table), "的声明“" + shown + "”不是本系统建立的",
           "请按本系统的声明重建该表，" + or_restore);
}

/// The items that a switched-on feature adds by itself, before any item is created: they come without the
/// totals.
bool is_feature_item(const QString& column)
{
    static const QStringList added = [] {
        const Features all{.sfycqtsjl1 = true, .sfyhsjxgz1 = true, .sfyhskqzl1 = true};
        return names_of(items_of(feature_columns(tables::korvelgz, all)));
    }();
    return contains_column_name(added, column);
}

bool has_any(const Columns& present, const Columns& columns)
{
    return std::ranges::any_of(
        columns, [&](const Column& column) { return contains_column_name(names_of(present), column.name); });
}

/// The salary columns that go with those present: a standard earning with its helpers, and, once an item
/// has been created, the totals and the tail.
Columns salary_columns_needed(const Columns& present)
{
    Columns needed;
    for (const StandardEarning& earning : standard_earnings()) {
        if (has_any(present, earning.salary_columns()))
            needed << earning.salary_columns();
    }
    const Columns totals_and_tail = Columns{Column::amount(col::gross_pay), Column::amount(col::deductions),
                                            Column::amount(col::net_pay)} +
                                    tail_columns();
    const bool created = std::ranges::any_of(items_of(present),
                                             [](const Column& item) { return !is_feature_item(item.name); });
    if (created || has_any(present, totals_and_tail))
        needed << totals_and_tail;
    return needed;
}

void check_needed_columns(DataFile file, const QString& table, const Columns& present)
{
    Columns needed = fixed_columns(table);
    if (table == tables::korvelgz)
        needed << salary_columns_needed(present);
    for (const Column& wanted : needed) {
        if (!contains_column_name(names_of(present), wanted.name))
            refuse(file, table_named(table), "缺少本系统需要的列【" + wanted.name + "】",
                   "请补上该列，" + or_restore);
    }
}

/// What SQLite makes itself under its prefix: the counters of the row ids, the statistics of ANALYZE, and
/// the indexes of a table's constraints, which have no statement of their own and which the table's
/// declaration shows. Any other object with the prefix is another tool's.
bool is_sqlites_own(const StoredObject& object)
{
    static const QStringList tables{"sqlite_sequence", "sqlite_stat1", "sqlite_stat2", "sqlite_stat3",
                                    "sqlite_stat4"};
    if (object.type == "table")
        return tables.contains(object.name);
    return object.type == "index" && object.statement.isEmpty() &&
           object.name.startsWith("sqlite_autoindex_" + object.table + '_');
}

/// The name of an index in a statement of the program's own, as `Database` writes them.
QString index_name_of(const QString& statement)
{
    static const QRegularExpression name(R"x(^CREATE INDEX `([^`]+)`)x");
    return name.match(statement).captured(1);
}

class FolderCheck {
public:
    FolderCheck(const Database& database, const QList<DataFile>& files) : database_(database), files_(files)
    {
    }

    void check_object(const StoredObject& object) const
    {
        if (object.file >= files_.size())
            return;
        const DataFile file = files_.at(object.file);
        if (is_sqlites_own(object))
            return;
        if (object.type == "view") {
            refuse(file, "的视图【" + object.name + "】", "不是本系统建立的",
                   "视图会使本系统改变数据表的步骤失败。请删除该视图，" + or_restore);
        }
        if (object.type == "trigger") {
            refuse(file, table_named(object.table) + "上的触发器【" + object.name + "】", "不是本系统建立的",
                   "触发器会改变或拦下本系统保存的数据。请删除该触发器，" + or_restore);
        }
        if (object.type == "index") {
            check_index(file, object);
            return;
        }
        check_table(file, object);
    }

    void check_shipped_tables(const QList<StoredObject>& objects) const
    {
        for (int file = 0; file < files_.size(); ++file) {
            for (const TableDeclaration& declared : table_declarations()) {
                const bool found = std::ranges::any_of(objects, [&](const StoredObject& object) {
                    return object.file == file && object.type == "table" &&
                           same_column_name(object.name, declared.table);
                });
                if (declared.shipped && declared.file == files_.at(file) && !found) {
                    refuse(files_.at(file), "缺少本系统需要的" + table_named(declared.table), {},
                           "该文件已经损坏或不完整，请恢复最近一次保存的数据后再试。");
                }
            }
        }
    }

private:
    void check_index(DataFile file, const StoredObject& object) const
    {
        const TableDeclaration* declared = find_declaration(object.table);
        // The clerk may index the category order that he makes.
        if (declared && declared->hand_made)
            return;
        const QString named = table_named(object.table) + "上的索引【" + object.name + "】";
        const QString remedy = "请删除该索引，" + or_restore;
        if (declared) {
            const QStringList indexes = declared_indexes(declared->table);
            const QString found = canonical(object.statement);
            if (std::ranges::any_of(indexes, [&](const QString& index) { return canonical(index) == found; }))
                return;
            // One of the program's names, on other columns: the first is the one that it makes now.
            const auto made = std::ranges::find_if(indexes, [&](const QString& index) {
                return same_column_name(index_name_of(index), object.name);
            });
            if (made != indexes.end()) {
                refuse(file, named, QString("声明为“%1”，本系统建立的是“%2”").arg(object.statement, *made),
                       remedy);
            }
        }
        refuse(file, named, "不是本系统建立的", remedy);
    }

    void check_table(DataFile file, const StoredObject& object) const
    {
        const TableDeclaration* declared = find_declaration(object.name);
        if (!declared)
            refuse(file, "的" + table_named(object.name), "不是本系统建立的",
                   "请删除该数据表，" + or_restore);
        if (declared->file != file) {
            const QString home = name_of(declared->file);
            refuse(file, "的" + table_named(object.name), "应当在文件【" + home + "】中",
                   "请把它移到文件【" + home + "】中或删除它，" + or_restore);
        }
        // A virtual table; and, behind its columns, WITHOUT ROWID or another clause in the category order,
        // which is read in rowid order. The declarations of the other tables are compared whole below.
        if (!object.statement.startsWith("CREATE TABLE ", Qt::CaseInsensitive) ||
            (declared->hand_made && !definitions_of(object.statement).tail.isEmpty())) {
            refuse(file, table_named(object.name), "不是本系统建立的普通数据表",
                   "请按本系统的声明重建该表，" + or_restore);
        }
        if (declared->hand_made)
            check_hand_made(file, object);
        else
            check_declaration(file, *declared, object);
    }

    /// The category order needs only its one text column: it is read in rowid order.
    void check_hand_made(DataFile file, const StoredObject& object) const
    {
        const Column wanted = declared_column(object.name, col::category_name).value();
        const Columns present = database_.columns(object.name);
        const auto found = std::ranges::find_if(
            present, [&](const Column& column) { return column.is_named(wanted.name) && column.is_text(); });
        if (found == present.end())
            refuse(file, table_named(object.name), "缺少文本列【" + wanted.name + "】",
                   "请补上该列，" + or_restore);
    }

    void check_declaration(DataFile file, const TableDeclaration& declared, const StoredObject& object) const
    {
        const QStringList names = database_.stored_column_names(object.file, object.name);
        Columns present;
        for (const QString& name : names) {
            if (name == "_id" || name == "_pos")
                continue;
            if (!is_valid_column_name(name)) {
                refuse(file, table_named(object.name) + "的列名【" + name + "】", "不是本系统能够使用的名称",
                       "列名只能使用汉字、字母、数字和下划线，不能以数字开头。请改正或删除该列，" +
                           or_restore);
            }
            const std::optional<Column> column = declared_column(declared.table, name);
            if (!column) {
                refuse(file, table_named(object.name) + "的列【" + name + "】", "不是本系统为该表建立的",
                       "请删除或改正该列，" + or_restore);
            }
            present << *column;
        }
        const QString expected = table_statement(declared.table, present);
        if (canonical(object.statement) != canonical(expected))
            refuse_declaration(file, object.name, object.statement, names, expected);
        check_needed_columns(file, declared.table, present);
    }

    const Database& database_;
    const QList<DataFile>& files_;
};

/// Every cell as the step that reads it would judge it.
void check_cells(const Database& database)
{
    for (const TableDeclaration& declared : table_declarations()) {
        if (database.has_table(declared.table))
            database.check_cells(declared.table);
    }
}

} // namespace

void check_data_folder(Database& database, const QList<DataFile>& files, Checked depth)
{
    const QList<StoredObject> objects = database.stored_objects();
    const FolderCheck check(database, files);
    // The tables first, so that an index or a trigger is refused on a table that the program makes.
    for (const char* type : {"table", "view", "trigger", "index"}) {
        for (const StoredObject& object : objects) {
            if (object.type == type)
                check.check_object(object);
        }
    }
    check.check_shipped_tables(objects);
    if (depth == Checked::cells)
        check_cells(database);
}

void name_damaged_cells(Database& database)
{
    database.name_rows_by({col::month, col::name, col::number});
    // A month that is no text is no month: its row belongs to none, and is passed over.
    database.accept_blobs_in({col::month});
    database.name_columns_by([](const QString& table, const QString& column) {
        const bool has_items =
            table == tables::korvelgz || table == tables::korvelry || table == tables::korvygcd;
        return has_items ? zhuhuan_ziduan(column) : column;
    });
}

} // namespace korvel
