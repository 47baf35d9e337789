// One band made for one row: its elements evaluated and turned into items relative to the band's
// top, multi-line fields wrapped, and the elements below a grown field (within its width) moved
// down with it.
#pragma once

#include "platform/report/compiled_report.h"
#include "platform/report/page.h"
#include "platform/report/text_measure.h"

#include <QHash>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform::report {

// An item and the part of the band it covers; a band that breaks over a page moves the items below
// the break to the next page.
struct BandPiece {
    Item item;
    double top = 0;
    double bottom = 0;
};

struct BandInstance {
    std::vector<BandPiece> pieces;
    double height = 0;
    bool split = false;
};

// Pictures by file, read once per run; nullptr for a file that is missing or no picture.
class ImageCache {
public:
    explicit ImageCache(QString dataFolder) : m_dataFolder(std::move(dataFolder)) {}
    std::shared_ptr<const QImage> image(const QString& file);

private:
    QString m_dataFolder;
    QHash<QString, std::shared_ptr<const QImage>> m_images;
};

class BandMaker {
public:
    BandMaker(const CompiledReport& report, const FontBook& fonts, ImageCache& images)
        : m_report(report), m_fonts(fonts), m_images(images)
    {
    }

    // Nothing when the band's condition is false, or when none of its elements printed.
    Result<std::optional<BandInstance>> make(const CompiledBand& band, const Row& row);

private:
    struct Made {
        std::vector<BandPiece> pieces;
        double height = 0;  // as laid out
    };
    Result<std::optional<Made>> makeElement(const CompiledElement& element, const Row& row);
    Made textLines(const CompiledElement& element, const QString& text, bool pageNumber) const;
    int barSeries(const ElementSpec* element);

    const CompiledReport& m_report;
    const FontBook& m_fonts;
    ImageCache& m_images;
    std::map<const ElementSpec*, int> m_barSeries;
};

} // namespace platform::report
