/*
 * Ties two command names to handlers that create the dialog with the calling shell as its owner
 * and pass it to ChildDataDialog::open.
 */
#include "settings/settings_windows.h"

#include "settings/dlgdtakopffuss.h"
#include "settings/dlgdtasysdbf.h"
#include "shell/window_commands.h"

void registerSettings(WindowCommands& commands)
{
    commands.add(QStringLiteral("SYSGRUND"), [](WINSHELL& shell) { ChildDataDialog::open(new DLGDTASYSDBF(&shell)); });
    commands.add(QStringLiteral("KOPFFUSS"), [](WINSHELL& shell) { ChildDataDialog::open(new DLGDTAKOPFFUSS(&shell)); });
}
