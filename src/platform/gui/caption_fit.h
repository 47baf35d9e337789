// Forms laid out in dialog units for a narrow system font cut some captions and values in the
// wider fonts of this platform. fitCaptions gives each such label, button or check box the room
// it needs: it grows into free space to its right, else to its left, else its font shrinks by up
// to two points. Edits keep their width.
#pragma once

#include <QStringList>

class QWidget;

namespace platform::gui {

void fitCaptions(QWidget& form);

// "name: text" for each visible label, button, check box, radio button or single-line edit of
// the window whose text does not fit its width.
QStringList clippedTexts(const QWidget& window);

} // namespace platform::gui
