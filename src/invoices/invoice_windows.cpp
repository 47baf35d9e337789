#include "invoices/invoice_windows.h"

#include "invoices/dlgdtarechbem.h"
#include "invoices/dlgrevonbis.h"
#include "invoices/dtarechverw.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

void registerInvoices()
{
    DateRangePicker::factory().install([](QWidget* owner) -> std::unique_ptr<DateRangePicker> {
        return std::make_unique<DLGREVONBIS>(owner);
    });
    WindowCommands::standard().add(QStringLiteral("ZEZEDAZOSSUCHE"), [](WINSHELL& shell) {
        if (shell.singleWindowFree(QStringLiteral("DTARECHVERW")))
            shell.showChild(new DTARECHVERW(&shell));
    });
    WindowCommands::standard().add(QStringLiteral("MENRECHBEM"), [](WINSHELL& shell) {
        DLGDTARECHBEM dialog(&shell);
        dialog.setWindowTitle(QStringLiteral(" ZAHLUNGSBEMERKUNG "));
        dialog.Show();
    });
}
