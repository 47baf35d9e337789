#include "orders/order_windows.h"

#include "orders/dtamiet_auft.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

void registerOrders(WindowCommands& commands)
{
    commands.add(QStringLiteral("AUFTRAGSSUCHE"), [](WINSHELL& shell) {
        if (shell.singleWindowFree(QStringLiteral("DTAMIET_AUFT")))
            shell.showChild(new DTAMIET_AUFT(&shell));
    });
}
