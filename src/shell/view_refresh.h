// What a window shows of the shared tables kept up to date with what other stations write: the
// window's refresh runs when it gets the focus (it becomes the active window, or the focus enters
// it from outside) and, while the program waits for input, every few seconds. It never runs while
// a modal dialog or a menu is open, nor inside another refresh. The grids read only the rows in
// view, so a refresh is cheap.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QMdiSubWindow;
class QWidget;

class ViewRefresh : public QObject {
    Q_OBJECT
public:
    static constexpr int kIdleMilliseconds = 3000;

    // Watches `window` (not owned) for as long as this object lives.
    ViewRefresh(QWidget* window, std::function<void()> refresh);

    // Refreshes now, unless the user is busy in a dialog or menu.
    void run();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(const QWidget* widget) const;
    void focusMoved(QWidget* from, QWidget* to);
    void watchFrame();

    QWidget* m_window;
    std::function<void()> m_refresh;
    QTimer m_idle;
    QPointer<QMdiSubWindow> m_frame;
    bool m_running = false;
};
