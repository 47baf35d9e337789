// Elements that print one instead of another: in one band, at one place, each under a condition of
// its own ("Lieferdatum", "Leistungszeitraum" or "Leistungsdatum" before the same field). Drawn on
// top of each other their texts would mix; the designer shows one of them at a time.
#pragma once

#include "platform/report/report_model.h"

#include <QFont>
#include <QRectF>
#include <vector>

class QPainter;

namespace platform::report::designer {

// The indices of the band's elements that stand at element `index`'s place, each with a print
// condition, in the band's order; just `index` when it stands there alone.
std::vector<int> alternativesOf(const BandSpec& band, int index);

// "2/3" on a small tag at the right end of the shown alternative's place, inside it, so that the
// rows above and below stay readable.
void paintAlternativeNumber(QPainter& painter, const QRectF& place, QFont font, int number, int count);

} // namespace platform::report::designer
