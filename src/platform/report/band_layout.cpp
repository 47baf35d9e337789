/*
 * Turns one compiled band and one row into drawable pieces placed relative to the band's top.
 * make() tests the band's condition, sorts its elements by height on the page and has
 * makeElement() evaluate each; text kinds go through textLines(), pictures through the shared
 * ImageCache. Each element comes back at its declared place, and make() then shifts it by the
 * growth of what stands above it. An element that prints nothing is an empty optional and is
 * skipped, while an evaluation error ends the whole band.
 */
#include "platform/report/band_layout.h"

#include "platform/dbf/file_finder.h"

#include <QDir>
#include <QImageReader>
#include <algorithm>

namespace platform::report {
namespace {

// A picture of 4800 x 3000 is read as 2400 x 1500; the sides keep their ratio.
constexpr int kMaxPictureSide = 2400;  // pixels; larger pictures are scaled down once when read

QColor colorOf(const QString& text, const QColor& fallback)
{
    return text.isEmpty() ? fallback : QColor(text);
}

// The smaller ratio wins so that the whole picture fits. A 100 x 100 picture in a box 60 wide and
// 20 high gets the scale 0.2 and is drawn 20 x 20; centred it starts 20 from the left,
// right-aligned 40. It stays at the top of the box.
QRectF fitted(const QRectF& box, const QSize& size, Align align)
{
    // An empty size would divide by zero below.
    if (size.isEmpty() || box.isEmpty())
        return box;
    const double scale = std::min(box.width() / size.width(), box.height() / size.height());
    const QSizeF drawn(size.width() * scale, size.height() * scale);
    double x = box.left();
    if (align == Align::Center)
        x += (box.width() - drawn.width()) / 2;
    else if (align == Align::Right)
        x += box.width() - drawn.width();
    return QRectF(QPointF(x, box.top()), drawn);
}

void shiftItem(Item& item, double dy)
{
    std::visit(
        [dy](auto& i) {
            // A line holds two end points instead of a rect, so both must move to keep its slope.
            if constexpr (std::is_same_v<std::decay_t<decltype(i)>, LineItem>) {
                i.from.ry() += dy;
                i.to.ry() += dy;
            } else {
                i.rect.translate(0, dy);
            }
        },
        item);
}

} // namespace

std::shared_ptr<const QImage> ImageCache::image(const QString& file)
{
    QString path = QDir::fromNativeSeparators(file.trimmed());
    if (path.isEmpty())
        return nullptr;
    if (QDir::isRelativePath(path))
        path = QDir::fromNativeSeparators(m_dataFolder) + path;
    // The lookup uses the completed path, so a relative and an absolute name of one file share an
    // entry.
    if (const auto cached = m_images.constFind(path); cached != m_images.constEnd())
        return *cached;
    std::shared_ptr<const QImage> image;
    if (const auto found = dbf::FileFinder::find(path.toStdString())) {
        QImageReader reader(QString::fromStdString(*found));
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
            reader.setScaledSize(size.scaled(kMaxPictureSide, kMaxPictureSide, Qt::KeepAspectRatio));
        QImage read = reader.read();
        if (!read.isNull())
            image = std::make_shared<const QImage>(std::move(read));
    }
    // A null result is stored as well, so a missing or unreadable picture is searched for only
    // once.
    m_images.insert(path, image);
    return image;
}

int BandMaker::barSeries(const ElementSpec* element)
{
    // emplace leaves an existing entry alone, so an element keeps the number of its first bar: 0
    // for the first element that asks, 1 for the second. Bars of one element in different rows
    // thus share a series.
    const auto [it, added] = m_barSeries.emplace(element, int(m_barSeries.size()));
    return it->second;
}

BandMaker::Made BandMaker::textLines(const CompiledElement& element, const QString& text, bool pageNumber) const
{
    const ElementSpec& spec = *element.spec;
    Made made;
    const double lineHeight = m_fonts.lineHeight(element.font);
    // An empty growing field takes no line, so that the elements below it close up.
    const QStringList lines = !spec.grow       ? QStringList{QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))}
                              : text.isEmpty() ? QStringList()
                                               : m_fonts.wrap(element.font, text, spec.width);
    const double height = spec.grow ? lineHeight : spec.height;
    double y = spec.y;
    for (const QString& line : lines) {
        TextItem item;
        item.rect = QRectF(spec.x, y, spec.width, height);
        item.text = line;
        item.font = element.font;
        item.align = spec.align;
        item.color = colorOf(spec.color, Qt::black);
        item.pageNumber = pageNumber;
        made.pieces.push_back({item, y, y + height});
        y += height;
    }
    // The height never falls below the declared one. With a declared height of 5 and a line height
    // of 4, three lines give 12 and one line gives 5.
    made.height = spec.grow ? std::max(spec.height, lines.size() * lineHeight) : spec.height;
    return made;
}

