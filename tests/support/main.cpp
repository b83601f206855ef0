#include "ui/look.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    korvel::install_look();
    return RUN_ALL_TESTS();
}
