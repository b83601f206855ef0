#include "platform/tables/database.h"
#include "ui/look.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As on a fresh system, whose language is not Chinese: the program's own texts must not depend on it.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // A file that another program holds is refused after this wait, so that the tests of it take no seconds.
    korvel::Database::busy_wait = std::chrono::milliseconds(50);
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    korvel::install_look();
    return RUN_ALL_TESTS();
}
