/*
 * Registers with the owner when made and unregisters on close; the QPointer turns null if the
 * owner goes first.
 */
#include "shell/shell_child_window.h"

#include "shell/winshell.h"

#include <QCloseEvent>

ShellChildWindow::ShellChildWindow(WINSHELL* owner)
    : m_owner(owner)
{
    if (m_owner)
        m_owner->REGISTERCHILD(this);
}

WINSHELL* ShellChildWindow::owner() const
{
    return m_owner;
}

void ShellChildWindow::closeEvent(QCloseEvent* event)
{
    if (m_owner)
        m_owner->UNREGISTERCHILD(this);
    event->accept();
}
