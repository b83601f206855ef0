/*
 * Wraps the system services that differ by platform: finding a calculator, proposing a backup
 * folder, and forcing files and folders onto the disk. Each of these picks its Windows or POSIX
 * branch at compile time. The two functions that make and remove folders are built on them: after
 * a change they sync the parent, because that is where the folder's entry is kept. A creation that
 * fails halfway is undone through the same removal that callers can use.
 */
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
    // Stops at the first program that is both found and started; one that is found but fails to
    // start lets the search go on.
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

bool sync_file(const QString& path)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    // FlushFileBuffers needs write access, so a file that may only be read gives false here, while
    // fsync below manages with a read-only descriptor.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool synced = FlushFileBuffers(handle);
    CloseHandle(handle);
    return synced;
#else
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
#endif
}

std::optional<QStringList> make_folder(const QDir& folder)
{
    QStringList missing;
    // Must run before mkpath, after which nothing would be missing. When /a exists and /a/b/c is
    // asked for, the walk notes /a/b/c, then /a/b, and stops at /a, leaving [/a/b, /a/b/c].
    for (QFileInfo up(folder.absolutePath()); !up.exists() && !up.isRoot(); up.setFile(up.path()))
        missing.prepend(up.filePath());
    if (!folder.mkpath(".")) {
        // mkpath may have made some outer folders before it failed. For those it never made, rmdir
        // just fails.
        remove_empty_folders(missing);
        return std::nullopt;
    }
    for (const QString& created : missing)
        sync_folder(QFileInfo(created).dir());
    return missing;
}

void remove_empty_folders(const QStringList& folders)
{
    // Backwards, since an outer folder becomes empty only once the inner one is gone. rmdir
    // refuses a folder with contents, so files are never lost here.
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder) {
        const QFileInfo removed(*folder);
        if (removed.dir().rmdir(removed.fileName()))
            sync_folder(removed.dir());
    }
}

} // namespace korvel
