// The connection, transactions and table layouts. Rows are read and written in database_rows.cpp.
#include "platform/tables/database.h"

#include "platform/base/refusal.h"
#include "platform/tables/sql.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <optional>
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

/// As SQLite keeps it, which leaves out IF NOT EXISTS. `_pos` and `_id` stand unquoted.
QString index_statement(const QString& index, const QString& table, const QStringList& columns)
{
    QStringList indexed;
    for (const QString& column : columns)
        indexed << (column == "_pos" || column == "_id" ? column : quoted(column));
    return QString("CREATE INDEX %1 ON %2 (%3)").arg(quoted(index), quoted(table), indexed.join(", "));
}

QString if_missing(QString statement)
{
    return statement.insert(QString("CREATE INDEX").size(), " IF NOT EXISTS");
}

QString list_index_name(const QString& table, const QString& column)
{
    return table + "_by_" + column;
}

QString order_index_name(const QString& table)
{
    return table + "_in_order";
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

/// Whether a failure of SQLite's backup is one of reading the file that is copied: the copy is new, so that
/// no other program holds it and nothing of it is damaged.
bool reads_this_file(int failure)
{
    switch (failure & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return true;
    case SQLITE_IOERR:
        return failure == SQLITE_IOERR_READ || failure == SQLITE_IOERR_SHORT_READ;
    default:
        return false;
    }
}

std::unique_ptr<SQLite::Database> connect(const QString& file, Database::Open mode)
{
    // SQLite would take an empty file for a new database.
    if (mode != Database::Open::or_create)
        sql::refuse_no_database(file);
    try {
        return std::make_unique<SQLite::Database>(file.toStdString(), open_flags(mode) | SQLite::OPEN_NOMUTEX,
                                                  static_cast<int>(Database::busy_wait.count()));
    } catch (const SQLite::Exception& failure) {
        sql::fail_to_open(file, failure);
    }
}

/// Beyond all that an earlier connection can have counted up to.
qint64 next_first_revision()
{
    static qint64 connections = 0;
    return ++connections << 36;
}

} // namespace

QString table_statement(const QString& table, const Columns& columns)
{
    QStringList definitions{"_id INTEGER PRIMARY KEY AUTOINCREMENT", "_pos INTEGER"};
    for (const Column& column : columns)
        definitions << sql::definition(column);
    return QString("CREATE TABLE %1 (%2)").arg(quoted(table), definitions.join(", "));
}

Database::Database(const QString& file, Open mode)
    : connection_(connect(file, mode)),
      first_revision_(next_first_revision()),
      as_found_(mode == Open::as_found)
{
    execute("PRAGMA synchronous = EXTRA; PRAGMA cache_size = -32000");
    // A new file takes UTF-8 when it is first written.
    auto encoding = sql::prepare(*connection_, "PRAGMA encoding");
    if (const QString found = encoding.executeStep() ? sql::text_at(encoding, 0) : QString();
        found != "UTF-8")
        throw ForeignEncoding(file, found);
    if (mode != Open::read_only && !as_found_)
        use_rollback_journal("main");
}

Database::~Database() = default;

void Database::attach(const QString& file)
{
    sql::refuse_no_database(file);
    const QString schema = QString("attached%1").arg(++attached_);
    try {
        // Attaching reads the file, which is not yet one of the connection's.
        SQLite::Statement statement(*connection_, ("ATTACH ? AS " + schema).toStdString());
        statement.bind(1, file.toStdString());
        statement.exec();
    } catch (const SQLite::Exception& failure) {
        // SQLite attaches no file of another text encoding than the main one's, which is UTF-8: opened on its
        // own, such a file is refused as what it is.
        if (failure.getErrorCode() == SQLITE_ERROR) [[maybe_unused]]
            const Database alone(file, Open::read_only);
        sql::fail(*connection_, failure, {.files = {file}});
    }
    execute(QString("PRAGMA %1.synchronous = EXTRA").arg(schema));
    if (as_found_)
        return;
    try {
        use_rollback_journal(schema);
    } catch (...) {
        // Else the file would stay open in its log, and the next try would find it held by this connection.
        connection_->tryExec(("DETACH " + schema).toStdString());
        throw;
    }
}

