#pragma once

#include "platform/tables/filter.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

// The pieces that `Database` makes its statements of. Names become SQL only here, and values are bound.
namespace korvel::sql {

/// Throws unless the name is a valid one.
QString quoted(const QString& name);
QString quoted_list(const QStringList& names);

/// The declared type, such as CHAR(10) or SCALED_INT(16,2).
QString type_of(const Column& column);
/// Name, declared type and default, as in CREATE TABLE.
QString definition(const Column& column);
Column column_of(const QString& name, const QString& declared_type);

/// Where a failure of SQLite happened, for the refusal that it becomes.
struct FailedAt {
    QStringList files; ///< those that it concerns, where the caller knows them; else they are found
    QString table;     ///< the table that the statement writes, where it is known
};

/// The one place where SQLite's failures are judged. A failure of a file is a `Refusal` that names the
/// file: another program holds it beyond `Database::busy_wait`; it cannot be written; it is damaged, cut
/// short or no database (a `DamagedFile`); the disk is full or fails; or a constraint or a trigger that
/// another program gave a table refuses what is written. Any other failure is a fault of the program, and is
/// thrown as SQLite reports it, as a `SQLite::Exception`.
[[noreturn]] void fail(const SQLite::Database& connection, const SQLite::Exception& failure,
                       const FailedAt& at = {});
/// The same for a file that could not be opened.
[[noreturn]] void fail_to_open(const QString& file, const SQLite::Exception& failure);
/// Refuses a file that the caller wants to exist as a database: one that is missing, empty or no file.
void refuse_no_database(const QString& file);

/// A prepared statement. Failures, in preparing or in running it, are judged by `fail`.
class Statement {
public:
    Statement(const SQLite::Database& connection, const QString& sql);

    void bind(int parameter, std::int64_t number);
    void bind(int parameter, int number) { bind(parameter, std::int64_t{number}); }
    /// The bytes are copied.
    void bind(int parameter, const std::string& text);

    /// True while there is a row.
    bool executeStep();
    /// Runs a statement that returns no rows, and gives the number of rows that it changed. A refusal names
    /// the table that it writes, if it is given.
    int exec(const QString& table = {});
    void reset();

    int getColumnCount() const { return sqlite3_column_count(handle()); }
    /// A cell of the present row.
    SQLite::Column getColumn(int column) const;
    bool isColumnNull(int column) const;

    sqlite3_stmt* handle() const { return statement_.get(); }

private:
    /// Throws unless SQLite succeeded.
    void check(int result) const;
    bool step(const QString& table);

    const SQLite::Database* connection_;
    std::shared_ptr<sqlite3_stmt> statement_;
    bool has_row_ = false;
    bool done_ = false;
};

/// The refusal of a file, or of several, that cannot be written.
QString read_only_files_message(const QStringList& files);

Statement prepare(const SQLite::Database& connection, const QString& sql);

/// `head` WHERE the filter's conditions, then `tail`; ready to run. The conditions take the first
/// parameters, ?1 and on.
Statement prepare(const SQLite::Database& connection, const QString& head, const Columns& columns,
                  const Filter& filter, const QString& tail = {});

void bind_text(Statement& statement, int parameter, const QString& text);
QString text_at(const Statement& statement, int column);
qint64 integer_at(const Statement& statement, int column);

/// One column of a running query, for reading many rows: it always gives the cell of the present row.
/// Each cell is read straight from SQLite's statement, with one call for its type and value together, so
/// the statement must stay on the thread that runs it, as all of them do.
class ResultColumn {
public:
    ResultColumn(sqlite3_stmt* statement, int column) : statement_(statement), column_(column) {}

    qint64 integer() const { return sqlite3_column_int64(statement_, column_); }
    /// The value of a number column: NULL is 0 and a whole real its integer. Nothing for any other value.
    std::optional<qint64> whole_number() const
    {
        // Inline, since this runs for every amount read.
        sqlite3_value* cell = sqlite3_column_value(statement_, column_);
        return sqlite3_value_type(cell) == SQLITE_INTEGER ? sqlite3_value_int64(cell) : other_number(cell);
    }
    /// A cell that holds bytes, which is no value of a text column.
    bool is_blob() const { return sqlite3_column_type(statement_, column_) == SQLITE_BLOB; }
    /// The value as a message shows it.
    QString shown() const;
    std::string_view bytes() const;
    /// A run of equal texts, such as the month, shares one string.
    const QString& text();

private:
    static std::optional<qint64> other_number(sqlite3_value* cell);

    sqlite3_stmt* statement_;
    int column_;
    std::string last_bytes_;
    QString text_;
};

void for_each_row(Statement& query, const std::function<void(std::span<ResultColumn>)>& read);

const Column& find_column(const Columns& columns, const QString& name);

} // namespace korvel::sql
