#pragma once

#include <QDir>
#include <QStringList>

// Files that take the place of others in one folder, all or none, and on the disk before anyone says so.
// Each is written beside its place as a draft: its name with `.draft` after it. Then the drafts are synced,
// a mark (`checked.drafts`) names each with its size and SHA-256, they are renamed onto their files, the
// folder is synced and the mark removed. A start that finds the mark finishes the renames with
// `settle_drafts`. The folder may be one that the clerk chose: only the drafts of the files named, their
// journals and the mark are removed, never another file that merely looks like a draft.
//
//     Drafts drafts(folder, {name}, companion_suffixes);
//     if (!drafts.copy(source, name) || !check(drafts.path_of(name)))
//         throw Refusal(...);                      // the drafts vanish with `drafts`
//     if (const Placement placed = drafts.put_in_place({name}); !placed.done())
//         ...
namespace korvel {

/// The one rule for names: a draft (a name ending in `.draft`), the mark, and what SQLite keeps beside a
/// draft that is being checked (`.draft-journal`, `-wal`, `-shm`) are no part of the data that a folder
/// holds. A step removes only the drafts of its own files.
bool is_draft(const QString& name);

/// What `Drafts::put_in_place` did.
struct Placement {
    int placed = 0; ///< how many files hold their drafts
    QString failed; ///< the file whose draft could not be put in place; the rest were not tried
    bool done() const { return failed.isEmpty(); }
};

class Drafts {
public:
    /// `names` are the files whose drafts it writes. `companions` are the suffixes of the files that belong
    /// to a file and would spoil the draft that takes its place, such as a database's journal: they go with
    /// the file. What an earlier step left in the folder is settled first, as a start settles it.
    Drafts(const QDir& folder, QStringList names, QStringList companions);
    /// Removes the drafts, unless they are marked and only some of them are in place.
    ~Drafts();
    Q_DISABLE_COPY_MOVE(Drafts)

    /// Where the draft of the file of that name, one of its `names`, is written, by `copy` or by the caller.
    QString path_of(const QString& name) const;
    /// Copies the file as the draft of that name. False when it cannot be copied.
    bool copy(const QString& file, const QString& name) const;

    /// Puts the drafts of these files in place, in this order, and has them, their names and the removal of
    /// the mark on the disk when it returns. When one cannot be put in place after others were, the mark
    /// stays, so that `settle_drafts` finishes; when none was, the files are as they were.
    Placement put_in_place(const QStringList& names);

private:
    QDir folder_;
    QStringList names_;
    QStringList companions_;
    bool marked_ = false;
};

/// One file that takes the place of another of its name, or a new name, whole: written as its draft, by the
/// one rule of `is_draft`, and renamed onto it. The draft is removed unless it is put in place.
class Draft {
public:
    explicit Draft(QString file);
    ~Draft();
    Q_DISABLE_COPY_MOVE(Draft)

    /// Where it is written.
    QString path() const;
    /// Renames the draft onto the file. When `lasting`, the draft is on the disk before and its name after,
    /// when it returns. False when it cannot be put in place.
    bool put_in_place(bool lasting);

private:
    QString file_;
    bool placed_ = false;
};

/// What `settle_drafts` found.
struct SettledDrafts {
    bool cut_short = false; ///< a step was cut short once its drafts were marked
    bool finished = false;  ///< and now its files hold all their drafts
    QStringList in_place;   ///< when not finished: those that the step had put in place itself
    QStringList left;       ///< when not finished: those whose drafts were missing or no longer as marked
};

/// Puts in place what a step that was cut short had marked, so that the folder holds all files old or all
/// new, then removes the drafts of the files marked and of `names`, and the mark. A draft that is no longer
/// what was marked puts none in place. Throws when a draft cannot be put in place.
SettledDrafts settle_drafts(const QDir& folder, const QStringList& names, const QStringList& companions);

} // namespace korvel
