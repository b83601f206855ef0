#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace korvel {

/// A step cannot be done with what the operator gave it. The step is rolled back, the message is shown as
/// it stands, and the program goes on. Every other exception ends the program.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

/// A refusal after which the program cannot go on, such as when the files that a restore has put in place
/// cannot be opened: it is shown, and the program ends.
class FinalRefusal : public Refusal {
public:
    using Refusal::Refusal;
};

/// 文件【a】 or 文件【a】、【b】, of the files' own names.
inline QString file_names(const QStringList& files)
{
    QStringList names;
    for (const QString& file : files)
        names << u'【' + QFileInfo(file).fileName() + u'】';
    return "文件" + names.join(u'、');
}

/// A file that is damaged, cut short, missing or no database at all. Nothing can be done with it until the
/// files of a saved set take its place, as README says under "Where the data lies".
class DamagedFile : public Refusal {
public:
    explicit DamagedFile(const QStringList& files)
        : DamagedFile(files, "已经损坏或缺失，本系统不能使用其中的数据！")
    {
    }

protected:
    /// `fault` ends the first line, which begins with the files' names.
    DamagedFile(const QStringList& files, const QString& fault)
        : Refusal(file_names(files) + fault +
                  "\n请按说明文件README中“Where the data lies”一节的步骤，\n"
                  "换上最近一次保存的数据。本次操作已经取消。")
    {
    }
};

/// A database whose text another tool keeps in UTF-16: SQLite cannot use it together with the others, which
/// keep it in UTF-8, as Korvel writes it.
class ForeignEncoding : public DamagedFile {
public:
    ForeignEncoding(const QString& file, const QString& encoding)
        : DamagedFile({file}, "的文字是" + encoding + "编码，不是UTF-8编码，\n本系统不能使用其中的数据！"),
          encoding_(encoding)
    {
    }

    /// As SQLite names it, such as UTF-16le.
    QString encoding() const { return encoding_; }

private:
    QString encoding_;
};

} // namespace korvel
