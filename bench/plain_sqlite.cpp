/*
 * Runs SQL text directly on one connection. Statements and the connection are owned by smart
 * pointers that finalize or close them, and results that signal failure go through check, which
 * throws SQLite's message. Table names, columns and conditions are pasted into the SQL as they
 * are, so they must already be valid there.
 */
#include "plain_sqlite.h"

#include "model/names.h"

#include <sqlite3.h>

#include <stdexcept>
#include <vector>

namespace korvel {

PlainSqlite::PlainSqlite(const QString& file) : connection_(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(qUtf8Printable(file), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite hands out a connection even when opening fails. Owning it before the check lets the
    // error text be read from it and closes it when the constructor throws.
    connection_.reset(opened);
    check(result == SQLITE_OK);
    execute("PRAGMA synchronous = EXTRA; PRAGMA cache_size = -32000");
}

void PlainSqlite::execute(const QString& sql)
{
    check(sqlite3_exec(connection_.get(), qUtf8Printable(sql), nullptr, nullptr, nullptr) == SQLITE_OK);
}

// Calls can't be nested, since SQLite refuses a BEGIN inside a transaction.
void PlainSqlite::transaction(const std::function<void()>& work)
{
    execute("BEGIN");
    work();
    execute("COMMIT");
}

void PlainSqlite::read(const QString& table, const QStringList& columns, const QString& condition)
{
    const Statement query =
        prepare(QString("SELECT %1 FROM %2 WHERE %3").arg(columns.join(", "), table, condition));
    std::vector<bool> is_text;
    for (int column = 0; column < columns.size(); ++column) {
        // The declared type decides how a cell is fetched. Anything but CHAR and TEXT is taken as
        // an integer, including a column without a declared type.
        const QByteArrayView type = sqlite3_column_decltype(query.get(), column);
        is_text.push_back(type.startsWith("CHAR") || type == "TEXT");
    }
    while (step(query)) {
        for (int column = 0; column < columns.size(); ++column) {
            if (is_text[column])
                sqlite3_column_text(query.get(), column);
            else
                sqlite3_column_int64(query.get(), column);
        }
    }
}

void PlainSqlite::change(const QString& table, const QStringList& columns, const QString& condition)
{
    // The ids are gathered first, so that no row is updated while the query is still walking the
    // table.
    std::vector<qint64> ids;
    for (const Statement query = prepare(QString("SELECT _id FROM %1 WHERE %2").arg(table, condition));
         step(query);)
        ids.push_back(sqlite3_column_int64(query.get(), 0));

    // Joining a and b this way gives "a = ?, b = ?", with the id as the last parameter.
    const Statement update =
        prepare(QString("UPDATE %1 SET %2 = ? WHERE _id = ?").arg(table, columns.join(" = ?, ")));
    // The first call writes 100,001 into all its cells and the next 100,002.
    ++next_value_;
    for (const qint64 id : ids) {
        int parameter = 1;
        while (parameter <= columns.size())
            sqlite3_bind_int64(update.get(), parameter++, next_value_);
        sqlite3_bind_int64(update.get(), parameter, id);
        step(update);
        // A statement must be reset before it can take new values for the next row.
        sqlite3_reset(update.get());
    }
}

void PlainSqlite::copy_month(const QString& table, QStringList columns, SalaryMonth from, SalaryMonth to,
                             int shift)
{
    // The month is given as a fixed text below, and a column may not be named twice. As _id is not
    // copied, SQLite numbers the new rows itself.
    columns.removeOne(col::month);
    execute(
        QString("INSERT INTO %1 (_pos, %2, %3) SELECT _pos + %4, '%5', %3 FROM %1 WHERE %6")
            .arg(table, col::month, columns.join(", "), QString::number(shift), to.text(), is_month(from)));
}

QStringList PlainSqlite::columns(const QString& table)
{
    const Statement query = prepare("SELECT * FROM " + table);
    QStringList names;
    // Starts at 2, past `_id` and `_pos`, so it relies on these being the first two columns.
    for (int column = 2; column < sqlite3_column_count(query.get()); ++column)
        names << sqlite3_column_name(query.get(), column);
    return names;
}

PlainSqlite::Statement PlainSqlite::prepare(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), qUtf8Printable(sql), -1, &statement, nullptr) == SQLITE_OK);
    return {statement, sqlite3_finalize};
}

bool PlainSqlite::step(const Statement& statement)
{
    // Any other result, such as a locked database, throws instead of looking like the end of the
    // rows.
    const int result = sqlite3_step(statement.get());
    check(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
}

void PlainSqlite::check(bool succeeded) const
{
    if (!succeeded)
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
}

QString is_month(SalaryMonth month)
{
    return QString("%1 = '%2'").arg(col::month, month.text());
}

} // namespace korvel
