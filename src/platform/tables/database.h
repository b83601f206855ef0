#pragma once

#include "platform/tables/filter.h"
#include "platform/tables/table.h"

#include <QHash>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace SQLite {
class Database;
}

namespace korvel {

/// One object of a file as SQLite keeps it: a table, an index, a view or a trigger.
struct StoredObject {
    int file = 0; ///< 0 for the main file, then each attached one in its order
    QString type; ///< "table", "index", "view" or "trigger"
    QString name;
    QString table;     ///< the one that an index or a trigger is on, and a table's own name
    QString statement; ///< as SQLite keeps it; empty for an index that SQLite makes for a constraint
};

/// The statement with which `Database::create_table` creates a table, as SQLite keeps it. SQLite appends the
/// declaration of each column that `Database::add_columns` adds, behind a comma, and a table renamed by
/// `Database::rearrange_columns` has its name in double quotes.
QString table_statement(const QString& table, const Columns& columns);

/// Stored tables in an SQLite file. Rows have a physical order, which every result keeps. Every writing
/// function is atomic; `transaction` makes several of them one. Failures are thrown. What SQLite refuses
/// for a file or the data in it is a `Refusal` that names the file (see `sql::fail`): a file that another
/// program holds beyond the wait, one that cannot be written, a damaged one, a full disk, a write that a
/// constraint or a trigger does not allow.
class Database {
public:
    /// `as_found` opens an existing file in the journal mode in which another tool may have left it, so that
    /// it can be checked before anything is changed; `use_rollback_journal` then puts it in the program's
    /// own.
    enum class Open { existing, or_create, read_only, as_found };

    /// How long a file opened from now on is waited for while another program holds it.
    static inline std::chrono::milliseconds busy_wait = std::chrono::seconds(5);

    /// A file whose text is not kept in UTF-8 is refused as a `ForeignEncoding`.
    explicit Database(const QString& file, Open mode = Open::existing);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Makes the tables of another existing file usable here. A transaction then spans both files. It is
    /// opened as the first file was.
    void attach(const QString& file);
    /// Puts each file of a connection opened `as_found` in the rollback journal, in which a transaction over
    /// two files commits both or neither.
    void use_rollback_journal();

    /// Runs the step and commits what it wrote, or, when it throws, nothing of it. Inside another
    /// transaction it becomes part of that one. The step may write the main file; one that writes the files
    /// of other tables too names them all in `written`, so that each is taken before the step reads.
    template <std::invocable Step>
    auto transaction(Step&& step)
    {
        return transaction({}, std::forward<Step>(step));
    }
    template <std::invocable Step>
    auto transaction(const QStringList& written, Step&& step)
    {
        Transaction running(*this, Transaction::Begin::to_write, written);
        if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
            step();
            running.commit();
        } else {
            auto result = step();
            running.commit();
            return result;
        }
    }
    bool in_transaction() const { return depth_ > 0; }
    /// Runs the step while other programs may read the files but not change them, for copying them whole.
    /// A program that is changing one is waited for, as for any step.
    void keep_unchanged(const std::function<void()>& step);
    /// Writes the main file into a new file through SQLite, so that the copy holds every committed step, also
    /// those that another program's WAL mode keeps in a log beside the file, and is in the rollback journal.
    /// The copy is on the disk when it returns. False when the copy cannot be written; this file, when it
    /// cannot be read, is refused as any file is.
    bool copy_to(const QString& file) const;

    /// Grows whenever rows are written, a layout is changed or the file is opened anew.
    qint64 revision() const;

