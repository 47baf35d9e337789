/*
 * Binds command names to short functions that build the article windows, and installs the
 * factories for two pickers. Nothing is created at registration; each window or dialog comes into
 * being when its command runs. Other libraries ask for the pickers by their abstract types and so
 * need no header of the concrete dialogs.
 */
#include "articles/article_windows.h"

#include "articles/dlgartikelangleich.h"
#include "articles/dlgdtamietartsuch.h"
#include "articles/dlgmwstartikel.h"
#include "articles/dtadlgdatanormsuch.h"
#include "articles/dtadlgeinheit.h"
#include "articles/dtadlgmwst.h"
#include "articles/dtamietartikel.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

void registerArticles(WindowCommands& commands)
{
    commands.add(QStringLiteral("MIETARTIKEL"), [](WINSHELL& shell) {
        // Asked before the window is constructed, so a second call does not build one in vain.
        if (shell.singleWindowFree(QStringLiteral("DTAMIETARTIKEL")))
            shell.showChild(new DTAMIETARTIKEL(&shell));
    }, &DTAMIETARTIKEL_VO::spec());
    commands.add(QStringLiteral("MENEINHEIT"), [](WINSHELL& shell) {
        DTADLGEINHEIT dialog(&shell);
        dialog.setWindowTitle(QStringLiteral(" E I N H E I T "));
        dialog.Show();
    });
    commands.add(QStringLiteral("MENMWST"), [](WINSHELL& shell) {
        DTADLGMWST dialog(&shell);
        dialog.setWindowTitle(QStringLiteral(" M W S T "));
        dialog.Show();
    });
    commands.add(QStringLiteral("PSHPREISPFLEGE"), [](WINSHELL& shell) {
        // Show() runs this dialog modally, so the local object lives until the user closes it.
        DLGARTIKELANGLEICH dialog(&shell);
        dialog.Show();
    });
    commands.add(QStringLiteral("PSHMWSTPFLEGE"), [](WINSHELL& shell) {
        DLGMWSTARTIKEL dialog(&shell);
        dialog.Show();
    });
    // Each request gets a picker of its own, which belongs to the caller through the unique_ptr.
    ArticlePicker::factory().install([](const ArticlePickRequest& request) -> std::unique_ptr<ArticlePicker> {
        return std::make_unique<DLGDTAMIETARTSUCH>(request);
    });
    DatanormPicker::factory().install([](QWidget* owner) -> std::unique_ptr<DatanormPicker> {
        return std::make_unique<DTADLGDATANORMSUCH>(owner);
    });
}
