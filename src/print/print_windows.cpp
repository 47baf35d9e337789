/*
 * Connects the printing dialogs with the main window: a callback for its print requests and two
 * named commands for the letter lists. The two letter dialogs are local objects and last only
 * until their Show returns.
 */
#include "print/print_windows.h"

#include "print/dtadlgdruck.h"
#include "print/dtadlgtype.h"
#include "print/dtadlgvorlage.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

void registerPrinting(WindowCommands& commands)
{
    WINSHELL::installPrintMenu([](WINSHELL& shell, const PrintRequest& request, const QString& kind) {
        auto dialog = std::make_unique<DTADLGDRUCK>(&shell, request, kind);
        // With a document kind the dialog has printed and closed while it was made.
        if (!kind.isEmpty())
            return;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // From here the dialog belongs to Qt and deletes itself on closing; on the early return
        // above, the unique_ptr destroys it instead.
        dialog.release()->show();
    });
    commands.add(QStringLiteral("BRIEF_TYPE"), [](WINSHELL& shell) {
        DTADLGTYPE types(&shell);
        types.setWindowTitle(QStringLiteral(" Brieftypen"));
        types.Show();
    });
    commands.add(QStringLiteral("BRIEF_VORLAGE"), [](WINSHELL& shell) {
        DTADLGVORLAGE templates(&shell);
        templates.setWindowTitle(QStringLiteral(" Briefvorlagen"));
        templates.Show();
    });
}
