#include "model/drafts.h"

#include "platform/tables/database.h"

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
    // An empty file: it is there or not, whatever cuts the step short.
    QFile mark(folder.filePath(ready_mark));
    return mark.open(QFile::WriteOnly);
}

void unmark_drafts(const QDir& folder)
{
    QFile::remove(folder.filePath(ready_mark));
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
        unmark_drafts(folder);
    }
    for (const QString& name : folder.entryList(QDir::Files)) {
        if (is_draft(name))
            QFile::remove(folder.filePath(name));
    }
}

} // namespace korvel
