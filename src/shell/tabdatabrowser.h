// The list grid of a data window's tab page: a double click is handed to the data window by
// method name (take the record over, or switch to the edit page): by its command of that name when
// the window carries its commands by name (a CommandHost), else by its Qt method.
#pragma once

#include "platform/gui/gridbrowser.h"

#include <QPointer>

class TABDATABROWSER : public platform::gui::GridBrowser {
    Q_OBJECT
public:
    // `page` holds the grid; `dataWindow` owns the page and receives the double clicks.
    TABDATABROWSER(QWidget* page, QObject* dataWindow);
    // A grid made by a page's control table; the page names its data window afterwards.
    explicit TABDATABROWSER(QWidget* page) : TABDATABROWSER(page, nullptr) {}
    void setDataWindow(QObject* dataWindow) { m_dataWindow = dataWindow; }

    // The first of PSHUEBER, PSHUEBERGABE, CHANGE_EDITWIN and PSHARTPOS that the data window
    // has, then CHANGE_ARTIKELEDITWIN when it has that too.
    void CELLDOUBLECLICK();

private:
    QPointer<QObject> m_dataWindow;
};

// True when `receiver` has an invokable method of that signature, such as "PSHEDIT()".
bool hasMethod(const QObject* receiver, const char* signature);
