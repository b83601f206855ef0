#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Widths and order of texts are those of the Chinese double-byte code page. GB18030 stands in for it, since
// it also has the rare characters of personal names, which take four bytes.
namespace korvel {

/// The text in the code page. Comparing these bytes gives the order of texts.
QByteArray gbk_bytes(QStringView text);

int byte_width(QStringView text);

/// The longest beginning of the text that fits the width. No character is cut in two.
QString cut_to_width(const QString& text, int width);

/// In ascending order, each text once.
QStringList sorted_distinct(QStringList texts);

} // namespace korvel
