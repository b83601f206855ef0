#pragma once

#include <QByteArray>
#include <QString>

// Titles and names come from the operator. Here they become names that every system accepts, and files.
namespace korvel {

/// Stands in for an empty name.
inline const QString unnamed = "未命名";

/// A file name, still without its extension, that stays inside its folder. Forbidden characters become "_".
QString clean_file_name(const QString& text);

/// At most 31 characters. Forbidden ones become "_".
QString clean_sheet_name(const QString& text);

/// A file of that path gives way only when its successor is wholly on the disk, and the successor's name is
/// on the disk when it returns. Throws a `Refusal`.
void replace_file(const QString& path, const QByteArray& content);

/// Throws the `Refusal` that tells the operator that the file could not be written.
[[noreturn]] void refuse_unwritable(const QString& path);

} // namespace korvel
