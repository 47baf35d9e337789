/*
 * Gathers several triggers into run(), which decides whether a refresh may happen. The triggers
 * are the timer, the program-wide focus change, the activation of the window and that of its MDI
 * frame. The timer runs only between the window's show and hide events.
 */
#include "shell/view_refresh.h"

#include <QApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

ViewRefresh::ViewRefresh(QWidget* window, std::function<void()> refresh)
    : QObject(window)
    , m_window(window)
    , m_refresh(std::move(refresh))
{
    m_idle.setInterval(kIdleMilliseconds);
    connect(&m_idle, &QTimer::timeout, this, &ViewRefresh::run);
    connect(qApp, &QApplication::focusChanged, this, &ViewRefresh::focusMoved);
    m_window->installEventFilter(this);
    watchFrame();
    // A window already visible sends no further show event to start the timer.
    if (m_window->isVisible())
        m_idle.start();
}

void ViewRefresh::run()
{
    if (m_running || QApplication::activePopupWidget())
        return;
    // The watched window may itself be the modal one, and then it still refreshes.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != m_window)
        return;
    // If the refresh processes events, the timer or a focus change can call run() again; the flag
    // turns that call away.
    m_running = true;
    m_refresh();
    m_running = false;
}

bool ViewRefresh::inWindow(const QWidget* widget) const
{
    return widget && (widget == m_window || m_window->isAncestorOf(widget));
}

void ViewRefresh::focusMoved(QWidget* from, QWidget* to)
{
    if (inWindow(to) && !inWindow(from))
        run();
}

void ViewRefresh::watchFrame()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
    // A window can be put into its frame after this object was made, so this runs again on a
    // parent change; the comparison avoids a second connection to the same frame.
    if (!frame || frame == m_frame)
        return;
    m_frame = frame;
    // Inside the main window: the window becomes the active one.
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates before, Qt::WindowStates now) {
        if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
            run();
    });
}

bool ViewRefresh::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Show:
            m_idle.start();
            break;
        case QEvent::Hide:
            m_idle.stop();
            break;
        case QEvent::ParentChange:
            watchFrame();
            break;
        case QEvent::WindowActivate:
            // A window inside an MDI frame is left to the frame's own signal.
            if (m_window->isWindow())
                run();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
