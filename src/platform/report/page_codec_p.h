// The display list of one page as bytes, and back. Colours and pictures stand in tables of the codec
// (a report uses a handful), so a record holds their numbers; everything else is stored as laid out,
// so a page read back paints exactly as the page recorded.
//
// Record (native byte order): per item a kind byte, then
//   text:  rect (4 doubles), font (int32), align (uint8), colour (uint16), page number (uint8),
//          length (int32) and the UTF-16 code units
//   line:  from, to (4 doubles), width (double), colour (uint16)
//   box:   rect (4 doubles), border (double), colour, fill (uint16 each), bar series (int32),
//          bar value (double)
//   image: rect (4 doubles), picture (uint32)
#pragma once

#include "platform/report/page.h"

#include <QByteArray>
#include <vector>

namespace platform::report {

class PageCodec {
public:
    QByteArray encode(const std::vector<Item>& items);
    // False when the record is cut short or names a colour or picture the codec has not seen.
    bool decode(const QByteArray& record, std::vector<Item>& items) const;

private:
    quint16 colour(const QColor& colour);
    quint32 image(const std::shared_ptr<const QImage>& image);

    std::vector<QColor> m_colours;
    std::vector<std::shared_ptr<const QImage>> m_images;
};

} // namespace platform::report
