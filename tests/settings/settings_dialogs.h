// The settings dialogs as the main menu opens and OK closes them.
#pragma once

#include "settings/settings_windows.h"
#include "shell/child_data_dialog.h"
#include "shell/window_commands.h"
#include "shell/winshell.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace telv::test {

// The settings' menu commands, added before a main window is made (declare a member of this type
// before the WINSHELL member).
struct SettingsRegistered {
    SettingsRegistered() { registerSettings(WindowCommands::standard()); }
};

// Runs the main-menu command and returns the dialog it opened (the newest of its class).
template <class Dialog>
Dialog& openFromMenu(WINSHELL& shell, const char* command)
{
    EXPECT_TRUE(shell.runCommand(QString::fromLatin1(command)));
    const QList<Dialog*> open = shell.findChildren<Dialog*>();
    EXPECT_FALSE(open.isEmpty());
    return *open.last();
}

// OK, and the dialog is gone.
inline void closeWithOk(ChildDataDialog& dialog)
{
    dialog.PSHOK();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace telv::test
