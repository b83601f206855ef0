#include "model/session.h"

#include "model/data_folder.h"
#include "model/employee_key.h"
#include "model/items.h"
#include "model/names.h"
#include "model/salary_month.h"
#include "model/schema.h"
#include "platform/base/drafts.h"
#include "platform/base/refusal.h"
#include "platform/base/system.h"
#include "platform/base/text.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <stdexcept>

namespace korvel {
namespace {

QString names_of(const QStringList& names)
{
    return "【" + names.join("】【") + "】";
}

/// What a start tells when it has put none of a restore's drafts in place, or only those that the restore
/// had put in place itself.
QString unfinished_restore(const SettledDrafts& settled)
{
    const QString advice = "\n恢复用的文件已经损坏或不完整，请重新恢复数据。";
    if (settled.in_place.isEmpty())
        return "上次的数据恢复没有完成，系统现有的数据没有改变！" + advice;
    return "上次的数据恢复没有全部完成：文件" + names_of(settled.in_place) + "已经恢复，文件" +
           names_of(settled.left) + "没有恢复！" + advice;
}

} // namespace

Session::Session(const QDir& program_folder)
    : gzdygsxzbl1(stored_print_format(program_folder)),
      gzdygdzk({Column::text(col::serial, 10), Column::text(col::name, name_width)}),
      program_folder_(program_folder.absolutePath())
{
    // Finishes a restore, or a first start, that was cut short once its drafts were marked.
    if (const SettledDrafts settled =
            settle_drafts(data_folder(), {container_file, settings_file}, companion_suffixes);
        settled.cut_short && !settled.finished)
        start_notice = unfinished_restore(settled);
    // Only a folder without either file is a first start: a file missing beside the other is refused, and
    // nothing is made in its place.
    const bool has_container = data_folder().exists(container_file);
    const bool has_settings = data_folder().exists(settings_file);
    if (has_container != has_settings)
        throw DamagedFile({data_folder().filePath(has_container ? settings_file : container_file)});
    if (!has_container)
        create_data_folder();
    open_tables();
}

void Session::open_tables()
{
    // Open with all that the start ensures, or closed: never half-open.
    auto closed = qScopeGuard([&] { database_.reset(); });
    // As another tool may have left them: a folder that is refused is left as it was found.
    database_.emplace(data_folder().filePath(container_file), Database::Open::as_found);
    database().attach(data_folder().filePath(settings_file));
    name_damaged_cells(database());
    check_data_folder(database(), {DataFile::container, DataFile::settings}, Checked::layout);
    database().use_rollback_journal();
    upgrade_schema_at_start(database());
    gz_qjblsds = has_income_tax(salary_columns());
    features = flag_record(database());
    salary_months_ = stored_months(database(), tables::korvelgz);
    closed.dismiss();
}

void Session::add_or_remove_months(const std::function<void()>& step)
{
    salary_months_ = database().transaction([&] {
        step();
        return stored_months(database(), tables::korvelgz);
    });
}

void Session::delete_bak_files() const
{
    for (const QFileInfo& file : data_folder().entryInfoList({"*.bak"}, QDir::Files))
        QFile::remove(file.filePath());
}

Filter Session::in_salary_month(const QString& table) const
{
    return in_month(database(), table, gz_qjbl1);
}

Table Session::month_rows(const QString& table, const QStringList& columns) const
{
    return database().load(table, in_salary_month(table), columns);
}

QStringList Session::month_values(const QString& table, const QString& column) const
{
    return sorted_distinct(database().distinct(table, column, in_salary_month(table)));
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
    // The files appear only when they are complete, so a first start that was cut short can be repeated.
    const QDir folder = data_folder();
    if (!make_folder(folder))
        throw std::runtime_error("cannot create " + folder.path().toStdString());
    Drafts drafts(folder, {settings_file, container_file}, companion_suffixes);
    {
        Database settings(drafts.path_of(settings_file), Database::Open::or_create);
        replace_declared_table(settings, tables::dengluma,
                               new_settings_table(initial_password(program_folder_)));
    }
    {
        Database container(drafts.path_of(container_file), Database::Open::or_create);
        create_shipped_tables(container);
    }
    if (!drafts.put_in_place({settings_file, container_file}).done())
        throw std::runtime_error("cannot create the data folder " + folder.path().toStdString());
}

} // namespace korvel
