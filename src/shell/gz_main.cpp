#include "shell/gz_main.h"

#include "platform/base/refusal.h"
#include "shell/gzzcd.h"

#include <QApplication>
#include <QLockFile>

namespace korvel {

int gz_main(const QDir& program_folder, Dialogs& dialogs)
{
    // A running program also holds the system's lock on the file, which Qt never breaks. So a file of any
    // age may be taken for stale, and what a killed run leaves never blocks the next.
    QLockFile lock(program_folder.filePath("korvel.lock"));
    lock.setStaleLockTime(1);
    if (!lock.tryLock() && lock.error() == QLockFile::LockFailedError) {
        dialogs.tell({"Korvel已经运行了！", "Korvel："});
        return EXIT_FAILURE;
    }

    // The main window's caption changes, so other programs find Korvel by this hidden frame.
    QWidget frame;
    frame.setWindowTitle("Korvel");
    frame.winId();

    try {
        Session session(program_folder);
        gzzcd main_window(session, dialogs);
        main_window.show_centred();
        QApplication::exec();
        return main_window.has_failed() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const Refusal& refusal) {
        // Data that the program cannot use, found before the main window can show it.
        dialogs.tell({refusal.message() + start_refused, title::sincere, Icon::stop});
        return EXIT_FAILURE;
    } catch (const std::exception&) {
        cuowuts(dialogs);
        return EXIT_FAILURE;
    }
}

void cuowuts(Dialogs& dialogs)
{
    dialogs.tell(
        {"很遗憾，您操作出现错误！\n"
         "主要原因是您没有添加工资项目或员工资料，或您设定了相同工资项目，或工资资料为0，或同时打开多个操作模块。\n"
         "请详细阅读本系统附带的操作说明后，按要求进行操作，或直接和编者联系。",
         title::kind, Icon::stop});
}

} // namespace korvel
