#include "model/drafts.h"

#include "platform/base/system.h"
#include "platform/tables/database.h"

#include <QSaveFile>

#include <filesystem>
#include <stdexcept>

namespace korvel {
namespace {

/// Its name holds the suffix, so that it is a draft itself, but does not end in it, so that it is never put
/// in place.
const QString ready_mark = "checked.drafts";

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

bool mark_drafts_ready(const QDir& folder)
{
    // The drafts were synced as they were written, but their names not yet.
    sync_folder(folder);
    // An empty file: it is there or not, whatever cuts the step short.
    QSaveFile mark(folder.filePath(ready_mark));
    if (!mark.open(QFile::WriteOnly) || !mark.commit())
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

void settle_drafts(const QDir& folder)
{
    if (drafts_are_ready(folder)) {
        for (const QString& draft : folder.entryList({"*" + draft_suffix}, QDir::Files)) {
            if (!put_draft_in_place(folder, draft.chopped(draft_suffix.size())))
                throw std::runtime_error("cannot put " + draft.toStdString() + " in place");
        }
        sync_folder(folder);
        unmark_drafts(folder);
    }
    bool removed = false;
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (is_draft(name))
            removed = QFile::remove(folder.filePath(name)) || removed;
    }
    if (removed)
        sync_folder(folder);
}

} // namespace korvel
