// The menu and toolbar of a data window. A command goes to the data window when it has a method of
// that name, else to the main window; an item that neither carries out is shown disabled. A data
// window that carries its commands by name (a CommandHost) gets every item that is no command of the
// main menu: its command of that name when it has one, else its MENUCOMMAND with the item's name.
// The "&Fenster" pop-up lists the open windows of the main window; a toolbar button is enabled and
// disabled with its menu item.
#pragma once

#include "shell/mendatenfenster_vo.h"
#include "shell/menu_builder.h"

#include <QPointer>

class QMenuBar;
class QToolBar;
class WINSHELL;

// A data window that takes the menu items it has no command for by their names.
class MenuCommandReceiver {
public:
    virtual ~MenuCommandReceiver() = default;
    virtual void MENUCOMMAND(const QString& name) = 0;
};

class MENDATENFENSTER : public MENDATENFENSTER_VO, public MenuBuilder {
public:
    MENDATENFENSTER(QMenuBar* bar, QToolBar* tools, QObject* dataWindow, WINSHELL* shell);

private:
    void bind(QAction* action, QObject* dataWindow, WINSHELL* shell);
    void fillWindowList();

    QPointer<WINSHELL> m_shell;
};
