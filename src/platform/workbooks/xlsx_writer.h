#pragma once

#include "platform/workbooks/sheet.h"

#include <QDir>
#include <QMultiHash>
#include <QSet>

#include <functional>

namespace korvel {

/// Hears how many of the steps of a save are done.
using SaveProgress = std::function<void(int done, int steps)>;

/// The folder of one export, which saves each sheet as an .xlsx workbook of its own. A workbook that takes
/// the place of an older one is on the disk with its name before the older one goes; the names of the new
/// ones are on the disk once the folder is gone.
class WorkbookFolder {
public:
    explicit WorkbookFolder(const QDir& folder);
    ~WorkbookFolder();
    Q_DISABLE_COPY_MOVE(WorkbookFolder)

    /// Saves under the cleaned name and gives the path without its extension. An older workbook of that
    /// name, .xlsx or .xls, gives way once the new one is complete; one of this same export never does,
    /// and the newcomer is called "name(2)". Throws a `Refusal` when the file cannot be written.
    QString save(const Sheet& sheet, const QString& name, const SaveProgress& progress = {});

private:
    QString unused_name(const QString& name);

    QDir folder_;
    // Both by names in folded case, since not every file system tells the cases apart.
    QSet<QString> used_names_;
    QMultiHash<QString, QString> xls_files_;
    bool named_ = false; ///< a workbook has a name that is not yet on the disk
};

} // namespace korvel
