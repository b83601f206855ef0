#include "model/drafts.h"

#include "platform/base/system.h"
#include "platform/tables/database.h"

#include <QCryptographicHash>
#include <QSaveFile>

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace korvel {
namespace {

/// Its name holds the suffix, so that it is a draft itself, but does not end in it, so that it is never put
/// in place.
const QString ready_mark = "checked.drafts";

/// The size and the SHA-256 of a file, as the mark writes them, or nothing when it cannot be read.
QByteArray fingerprint(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QFile::ReadOnly) || !hash.addData(&file))
        return {};
    return QByteArray::number(file.size()) + ' ' + hash.result().toHex();
}

struct MarkedDraft {
    QString name;
    QByteArray fingerprint;
};

/// One line for each draft: its fingerprint, a blank and the name of its file. Nothing when the mark is
/// not one that `mark_drafts_ready` wrote.
std::optional<QList<MarkedDraft>> read_mark(const QDir& folder)
{
    QFile mark(folder.filePath(ready_mark));
    if (!mark.open(QFile::ReadOnly))
        return std::nullopt;
    QList<MarkedDraft> drafts;
    for (const QByteArray& line : mark.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3)
            return std::nullopt;
        const QString name = QString::fromUtf8(line.mid(fields[0].size() + fields[1].size() + 2));
        // The drafts lie in the folder itself.
        if (name.contains(u'/') || name.contains(u'\\') || name == "..")
            return std::nullopt;
        drafts.append({name, fields[0] + ' ' + fields[1]});
    }
    if (drafts.isEmpty())
        return std::nullopt;
    return drafts;
}

QString names_of(const QStringList& names)
{
    return "【" + names.join("】【") + "】";
}

/// What a start tells when it has put none of the drafts in place, or only those whose files held the
/// same already.
QString unfinished_restore(const QStringList& restored, const QStringList& kept)
{
    const QString advice = "\n恢复用的文件已经损坏或不完整，请重新恢复数据。";
    if (restored.isEmpty())
        return "上次的数据恢复没有完成，系统现有的数据没有改变！" + advice;
    return "上次的数据恢复没有全部完成：文件" + names_of(restored) + "已经恢复，文件" + names_of(kept) +
           "没有恢复！" + advice;
}

/// Gives whether there was any.
bool remove_drafts_but_the_mark(const QDir& folder)
{
    bool removed = false;
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (is_draft(name) && name != ready_mark)
            removed = QFile::remove(folder.filePath(name)) || removed;
    }
    return removed;
}

} // namespace

bool is_draft(const QString& name)
{
    return name.contains(draft_suffix);
}

bool put_draft_in_place(const QDir& folder, const QString& name)
{
    remove_companions(folder.filePath(name));
    std::error_code error;
    std::filesystem::rename(folder.filePath(name + draft_suffix).toStdU16String(),
                            folder.filePath(name).toStdU16String(), error);
    return !error;
}

bool mark_drafts_ready(const QDir& folder, const QStringList& names)
{
    // The drafts were synced as they were written, but their names not yet.
    sync_folder(folder);
    QByteArray lines;
    for (const QString& name : names) {
        const QByteArray marked = fingerprint(folder.filePath(name + draft_suffix));
        if (marked.isEmpty())
            return false;
        lines += marked + ' ' + name.toUtf8() + '\n';
    }
    QSaveFile mark(folder.filePath(ready_mark));
    if (!mark.open(QFile::WriteOnly) || mark.write(lines) != lines.size() || !mark.commit())
        return false;
    sync_folder(folder);
    return true;
}

void unmark_drafts(const QDir& folder)
{
    QFile::remove(folder.filePath(ready_mark));
    sync_folder(folder);
}

bool drafts_are_ready(const QDir& folder)
{
    return folder.exists(ready_mark);
}

QString settle_drafts(const QDir& folder)
{
    QString notice;
    if (drafts_are_ready(folder)) {
        // A draft that a step cut short between two renames has put in place already is its file.
        const auto marked = read_mark(folder);
        QStringList waiting, restored, kept;
        for (const auto& [name, fingerprint_when_marked] : marked.value_or(QList<MarkedDraft>())) {
            const QString draft = folder.filePath(name + draft_suffix);
            if (QFileInfo::exists(draft))
                (fingerprint(draft) == fingerprint_when_marked ? waiting : kept) << name;
            else
                (fingerprint(folder.filePath(name)) == fingerprint_when_marked ? restored : kept) << name;
        }
        if (marked && kept.isEmpty()) {
            for (const QString& name : waiting) {
                if (!put_draft_in_place(folder, name))
                    throw std::runtime_error("cannot put " + name.toStdString() + " in place");
            }
            sync_folder(folder);
        } else {
            notice = unfinished_restore(restored, kept + waiting);
        }
        remove_drafts_but_the_mark(folder);
        sync_folder(folder);
        unmark_drafts(folder);
    } else if (remove_drafts_but_the_mark(folder)) {
        sync_folder(folder);
    }
    return notice;
}

} // namespace korvel
