#include "platform/base/system.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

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

} // namespace korvel
