/*
 * Ties the order windows to the shell: a menu command that opens DTAMIET_AUFT when none is open
 * yet, and a factory that hands out DLGBRUTTO to callers who know just the GrossPriceDialog
 * interface.
 */
#include "orders/order_windows.h"

#include "orders/dlgbrutto.h"
#include "orders/dtamiet_auft.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

void registerOrders(WindowCommands& commands)
{
    commands.add(QStringLiteral("AUFTRAGSSUCHE"), [](WINSHELL& shell) {
        if (shell.singleWindowFree(QStringLiteral("DTAMIET_AUFT")))
            shell.showChild(new DTAMIET_AUFT(&shell));
    }, &DTAMIET_AUFT_VO::spec());
    GrossPriceDialog::factory().install(
        [](QWidget* owner, double netto, double einkauf, double mwstSatz) -> std::unique_ptr<GrossPriceDialog> {
            return std::make_unique<DLGBRUTTO>(owner, netto, einkauf, mwstSatz);
        });
}
