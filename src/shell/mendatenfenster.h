// The menu and toolbar of a data window. A command goes to the data window when it has a method of
// that name, else to the main window; an item that neither carries out is shown disabled. The
// "&Fenster" pop-up lists the open windows of the main window.
#pragma once

#include "shell/mendatenfenster_vo.h"
#include "shell/menu_builder.h"

#include <QPointer>

class QToolBar;
class WINSHELL;

class MENDATENFENSTER : public MENDATENFENSTER_VO, public MenuBuilder {
public:
    MENDATENFENSTER(QMenuBar* bar, QToolBar* tools, QObject* dataWindow, WINSHELL* shell);

private:
    void bind(QAction* action, QObject* dataWindow, WINSHELL* shell);
    void fillWindowList();

    QPointer<WINSHELL> m_shell;
};
