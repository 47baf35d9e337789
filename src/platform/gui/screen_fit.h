// No window larger than the screen: a top-level window placed where its program wants it, moved and
// shrunk so that its frame, title and edges stay within the screen's free area (the screen less its
// panels) on a small or scaled screen (125 % makes a 1366 x 768 screen 1093 x 614).
#pragma once

#include <QRect>

class QWidget;

namespace platform::gui {

// Moves `window`'s frame to `wanted`'s origin and gives its inside `wanted`'s size, both kept on its
// screen.
void fitOnScreen(QWidget& window, QRect wanted);

} // namespace platform::gui
