// Entry point of telv-install.
#include "tools/console_message_service.h"
#include "tools/telv_install.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    // The table check's progress dialog needs a window system; the installer shows no window.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    tools::ConsoleMessageService messages(std::cerr);
    platform::gui::MessageService::install(&messages);
    tools::TelvInstall install(std::cerr);
    const int status = install.run(std::vector<std::string>(argv + 1, argv + argc));
    platform::gui::MessageService::install(nullptr);
    return status;
}
