/*
 * Starts the Qt application and runs the program on the current directory.
 */
#include "shell/gz_main.h"
#include "ui/look.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    korvel::install_look();
    korvel::QtDialogs dialogs;
    return korvel::gz_main(QDir::current(), dialogs);
}
