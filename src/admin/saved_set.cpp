#include "admin/saved_set.h"

#include "model/data_folder.h"
#include "model/names.h"
#include "model/schema.h"
#include "platform/base/drafts.h"
#include "platform/base/refusal.h"
#include "platform/base/system.h"

#include <QScopeGuard>

#include <algorithm>
#include <stdexcept>

namespace korvel {
namespace {

const QString nothing_changed = "本次操作已经取消，数据没有改变。";

/// What an interrupted step has left behind is no part of the data.
QStringList files_of(const QDir& folder)
{
    QStringList names = folder.entryList(QDir::Files, QDir::Name);
    names.removeIf([](const QString& name) {
        return is_draft(name) || std::ranges::any_of(companion_suffixes, [&](const QString& suffix) {
                   return name.endsWith(suffix, Qt::CaseInsensitive);
               });
    });
    return names;
}

/// A set that was copied by hand in the middle of a step, or while another program had it open, has a
/// journal or a log, and is not whole without it.
bool holds_unfinished_steps(const QDir& folder, const QStringList& names)
{
    return std::ranges::any_of(names, [&](const QString& name) {
        return QFileInfo(folder.filePath(name + "-journal")).size() > 0 ||
               QFileInfo(folder.filePath(name + "-wal")).size() > 0;
    });
}

/// A set that has been on a memory stick can come back in capitals.
QString own_name(const QString& name)
{
    const QString lower = name.toLower();
    return lower == container_file || lower == settings_file ? lower : name;
}

/// The names under which the files are kept.
QStringList own_names(const QStringList& names)
{
    QStringList own;
    for (const QString& name : names)
        own << own_name(name);
    return own;
}

/// The files of a set, each copied beside its place in a folder, and put in place all or none.
class SetDrafts {
public:
    /// `names` are those of the files that it may copy.
    SetDrafts(const QDir& folder, const QStringList& names, QString failure)
        : drafts_(folder, own_names(names), companion_suffixes), failure_(std::move(failure))
    {
    }

    QString path_of(const QString& name) const { return drafts_.path_of(name); }

    /// Through SQLite where the file is open, which also holds what another program's WAL mode has not yet
    /// taken into the file.
    void copy(const QDir& source, const QString& name, const Database* open = nullptr)
    {
        const QString kept = own_name(name);
        bool copied = false;
        try {
            copied = open ? open->copy_to(path_of(kept)) : drafts_.copy(source.filePath(name), kept);
        } catch (const Refusal& refusal) {
            // The open file itself cannot be read. The failure says that nothing changed.
            throw Refusal(failure_ + "\n" + QString(refusal.message()).remove(nothing_changed));
        }
        if (!copied)
            fail(name);
        // The container goes last: until it is in place, the step has not happened.
        names_.insert(kept == container_file ? names_.size() : 0, kept);
    }

    /// The files are on the disk when it returns. A failure is refused; where the step `must_finish` once it
    /// has put one file in place, the next start finishes it, and it throws another exception meanwhile.
    void put_in_place(bool must_finish)
    {
        const Placement placed = drafts_.put_in_place(names_);
        if (must_finish && placed.placed > 0 && !placed.done())
            throw std::runtime_error("the next start puts the rest of the drafts in place");
        if (!placed.done())
            fail(placed.failed);
    }

private:
    [[noreturn]] void fail(const QString& name) const
    {
        throw Refusal(failure_ + "\n不能复制文件【" + name + "】，请检查磁盘是否已满、文件夹是否可以读写。");
    }

