#pragma once

#include "model/salary_month.h"

#include <functional>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace korvel {

/// SQLite's own calls and nothing else, with the journal, sync and cache settings of `Database`.
class PlainSqlite {
public:
    explicit PlainSqlite(const QString& file);

    void execute(const QString& sql);
    void transaction(const std::function<void()>& work);

    /// Fetches these cells of the rows that meet the condition, and keeps none.
    void read(const QString& table, const QStringList& columns, const QString& condition = "1");
    /// Writes new values into these numbers of each row that meets the condition, row by row, as a program
    /// must that computes them. They differ each time, since SQLite does not write a row that stays as it is.
    void change(const QString& table, const QStringList& columns, const QString& condition = "1");

    /// Copies these cells of a month's rows to another month. The new rows stand `shift` places from the old.
    void copy_month(const QString& table, QStringList columns, SalaryMonth from, SalaryMonth to, int shift);

    /// Without `_id` and `_pos`.
    QStringList columns(const QString& table);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement prepare(const QString& sql);
    /// True while there is a row.
    bool step(const Statement& statement);
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    qint64 next_value_ = 100'000;
};

/// The condition for the rows of a month.
QString is_month(SalaryMonth month);

} // namespace korvel
