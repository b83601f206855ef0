// The connection, transactions and table layouts. Rows are read and written in database_rows.cpp.
#include "platform/tables/database.h"

#include "platform/tables/sql.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

namespace korvel {
namespace {

using sql::quoted;

int open_flags(Database::Open mode)
{
    if (mode == Database::Open::read_only)
        return SQLite::OPEN_READONLY;
    return SQLite::OPEN_READWRITE | (mode == Database::Open::or_create ? SQLite::OPEN_CREATE : 0);
}

QString create_statement(const QString& table, const Columns& columns)
{
    QStringList definitions{"_id INTEGER PRIMARY KEY AUTOINCREMENT", "_pos INTEGER"};
    for (const Column& column : columns)
        definitions << sql::definition(column);
    return QString("CREATE TABLE %1 (%2)").arg(quoted(table), definitions.join(", "));
}

struct Index {
    QString name;
    QString statement;
};

/// Those that were created by name, not those that SQLite makes for itself.
QList<Index> indexes_of(const SQLite::Database& connection, const QString& table)
{
    auto query = sql::prepare(connection, "SELECT name, sql FROM sqlite_master "
                                          "WHERE type = 'index' AND tbl_name = ? AND sql IS NOT NULL");
    sql::bind_text(query, 1, table);
    QList<Index> indexes;
    while (query.executeStep())
        indexes.append({sql::text_at(query, 0), sql::text_at(query, 1)});
    return indexes;
}

bool same_names(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive) == 0;
}

/// Beyond all that an earlier connection can have counted up to.
qint64 next_first_revision()
{
    static qint64 connections = 0;
    return ++connections << 36;
}

} // namespace

Database::Database(const QString& file, Open mode)
    : connection_(
          std::make_unique<SQLite::Database>(file.toStdString(), open_flags(mode) | SQLite::OPEN_NOMUTEX)),
      first_revision_(next_first_revision())
{
    execute("PRAGMA synchronous = FULL; PRAGMA cache_size = -32000");
    if (mode != Open::read_only)
        use_rollback_journal("main");
}

Database::~Database() = default;

void Database::attach(const QString& file)
{
    const QString schema = QString("attached%1").arg(++attached_);
    auto statement = sql::prepare(*connection_, "ATTACH ? AS " + schema);
    sql::bind_text(statement, 1, file);
    statement.exec();
    execute(QString("PRAGMA %1.synchronous = FULL").arg(schema));
    use_rollback_journal(schema);
}

void Database::use_rollback_journal(const QString& schema)
{
    // Another tool may have left the file in WAL mode, in which a transaction over two files is not atomic.
    // A log that it left is taken into the file first.
    const QString mode = QString::fromStdString(
        connection_->execAndGet(QString("PRAGMA %1.journal_mode = DELETE").arg(schema).toStdString())
            .getString());
    if (mode != "delete")
        throw std::runtime_error("cannot leave the journal mode " + mode.toStdString());
}

Database::Transaction::Transaction(Database& database) : database_(database)
{
    if (database_.depth_ == 0)
        database_.execute("BEGIN");
    ++database_.depth_;
}

Database::Transaction::~Transaction()
{
    // After some failures SQLite has rolled back by itself, so this one may fail.
    if (--database_.depth_ == 0 && !committed_) {
        database_.connection_->tryExec("ROLLBACK");
        database_.layouts_.clear();
    }
}

void Database::Transaction::commit()
{
    if (database_.depth_ == 1)
        database_.execute("COMMIT");
    committed_ = true;
}

qint64 Database::revision() const
{
    const qint64 layout_changes = connection_->execAndGet("PRAGMA schema_version").getInt64();
    return first_revision_ + layout_changes + connection_->getTotalChanges();
}

bool Database::is_intact() const
{
    auto query = sql::prepare(*connection_, "SELECT integrity_check, page_count * page_size FROM "
                                            "pragma_integrity_check(1), pragma_page_count, pragma_page_size");
    return query.executeStep() && sql::text_at(query, 0) == "ok" &&
           sql::integer_at(query, 1) == QFileInfo(QString::fromStdString(connection_->getFilename())).size();
}

bool Database::has_table(const QString& table) const
{
    auto query = sql::prepare(*connection_, "SELECT 1 FROM pragma_table_info(?)");
    sql::bind_text(query, 1, table);
    return query.executeStep();
}

void Database::create_table(const QString& table, const Columns& columns, const QString& indexed)
{
    transaction([&] {
        execute(create_statement(table, columns));
        if (indexed.isEmpty())
            return;
        execute(QString("CREATE INDEX %1 ON %2 (%3, _pos)")
                    .arg(quoted(table + "_by_key"), quoted(table), quoted(indexed)));
        execute(QString("CREATE INDEX %1 ON %2 (_pos)").arg(quoted(table + "_by_pos"), quoted(table)));
    });
}

void Database::ensure_index(const QString& table, const QString& column)
{
    const QString index = table + "_by_" + column;
    transaction([&] {
        // Older folders have it on the column alone, which leaves the first row of each text to be searched.
        if (index_columns(index).size() == 1)
            execute("DROP INDEX " + quoted(index));
        execute(QString("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3, _pos)")
                    .arg(quoted(index), quoted(table), quoted(column)));
    });
}