void Database::use_rollback_journal()
{
    // Over the files that are attached now: an attach that failed left none.
    for (int index = 0; const char* schema = sqlite3_db_name(connection_->getHandle(), index); ++index) {
        if (index != 1) // SQLite's own scratch schema
            use_rollback_journal(QString::fromUtf8(schema));
    }
    as_found_ = false;
}

void Database::use_rollback_journal(const QString& schema)
{
    // Another tool may have left the file in WAL mode, in which a transaction over two files is not atomic.
    // A log that it left is taken into the file first. Leaving WAL needs the file for this connection alone,
    // and a file that cannot be written stays in it.
    const QString file = QString::fromUtf8(sqlite3_db_filename(connection_->getHandle(), schema.toUtf8()));
    const bool read_only = sqlite3_db_readonly(connection_->getHandle(), schema.toUtf8()) == 1;
    QString mode;
    try {
        mode = QString::fromStdString(
            connection_->execAndGet(QString("PRAGMA %1.journal_mode = DELETE").arg(schema).toStdString())
                .getString());
    } catch (const SQLite::Exception& failure) {
        // Without writing, SQLite cannot even read a log.
        if (read_only)
            throw Refusal(sql::read_only_files_message({file}));
        sql::fail(*connection_, failure, {.files = {file}});
    }
    if (mode != "delete" && read_only)
        throw Refusal(sql::read_only_files_message({file}));
    if (mode != "delete")
        throw std::runtime_error("cannot leave the journal mode " + mode.toStdString());
}

Database::Transaction::Transaction(Database& database, Begin begin, const QStringList& tables)
    : database_(database)
{
    if (database_.depth_ == 0) {
        // Found before the transaction, which must not have read the files when it takes them.
        QStringList schemas;
        for (const QString& table : tables) {
            if (const QString schema = database_.schema_of(table); !schemas.contains(schema))
                schemas << schema;
        }
        if (schemas.isEmpty())
            schemas << "main";
        database_.execute("BEGIN");
        if (begin == Begin::to_write) {
            for (const QString& schema : std::as_const(schemas))
                database_.take_for_writing(schema);
        }
    }
    ++database_.depth_;
}

void Database::writing(const QString& table, const std::function<void()>& step)
{
    Transaction running(*this, Transaction::Begin::to_write, {table});
    step();
    running.commit();
}

void Database::take_for_writing(const QString& schema)
{
    // A step that has read a file asks for the right to write it only at its first write, and SQLite
    // refuses that at once, without the wait, while another program is writing the file. So a step takes
    // that right before it reads, by a write that changes nothing. Not BEGIN IMMEDIATE: that takes every
    // file attached, and then each commit writes a journal over all of them, even for a step that changed
    // none. A step that writes other files too takes each of them so, and only those. A file that
    // Korvel never wrote a table to has no sequence, and no step of Korvel's to wait for. A file that cannot
    // be written is refused at the step's first write, and a step that writes nothing reads it as ever.
    sqlite3* handle = connection_->getHandle();
    if (sqlite3_db_readonly(handle, schema.toUtf8()) == 1)
        return;
    const int result = connection_->tryExec(
        QString("DELETE FROM %1.sqlite_sequence WHERE 0").arg(quoted(schema)).toStdString());
    const bool no_sequence =
        result == SQLITE_ERROR && sqlite3_txn_state(handle, schema.toUtf8()) == SQLITE_TXN_NONE;
    if (result == SQLITE_OK || no_sequence)
        return;
    const SQLite::Exception failure(handle, result);
    connection_->tryExec("ROLLBACK");
    sql::fail(*connection_, failure);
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
    auto query = sql::prepare(*connection_, "PRAGMA schema_version");
    query.executeStep();
    const qint64 layout_changes = sql::integer_at(query, 0);
    return first_revision_ + layout_changes + connection_->getTotalChanges();
}

