#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// An .xls file is a compound file: a small file system of sectors, whose files are called streams.
// The format is published as [MS-CFB].
namespace korvel {

/// A compound file that holds this one stream.
QByteArray compound_file(const QString& stream_name, QByteArray stream);

/// The top-level stream with the first of these names that there is; nothing when there is none, or when
/// this is no compound file. Throws a `Refusal` when the file is damaged.
std::optional<QByteArray> compound_stream(QByteArrayView file, const QStringList& names);

} // namespace korvel
