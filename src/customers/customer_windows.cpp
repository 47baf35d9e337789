/*
 * Registers two menu commands and the customer picker's factory, so that other code can open these
 * windows by command name or through CustomerPicker without including their classes.
 */
#include "customers/customer_windows.h"

#include "customers/dlgdtaanrede.h"
#include "customers/dtadlgkunsuche.h"
#include "customers/dtakunden.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

void registerCustomers(WindowCommands& commands)
{
    commands.add(QStringLiteral("KUNDENVERWALTUNG"), [](WINSHELL& shell) {
        // Asked before the window is constructed, so a refused second call creates nothing.
        if (shell.singleWindowFree(QStringLiteral("DTAKUNDEN")))
            shell.showChild(new DTAKUNDEN(&shell));
    }, &DTAKUNDEN_VO::spec());
    commands.add(QStringLiteral("SYSANREDE"), [](WINSHELL& shell) {
        DLGDTAANREDE dialog(&shell);
        dialog.setWindowTitle(QStringLiteral("  A N R E D E"));
        dialog.Show();
    });
    CustomerPicker::factory().install([](QWidget* owner, const QString& preset) -> std::unique_ptr<CustomerPicker> {
        return std::make_unique<DTADLGKUNSUCHE>(owner, preset);
    });
}
