/*
 * Wires one pop-up of a menu table to a widget: a context request opens it at the pointer, and a
 * triggered item runs the host's command.
 */
#include "shell/context_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

ContextMenu::ContextMenu(const MenuSpec& spec, int popupId, QWidget* widget, platform::gui::CommandHost& host)
    : QObject(widget)
    , MenuBuilder(spec, new QMenu(widget))  // holds the table's top level; only the pop-up shows
    , m_menu(popup(popupId))
{
    for (QAction* action : itemActions()) {
        // The command is looked up at each click, and a name without one does nothing. The host is
        // held by reference, so it must outlive these connections.
        connect(action, &QAction::triggered, this, [&host, name = action->objectName()] {
            if (const auto run = host.command(name))
                run();
        });
    }
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint& at) { m_menu->popup(widget->mapToGlobal(at)); });
}
