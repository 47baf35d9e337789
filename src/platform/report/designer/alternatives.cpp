/*
 * Finds the elements of a band that share one rectangle and each carry a print condition, and
 * paints the numbered tag for the one on show. The search looks at geometry and conditions only;
 * the painting works from the numbers its caller passes in.
 */
#include "platform/report/designer/alternatives.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform::report::designer {

namespace {

bool samePlace(const ElementSpec& a, const ElementSpec& b)
{
    // The comparison is strict and per side: x 10.000 and 10.005 count as one place, 10.00 and
    // 10.02 do not.
    constexpr double kSlack = 0.01;  // millimetres
    return std::abs(a.x - b.x) < kSlack && std::abs(a.y - b.y) < kSlack && std::abs(a.width - b.width) < kSlack
           && std::abs(a.height - b.height) < kSlack;
}

} // namespace

std::vector<int> alternativesOf(const BandSpec& band, int index)
{
    const ElementSpec& element = band.elements[std::size_t(index)];
    if (element.printWhen.trimmed().isEmpty())
        return {index};
    // The element matches itself, so the result holds `index` even when no other element shares
    // the place.
    std::vector<int> found;
    for (std::size_t i = 0; i < band.elements.size(); ++i) {
        const ElementSpec& other = band.elements[i];
        if (!other.printWhen.trimmed().isEmpty() && samePlace(other, element))
            found.push_back(int(i));
    }
    return found;
}

void paintAlternativeNumber(QPainter& painter, const QRectF& place, QFont font, int number, int count)
{
    const QString text = QStringLiteral("%1/%2").arg(number).arg(count);
    font.setPointSizeF(font.pointSizeF() * 0.75);
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const double width = metrics.horizontalAdvance(text) + 4;
    // The tag is no taller than the place, yet at least 1 high for a flat line: text height 12
    // gives 4 in a place 4 high and 1 in one 0 high.
    const double height = std::min<double>(metrics.height(), std::max(place.height(), 1.0));
    const QRectF tag(place.right() - width, place.center().y() - height / 2, width, height);
    painter.fillRect(tag, QColor(255, 236, 160));
    painter.setPen(QColor(120, 80, 0));
    painter.drawText(tag, Qt::AlignCenter, text);
}

} // namespace platform::report::designer
