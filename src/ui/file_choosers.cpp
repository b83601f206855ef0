#include "ui/file_choosers.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QTreeView>

namespace korvel {
namespace {

/// Qt writes a file's size, type and date in the system's language, and leaves "Folder" and "bytes"
/// untranslated. These are as a Chinese desktop shows them: 12 KB, 文件夹, XLS 文件, 2014/10/15 09:30.
class ChineseDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    static constexpr int size_column = 1;
    static constexpr int type_column = 2;
    static constexpr int date_column = 3;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || index.column() < size_column || index.column() > date_column)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        switch (index.column()) {
        case size_column: {
            constexpr qint64 kilobyte = 1024;
            return files->isDir(file)
                       ? QString()
                       : chinese.toString((files->size(file) + kilobyte - 1) / kilobyte) + " KB";
        }
        case type_column:
            if (files->isDir(file))
                return "文件夹";
            if (const QString suffix = files->fileInfo(file).suffix().toUpper(); !suffix.isEmpty())
                return suffix + " 文件";
            return "文件";
        default:
            return chinese.toString(files->lastModified(file), QLocale::ShortFormat);
        }
    }
};

void show_chinese_details(QFileDialog& chooser)
{
    auto* details = chooser.findChild<QTreeView*>("treeView");
    if (!details || chooser.proxyModel())
        return;
    chooser.setProxyModel(new ChineseDetails(&chooser));
    // Qt makes room for an English date, which is shorter; the name takes what the details leave.
    QHeaderView& columns = *details->header();
    columns.setStretchLastSection(false);
    columns.setSectionResizeMode(0, QHeaderView::Stretch);
    for (const int column :
         {ChineseDetails::size_column, ChineseDetails::type_column, ChineseDetails::date_column})
        columns.setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

/// Catches each chooser as it is shown, whoever made it.
class ChineseFileChoosers : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* chooser = qobject_cast<QFileDialog*>(watched))
                show_chinese_details(*chooser);
        }
        return false;
    }
};

} // namespace

void make_file_choosers_chinese()
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    qApp->installEventFilter(new ChineseFileChoosers(qApp));
}

} // namespace korvel
