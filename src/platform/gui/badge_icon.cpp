/*
 * Draws an icon of bold white letters on a coloured rounded square, once at 32 pixels and once at
 * 16.
 */
#include "platform/gui/badge_icon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace platform::gui {

namespace {

QPixmap drawBadge(const QString& letters, const QColor& background, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(background);
    painter.setPen(background.darker(150));
    // Half a pixel in, so the one-pixel outline is not cut off at the edge.
    painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 6.0, side / 6.0);
    QFont font;
    font.setBold(true);
    // Two or more letters get smaller type: at side 32, 160 / 12 = 13 pixels against 160 / 8 = 20.
    font.setPixelSize(side * 5 / (letters.size() > 1 ? 12 : 8));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, letters);
    return pixmap;
}

} // namespace

QIcon makeBadgeIcon(const QString& letters, const QColor& background)
{
    QIcon icon;
    icon.addPixmap(drawBadge(letters, background, 32));
    icon.addPixmap(drawBadge(letters, background, 16));
    return icon;
}

} // namespace platform::gui
