#pragma once

#include <QDir>
#include <QStringList>

// Files that take the place of others in one folder, all or none, and on the disk before anyone says so.
// Each is written beside its place as a draft: its name with `.draft` after it. Then the drafts are synced,
// a mark (`checked.drafts`) names each with its size and SHA-256, they are renamed onto their files, the
// folder is synced and the mark removed. A start that finds the mark finishes the renames with
// `settle_drafts`.
//
//     Drafts drafts(folder, companion_suffixes);
//     if (!drafts.copy(source, name) || !check(drafts.path_of(name)))
//         throw Refusal(...);                      // the drafts vanish with `drafts`
//     if (const Placement placed = drafts.put_in_place({name}); !placed.done())
//         ...
namespace korvel {

/// The one rule for names: a draft (a name ending in `.draft`), the mark, and what SQLite keeps beside a
/// draft that is being checked (`.draft-journal`, `-wal`, `-shm`) are no part of what the folder holds. Any
/// other name is left alone.
bool is_draft(const QString& name);

/// What `Drafts::put_in_place` did.
struct Placement {
    int placed = 0; ///< how many files hold their drafts
    QString failed; ///< the file whose draft could not be put in place; the rest were not tried
    bool done() const { return failed.isEmpty(); }
};

class Drafts {
public:
    /// `companions` are the suffixes of the files that belong to a file and would spoil the draft that takes
    /// its place, such as a database's journal: they go with the file. What an earlier step left in the
    /// folder is settled first, as a start settles it.
    Drafts(const QDir& folder, QStringList companions);
    /// Removes the drafts, unless they are marked and only some of them are in place.
    ~Drafts();
    Q_DISABLE_COPY_MOVE(Drafts)

    /// Where the draft of the file of that name is written, by `copy` or by the caller.
    QString path_of(const QString& name) const;
    /// Copies the file as the draft of that name. False when it cannot be copied.
    bool copy(const QString& file, const QString& name) const;

    /// Puts the drafts of these files in place, in this order, and has them, their names and the removal of
    /// the mark on the disk when it returns. When one cannot be put in place after others were, the mark
    /// stays, so that `settle_drafts` finishes; when none was, the files are as they were.
    Placement put_in_place(const QStringList& names);

private:
    QDir folder_;
    QStringList companions_;
    bool marked_ = false;
};

/// What `settle_drafts` found.
struct SettledDrafts {
    bool cut_short = false; ///< a step was cut short once its drafts were marked
    bool finished = false;  ///< and now its files hold all their drafts
    QStringList in_place;   ///< when not finished: those that the step had put in place itself
    QStringList left;       ///< when not finished: those whose drafts were missing or no longer as marked
};

/// Puts in place what a step that was cut short had marked, so that the folder holds all files old or all
/// new, then removes every draft. A draft that is no longer what was marked puts none in place. Throws when a
/// draft cannot be put in place.
SettledDrafts settle_drafts(const QDir& folder, const QStringList& companions);

} // namespace korvel
