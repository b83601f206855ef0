/*
 * Builds a fresh installation in a temporary folder and gives tests short ways to fill and read
 * its database. The constructor makes the folders, opens a session and upgrades the schema with
 * default switches. create_items and switch_on then add columns, so they come before the rows that
 * use those columns. Work on the database goes through the one session that reopen replaces, so
 * references taken from it before do not outlive that call.
 */
#include "support/data_fixture.h"

#include "model/items.h"
#include "model/schema.h"
#include "support/sqlite_tool.h"

namespace korvel {

DataTest::DataTest()
{
    program_folder().mkpath(".");
    output_folder().mkpath(".");
    // Links, not copies: writing below pics or frxs would change the source tree itself.
    for (const QString shipped : {"pics", "frxs"})
        QFile::link(KORVEL_SOURCE_DIR "/" + shipped, program_folder().filePath(shipped));
    reopen();
    upgrade_schema_at_login(database(), {});
}

void DataTest::reopen()
{
    // emplace destroys the old session before it builds the new one, so the salary month has to be
    // set again.
    session_.emplace(program_folder());
    session_->gz_qjbl1 = "2014年10月";
}

void DataTest::create_items(const QStringList& columns)
{
    database().transaction([&] {
        QStringList deductions;
        for (const QString& name : columns) {
            if (find_standard_earning(name))
                add_standard_earning(database(), name);
            else if (is_other_earning(name))
                add_declared_columns(database(), tables::korvelgz, {name});
            else
                deductions << name;
        }
        // Deductions stand between gross pay and their total: for one deduction X the list is
        // gross pay, X, deductions, net pay, then the tail.
        add_declared_columns(database(), tables::korvelgz,
                             QStringList{col::gross_pay} + deductions +
                                 QStringList{col::deductions, col::net_pay} + names_of(tail_columns()));
        add_declared_columns(database(), tables::korvelry, names_of(tail_columns().last(2)));
    });
    session().gz_qjblsds = has_income_tax(session().salary_columns());
}

void DataTest::switch_on(const Features& on)
{
    store_flag_record(database(), on);
    upgrade_schema_at_login(database(), on);
    session().features = on;
}

void DataTest::add_rows(const QString& table, const QString& header, const QStringList& rows)
{
    Table added(database().columns(table));
    append_lines(added, header, rows);
    if (!header.contains(col::month)) {
        for (const Row row : added)
            row.set_if_present(col::month, session().gz_qjbl1);
    }
    database().append(table, added);
}

void DataTest::add_employees(const QString& header, const QStringList& rows)
{
    add_rows(tables::korvelgz, header, rows);
    // Read with the full salary columns, since the header may name some that the staff table
    // lacks; the projection drops those.
    Table added(session().salary_columns());
    append_lines(added, header, rows);
    database().append(tables::korvelry, added.projected(database().columns(tables::korvelry)));
}

QString DataTest::sqlite3(const QString& statements, const QString& file) const
{
    return run_sqlite3(file.isEmpty() ? session_->data_folder().filePath(container_file) : file, statements);
}

QByteArray DataTest::bytes_of(const QString& file) const
{
    QFile read(file.isEmpty() ? session_->data_folder().filePath(container_file) : file);
    return read.open(QFile::ReadOnly) ? read.readAll() : QByteArray();
}

QStringList DataTest::stored(const QString& table, const QString& header)
{
    return lines(database().load(table), header.split(u'|'));
}

} // namespace korvel
