#include "admin/saved_set.h"

#include "model/data_folder.h"
#include "model/drafts.h"
#include "model/names.h"
#include "model/schema.h"
#include "platform/base/refusal.h"
#include "platform/base/system.h"

#include <QSaveFile>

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

bool copy_to_disk(const QString& from, const QString& to)
{
    constexpr qint64 block_size = 1 << 20;
    QFile source(from);
    QSaveFile copy(to);
    if (!source.open(QFile::ReadOnly) || !copy.open(QFile::WriteOnly))
        return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(block_size);
        if (block.isEmpty() || copy.write(block) != block.size())
            return false;
    }
    return copy.commit();
}

/// Copies that wait in a folder under other names, and vanish unless they are put in place.
class Drafts {
public:
    /// Whether a start after a kill finishes putting them in place, so that it finds all files old or all
    /// new.
    enum Lasting { until_done, until_settled };

    Drafts(const QDir& folder, QString failure, Lasting lasting = until_done)
        : folder_(folder), failure_(std::move(failure)), lasting_(lasting)
    {
        discard();
    }
    ~Drafts() { discard(); }
    Q_DISABLE_COPY_MOVE(Drafts)

    QString path_of(const QString& name) const { return folder_.filePath(name + draft_suffix); }

    void copy(const QDir& source, const QString& name)
    {
        const QString kept = own_name(name);
        if (!copy_to_disk(source.filePath(name), path_of(kept)))
            fail(name);
        // The container goes last: until it is in place, the step has not happened.
        names_.insert(kept == container_file ? names_.size() : 0, kept);
    }

    /// The files are on the disk when it returns.
    void put_in_place() const
    {
        const bool lasting = lasting_ == until_settled;
        if (lasting && !mark_drafts_ready(folder_, names_))
            fail(container_file);
        for (int done = 0; done < names_.size(); ++done) {
            if (put_draft_in_place(folder_, names_[done]))
                continue;
            if (lasting && done > 0)
                throw std::runtime_error("the next start puts the rest of the drafts in place");
            if (lasting)
                unmark_drafts(folder_);
            fail(names_[done]);
        }
        sync_folder(folder_);
        if (lasting)
            unmark_drafts(folder_);
    }

private:
    [[noreturn]] void fail(const QString& name) const
    {
        throw Refusal(failure_ + "\n不能复制文件【" + name + "】，请检查磁盘是否已满、文件夹是否可以读写。");
    }

    void discard() const
    {
        if (lasting_ == until_settled && drafts_are_ready(folder_))
            return;
        for (const QString& name : folder_.entryList({"*.db" + draft_suffix + "*"}, QDir::Files))
            QFile::remove(folder_.filePath(name));
        for (const QString& name : names_)
            QFile::remove(path_of(name));
    }

    QDir folder_;
    QString failure_;
    Lasting lasting_;
    QStringList names_;
};

/// Whether the file is whole and the step, which may read and upgrade it, gets through. What the step
/// refuses is refused after the failure.
bool is_usable(const QString& file, const std::function<void(Database&)>& step, const QString& failure = {})
{
    try {
        Database database(file);
        if (!database.is_intact())
            return false;
        step(database);
        return true;
    } catch (const Refusal& refusal) {
        // The failure says that nothing changed.
        throw Refusal(failure + "\n" + QString(refusal.message()).remove(nothing_changed));
    } catch (const std::exception&) {
        return false;
    }
}

/// What the save checks of its copy, and the restore of a set, before either puts it in place.
void check_container(Database& container)
{
    name_damaged_cells(container);
    check_data_folder(container, {DataFile::container}, Checked::cells);
}

/// The settings table of a set, which the start checks as it checks the container.
void check_settings(Database& settings)
{
    name_damaged_cells(settings);
    check_data_folder(settings, {DataFile::settings}, Checked::cells);
    unit_record(settings);
}

/// The switches that a start on the restored files reads: those of the set's settings, when it brings them
/// and they can be read, else those in force. Settings that cannot be read are refused by their check.
Features switches_after_restore(const Session& session, const Drafts& drafts, const QStringList& names)
{
    if (!names.contains(settings_file, Qt::CaseInsensitive))
        return session.features;
    try {
        return flag_record(Database(drafts.path_of(settings_file)));
    } catch (const std::exception&) {
        return session.features;
    }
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
    if (!make_folder(folder))
        throw Refusal(failure + "\n不能建立文件夹【" + QDir::toNativeSeparators(folder.path()) + "】。");
    refuse_data_folder(session, folder, failure);

    // Between steps the open files are complete on the disk, unless another program is changing them.
    const QStringList names = files_of(session.data_folder());
    Drafts drafts(folder, failure);
    session.database().keep_unchanged([&] {
        for (int done = 0; const QString& name : names) {
            if (own_name(name) != settings_file)
                drafts.copy(session.data_folder(), name);
            progress(++done, static_cast<int>(names.size()));
        }
    });
    if (!is_usable(drafts.path_of(container_file), check_container, failure))
        throw Refusal(failure + "\n复制出的数据文件没有通过检查。");
    drafts.put_in_place();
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
    Drafts drafts(session.data_folder(), failure, Drafts::until_settled);
    for (int done = 0; const QString& name : names) {
        drafts.copy(folder, name);
        progress(++done, static_cast<int>(names.size()));
    }

    const Features restored_switches = switches_after_restore(session, drafts, names);
    const auto upgrade = [&](Database& container) {
        check_container(container);
        upgrade_schema_at_start(container);
        upgrade_schema_at_login(container, restored_switches);
    };
    if (holds_unfinished_steps(folder, names) ||
        !is_usable(drafts.path_of(container_file), upgrade, failure) ||
        (names.contains(settings_file, Qt::CaseInsensitive) &&
         !is_usable(drafts.path_of(settings_file), check_settings, failure)))
        throw Refusal(failure + "\n该文件夹中的数据文件已经损坏或不完整。");

    session.close_tables();
    try {
        drafts.put_in_place();
    } catch (const Refusal&) {
        session.open_tables();
        throw;
    }
    session.open_tables();
}

} // namespace korvel
