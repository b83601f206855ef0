#pragma once

#include "platform/tables/filter.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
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

/// A prepared statement. A file that another program keeps locked beyond `Database::busy_wait`, or that
/// cannot be written, refuses the step, in preparing or in running it; any other failure is thrown as SQLite
/// reports it.
class Statement : private SQLite::Statement {
public:
    Statement(const SQLite::Database& connection, const QString& sql);

    using SQLite::Statement::bind;
    using SQLite::Statement::getColumn;
    using SQLite::Statement::getColumnCount;
    using SQLite::Statement::isColumnNull;
    using SQLite::Statement::reset;

    bool executeStep();
    int exec();

private:
    const SQLite::Database& connection_;
};

/// Refuses the step when SQLite failed for a file rather than for its data or the disk: another program
/// holds it, or it cannot be written. The message names the `files` or, when none are given, those of the
/// connection that another program holds or that cannot be written.
void refuse_file_failure(const SQLite::Database& connection, const SQLite::Exception& failure,
                         const QStringList& files = {});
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
class ResultColumn {
public:
    explicit ResultColumn(SQLite::Column cell) : cell_(std::move(cell)) {}

    qint64 integer() const { return cell_.getInt64(); }
    /// The value of a number column: NULL is 0 and a whole real its integer. Nothing for any other value.
    std::optional<qint64> whole_number() const
    {
        // Inline, since this runs for every amount read.
        return cell_.isInteger() ? cell_.getInt64() : other_number();
    }
    /// The value as a message shows it.
    QString shown() const;
    std::string_view bytes() const { return {cell_.getText(), static_cast<std::size_t>(cell_.getBytes())}; }
    /// A run of equal texts, such as the month, shares one string.
    const QString& text();

private:
    std::optional<qint64> other_number() const;

    SQLite::Column cell_;
    std::string bytes_;
    QString text_;
};

void for_each_row(Statement& query, const std::function<void(std::span<ResultColumn>)>& read);

const Column& find_column(const Columns& columns, const QString& name);

} // namespace korvel::sql
