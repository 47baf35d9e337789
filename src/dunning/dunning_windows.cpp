/*
 * Ties each command name to a handler that builds its dialog on the given shell at every call, so
 * no window is kept here.
 */
#include "dunning/dunning_windows.h"

#include "dunning/dlgmahngrundauswahl.h"
#include "dunning/dtadlgfeiertage.h"
#include "dunning/dtadlgmahneinstell.h"
#include "dunning/dtadlgmahninkasso.h"
#include "dunning/dtadlgmahnneu.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

namespace {

void MAHNNEU(WINSHELL& shell, int selector)
{
    // The dialog lives on the stack, so this relies on Show() returning only once the user is done
    // with it.
    DTADLGMAHNNEU review(&shell, selector);
    review.Show();
}

void MAHNINKASSO(WINSHELL& shell)
{
    // Unlike the stack dialogs, this window outlives the call: show() returns at once, and
    // WA_DeleteOnClose frees the object when it closes.
    auto* cases = new DTADLGMAHNINKASSO(&shell);
    cases->setAttribute(Qt::WA_DeleteOnClose);
    cases->setWindowTitle(QStringLiteral("Mahnwesen - Inkassoanzeige"));
    cases->show();
}

} // namespace

void registerDunning(WindowCommands& commands)
{
    commands.add(QStringLiteral("MAHNVERWALTUNG"), [](WINSHELL& shell) {
        DLGMAHNGRUNDAUSWAHL choice(&shell);
        choice.Show();
        // An answer other than these two opens nothing.
        if (choice.WAHL() == DLGMAHNGRUNDAUSWAHL::kNeu)
            MAHNNEU(shell, 1);
        else if (choice.WAHL() == DLGMAHNGRUNDAUSWAHL::kInkasso)
            MAHNINKASSO(shell);
    });
    commands.add(QStringLiteral("MAHNEINSTELL"), [](WINSHELL& shell) {
        DTADLGMAHNEINSTELL settings(&shell);
        settings.Show();
    });
    commands.add(QStringLiteral("MENFEIERTAGE"), [](WINSHELL& shell) {
        DTADLGFEIERTAGE holidays(&shell);
        holidays.setWindowTitle(QStringLiteral(" F E I E R T A G E "));
        holidays.Show();
    });
}
