/*
 * Opens Qt's file dialogs on a temporary folder with known contents and compares the rows of their
 * detail view. A dialog blocks its caller in an event loop of its own, so a timer set beforehand
 * reads the rows from within that loop and then cancels the dialog. The process works inside the
 * temporary folder during a test and returns to its former one afterwards.
 */
#include "support/driver.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <filesystem>

namespace korvel {
namespace {

using testing::UnorderedElementsAre;

/// A folder and a workbook, as they are shown by Qt's choosers: those of the exports, of the import, and
/// of the printer prompt's file.
class FileChoosers : public testing::Test {
protected:
    FileChoosers()
    {
        // Where the choosers open.
        QDir::setCurrent(folder.path());
        EXPECT_TRUE(QDir(folder.path()).mkdir("十月工资"));
        QFile workbook(folder.filePath("工资.xls"));
        EXPECT_TRUE(workbook.open(QIODevice::WriteOnly));
        // One byte more than 2 KB, which the chooser is expected to show rounded up, as "3 KB".
        workbook.write(QByteArray(2049, 'x'));
        // Closed before the time is set, since a later flush of the contents would change it
        // again.
        workbook.close();
        for (const QString name : {"十月工资", "工资.xls"})
            modify(folder.filePath(name), QDateTime(QDate(2014, 10, 15), QTime(9, 30)));
    }

    /// Each row of the details in the chooser that `choose` opens, with its cells joined by "|", once the
    /// folder is read. The chooser is then cancelled.
    QStringList details(const std::function<void()>& choose, const QString& picture)
    {
        QStringList rows;
        // Must be set before the chooser opens, because choose returns only when the chooser is
        // closed. The lambda may hold the local rows by reference for the same reason.
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!chooser) {
                ADD_FAILURE() << "no chooser";
                // Some other modal window would keep choose from returning, so it is closed and
                // the test fails instead of hanging.
                if (QApplication::activeModalWidget())
                    QApplication::activeModalWidget()->close();
                return;
            }
            rows = rows_when_read(*chooser);
            Driver(chooser).picture(picture);
            chooser->reject();
        });
        choose();
        return rows;
    }

    // Runs before the temporary folder is destroyed, so the process has left it when it is
    // removed.
    ~FileChoosers() override { QDir::setCurrent(working_folder_); }

    QTemporaryDir folder;

private:
    QStringList rows_when_read(QFileDialog& chooser) const
    {
        auto* files = chooser.findChild<QFileSystemModel*>();
        QSignalSpy read(files, &QFileSystemModel::directoryLoaded);
        // Rows alone could be an unfinished listing, and a signal may belong to another folder, so
        // both are asked for. Comparing as QFileInfo lets a differently written path to the same
        // folder match.
        const auto has_read = [&] {
            return files->rowCount(files->index(folder.path())) > 0 &&
                   std::any_of(read.cbegin(), read.cend(), [&](const QList<QVariant>& signal) {
                       return QFileInfo(signal.at(0).toString()) == QFileInfo(folder.path());
                   });
        };
        while (!has_read()) {
            // Each signal ends one wait and the condition is tried again; a wait that runs out
            // without a signal gives up with a failure.
            if (!read.wait()) {
                ADD_FAILURE() << "the folder is not read";
                return {};
            }
        }

        const auto& view = *chooser.findChild<QTreeView*>("treeView");
        const QAbstractItemView& cells_of = view; // whose size hint is public
        const QAbstractItemModel& shown = *view.model();
        QStringList rows;
        for (int row = 0; row < shown.rowCount(view.rootIndex()); ++row) {
            QStringList cells;
            for (int column = 0; column < shown.columnCount(view.rootIndex()); ++column) {
                cells << shown.index(row, column, view.rootIndex()).data().toString();
                // A column narrower than its contents would cut a text, which the cell data alone
                // would not show.
                EXPECT_GE(view.columnWidth(column), cells_of.sizeHintForColumn(column))
                    << "column " << column;
            }
            rows << cells.join(u'|');
        }
        return rows;
    }

    // Set before the constructor's body changes the working folder, so it holds the former one.
    QString working_folder_ = QDir::currentPath();

    static void modify(const QString& path, const QDateTime& time)
    {
        // The file clock may count from another start than the calendar, so the time is given as a
        // distance from now. For a time an hour ago secsTo gives -3600, which puts the file's time
        // 3600 seconds before the clock's present.
        std::filesystem::last_write_time(std::filesystem::path(path.toStdU16String()),
                                         std::filesystem::file_time_type::clock::now() +
                                             std::chrono::seconds(QDateTime::currentDateTime().secsTo(time)));
    }
};

TEST_F(FileChoosers, ShowTypesAndDatesInChineseWhateverTheSystemsLanguage)
{
    // A folder has no size, hence the empty cell between its name and its type.
    const QString chosen_folder = "十月工资||文件夹|2014/10/15 09:30";
    const QString chosen_file = "工资.xls|3 KB|XLS 文件|2014/10/15 09:30";
    QtDialogs dialogs;
    // The folder chooser lists no files, so the workbook is missing from its rows.
    EXPECT_THAT(details([&] { dialogs.choose_folder("请选择形成Excel文件所在的文件夹：", "文件目录选择："); },
                        "folder_chooser"),
                UnorderedElementsAre(chosen_folder));
    EXPECT_THAT(details([&] { dialogs.choose_file("选择Excel文件", "Excel文件 (*.xls)"); }, "file_chooser"),
                UnorderedElementsAre(chosen_folder, chosen_file));
    // As the printer prompt asks for its file.
    EXPECT_THAT(details([&] { QFileDialog::getSaveFileName(nullptr, "打印到文件", folder.path()); },
                        "print_file_chooser"),
                UnorderedElementsAre(chosen_folder, chosen_file));
}

} // namespace
} // namespace korvel
