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
        : Refusal(file_names(files) + "已经损坏或缺失，本系统不能使用其中的数据！\n"
                                      "请按说明文件README中“Where the data lies”一节的步骤，\n"
                                      "换上最近一次保存的数据。本次操作已经取消。")
    {
    }
};

} // namespace korvel
