/*
 * Draws the background in layers: paint picks the gradient or a picture by mode, then lays the
 * title over it. The centred picture is the exception and returns before the title. The area is
 * passed in as a size, and drawing starts at the painter's origin.
 */
#include "shell/shell_painting.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace ShellPainting {

void GradientFill(QPainter& painter, const QSize& area)
{
    // Only the low 16 bits of each size count. With a height of 0 the loop does not run, so
    // nothing is divided by zero.
    const int n = area.height() & 0xFFFF;
    const int w = area.width() & 0xFFFF;
    for (int i = 1; i <= n; ++i) {
        // With 510 rows, row 1 computes 0 and is raised to 1, giving 254; row 510 gives 0.
        const int k = std::max(1, i * 255 / n);
        painter.fillRect(QRect(0, i - 1, w, 1), QColor(0, 255 - k, 255 - k));
    }
}

void PEDrawText(QPainter& painter, const QRect& area, const QString& text)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    font.setItalic(true);
    const int dpiY = painter.device() ? painter.device()->logicalDpiY() : 96;
    // Points to pixels, multiplied before dividing to keep precision: at 96 dpi, 96 * 40 / 72 =
    // 53.
    font.setPixelSize(dpiY * 40 / 72);
    painter.save();
    painter.setFont(font);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    // The shadow goes first so that the white text covers it where they overlap.
    painter.setPen(Qt::black);
    painter.drawText(area.translated(6, 6), flags, text);
    painter.setPen(Qt::white);
    painter.drawText(area, flags, text);
    painter.restore();
}

void DrawShellBitMap(QPainter& painter, const QSize& area, const QImage& bitmap)
{
    if (bitmap.isNull())
        return;
    // An area 100 wide and a picture 40 wide give columns 0 to 2, the last one cut off at the
    // edge.
    for (int column = 0; column <= area.width() / bitmap.width(); ++column)
        for (int row = 0; row <= area.height() / bitmap.height(); ++row)
            painter.drawImage(column * bitmap.width(), row * bitmap.height(), bitmap);
}

void CentreBitMap(QPainter& painter, const QSize& area, const QImage& bitmap)
{
    if (bitmap.isNull())
        return;
    if (bitmap.width() > area.width() || bitmap.height() > area.height()) {
        painter.drawImage(QRect(QPoint(0, 0), area), bitmap);
        return;
    }
    painter.drawImage((area.width() - bitmap.width()) / 2, (area.height() - bitmap.height()) / 2, bitmap);
}

bool paint(QPainter& painter, const QSize& area, const State& state)
{
    switch (state.mode) {
    case Mode::Nothing:
        return false;
    case Mode::GradientWithTitle:
        GradientFill(painter, area);
        break;
    case Mode::TiledWithTitle:
        DrawShellBitMap(painter, area, state.bitmap);
        break;
    case Mode::Centred:
        CentreBitMap(painter, area, state.bitmap);
        return true;
    }
    if (!state.title.isEmpty())
        PEDrawText(painter, QRect(QPoint(0, 0), area), state.title);
    return true;
}

} // namespace ShellPainting
