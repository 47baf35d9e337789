/*
 * Writes the items of a page one after another into a byte record and reads them back in the same
 * order. Writer appends raw values and Reader steps through them with a bounds check, so encode
 * and decode must agree on the order and width of every field. Colours and pictures go into tables
 * that encode fills and decode looks up, so a record can be read only with the tables it was
 * written against.
 */
#include "platform/report/page_codec_p.h"

#include <cstring>
#include <type_traits>

namespace platform::report {
namespace {

enum Kind : quint8 { kText, kLine, kBox, kImage };

class Writer {
public:
    explicit Writer(QByteArray& out) : m_out(out) {}
    // The argument's type alone sets how many bytes are written, hence the casts at the calls: a
    // qint32 font takes 4 bytes, a quint8 flag 1. Changing a type here means changing the matching
    // get in decode.
    template <typename T>
    void put(T value)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        m_out.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    void put(const QRectF& r)
    {
        put(r.x());
        put(r.y());
        put(r.width());
        put(r.height());
    }
    void put(const QString& text)
    {
        put(qint32(text.size()));
        m_out.append(reinterpret_cast<const char*>(text.utf16()), text.size() * qsizetype(sizeof(char16_t)));
    }

private:
    QByteArray& m_out;
};

class Reader {
public:
    explicit Reader(const QByteArray& in) : m_at(in.constData()), m_end(in.constData() + in.size()) {}
    bool atEnd() const { return m_at == m_end; }
    bool ok() const { return m_ok; }
    template <typename T>
    T get()
    {
        T value{};
        // A value that does not fit ends the reading: m_at jumps to the end, so later gets yield
        // zeros too, and decode sees ok() false once the item is through.
        if (std::size_t(m_end - m_at) < sizeof value) {
            m_ok = false;
            m_at = m_end;
            return value;
        }
        std::memcpy(&value, m_at, sizeof value);
        m_at += sizeof value;
        return value;
    }
    QRectF rect()
    {
        // Read into locals because C++ leaves the order in which call arguments are evaluated
        // open; nested gets could swap x and y.
        const double x = get<double>();
        const double y = get<double>();
        const double w = get<double>();
        const double h = get<double>();
        return QRectF(x, y, w, h);
    }
    QString text()
    {
        const auto size = get<qint32>();
        // The bytes left are divided rather than the length multiplied, so a huge length cannot
        // overflow: 5 bytes left hold 2 code units, and a length of 3 fails.
        if (size < 0 || (m_end - m_at) / qsizetype(sizeof(char16_t)) < size) {
            m_ok = false;
            m_at = m_end;
            return {};
        }
        QString text(reinterpret_cast<const QChar*>(m_at), size);
        m_at += size * qsizetype(sizeof(char16_t));
        return text;
    }

private:
    const char* m_at;
    const char* m_end;
    bool m_ok = true;
};

} // namespace

// A colour's number is its place in the table. Entries are only added at the end, so the numbers
// in earlier records keep their meaning. An invalid colour, the fill of an unfilled box, gets an
// entry like any other.
quint16 PageCodec::colour(const QColor& colour)
{
    for (std::size_t i = 0; i < m_colours.size(); ++i)
        if (m_colours[i] == colour)
            return quint16(i);
    m_colours.push_back(colour);
    return quint16(m_colours.size() - 1);
}

// Pictures are compared by pointer, not by pixels, so equal images loaded separately take two
// entries. The table shares ownership, which keeps a picture alive for later decoding after the
// laid-out page is gone.
quint32 PageCodec::image(const std::shared_ptr<const QImage>& image)
{
    for (std::size_t i = 0; i < m_images.size(); ++i)
        if (m_images[i] == image)
            return quint32(i);
    m_images.push_back(image);
    return quint32(m_images.size() - 1);
}

// A text item takes 45 bytes plus 2 for each UTF-16 code unit, so "Summe" takes 55.
QByteArray PageCodec::encode(const std::vector<Item>& items)
{
    QByteArray out;
    Writer w(out);
    for (const Item& item : items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            w.put(kText);
            w.put(text->rect);
            w.put(qint32(text->font));
            w.put(quint8(text->align));
            w.put(colour(text->color));
            w.put(quint8(text->pageNumber));
            w.put(text->text);
        } else if (const auto* line = std::get_if<LineItem>(&item)) {
            w.put(kLine);
            w.put(line->from.x());
            w.put(line->from.y());
            w.put(line->to.x());
            w.put(line->to.y());
            w.put(line->width);
            w.put(colour(line->color));
        } else if (const auto* box = std::get_if<BoxItem>(&item)) {
            w.put(kBox);
            w.put(box->rect);
            w.put(box->border);
            w.put(colour(box->color));
            w.put(colour(box->fill));
            w.put(qint32(box->barSeries));
            w.put(box->barValue);
        } else if (const auto* picture = std::get_if<ImageItem>(&item)) {
            w.put(kImage);
            w.put(picture->rect);
            w.put(image(picture->image));
        }
    }
    return out;
}

// Items are appended as they are read, so after false the vector may hold part of the page and the
// caller has to drop it.
bool PageCodec::decode(const QByteArray& record, std::vector<Item>& items) const
{
    Reader r(record);
    const auto colourAt = [&](quint16 i, QColor& colour) {
        if (i >= m_colours.size())
            return false;
        colour = m_colours[i];
        return true;
    };
    while (!r.atEnd()) {
        bool known = true;
        switch (r.get<quint8>()) {
        case kText: {
            TextItem text;
            text.rect = r.rect();
            text.font = r.get<qint32>();
            text.align = Align(r.get<quint8>());
            known = colourAt(r.get<quint16>(), text.color);
            text.pageNumber = r.get<quint8>() != 0;
            text.text = r.text();
            items.emplace_back(std::move(text));
            break;
        }
        case kLine: {
            LineItem line;
            const double x1 = r.get<double>();
            const double y1 = r.get<double>();
            const double x2 = r.get<double>();
            const double y2 = r.get<double>();
            line.from = QPointF(x1, y1);
            line.to = QPointF(x2, y2);
            line.width = r.get<double>();
            known = colourAt(r.get<quint16>(), line.color);
            items.emplace_back(line);
            break;
        }
        case kBox: {
            BoxItem box;
            box.rect = r.rect();
            box.border = r.get<double>();
            known = colourAt(r.get<quint16>(), box.color);
            // The fill is read on the left of && so that its two bytes are consumed even when the
            // border colour was unknown; the right side keeps that earlier failure.
            known = colourAt(r.get<quint16>(), box.fill) && known;
            box.barSeries = r.get<qint32>();
            box.barValue = r.get<double>();
            items.emplace_back(box);
            break;
        }
        case kImage: {
            ImageItem picture;
            picture.rect = r.rect();
            const auto i = r.get<quint32>();
            known = i < m_images.size();
            if (known)
                picture.image = m_images[i];
            items.emplace_back(std::move(picture));
            break;
        }
        default:
            return false;
        }
        if (!known || !r.ok())
            return false;
    }
    return true;
}

} // namespace platform::report
