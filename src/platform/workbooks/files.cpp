/*
 * Cleans names for files and sheets, and replaces files on the disk. Both cleaning functions
 * shorten a name by whole characters and give unnamed for an empty one. replace_file() fills a
 * draft and puts it in place only after the writing has succeeded; its failures end in
 * refuse_unwritable().
 */
#include "platform/workbooks/files.h"

#include "platform/base/drafts.h"
#include "platform/base/refusal.h"
#include "platform/base/system.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace korvel {
namespace {

/// File systems allow 255 bytes. The rest is left for a distinguishing number and the extensions.
constexpr int longest_file_name = 230;
constexpr int longest_sheet_name = 31;

void chop_character(QString& text)
{
    // The text must not be empty, which holds for callers that chop only what is over a limit.
    text.chop(text.back().isLowSurrogate() ? 2 : 1);
}

} // namespace

QString clean_file_name(const QString& text)
{
    static const QRegularExpression forbidden(R"([\x00-\x1f<>:"/\\|?*]|\A\.)");
    static const QRegularExpression device(R"(\A(CON|PRN|AUX|NUL|COM\d|LPT\d) *(\.|\z))",
                                           QRegularExpression::CaseInsensitiveOption);
    // The way through UTF-8 drops halves of surrogate pairs, on which no pattern would match.
    QString name = QString::fromUtf8(text.trimmed().left(longest_file_name).toUtf8()).replace(forbidden, "_");
    if (name.contains(device))
        name.prepend(u'_');
    // The limit counts bytes here: 100 Chinese characters take 300, so 24 of them go and 228 bytes
    // stay.
    while (name.toUtf8().size() > longest_file_name)
        chop_character(name);
    return name.isEmpty() ? unnamed : name;
}

QString clean_sheet_name(const QString& text)
{
    static const QRegularExpression forbidden(R"([\x00-\x1f:/\\?*\[\]]|\A'|'\z)");
    QString name = QString::fromUtf8(text.trimmed().toUtf8());
    while (name.size() > longest_sheet_name)
        chop_character(name);
    if (name.compare("History", Qt::CaseInsensitive) == 0) // Excel keeps this one for itself
        name += u'_';
    // Replacing comes after cutting, which can bring an apostrophe to the end, where it is
    // forbidden. The length stays the same.
    return name.isEmpty() ? unnamed : name.replace(forbidden, "_");
}

void replace_file(const QString& path, const QByteArray& content)
{
    Draft draft(path);
    QFile file(draft.path());
    // write() may only fill a buffer; flush() lets a full disk show before the old file gives way.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size() ||
        !file.flush())
        refuse_unwritable(path);
    file.close();
    if (!draft.put_in_place(true))
        refuse_unwritable(path);
}

void refuse_unwritable(const QString& path)
{
    throw Refusal("无法写入文件【" + QDir::toNativeSeparators(path) +
                  "】！\n请检查该文件是否正被其他程序打开、文件夹是否允许写入、磁盘是否已满。");
}

} // namespace korvel
