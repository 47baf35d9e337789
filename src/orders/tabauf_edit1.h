// The edit page of the order window: the current order in its bound controls, and the grid of its
// positions, whose double click edits the position and whose context menu (MENDTAMIET_AUFT) offers
// the position commands. Every button runs the window's command of its name.
#pragma once

#include "platform/gui/form_page.h"
#include "platform/gui/gridbrowser.h"

class ContextMenu;

class TABAUF_EDIT1 : public platform::gui::FormPage {
    Q_OBJECT
public:
    TABAUF_EDIT1(platform::gui::CommandHost& window, platform::dataserver::DataServer& orders);

    platform::gui::GridBrowser* grid() const { return m_grid; }
    ContextMenu* contextMenu() const { return m_menu; }

    // A double click in the position grid: the window's PSHEDIT.
    void CELLDOUBLECLICK();

private:
    platform::gui::GridBrowser* m_grid;
    ContextMenu* m_menu;
};
