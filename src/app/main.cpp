// The main program: no arguments; settings file and data folder as the working folder gives them.
#include "db/base/checkregistry.h"
#include "shell/app.h"
#include "tools/telv_install.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Telv-Zezedazo"));
    application.setQuitOnLastWindowClosed(false);
    tools::TelvInstall::registerChecks(db::CheckRegistry::standard());
    APP app;
    app.START();
    return 0;
}
