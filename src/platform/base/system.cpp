#include "platform/base/system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace korvel {

bool start_calculator()
{
#ifdef Q_OS_WIN
    const QStringList calculators{"calc.exe"};
#else
    const QStringList calculators{"gnome-calculator", "kcalc",      "mate-calc", "deepin-calculator",
                                  "kylin-calculator", "galculator", "xcalc"};
#endif
    return std::ranges::any_of(calculators, [](const QString& name) {
        const QString program = QStandardPaths::findExecutable(name);
        return !program.isEmpty() && QProcess::startDetached(program, {});
    });
}

QString default_backup_folder()
{
#ifdef Q_OS_WIN
    return R"(D:\GZSJZLBC)";
#else
    return QDir::home().filePath("GZSJZLBC");
#endif
}

void sync_folder(const QDir& folder)
{
#ifdef Q_OS_WIN
    // A folder opens only with backup semantics, and NTFS flushes its entries only through a handle that
    // may write.
    const QString path = QDir::toNativeSeparators(folder.absolutePath());
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        FlushFileBuffers(handle);
        CloseHandle(handle);
    }
#else
    const int descriptor =
        open(QFile::encodeName(folder.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
#endif
}

bool make_folder(const QDir& folder)
{
    QStringList missing;
    for (QFileInfo up(folder.absolutePath()); !up.exists() && !up.isRoot(); up.setFile(up.path()))
        missing.prepend(up.filePath());
    if (!folder.mkpath("."))
        return false;
    for (const QString& created : missing)
        sync_folder(QFileInfo(created).dir());
    return true;
}

} // namespace korvel