    /// The file that holds the table, as a refusal names it.
    QString file_of(const QString& table) const;
    /// Reads the whole file: false when it is damaged or has been cut short.
    bool is_intact() const;
    /// A number column that holds a text, a fraction, a blob or more digits than it has positions for, a
    /// logical one that holds anything but 0 or 1, or any other column that holds a blob, is a damaged table,
    /// and reading the value is refused with a message that names the row by these columns, where its table
    /// has them, or else by its place. NULL reads as the empty text or 0, in a filter too, and a whole real
    /// as its integer.
    void name_rows_by(const QStringList& columns) { row_labels_ = columns; }
    /// Text columns in which a blob is no damage: like any cell that is no text, it matches no filter's
    /// text, and it is read as its bytes.
    void accept_blobs_in(const QStringList& columns) { blob_columns_ = columns; }
    /// How such a message names a column to the operator, by its table and its stored name, which the message
    /// shows beside it when they differ. By default the stored name alone.
    void name_columns_by(std::function<QString(const QString& table, const QString& column)> heading)
    {
        column_heading_ = std::move(heading);
    }
    /// Refuses as `load` would when a column of the table holds such a value.
    void check_cells(const QString& table) const;

    // Layout

    bool has_table(const QString& table) const;
    /// `indexed` names the column by which large tables are filtered, if any.
    void create_table(const QString& table, const Columns& columns, const QString& indexed = {});
    /// Lets `distinct` and `indexed_values` find the texts of one more column without reading the rows.
    void ensure_index(const QString& table, const QString& column);
    /// Lets `texts_in_order`, `scan` and `load` read these columns in physical order without reading the
    /// rest of the rows. A table has one such index, in place of the plain one on the order, and these
    /// columns must then never be dropped.
    void ensure_order_index(const QString& table, const QStringList& columns);
    /// Does nothing when there is no such table.
    void drop_table(const QString& table);

    Columns columns(const QString& table) const;
    /// Every object of the main file and of the attached ones, SQLite's own too, each file's in the order in
    /// which they were made.
    QList<StoredObject> stored_objects() const;
    /// The names of a table's columns in their order, hidden and generated ones too, `_id` and `_pos` too.
    QStringList stored_column_names(int file, const QString& table) const;
    /// The statements of the indexes that `create_table`, `ensure_index` and `ensure_order_index` make on the
    /// table with these arguments, as SQLite keeps them, and those that earlier versions made in their place.
    static QStringList created_indexes(const QString& table, const QString& indexed);
    static QStringList list_indexes(const QString& table, const QString& column);
    static QStringList order_indexes(const QString& table, const QStringList& columns);
    bool has_column(const QString& table, const QString& column) const;
    /// Appends those that the table lacks, in this order.
    void add_columns(const QString& table, const Columns& columns);
    /// Rebuilds the table with exactly these of its columns, in this order, as defined here, and all their
    /// values. The indexes of the columns that go go with them.
    void rearrange_columns(const QString& table, const Columns& columns);

    // Reading

    /// The rows that pass the filter, with the named columns or, when none is named, with all.
    Table load(const QString& table, const Filter& filter = {}, const QStringList& names = {}) const;
    int count(const QString& table, const Filter& filter = {}) const;
    bool any(const QString& table, const Filter& filter = {}) const;
    /// The non-empty texts of a column, each once, in the order of first appearance.
    QStringList distinct(const QString& table, const QString& column, const Filter& filter = {}) const;
    /// The non-empty texts of an indexed column in ascending order, found without reading the rows: all, or
    /// those after `after` and, unless `before` is empty, before it.
    QStringList indexed_values(const QString& table, const QString& column, const QString& after = {},
                               const QString& before = {}) const;
    /// Visits the rows that pass the filter in physical order, with the UTF-8 texts of the named columns,
    /// until `visit` returns false. For reading many rows, few of which matter.
    void scan(const QString& table, const Filter& filter, const QStringList& names,
              const std::function<bool(std::span<const std::string_view>)>& visit) const;
    /// Every text of a column in physical order, empty ones and repeats included.
    QStringList texts_in_order(const QString& table, const QString& column) const;
    /// The place of a stored row in physical order, from 1.
    int place_of(const QString& table, RowId id) const;

    // Writing

