// The host's windows as the older utility library reaches them. A window handle is the window's
// native id (QWidget::winId()), a number as on Windows; a bitmap handle is a picture file, read with
// Qt's image readers; a device context has no counterpart, since a window paints only when Qt asks
// it to, so the painting routines put their painting on the window and repaint it at once.
#pragma once

#include <QString>

class QWidget;

namespace lorm00 {

// The window of a handle; nullptr when there is none.
QWidget* windowOf(double handle);

// Makes a single-line edit read-only or editable again; false for a window that is no edit.
bool SetReadOnly(QWidget* edit, bool readOnly);

// Installs the library's painting procedure on the window (on its viewport for a scroll area such
// as an MDI area), starting with nothing painted; an installed procedure stays as it is.
void SubClassWindow(QWidget& window);

// The procedure's messages: 1025 sets the title and the gradient, 1026 the picture to tile, 1027 the
// title over the tiles, 1028 the picture to centre (text: the title or the picture file); 15 paints
// the window now, 5 repaints it whole. Others change nothing. The answer is always 0.
long MdiClientWinProc(QWidget& window, long message, const QString& text);

// The painting routines: the gradient, the title (over the tiles, over the gradient otherwise), the
// tiled and the centred picture, each shown on the window at once.
void GradientFill(QWidget& window);
void PEDrawText(QWidget& window, const QString& text);
void DrawShellBitMap(QWidget& window, const QString& bitmap);
void CentreBitMap(QWidget& window, const QString& bitmap);

} // namespace lorm00
