#pragma once

#include <QDir>

// A step that replaces files copies each beside its place as a draft, checks the drafts, and only then
// renames them onto the files.
namespace korvel {

inline const QString draft_suffix = ".draft";

/// A draft, or what goes with one, is no part of the data.
bool is_draft(const QString& name);

/// The draft takes the file's place, and the old file's journal or log goes with it: SQLite would play
/// them into the new file. False when the draft cannot be renamed.
bool put_draft_in_place(const QDir& folder, const QString& name);

/// Once the drafts of the named files are marked, `settle_drafts` puts them in place should the step be cut
/// short. The mark names each draft with its size and checksum, and the drafts and the mark are on the disk
/// before it returns. False when the mark cannot be written.
bool mark_drafts_ready(const QDir& folder, const QStringList& names);
/// Also on the disk before it returns.
void unmark_drafts(const QDir& folder);
bool drafts_are_ready(const QDir& folder);

/// At the start: puts in place what a step that was cut short had marked, so that the folder holds all
/// files old or all new, then removes every draft. A draft that is no longer what was marked puts none in
/// place; what the operator must then be told is given, else an empty text. Throws when a draft cannot be
/// put in place.
QString settle_drafts(const QDir& folder);

} // namespace korvel