    /// Writes what was changed in a loaded table: changed rows in place, new rows at the end, and removed
    /// rows are deleted. The order of the loaded rows plays no part.
    void save(Table& rows);
    /// Adds all rows at the end. The table must have each of their columns.
    void append(const QString& table, const Table& rows);
    /// Copies the rows that pass the filter, in their order, in front of all others. The copies take the
    /// values of the one row of `changes` in its columns, and in the others those of the rows copied, in all
    /// or, if any are named, only in the `kept` ones, a NULL as the empty text or 0; the rest stay blank.
    /// False when no row passed. A damaged value that would be copied is refused as `load` refuses it,
    /// before anything is written.
    bool copy_to_front(const QString& table, const Filter& filter, const Table& changes,
                       const QStringList& kept = {});
    /// Creates the table anew with these columns and rows.
    void replace(const QString& table, const Table& rows);
    void erase(const QString& table, const Filter& filter = {});
    /// Sets a text column of the rows that pass the filter, without loading them.
    void set_text(const QString& table, const Filter& filter, const QString& column, const QString& text);

    // Physical order. Only rows that are out of place are written.

    /// The loaded rows change places among themselves, to stand in their present order.
    void save_order(Table& rows);
    /// The loaded rows go behind all others, in their present order.
    void move_to_end(Table& rows);
    /// A stable sort of the whole table by its indexed column, descending. The texts to which `group_of`
    /// gives one value stand together, as that value sorts; without it, each text is its own group.
    void sort_descending(const QString& table, const QString& column,
                         const std::function<QString(const QString&)>& group_of = {});

private:
    class Transaction {
    public:
        enum class Begin { to_write, to_read };

        /// One that writes takes the right to write the files of the tables, or the main one, at once.
        explicit Transaction(Database& database, Begin begin = Begin::to_write,
                             const QStringList& tables = {});
        ~Transaction();
        Q_DISABLE_COPY_MOVE(Transaction)

        void commit();

    private:
        Database& database_;
        bool committed_ = false;
    };

    void execute(const QString& sql);
    /// A transaction that writes the table, as `transaction` makes one.
    void writing(const QString& table, const std::function<void()>& step);
    void take_for_writing(const QString& schema);
    QString schema_of(const QString& table) const;
    /// The schema is "main" or an attached one.
    void use_rollback_journal(const QString& schema);
    /// This name, or one with a number after it, that nothing of the file carries yet.
    QString unused_name(const QString& name) const;
    /// The columns of an index in their order; none when there is no such index.
    QStringList index_columns(const QString& index) const;
    /// How often the layout of the file, and of each attached one, has changed.
    std::vector<qint64> layout_versions() const;
    bool has_index_on(const QString& table, const QStringList& columns) const;
    QStringList first_of_each_text(const QString& table, const QString& column,
                                   const QString& position) const;
    qint64 next_position(const QString& table) const;
    qint64 first_position(const QString& table) const;
    void delete_removed(Table& rows);
    void update_changed(Table& rows);
    void insert_new(Table& rows);
    void place(Table& rows, const std::function<qint64(int)>& position_of);
    /// Refuses as `load` would when a column of these holds a damaged value in a row that passes the filter.
    void check_cells(const QString& table, const Filter& filter, const Columns& read) const;
    bool refuses_blobs(const Column& column) const;
    [[noreturn]] void refuse_value(const QString& table, const QString& column, RowId row,
                                   const QString& value) const;

    std::unique_ptr<SQLite::Database> connection_;
    qint64 first_revision_;
    int depth_ = 0;
    int attached_ = 0;
    bool as_found_ = false; ///< opened `as_found`, and not yet put in the rollback journal
    QStringList row_labels_;
    QStringList blob_columns_;
    std::function<QString(const QString&, const QString&)> column_heading_;
    mutable QHash<QString, Columns> layouts_; ///< by table, as read since the layouts last changed
    mutable std::vector<qint64> layouts_read_at_;
};

/// The files that SQLite keeps beside a database file: its journal, or its log and the log's index.
inline const QStringList companion_suffixes{"-journal", "-wal", "-shm"};
/// SQLite would play them into another file put in its place.
void remove_companions(const QString& file);

} // namespace korvel
