/*
 * Walks a menu table once, in order, and creates a Qt action for each row, inside the pop-up or
 * bar its level points to. Actions are indexed by id on the way, so ids must be unique: a repeated
 * one would replace the earlier entry.
 */
#include "shell/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

MenuBuilder::MenuBuilder(const MenuSpec& spec, QMenuBar* bar)
{
    build(spec, bar);
}

MenuBuilder::MenuBuilder(const MenuSpec& spec, QMenu* menu)
{
    build(spec, menu);
}

void MenuBuilder::build(const MenuSpec& spec, QWidget* top)
{
    std::vector<QWidget*> parents{top};  // parents[level]: where an item of that level goes
    for (const MenuItemSpec& item : spec.items) {
        // Cuts off pop-ups that are finished. After an item of level 2 the list is bar, pop-up,
        // pop-up; a row of level 1 shortens it to two entries, and the last is its parent. A row
        // may be at most one level deeper than the pop-up open before it, otherwise the parent is
        // null.
        parents.resize(static_cast<std::size_t>(item.level) + 1);
        QWidget* parent = parents.back();
        QAction* action = nullptr;
        if (item.kind == MenuKind::Popup) {
            auto* menu = new QMenu(item.text, parent);
            menu->setObjectName(QString::fromUtf8(item.command));
            action = menu->menuAction();
            parent->addAction(action);
            m_popups.insert(item.id, menu);
            parents.push_back(menu);
        } else {
            action = new QAction(item.text, parent);
            if (!item.accelerator.isEmpty()) {
                action->setShortcut(item.accelerator);
                action->setShortcutContext(Qt::WindowShortcut);
            }
            parent->addAction(action);
            m_items.append(action);
        }
        action->setObjectName(QString::fromUtf8(item.command));
        action->setData(item.id);
        m_byId.insert(item.id, action);
        if (item.separatorFollows) {
            // For a pop-up the last entry is its own new menu, so its holder is the one before.
            // Rows directly in the menu bar get no separator, as the bar is no QMenu.
            auto* menu = qobject_cast<QMenu*>(item.kind == MenuKind::Popup ? parents[parents.size() - 2] : parent);
            if (menu)
                menu->addSeparator();
        }
    }
}

QList<QAction*> MenuBuilder::actions(const QString& command) const
{
    QList<QAction*> found;
    for (QAction* action : m_items)
        if (action->objectName().compare(command, Qt::CaseInsensitive) == 0)
            found.append(action);
    return found;
}
