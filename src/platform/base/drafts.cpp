#include "platform/base/drafts.h"

#include "platform/base/system.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSaveFile>

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace korvel {
namespace {

const QString draft_suffix = ".draft";
/// Its name holds the suffix, so that it is a draft itself, but does not end in it, so that it is never put
/// in place.
const QString ready_mark = "checked.drafts";

QString draft_of(const QDir& folder, const QString& name)
{
    return folder.filePath(name + draft_suffix);
}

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
/// not one that `Drafts` wrote.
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

/// SQLite's journal of a draft that is being checked is the draft's.
const QStringList draft_suffixes{draft_suffix, draft_suffix + "-journal", draft_suffix + "-wal",
                                 draft_suffix + "-shm"};

/// Moves the draft onto the file.
bool rename_draft(const QString& draft, const QString& file)
{
    std::error_code error;
    std::filesystem::rename(draft.toStdU16String(), file.toStdU16String(), error);
    return !error;
}

/// The draft takes the file's place, and the file's companions go: they would be taken for the draft's.
bool put_draft_in_place(const QDir& folder, const QString& name, const QStringList& companions)
{
    for (const QString& suffix : companions)
        QFile::remove(folder.filePath(name + suffix));
    return rename_draft(draft_of(folder, name), folder.filePath(name));
}

/// The drafts of these files with their journals, then the mark, and both are on the disk when it returns.
/// Nothing else: the folder may be the clerk's.
void remove_drafts(const QDir& folder, const QStringList& names)
{
    bool removed = false;
    for (const QString& name : names) {
        for (const QString& suffix : draft_suffixes)
            removed = QFile::remove(folder.filePath(name + suffix)) || removed;
    }
    // The mark goes last: until then a start knows what the drafts were.
    if (removed)
        sync_folder(folder);
    if (QFile::remove(folder.filePath(ready_mark)))
        sync_folder(folder);
}

} // namespace

bool is_draft(const QString& name)
{
    // Only what a step writes: a clerk's own "notes.draft.txt" in a folder of saved sets is his.
    static const QRegularExpression written(R"(\.draft(-journal|-wal|-shm)?$)");
    return name == ready_mark || written.match(name).hasMatch();
}

Drafts::Drafts(const QDir& folder, QStringList names, QStringList companions)
    : folder_(folder), names_(std::move(names)), companions_(std::move(companions))
{
    settle_drafts(folder_, names_, companions_);
}

Drafts::~Drafts()
{
    if (!marked_)
        remove_drafts(folder_, names_);
}

QString Drafts::path_of(const QString& name) const
{
    return draft_of(folder_, name);
}

bool Drafts::copy(const QString& file, const QString& name) const
{
    constexpr qint64 block_size = 1 << 20;
    QFile source(file);
    // The draft is the scratch file itself: written once, and removed with the others when it fails.
    QFile draft(path_of(name));
    if (!source.open(QFile::ReadOnly) || !draft.open(QFile::WriteOnly | QFile::Truncate))
        return false;
    while (!source.atEnd()) {
        const QByteArray block = source.read(block_size);
        if (block.isEmpty() || draft.write(block) != block.size())
            return false;
    }
    return draft.flush();
}

Placement Drafts::put_in_place(const QStringList& names)
{
    QByteArray lines;
    for (const QString& name : names) {
        const QByteArray marked = sync_file(path_of(name)) ? fingerprint(path_of(name)) : QByteArray();
        if (marked.isEmpty())
            return {.failed = name};
        lines += marked + ' ' + name.toUtf8() + '\n';
    }
    // The names of the drafts before the mark that vouches for them, the mark before the renames.
    sync_folder(folder_);
    QSaveFile mark(folder_.filePath(ready_mark));
    if (!mark.open(QFile::WriteOnly) || mark.write(lines) != lines.size() || !mark.commit())
        return {.failed = names.value(0)};
    sync_folder(folder_);
    marked_ = true;

    for (int placed = 0; placed < names.size(); ++placed) {
        if (put_draft_in_place(folder_, names[placed], companions_))
            continue;
        if (placed > 0)
            return {placed, names[placed]};
        marked_ = false;
        remove_drafts(folder_, names_);
        return {0, names[placed]};
    }
    sync_folder(folder_);
    marked_ = false;
    remove_drafts(folder_, names_);
    return {static_cast<int>(names.size())};
}

SettledDrafts settle_drafts(const QDir& folder, const QStringList& names, const QStringList& companions)
{
    SettledDrafts settled;
    QStringList own = names;
    if (folder.exists(ready_mark)) {
        settled.cut_short = true;
        // A draft that the step had put in place already is its file.
        const auto marked = read_mark(folder);
        QStringList waiting;
        for (const auto& [name, fingerprint_when_marked] : marked.value_or(QList<MarkedDraft>())) {
            own << name;
            const QString draft = draft_of(folder, name);
            if (QFileInfo::exists(draft))
                (fingerprint(draft) == fingerprint_when_marked ? waiting : settled.left) << name;
            else
                (fingerprint(folder.filePath(name)) == fingerprint_when_marked ? settled.in_place
                                                                               : settled.left)
                    << name;
        }
        settled.finished = marked && settled.left.isEmpty();
        if (settled.finished) {
            for (const QString& name : waiting) {
                if (!put_draft_in_place(folder, name, companions))
                    throw std::runtime_error("cannot put " + name.toStdString() + " in place");
            }
            sync_folder(folder);
            settled.in_place.clear();
        } else {
            settled.left += waiting;
        }
    }
    remove_drafts(folder, own);
    return settled;
}

Draft::Draft(QString file) : file_(std::move(file))
{
    // What an earlier step that was cut short left of it.
    QFile::remove(path());
}

Draft::~Draft()
{
    if (!placed_)
        QFile::remove(path());
}

QString Draft::path() const
{
    return file_ + draft_suffix;
}

bool Draft::put_in_place(bool lasting)
{
    if (lasting && !sync_file(path()))
        return false;
    placed_ = rename_draft(path(), file_);
    if (placed_ && lasting)
        sync_folder(QFileInfo(file_).dir());
    return placed_;
}

} // namespace korvel
