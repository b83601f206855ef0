#include "model/session.h"

#include "model/data_folder.h"
#include "model/drafts.h"
#include "model/employee_key.h"
#include "model/items.h"
#include "model/names.h"
#include "model/salary_month.h"
#include "model/schema.h"
#include "platform/base/system.h"
#include "platform/base/text.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace korvel {
namespace {

/// The file appears only when it is complete, so a first start that was cut short can be repeated.
void create_file(const QString& file, const std::function<void(Database&)>& fill)
{
    const QString draft = file + ".new";
    QFile::remove(draft);
    remove_companions(draft);
    {
        Database database(draft, Database::Open::or_create);
        fill(database);
    }
    if (!QFile::rename(draft, file))
        throw std::runtime_error("cannot create " + file.toStdString());
    sync_folder(QFileInfo(file).dir());
}

} // namespace

Session::Session(const QDir& program_folder)
    : gzdygsxzbl1(stored_print_format(program_folder)),
      gzdygdzk({Column::text(col::serial, 10), Column::text(col::name, name_width)}),
      program_folder_(program_folder.absolutePath())
{
    start_notice = settle_drafts(data_folder());
    if (!data_folder().exists(container_file))
        create_data_folder();
    open_tables();
}

void Session::open_tables()
{
    database_.emplace(data_folder().filePath(container_file));
    database().attach(data_folder().filePath(settings_file));
    name_damaged_cells(database());
    check_data_folder(database(), {DataFile::container, DataFile::settings}, Checked::layout);
    upgrade_schema_at_start(database());
    gz_qjblsds = has_income_tax(salary_columns());
    features = flag_record(database());
}

void Session::delete_bak_files() const
{
    for (const QFileInfo& file : data_folder().entryInfoList({"*.bak"}, QDir::Files))
        QFile::remove(file.filePath());
}

Table Session::month_rows(const QString& table, const QStringList& columns) const
{
    return database().load(table, in_month(gz_qjbl1), columns);
}

QStringList Session::month_values(const QString& table, const QString& column) const
{
    return sorted_distinct(database().distinct(table, column, in_month(gz_qjbl1)));
}

Table Session::salary_rows(const QStringList& columns) const
{
    return month_rows(tables::korvelgz, columns);
}

Columns Session::salary_columns() const
{
    return database().columns(tables::korvelgz);
}

void Session::create_data_folder() const
{
    const QDir folder = data_folder();
    make_folder(folder);
    if (!folder.exists(settings_file)) {
        create_file(folder.filePath(settings_file), [&](Database& settings) {
            settings.replace(tables::dengluma, new_settings_table(initial_password(program_folder_)));
        });
    }
    create_file(folder.filePath(container_file), create_shipped_tables);
}

} // namespace korvel
