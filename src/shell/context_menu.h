// A context menu from a menu table whose items lie in one pop-up (such as the position grid's
// MENDTAMIET_AUFT): opened over its widget by a right click or the menu key, each item runs the
// host's command of the item's name.
#pragma once

#include "platform/gui/command_table.h"
#include "shell/menu_builder.h"

#include <QObject>

class QMenu;
class QWidget;

class ContextMenu : public QObject, public MenuBuilder {
    Q_OBJECT
public:
    // `popupId` names the pop-up of `spec` that holds the items.
    ContextMenu(const MenuSpec& spec, int popupId, QWidget* widget, platform::gui::CommandHost& host);

    QMenu* menu() const { return m_menu; }

private:
    QMenu* m_menu;
};
