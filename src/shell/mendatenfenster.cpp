/*
 * Connects the menu items of a data window to whoever carries them out, and mirrors some of them
 * as toolbar buttons. The menu is built from its table first, then each item is bound, then the
 * buttons are made from the finished items. A button has no command of its own: it triggers its
 * menu item, so both take the same route.
 */
#include "shell/mendatenfenster.h"

#include "platform/gui/command_table.h"
#include "shell/shell_background.h"
#include "shell/tabdatabrowser.h"
#include "shell/winshell.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

MENDATENFENSTER::MENDATENFENSTER(QMenuBar* bar, QToolBar* tools, QObject* dataWindow, WINSHELL* shell)
    : MenuBuilder(spec(), bar)
    , m_shell(shell)
{
    for (QAction* action : itemActions())
        bind(action, dataWindow, shell);
    if (QMenu* windows = popup(kWindowList))
        QObject::connect(windows, &QMenu::aboutToShow, windows, [this] { fillWindowList(); });
    tools->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolButtonSpec& button : toolbar()) {
        if (button.menuId == 0) {
            tools->addSeparator();
            continue;
        }
        // A button's id must belong to an item of the menu table, as the action found is used
        // without a null check.
        QAction* item = action(button.menuId);
        auto* tool = tools->addAction(QApplication::style()->standardIcon(button.picture), button.tip);
        tool->setObjectName(item->objectName());
        tool->setEnabled(item->isEnabled());
        QObject::connect(tool, &QAction::triggered, item, &QAction::trigger);
        // The enabled state is copied once above and then followed here, so a later change to the
        // menu item reaches the button too.
        QObject::connect(item, &QAction::changed, tool, [tool, item] { tool->setEnabled(item->isEnabled()); });
    }
}

void MENDATENFENSTER::bind(QAction* action, QObject* dataWindow, WINSHELL* shell)
{
    const QByteArray command = action->objectName().toLatin1();
    auto* host = dynamic_cast<platform::gui::CommandHost*>(dataWindow);
    // A name that also stands in the main menu skips the by-name route below, but a method of that
    // name in the data window still comes before the main window's command.
    const bool mainMenuCommand = shell && !shell->menu().actions(action->objectName()).isEmpty();
    if (host && !mainMenuCommand) {
        auto* receiver = dynamic_cast<MenuCommandReceiver*>(dataWindow);
        // The command is looked up at each trigger, not while binding, so the item stays enabled
        // even when the host has no command of that name.
        QObject::connect(action, &QAction::triggered, dataWindow, [host, receiver, name = action->objectName()] {
            if (const auto run = host->command(name))
                run();
            else if (receiver)
                receiver->MENUCOMMAND(name);
        });
    } else if (hasMethod(dataWindow, (command + "()").constData())) {
        QObject::connect(action, &QAction::triggered, dataWindow,
                         [dataWindow, command] { QMetaObject::invokeMethod(dataWindow, command.constData()); });
    } else if (shell && shell->hasCommand(action->objectName())) {
        QObject::connect(action, &QAction::triggered, shell,
                         [shell, name = action->objectName()] { shell->runCommand(name); });
    } else {
        action->setEnabled(false);
    }
}

// Runs each time the pop-up is about to open. The "openWindow" property marks the separator and
// the window entries added last time, so just these are removed and the fixed items of the table
// stay.
void MENDATENFENSTER::fillWindowList()
{
    QMenu* windows = popup(kWindowList);
    for (QAction* action : windows->actions())
        if (action->property("openWindow").toBool())
            windows->removeAction(action);
    if (!m_shell)
        return;
    windows->addSeparator()->setProperty("openWindow", true);
    ShellBackground& area = m_shell->background();
    for (QMdiSubWindow* window : area.subWindowList()) {
        QAction* entry = windows->addAction(window->windowTitle());
        entry->setProperty("openWindow", true);
        QObject::connect(entry, &QAction::triggered, &area, [&area, window] { area.setActiveSubWindow(window); });
    }
}
