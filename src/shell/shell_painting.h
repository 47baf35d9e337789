// The painting of the main window's empty area, shared with the older utility library that exports
// it: a vertical gradient from cyan to black, the title across the middle in large white letters
// with a black shadow, and a picture tiled over the area or centred in it.
#pragma once

#include <QImage>
#include <QString>

class QPainter;
class QRect;
class QSize;

namespace ShellPainting {

// What the area shows: 0 its own background, 1 the gradient with the title, 2 the tiled picture
// with the title, 3 the centred picture.
enum class Mode { Nothing = 0, GradientWithTitle = 1, TiledWithTitle = 2, Centred = 3 };

struct State {
    Mode mode = Mode::Nothing;
    QString title;  // empty: no text
    QImage bitmap;  // of modes 2 and 3
};

// One filled row per pixel row, top to bottom: row i of n gets green and blue 255 - k with
// k = max(1, i * 255 / n); the top row is cyan just short of full brightness, the bottom black.
void GradientFill(QPainter& painter, const QSize& area);
// The text centred on one line: Arial bold italic 40 points, black 6 pixels right and down, then
// white in place.
void PEDrawText(QPainter& painter, const QRect& area, const QString& text);
// The picture from the top left corner in rows and columns, the last partial ones included.
void DrawShellBitMap(QPainter& painter, const QSize& area, const QImage& bitmap);
// The picture unscaled in the middle; one larger than the area in either direction is stretched
// onto the whole area.
void CentreBitMap(QPainter& painter, const QSize& area, const QImage& bitmap);

// Paints the area as the state's mode asks; false in mode Nothing, where the area keeps its own
// background.
bool paint(QPainter& painter, const QSize& area, const State& state);

} // namespace ShellPainting
