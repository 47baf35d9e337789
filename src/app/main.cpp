// The main program: no arguments; settings file and data folder as the working folder gives them.
#include "shell/app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Telv-Zezedazo"));
    application.setQuitOnLastWindowClosed(false);
    APP app;
    app.START();
    return 0;
}