void Database::keep_unchanged(const std::function<void()>& step)
{
    // Only reading, so that a file that cannot be written can be copied.
    Transaction running(*this, Transaction::Begin::to_read);
    // The first read of each file holds it for reading until the transaction ends.
    auto schemas = sql::prepare(*connection_, "SELECT name FROM pragma_database_list WHERE name <> 'temp'");
    while (schemas.executeStep())
        execute(QString("SELECT 1 FROM %1.sqlite_master LIMIT 1").arg(sql::text_at(schemas, 0)));
    step();
    running.commit();
}

QString Database::schema_of(const QString& table) const
{
    // Where SQLite finds the name, as every statement of this class does.
    auto found = sql::prepare(*connection_, "SELECT list.schema FROM pragma_table_list(?) AS list JOIN "
                                            "pragma_database_list AS file ON file.name = list.schema "
                                            "ORDER BY file.name <> 'temp', file.seq");
    sql::bind_text(found, 1, table);
    return found.executeStep() ? sql::text_at(found, 0) : "main";
}

QString Database::file_of(const QString& table) const
{
    return QString::fromUtf8(sqlite3_db_filename(connection_->getHandle(), schema_of(table).toUtf8()));
}

bool Database::copy_to(const QString& file) const
{
    std::optional<Database> copy;
    try {
        copy.emplace(file, Open::or_create);
    } catch (const Refusal&) {
        // What stands in the way is the copy's, not the file's: it is a copy that cannot be written.
        return false;
    }
    sqlite3* target = copy->connection_->getHandle();
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", connection_->getHandle(), "main");
    const int stepped = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(target);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE && reads_this_file(stepped))
        sql::fail(*connection_, SQLite::Exception(sqlite3_errstr(stepped), stepped),
                  {.files = {QString::fromStdString(connection_->getFilename())}});
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        return false;
    try {
        // The copy takes the journal mode of the file with its pages.
        copy->use_rollback_journal("main");
    } catch (const Refusal&) {
        return false;
    }
    return true;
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
        execute(table_statement(table, columns));
        for (const QString& index : created_indexes(table, indexed))
            execute(index);
    });
}

QStringList Database::created_indexes(const QString& table, const QString& indexed)
{
    if (indexed.isEmpty())
        return {};
    return {index_statement(table + "_by_key", table, {indexed, "_pos"}),
            index_statement(table + "_by_pos", table, {"_pos"})};
}

void Database::ensure_index(const QString& table, const QString& column)
{
    const QString index = list_index_name(table, column);
    writing(table, [&] {
        // Older folders have it on the column alone, which leaves the first row of each text to be searched.
        if (index_columns(index).size() == 1)
            execute("DROP INDEX " + quoted(index));
        execute(if_missing(list_indexes(table, column).first()));
    });
}

QStringList Database::list_indexes(const QString& table, const QString& column)
{
    const QString index = list_index_name(table, column);
    return {index_statement(index, table, {column, "_pos"}), index_statement(index, table, {column})};
}

void Database::ensure_order_index(const QString& table, const QStringList& columns)
{
    const QString index = order_index_name(table);
    writing(table, [&] {
        if (const QStringList present = index_columns(index);
            !present.isEmpty() && present.sliced(1) != columns)
            execute("DROP INDEX " + quoted(index));
        execute(if_missing(order_indexes(table, columns).first()));
        // It serves wherever the plain index on the order would, and each index slows every write.
        execute("DROP INDEX IF EXISTS " + quoted(table + "_by_pos"));
    });
}