void Database::ensure_order_index(const QString& table, const QStringList& columns)
{
    const QString index = table + "_in_order";
    transaction([&] {
        if (const QStringList present = index_columns(index);
            !present.isEmpty() && present.sliced(1) != columns)
            execute("DROP INDEX " + quoted(index));
        execute(QString("CREATE INDEX IF NOT EXISTS %1 ON %2 (_pos, %3)")
                    .arg(quoted(index), quoted(table), sql::quoted_list(columns)));
        // It serves wherever the plain index on the order would, and each index slows every write.
        execute("DROP INDEX IF EXISTS " + quoted(table + "_by_pos"));
    });
}

QStringList Database::index_columns(const QString& index) const
{
    auto query = sql::prepare(*connection_, "SELECT name FROM pragma_index_info(?) ORDER BY seqno");
    sql::bind_text(query, 1, index);
    QStringList columns;
    while (query.executeStep())
        columns << sql::text_at(query, 0);
    return columns;
}

bool Database::has_index_on(const QString& table, const QStringList& columns) const
{
    return std::ranges::any_of(indexes_of(*connection_, table), [&](const Index& index) {
        const QStringList indexed = index_columns(index.name);
        return indexed.size() >= columns.size() &&
               std::ranges::equal(columns, indexed.first(columns.size()), same_names);
    });
}

void Database::drop_table(const QString& table)
{
    execute("DROP TABLE IF EXISTS " + quoted(table));
}

std::vector<qint64> Database::layout_versions() const
{
    std::vector<qint64> versions{connection_->execAndGet("PRAGMA main.schema_version").getInt64()};
    for (int schema = 1; schema <= attached_; ++schema) {
        const QString pragma = QString("PRAGMA attached%1.schema_version").arg(schema);
        versions.push_back(connection_->execAndGet(pragma.toStdString()).getInt64());
    }
    return versions;
}

Columns Database::columns(const QString& table) const
{
    // Every step asks for them, so they are kept while no file's layout changes. SQLite counts those
    // changes, also another program's; a rollback counts back, so it forgets them (see `Transaction`).
    if (std::vector<qint64> versions = layout_versions(); versions != layouts_read_at_) {
        layouts_.clear();
        layouts_read_at_ = std::move(versions);
    }
    if (const auto known = layouts_.constFind(table); known != layouts_.cend())
        return *known;

    auto query = sql::prepare(*connection_, "SELECT name, type FROM pragma_table_info(?) "
                                            "WHERE name NOT IN ('_id', '_pos') ORDER BY cid");
    sql::bind_text(query, 1, table);
    Columns columns;
    while (query.executeStep())
        columns << sql::column_of(sql::text_at(query, 0), sql::text_at(query, 1));
    if (columns.isEmpty())
        throw std::runtime_error("no table " + table.toStdString());
    layouts_.insert(table, columns);
    return columns;
}

bool Database::has_column(const QString& table, const QString& column) const
{
    return names_of(columns(table)).contains(column, Qt::CaseInsensitive);
}

void Database::add_columns(const QString& table, const Columns& columns)
{
    QStringList present = names_of(this->columns(table));
    transaction([&] {
        for (const Column& column : columns) {
            if (present.contains(column.name, Qt::CaseInsensitive))
                continue;
            execute(QString("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table), sql::definition(column)));
            present << column.name;
        }
    });
}

void Database::drop_columns(const QString& table, const QStringList& names)
{
    QStringList kept = names_of(columns(table));
    kept.removeIf([&](const QString& name) { return names.contains(name, Qt::CaseInsensitive); });
    rearrange_columns(table, kept);
}

void Database::rearrange_columns(const QString& table, const QStringList& names)
{
    const Columns present = columns(table);
    Columns wanted;
    for (const QString& name : names)
        wanted << sql::find_column(present, name);
    if (wanted == present)
        return;

    QStringList indexes;
    for (const Index& index : indexes_of(*connection_, table)) {
        const bool kept = std::ranges::all_of(index_columns(index.name), [&](const QString& column) {
            return column == "_pos" || column == "_id" || names.contains(column, Qt::CaseInsensitive);
        });
        if (kept)
            indexes << index.statement;
    }
    transaction([&] {
        const QString successor = unused_name(table + "_rearranged");
        execute(create_statement(successor, wanted));
        // The identities of deleted rows stay used.
        auto sequence = sql::prepare(*connection_, "INSERT INTO sqlite_sequence SELECT ?, seq FROM "
                                                   "sqlite_sequence WHERE name = ?");
        sql::bind_text(sequence, 1, successor);
        sql::bind_text(sequence, 2, table);
        sequence.exec();
        execute(QString("INSERT INTO %1 SELECT _id, _pos, %2 FROM %3")
                    .arg(quoted(successor), sql::quoted_list(names), quoted(table)));
        drop_table(table);
        execute(QString("ALTER TABLE %1 RENAME TO %2").arg(quoted(successor), quoted(table)));
        for (const QString& index : indexes)
            execute(index);
    });
}

QString Database::unused_name(const QString& name) const
{
    // Any table, index or view of the file may carry it, also one that another program made.
    auto query = sql::prepare(*connection_, "SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE "
                                            "UNION ALL SELECT 1 FROM pragma_table_info(?)");
    for (int number = 1;; ++number) {
        const QString candidate = number == 1 ? name : name + QString::number(number);
        query.reset();
        sql::bind_text(query, 1, candidate);
        sql::bind_text(query, 2, candidate);
        if (!query.executeStep())
            return candidate;
    }
}

void Database::execute(const QString& sql)
{
    connection_->exec(sql.toStdString());
}

void remove_companions(const QString& file)
{
    for (const QString& suffix : companion_suffixes)
        QFile::remove(file + suffix);
}

} // namespace korvel