Result<std::optional<BandMaker::Made>> BandMaker::makeElement(const CompiledElement& element, const Row& row)
{
    auto shown = m_report.test(element.printWhen, row);
    if (!shown)
        return shown.error();
    if (!*shown)
        return std::optional<Made>();
    const ElementSpec& spec = *element.spec;
    const QRectF rect(spec.x, spec.y, spec.width, spec.height);
    // A line may have a negative height; the clamp keeps the piece's bottom from lying above its
    // top.
    const auto single = [&](Item item) {
        return std::optional<Made>(
            Made{{BandPiece{std::move(item), spec.y, spec.y + std::max(0.0, spec.height)}}, spec.height});
    };
    switch (spec.kind) {
    case ElementKind::Text:
        return std::optional<Made>(textLines(element, spec.text, false));
    case ElementKind::PageNumber:
        return std::optional<Made>(
            textLines(element, spec.text.isEmpty() ? QStringLiteral("Seite %1 von %2") : spec.text, true));
    case ElementKind::Field: {
        // The value can be dereferenced here because compileBand() refuses a field, picture or bar
        // without an expression.
        auto value = m_report.evaluate(*element.value, row);
        if (!value)
            return value.error();
        return std::optional<Made>(
            textLines(element, element.format.format(*value, m_report.scope().codePage()), false));
    }
    case ElementKind::Line:
        return single(LineItem{rect.topLeft(), rect.topLeft() + QPointF(spec.width, spec.height), spec.lineWidth,
                               colorOf(spec.color, Qt::black)});
    case ElementKind::Box:
        return single(BoxItem{rect, spec.lineWidth, colorOf(spec.color, Qt::black), colorOf(spec.fill, QColor())});
    case ElementKind::Picture: {
        auto file = m_report.evaluate(*element.value, row);
        if (!file)
            return file.error();
        // A value that is not text names no file, so the picture is left out without an error.
        if (file->type() != runtime::ValueType::Text)
            return std::optional<Made>();
        auto image = m_images.image(element.format.format(*file, m_report.scope().codePage()));
        if (!image)
            return std::optional<Made>();
        return single(ImageItem{fitted(rect, image->size(), spec.align), image});
    }
    case ElementKind::Bar: {
        auto value = m_report.evaluate(*element.value, row);
        if (!value)
            return value.error();
        BoxItem bar{rect, 0, Qt::black, colorOf(spec.fill, QColor(0x80, 0x80, 0x80))};
        // The bar keeps its full declared rect here; series and value travel with the item.
        bar.barSeries = barSeries(&spec);
        bar.barValue = value->type() == runtime::ValueType::Number ? value->asNumber() : 0;
        return single(bar);
    }
    }
    return std::optional<Made>();
}

Result<std::optional<BandInstance>> BandMaker::make(const CompiledBand& band, const Row& row)
{
    auto shown = m_report.test(band.printWhen, row);
    if (!shown)
        return shown.error();
    if (!*shown)
        return std::optional<BandInstance>();

    // Elements from top to bottom; each moves down by the growth of the grown elements above it
    // whose width it shares.
    std::vector<const CompiledElement*> order;
    for (const CompiledElement& element : band.elements)
        order.push_back(&element);
    // An element must come after those above it, whose growth it looks up in grown. The stable
    // sort keeps the report's order for elements at the same height.
    std::stable_sort(order.begin(), order.end(), [](const CompiledElement* a, const CompiledElement* b) {
        return a->spec->y < b->spec->y;
    });
    struct Grown {
        // Declared places, not shifted ones, since they are compared with the declared places of
        // later elements.
        double declaredBottom;
        double left;
        double right;
        double moveBelow;  // how far the elements below it move
    };
    std::vector<Grown> grown;
    BandInstance instance;
    instance.split = band.spec->split;
    double extra = 0;
    for (const CompiledElement* element : order) {
        auto made = makeElement(*element, row);
        if (!made)
            return made.error();
        if (!*made)
            continue;
        const ElementSpec& spec = *element->spec;
        double shift = 0;
        // A width can be negative for a line drawn to the left.
        const double left = std::min(spec.x, spec.x + spec.width);
        const double right = std::max(spec.x, spec.x + spec.width);
        // The largest move counts, not the sum, because moveBelow already contains the shift of
        // the grown element itself. If A grows by 7, B below it moves by 7; if B grows by 3, C
        // below both moves by 10, not 17. The tolerance lets touching elements count as below, but
        // not as sharing a width.
        for (const Grown& g : grown)
            if (g.declaredBottom <= spec.y + kEpsilon && left < g.right - kEpsilon && right > g.left + kEpsilon)
                shift = std::max(shift, g.moveBelow);
        const double growth = std::max(0.0, (*made)->height - spec.height);
        if (growth > 0)
            grown.push_back({spec.y + spec.height, left, right, shift + growth});
        // The band grows by the largest shift plus growth: with the 10 above, a band of height 20
        // becomes 30.
        extra = std::max(extra, shift + growth);
        for (BandPiece& piece : (*made)->pieces) {
            if (shift > 0) {
                shiftItem(piece.item, shift);
                piece.top += shift;
                piece.bottom += shift;
            }
            instance.pieces.push_back(std::move(piece));
        }
    }
    // A band none of whose elements printed (a picture that is missing, empty texts) takes no room.
    if (instance.pieces.empty() && !band.elements.empty())
        return std::optional<BandInstance>();
    instance.height = band.spec->height + extra;
    return std::optional<BandInstance>(std::move(instance));
}

} // namespace platform::report