    Drafts drafts_;
    QString failure_;
    QStringList names_;
};

/// Whether the file is whole and the step, which may read and upgrade it, gets through. `name` is the file of
/// the set that it is a copy of. What the step refuses is refused after the failure; a fault of the program
/// is thrown as it is.
bool is_usable(const QString& file, const QString& name, const QString& failure,
               const std::function<void(Database&)>& step = {})
{
    try {
        Database database(file);
        if (!database.is_intact())
            return false;
        if (step)
            step(database);
        return true;
    } catch (const ForeignEncoding& foreign) {
        throw Refusal(failure + "\n文件【" + name + "】的文字是" + foreign.encoding() +
                      "编码，不是UTF-8编码。");
    } catch (const DamagedFile&) {
        return false;
    } catch (const Refusal& refusal) {
        // The failure says that nothing changed.
        throw Refusal(failure + "\n" + QString(refusal.message()).remove(nothing_changed));
    }
}

/// What the save checks of its copy before it puts it in place.
void check_container(Database& container)
{
    name_damaged_cells(container);
    check_data_folder(container, {DataFile::container}, Checked::cells);
}

/// The container of a set with the settings that a start will attach to it, those of the set or those in
/// force, checked together as the start opens them, then brought up to what the start and the login ensure
/// with the switches that they will read.
void check_as_started(Database& container, const QString& settings)
{
    container.attach(settings);
    name_damaged_cells(container);
    check_data_folder(container, {DataFile::container, DataFile::settings}, Checked::cells);
    unit_record(container);
    upgrade_schema_at_start(container);
    upgrade_schema_at_login(container, flag_record(container));
}

void refuse_data_folder(const Session& session, const QDir& folder, const QString& failure)
{
    if (folder.canonicalPath() == session.data_folder().canonicalPath())
        throw Refusal(failure + "\n这是系统正在使用的数据文件夹，请另选一个文件夹。");
}

} // namespace

void save_data(Session& session, const QDir& folder, const FileProgress& progress)
{
    const QString failure = "数据保存失败，以前保存的数据没有改变！";
    const std::optional<QStringList> made = make_folder(folder);
    if (!made)
        throw Refusal(failure + "\n不能建立文件夹【" + QDir::toNativeSeparators(folder.path()) + "】。");
    // A refused save leaves no folder that it made, once its drafts are gone.
    auto unmake = qScopeGuard([&] { remove_empty_folders(*made); });
    refuse_data_folder(session, folder, failure);

    // Between steps the open files are complete on the disk, unless another program is changing them.
    const QStringList names = files_of(session.data_folder());
    QStringList saved = names;
    saved.removeIf([](const QString& name) { return own_name(name) == settings_file; });
    SetDrafts drafts(folder, saved, failure);
    session.database().keep_unchanged([&] {
        for (int done = 0; const QString& name : names) {
            if (own_name(name) == container_file)
                drafts.copy(session.data_folder(), name, &session.database());
            else if (own_name(name) != settings_file)
                drafts.copy(session.data_folder(), name);
            progress(++done, static_cast<int>(names.size()));
        }
    });
    if (!is_usable(drafts.path_of(container_file), container_file, failure, check_container))
        throw Refusal(failure + "\n复制出的数据文件没有通过检查。");
    // Until the container is in place, the set is the earlier one.
    drafts.put_in_place(false);
    unmake.dismiss();
}

bool holds_saved_set(const QDir& folder)
{
    return files_of(folder).contains(container_file, Qt::CaseInsensitive);
}

void restore_data(Session& session, const QDir& folder, const FileProgress& progress)
{
    const QString failure = "数据恢复失败，系统现有的数据没有改变！";
    refuse_data_folder(session, folder, failure);

    const QStringList names = files_of(folder);
    SetDrafts drafts(session.data_folder(), names, failure);
    for (int done = 0; const QString& name : names) {
        drafts.copy(folder, name);
        progress(++done, static_cast<int>(names.size()));
    }

    const bool brings_settings = names.contains(settings_file, Qt::CaseInsensitive);
    const QString settings =
        brings_settings ? drafts.path_of(settings_file) : session.data_folder().filePath(settings_file);
    // Nothing is put in place that the start would then refuse, or that could not be opened now.
    if (holds_unfinished_steps(folder, names) ||
        (brings_settings && !is_usable(settings, settings_file, failure)) ||
        !is_usable(drafts.path_of(container_file), container_file, failure,
                   [&](Database& container) { check_as_started(container, settings); }))
        throw Refusal(failure + "\n该文件夹中的数据文件已经损坏或不完整。");

    // Only another program that takes a file in the meantime can stop the files from opening again.
    const auto reopen = [&](const QString& done) {
        try {
            session.open_tables();
        } catch (const Refusal& refusal) {
            throw FinalRefusal(done + "\n但是现在不能打开数据文件：" +
                               QString(refusal.message()).remove(nothing_changed) +
                               "\n问题解决后请重新启动本系统。");
        }
    };
    session.close_tables();
    try {
        drafts.put_in_place(true);
    } catch (const Refusal&) {
        reopen(failure);
        throw;
    }
    reopen("保存的数据已经恢复到系统中。");
}

} // namespace korvel
