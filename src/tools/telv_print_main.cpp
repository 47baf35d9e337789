// Entry point of telv-print.
#include "shell/dlgrech_uni.h"
#include "tools/console_message_service.h"
#include "tools/telv_print.h"

#include <QApplication>
#include <cstdlib>
#include <iostream>

namespace {

// The console's answers, and the print options confirmed as they are stored: the document keeps
// the parts the user chose for it, and where it goes is the tool's file.
class PrintMessageService : public tools::ConsoleMessageService {
public:
    using ConsoleMessageService::ConsoleMessageService;

    int runModal(QDialog& dialog) override
    {
        auto* options = qobject_cast<DLGRECH_UNI*>(&dialog);
        if (!options)
            return ConsoleMessageService::runModal(dialog);
        options->PSHOK();
        return options->result();
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Printing lays out pages with fonts; no window is shown.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Telv-Zezedazo"));
    PrintMessageService messages(std::cerr);
    platform::gui::MessageService::install(&messages);
    tools::TelvPrint print(std::cerr);
    const int status = print.run(std::vector<std::string>(argv + 1, argv + argc));
    platform::gui::MessageService::install(nullptr);
    return status;
}