QStringList Database::order_indexes(const QString& table, const QStringList& columns)
{
    // Older folders have one on the order and the first of the columns alone, which no start drops.
    return {index_statement(order_index_name(table), table, QStringList{"_pos"} + columns),
            index_statement(order_index_name(table) + "_of_" + columns.first(), table,
                            {"_pos", columns.first()})};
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
               std::ranges::equal(columns, indexed.first(columns.size()), same_column_name);
    });
}

void Database::drop_table(const QString& table)
{
    execute("DROP TABLE IF EXISTS " + quoted(table));
}

std::vector<qint64> Database::layout_versions() const
{
    // Through the statements that name a busy file, and over the files that are attached now: an attach that
    // failed left none.
    std::vector<qint64> versions;
    for (int index = 0; const char* schema = sqlite3_db_name(connection_->getHandle(), index); ++index) {
        if (index == 1) // SQLite's own scratch schema, which this class never uses
            continue;
        auto query =
            sql::prepare(*connection_, QString("PRAGMA %1.schema_version").arg(QString::fromUtf8(schema)));
        query.executeStep();
        versions.push_back(sql::integer_at(query, 0));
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

QList<StoredObject> Database::stored_objects() const
{
    QList<StoredObject> objects;
    for (int index = 0, file = 0; const char *schema = sqlite3_db_name(connection_->getHandle(), index);
         ++index) {
        if (index == 1) // SQLite's own scratch schema, which no other program can reach
            continue;
        auto query =
            sql::prepare(*connection_, QString("SELECT type, name, tbl_name, sql FROM %1.sqlite_master "
                                               "ORDER BY rowid")
                                           .arg(quoted(QString::fromUtf8(schema))));
        while (query.executeStep()) {
            objects.append({file, sql::text_at(query, 0), sql::text_at(query, 1), sql::text_at(query, 2),
                            sql::text_at(query, 3)});
        }
        ++file;
    }
    return objects;
}

QStringList Database::stored_column_names(int file, const QString& table) const
{
    const char* schema = sqlite3_db_name(connection_->getHandle(), file == 0 ? 0 : file + 1);
    if (!schema)
        throw std::out_of_range("no such file");
    auto query = sql::prepare(*connection_, "SELECT name FROM pragma_table_xinfo(?1, ?2) ORDER BY cid");
    sql::bind_text(query, 1, table);
    sql::bind_text(query, 2, QString::fromUtf8(schema));
    QStringList names;
    while (query.executeStep())
        names << sql::text_at(query, 0);
    return names;
}

bool Database::has_column(const QString& table, const QString& column) const
{
    return contains_column_name(names_of(columns(table)), column);
}

void Database::add_columns(const QString& table, const Columns& columns)
{
    QStringList present = names_of(this->columns(table));
    writing(table, [&] {
        for (const Column& column : columns) {
            if (contains_column_name(present, column.name))
                continue;
            execute(QString("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table), sql::definition(column)));
            present << column.name;
        }
    });
}

void Database::rearrange_columns(const QString& table, const Columns& columns)
{
    const Columns present = this->columns(table);
    const QStringList names = names_of(columns);
    Columns found;
    for (const QString& name : names)
        found << sql::find_column(present, name);
    if (found == present)
        return;

    QStringList indexes;
    for (const Index& index : indexes_of(*connection_, table)) {
        const bool kept = std::ranges::all_of(index_columns(index.name), [&](const QString& column) {
            return column == "_pos" || column == "_id" || contains_column_name(names, column);
        });
        if (kept)
            indexes << index.statement;
    }
    writing(table, [&] {
        const QString successor = unused_name(table + "_rearranged");
        execute(table_statement(successor, columns));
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
    try {
        connection_->exec(sql.toStdString());
    } catch (const SQLite::Exception& failure) {
        sql::fail(*connection_, failure);
    }
}

void remove_companions(const QString& file)
{
    for (const QString& suffix : companion_suffixes)
        QFile::remove(file + suffix);
}

} // namespace korvel
