/*
 * Enters a window in its main window's child registry, reports its activation there and takes the
 * entry back once.
 */
#include "shell/child_registration.h"

#include "shell/winshell.h"

#include <QEvent>

ChildRegistration::ChildRegistration(QWidget* child, QWidget* owner)
    : m_child(child), m_owner(owner)
{
    if (WINSHELL* main = shell()) {
        main->REGISTERCHILD(m_child);
        m_registered = true;
        m_child->installEventFilter(this);
    }
}

ChildRegistration::~ChildRegistration()
{
    release();
}

void ChildRegistration::release()
{
    if (!m_registered)
        return;
    // Cleared before the call, so a second release(), such as the destructor's after the window's
    // done(), does nothing.
    m_registered = false;
    if (WINSHELL* main = shell())
        main->UNREGISTERCHILD(m_child);
}

bool ChildRegistration::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_child && event->type() == QEvent::WindowActivate && m_registered)
        if (WINSHELL* main = shell())
            main->SETCHILD(m_child);
    // False lets the event go on to the window, which still needs its own activation.
    return false;
}

WINSHELL* ChildRegistration::shell() const
{
    // While the main window is destroyed it is no WINSHELL any more.
    return qobject_cast<WINSHELL*>(m_owner.data());
}
