/*
 * Limits the size first and the position second, both with the frame counted in; without a screen
 * the wanted rectangle is applied unchanged.
 */
#include "platform/gui/screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform::gui {

void fitOnScreen(QWidget& window, QRect wanted)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect free = screen->availableGeometry();
        // The window manager's frame is known once the window is shown; before, allow for a usual one.
        const QWindow* native = window.windowHandle();
        const QMargins frame = native && window.isVisible() ? native->frameMargins() : QMargins(8, 32, 8, 8);
        // A free area of 1366 x 768 with the assumed frame leaves at most 1350 x 728 inside.
        wanted.setSize(wanted.size().boundedTo(free.size().shrunkBy(frame)));
        const QSize outer = wanted.size().grownBy(frame);
        // QRect::right() is the last pixel inside, hence the + 1. The size limit above keeps
        // clamp's upper bound from falling below its lower one.
        wanted.moveTopLeft(QPoint(std::clamp(wanted.x(), free.left(), free.right() + 1 - outer.width()),
                                  std::clamp(wanted.y(), free.top(), free.bottom() + 1 - outer.height())));
    }
    window.move(wanted.topLeft());
    window.resize(wanted.size());
}

} // namespace platform::gui
