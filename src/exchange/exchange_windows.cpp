/*
 * Adds two commands to the main window; each builds its dialog with the shell as owner and runs it
 * modally until it closes.
 */
#include "exchange/exchange_windows.h"

#include "exchange/dlgexport.h"
#include "exchange/dlgimport.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

void registerExchange(WindowCommands& commands)
{
    commands.add(QStringLiteral("NBEXPORT"), [](WINSHELL& shell) {
        DLGEXPORT dialog(&shell);
        dialog.runModal();
    });
    commands.add(QStringLiteral("NBIMPORT"), [](WINSHELL& shell) {
        DLGIMPORT dialog(&shell);
        dialog.runModal();
    });
}
