#include "platform/tables/sql.h"

#include "platform/base/refusal.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <stdexcept>
#include <variant>

namespace korvel::sql {
namespace {

/// A value as the column stores it: a whole number, or a text.
using StoredValue = std::variant<std::int64_t, QString>;

StoredValue stored_value(const Value& value, const Column& column)
{
    if (column.is_number())
        return std::get<Decimal>(value).rounded(column.decimals).units();
    if (column.type == ColumnType::logical)
        return std::int64_t{std::get<bool>(value) ? 1 : 0};
    if (column.type == ColumnType::date)
        return std::get<QDate>(value).toString(Qt::ISODate);
    if (column.type == ColumnType::date_time)
        return std::get<QDateTime>(value).toString(Qt::ISODate);
    // A key is cut as it was when it was stored.
    return column.fitted(std::get<QString>(value));
}

/// Whether a NULL cell, which reads as the empty text or as 0, passes the condition as that value would.
bool null_passes(const Condition& condition, const Column& column)
{
    if (condition.comparison == Condition::one_of) {
        return std::ranges::any_of(condition.texts, [&](const QString& text) {
            return (condition.as_stored ? text : column.fitted(text)).isEmpty();
        });
    }
    const StoredValue stored = stored_value(condition.value, column);
    const std::weak_ordering empty_against_value =
        std::holds_alternative<QString>(stored)
            ? (std::get<QString>(stored).isEmpty() ? std::weak_ordering::equivalent
                                                   : std::weak_ordering::less)
            : std::int64_t{0} <=> std::get<std::int64_t>(stored);
    switch (condition.comparison) {
    case Condition::equal:
        return empty_against_value == 0;
    case Condition::unequal:
        return empty_against_value != 0;
    case Condition::at_least:
        return empty_against_value >= 0;
    case Condition::at_most:
        return empty_against_value <= 0;
    case Condition::one_of:
        break;
    }
    return false;
}

/// Whether another connection holds a lock on the file that keeps a writer out.
bool is_held_elsewhere(const QString& file)
{
    try {
        SQLite::Database probe(file.toStdString(), SQLite::OPEN_READWRITE);
        return probe.tryExec("BEGIN IMMEDIATE") == SQLITE_BUSY;
    } catch (const SQLite::Exception&) {
        return false;
    }
}

/// The files of the connection for which the test holds: the main one and those attached.
QStringList files_where(const SQLite::Database& connection, const std::function<bool(const char*)>& test)
{
    sqlite3* handle = connection.getHandle();
    QStringList files;
    for (int index = 0; const char* schema = sqlite3_db_name(handle, index); ++index) {
        const char* file = sqlite3_db_filename(handle, schema);
        if (file && *file && test(schema))
            files << QString::fromUtf8(file);
    }
    return files;
}

QStringList all_files(const SQLite::Database& connection)
{
    return files_where(connection, [](const char*) { return true; });
}

/// Those that another program holds. Where this connection writes, its own lock hides another's, and a
/// commit waits there for another program's readers: those files are named when no other is found. A
/// transaction writes every file from its start, but only a file that it has changed has a journal, and
/// waits for readers at the commit.
QStringList held_files(const SQLite::Database& connection)
{
    const auto file_of = [&](const char* schema) {
        return QString::fromUtf8(sqlite3_db_filename(connection.getHandle(), schema));
    };
    const auto writing = [&](const char* schema) {
        return sqlite3_txn_state(connection.getHandle(), schema) == SQLITE_TXN_WRITE;
    };
    const QStringList held = files_where(connection, [&](const char* schema) {
        return !writing(schema) && is_held_elsewhere(file_of(schema));
    });
    if (!held.isEmpty())
        return held;
    const QStringList changed = files_where(connection, [&](const char* schema) {
        return writing(schema) && QFile::exists(file_of(schema) + "-journal");
    });
    if (!changed.isEmpty())
        return changed;
    const QStringList written = files_where(connection, writing);
    return written.isEmpty() ? all_files(connection) : written;
}

QStringList read_only_files(const SQLite::Database& connection)
{
    const QStringList files = files_where(connection, [&](const char* schema) {
        return sqlite3_db_readonly(connection.getHandle(), schema) == 1;
    });
    return files.isEmpty() ? all_files(connection) : files;
}

/// Those that fail SQLite's quick check, or else all. It reads each file whole, which only a failure pays.
QStringList damaged_files(const SQLite::Database& connection)
{
    const QStringList files = files_where(connection, [&](const char* schema) {
        const QByteArray check = QByteArray("PRAGMA \"") + schema + "\".quick_check(1)";
        sqlite3_stmt* statement = nullptr;
        const bool intact =
            sqlite3_prepare_v2(connection.getHandle(), check.constData(), -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW &&
            QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
        sqlite3_finalize(statement);
        return !intact;
    });
    return files.isEmpty() ? all_files(connection) : files;
}

/// Those that the connection is writing, or else all.
QStringList written_files(const SQLite::Database& connection)
{
    const QStringList files = files_where(connection, [&](const char* schema) {
        return sqlite3_txn_state(connection.getHandle(), schema) == SQLITE_TXN_WRITE;
    });
    return files.isEmpty() ? all_files(connection) : files;
}

/// The file of the table, where SQLite finds it first; none when it finds no such table.
QStringList file_of_table(const SQLite::Database& connection, const QString& table)
{
    // Not through `Statement`, whose failure would be judged again.
    const char* find = "SELECT file.file FROM pragma_table_list(?) AS list JOIN pragma_database_list AS file "
                       "ON file.name = list.schema ORDER BY file.name <> 'temp', file.seq";
    const QByteArray name = table.toUtf8();
    sqlite3_stmt* statement = nullptr;
    QStringList files;
    if (sqlite3_prepare_v2(connection.getHandle(), find, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(statement, 1, name.constData(), static_cast<int>(name.size()), SQLITE_STATIC) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        files << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return files;
}

/// What refused a write: the table in its file, where it is known, or the files written.
QString refuser(const SQLite::Database* connection, const FailedAt& at)
{
    if (!connection)
        return file_names(at.files);
    if (at.table.isEmpty())
        return file_names(at.files.isEmpty() ? written_files(*connection) : at.files);
    const QStringList file = file_of_table(*connection, at.table);
    return (file.isEmpty() ? QString() : file_names(file) + "中的") + "数据表【" + at.table + "】";
}

/// The refusal of a file, or of several, that another program is using.
QString held_files_message(const QStringList& files)
{
    return file_names(files) + "正被另一个程序使用，本系统暂时不能读写。\n"
                               "请关闭使用它的程序后再操作。本次操作已经取消，数据没有改变。";
}

/// A path that no database can be in: nothing, a folder, or an empty file, which SQLite would take for a new
/// database.
bool is_no_database(const QString& file)
{
    const QFileInfo found(file);
    return !found.isFile() || found.size() == 0;
}

/// Judges a failure of the connection, or, when there is none, of opening the files.
[[noreturn]] void judge(const SQLite::Database* connection, const SQLite::Exception& failure,
                        const FailedAt& at)
{
    const auto files = [&](QStringList (*found)(const SQLite::Database&)) {
        return at.files.isEmpty() && connection ? found(*connection) : at.files;
    };
    switch (failure.getErrorCode() & 0xff) {
    case SQLITE_BUSY:
        throw Refusal(held_files_message(files(held_files)));
    case SQLITE_READONLY:
        throw Refusal(read_only_files_message(files(read_only_files)));
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        throw DamagedFile(files(damaged_files));
    case SQLITE_CANTOPEN:
        if (const QStringList opened = files(all_files); std::ranges::all_of(opened, is_no_database))
            throw DamagedFile(opened);
        [[fallthrough]];
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
        throw Refusal(QString("%1读写失败（%2），本系统不能使用其中的数据。\n"
                              "请检查该文件和它所在的磁盘后再操作。本次操作已经取消。")
                          .arg(file_names(files(all_files)), QString::fromUtf8(failure.what())));
    case SQLITE_FULL:
        throw Refusal(file_names(files(written_files)) +
                      "所在的磁盘已满，本系统不能写入。\n"
                      "请腾出磁盘空间后再操作。本次操作已经取消，数据没有改变。");
    case SQLITE_CONSTRAINT:
        throw Refusal(QString("%1拒绝了本次写入的数据：另一个程序为它设定的约束或触发器不允许（%2）。\n"
                              "本次操作已经取消，数据没有改变。")
                          .arg(refuser(connection, at), QString::fromUtf8(failure.what())));
    default:
        throw failure;
    }
}

/// Preparing reads the layout of the files anew when another program has changed it.
std::shared_ptr<sqlite3_stmt> prepared(const SQLite::Database& connection, const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(connection.getHandle(), text.constData(),
                                          static_cast<int>(text.size()), &statement, nullptr);
    std::shared_ptr<sqlite3_stmt> owned(statement, sqlite3_finalize);
    if (result != SQLITE_OK)
        fail(connection, {connection.getHandle(), result});
    return owned;
}

/// Each text cut as the column stores it.
QString json_array(const QStringList& texts, const Column& column)
{
    QJsonArray array;
    for (const QString& text : texts)
        array.append(column.fitted(text));
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace

Statement::Statement(const SQLite::Database& connection, const QString& sql)
    : connection_(&connection), statement_(prepared(connection, sql))
{
}

void Statement::check(int result) const
{
    if (result != SQLITE_OK)
        throw SQLite::Exception(connection_->getHandle(), result);
}

void Statement::bind(int parameter, std::int64_t number)
{
    check(sqlite3_bind_int64(handle(), parameter, number));
}

void Statement::bind(int parameter, const std::string& text)
{
    check(
        sqlite3_bind_text(handle(), parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool Statement::executeStep()
{
    return step({});
}

bool Statement::step(const QString& table)
{
    if (done_)
        throw SQLite::Exception("the statement must be reset before it runs again", SQLITE_MISUSE);
    const int result = sqlite3_step(handle());
    has_row_ = result == SQLITE_ROW;
    done_ = result == SQLITE_DONE;
    if (!has_row_ && !done_)
        fail(*connection_, {connection_->getHandle(), result}, {.table = table});
    return has_row_;
}

int Statement::exec(const QString& table)
{
    if (step(table))
        throw SQLite::Exception("a statement that writes returned a row", SQLITE_MISUSE);
    return sqlite3_changes(connection_->getHandle());
}

void Statement::reset()
{
    has_row_ = false;
    done_ = false;
    check(sqlite3_reset(handle()));
}

SQLite::Column Statement::getColumn(int column) const
{
    if (!has_row_)
        throw SQLite::Exception("no row to read", SQLITE_MISUSE);
    if (column < 0 || column >= getColumnCount())
        throw SQLite::Exception("no such column", SQLITE_RANGE);
    return SQLite::Column(statement_, column);
}

bool Statement::isColumnNull(int column) const
{
    return getColumn(column).isNull();
}

void fail(const SQLite::Database& connection, const SQLite::Exception& failure, const FailedAt& at)
{
    judge(&connection, failure, at);
}

void fail_to_open(const QString& file, const SQLite::Exception& failure)
{
    judge(nullptr, failure, {.files = {file}});
}

void refuse_no_database(const QString& file)
{
    if (is_no_database(file))
        throw DamagedFile({file});
}

QString read_only_files_message(const QStringList& files)
{
    return file_names(files) + "是只读的，本系统不能写入。\n"
                               "请取消它的只读属性后再操作。本次操作已经取消，数据没有改变。";
}

QString quoted(const QString& name)
{
    if (!is_valid_column_name(name))
        throw std::invalid_argument("invalid name " + name.toStdString());
    // Not double quotes: with them SQLite takes the name of a missing column for a text.
    return u'`' + name + u'`';
}

QString quoted_list(const QStringList& names)
{
    QStringList list;
    for (const QString& name : names)
        list << quoted(name);
    return list.join(", ");
}

QString type_of(const Column& column)
{
    switch (column.type) {
    case ColumnType::text:
        return QString("CHAR(%1)").arg(column.width);
    case ColumnType::number:
        return QString("SCALED_INT(%1,%2)").arg(column.width).arg(column.decimals);
    case ColumnType::logical:
        return "BOOLEAN";
    case ColumnType::date:
        return "DATE";
    case ColumnType::date_time:
        return "DATETIME";
    case ColumnType::long_text:
        break;
    }
    return "TEXT";
}

QString definition(const Column& column)
{
    const bool text =
        column.is_text() || column.type == ColumnType::date || column.type == ColumnType::date_time;
    return QString("%1 %2 DEFAULT %3").arg(quoted(column.name), type_of(column), text ? "''" : "0");
}

Column column_of(const QString& name, const QString& declared_type)
{
    static const QRegularExpression form(R"(^(\w+)\s*(?:\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))?$)");
    const auto parts = form.match(declared_type.toUpper());
    const QString type = parts.captured(1);
    const int width = parts.captured(2).toInt();
    if (type == "CHAR" && width > 0)
        return Column::text(name, width);
    if (type == "SCALED_INT")
        return Column::number(name, width, parts.captured(3).toInt());
    if (type == "BOOLEAN")
        return Column::logical(name);
    if (type == "DATE")
        return Column::date(name);
    if (type == "DATETIME")
        return Column::date_time(name);
    return Column::long_text(name);
}

Statement prepare(const SQLite::Database& connection, const QString& sql)
{
    return {connection, sql};
}

Statement prepare(const SQLite::Database& connection, const QString& head, const Columns& columns,
                  const Filter& filter, const QString& tail)
{
    // A list of texts is bound as one JSON array, so that each condition takes one parameter however long
    // its list is.
    static constexpr std::array comparisons{" = ?%1", " <> ?%1", " >= ?%1", " <= ?%1",
                                            " IN (SELECT value FROM json_each(?%1))"};
    QStringList tests;
    // Numbered, so that the head may have parameters of its own behind these.
    for (int parameter = 1; const Condition& condition : filter.conditions()) {
        const QString column = quoted(condition.column);
        const QString test = column + QString(comparisons.at(condition.comparison)).arg(parameter++);
        // A NULL cell is read as the empty text or 0, and SQL must find the rows that memory would.
        tests << (null_passes(condition, find_column(columns, condition.column))
                      ? QString("(%1 OR %2 IS NULL)").arg(test, column)
                      : test);
    }
    const QString clause = tests.isEmpty() ? QString() : " WHERE " + tests.join(" AND ");

    Statement statement = prepare(connection, head + clause + tail);
    for (int parameter = 1; const Condition& condition : filter.conditions()) {
        const Column& column = find_column(columns, condition.column);
        if (condition.comparison == Condition::one_of) {
            bind_text(
                statement, parameter++,
                json_array(condition.texts, condition.as_stored ? Column::long_text(column.name) : column));
        } else if (const StoredValue value = stored_value(condition.value, column);
                   std::holds_alternative<QString>(value)) {
            bind_text(statement, parameter++, std::get<QString>(value));
        } else {
            statement.bind(parameter++, std::get<std::int64_t>(value));
        }
    }
    return statement;
}

void bind_text(Statement& statement, int parameter, const QString& text)
{
    statement.bind(parameter, text.isEmpty() ? std::string() : text.toStdString());
}

QString text_at(const Statement& statement, int column)
{
    const SQLite::Column cell = statement.getColumn(column);
    const char* text = cell.getText();
    const int size = cell.getBytes();
    return size == 0 ? QString() : QString::fromUtf8(text, size);
}

qint64 integer_at(const Statement& statement, int column)
{
    return statement.getColumn(column).getInt64();
}

void for_each_row(Statement& query, const std::function<void(std::span<ResultColumn>)>& read)
{
    if (!query.executeStep())
        return;
    std::vector<ResultColumn> columns;
    columns.reserve(query.getColumnCount());
    for (int column = 0; column < query.getColumnCount(); ++column)
        columns.emplace_back(query.handle(), column);
    do
        read(columns);
    while (query.executeStep());
}

std::optional<qint64> ResultColumn::other_number(sqlite3_value* cell)
{
    const int type = sqlite3_value_type(cell);
    if (type == SQLITE_NULL)
        return 0;
    if (type != SQLITE_FLOAT)
        return std::nullopt;
    // Both limits are powers of two, and so exact as doubles.
    constexpr double beyond = 9223372036854775808.0;
    const double real = sqlite3_value_double(cell);
    if (real >= -beyond && real < beyond && std::trunc(real) == real)
        return static_cast<qint64>(real);
    return std::nullopt;
}

QString ResultColumn::shown() const
{
    if (sqlite3_column_type(statement_, column_) == SQLITE_BLOB)
        return "二进制数据";
    constexpr int longest = 20;
    const std::string_view text = bytes();
    return u'“' + QString::fromUtf8(text.data(), std::ssize(text)).left(longest) + u'”';
}

std::string_view ResultColumn::bytes() const
{
    sqlite3_value* cell = sqlite3_column_value(statement_, column_);
    const auto* first = reinterpret_cast<const char*>(sqlite3_value_text(cell));
    return first ? std::string_view(first, sqlite3_value_bytes(cell)) : std::string_view();
}

const QString& ResultColumn::text()
{
    if (const std::string_view cell = bytes(); cell != last_bytes_) {
        last_bytes_ = cell;
        text_ = cell.empty() ? QString() : QString::fromUtf8(cell.data(), std::ssize(cell));
    }
    return text_;
}

const Column& find_column(const Columns& columns, const QString& name)
{
    const auto found = std::ranges::find_if(columns, [&](const Column& each) { return each.is_named(name); });
    if (found == columns.end())
        throw std::out_of_range("no column " + name.toStdString());
    return *found;
}

} // namespace korvel::sql
