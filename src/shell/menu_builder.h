// Makes the Qt menu bar (or the menu) of a menu table and finds its actions by command name.
#pragma once

#include "shell/menu_spec.h"

#include <QHash>
#include <QList>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MenuBuilder {
public:
    // Fills `bar` with the items of `spec`. Every item gets an action named after its command.
    explicit MenuBuilder(const MenuSpec& spec, QMenuBar* bar);
    // The same in a menu (a context menu's holder).
    MenuBuilder(const MenuSpec& spec, QMenu* menu);

    // The item actions of a command (pop-ups carry a name but no command); empty when none.
    QList<QAction*> actions(const QString& command) const;
    // The action of the item with this id, nullptr when the table has none.
    QAction* action(int id) const { return m_byId.value(id, nullptr); }
    // The pop-up menu opened by the item with this id, nullptr when it is no pop-up.
    QMenu* popup(int id) const { return m_popups.value(id, nullptr); }
    const QList<QAction*>& itemActions() const { return m_items; }

private:
    void build(const MenuSpec& spec, QWidget* top);

    QHash<int, QAction*> m_byId;
    QHash<int, QMenu*> m_popups;
    QList<QAction*> m_items;  // actions of the items (not of the pop-ups), in table order
};
