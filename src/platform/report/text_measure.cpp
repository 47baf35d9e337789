/*
 * Turns font specifications into fonts and breaks text into lines, with all measuring done on one
 * tiny image set to a high resolution. The constructor prepares a measuring font and a line height
 * per specification; the same index addresses all three vectors and is not checked. Wrapping and
 * line heights use these, while font() scales the same specification for a real device.
 */
#include "platform/report/text_measure.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace platform::report {
namespace {

constexpr double kReferenceDpi = 1200;

double pixelsToMm(double pixels)
{
    return pixels * kMmPerInch / kReferenceDpi;
}

} // namespace

// Sets no size; both callers add their own. Hinting and kerning are off so that widths grow in
// proportion to the size.
QFont FontBook::baseFont(const FontSpec& spec)
{
    QFont font(spec.family);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

FontBook::FontBook(std::vector<FontSpec> fonts) : m_specs(std::move(fonts)), m_reference(1, 1, QImage::Format_ARGB32)
{
    if (m_specs.empty())
        m_specs.push_back(FontSpec{QStringLiteral("standard")});
    // 1200 dots per inch give 47244 per metre. This must be set before the metrics below are
    // taken, as they read the resolution from the image.
    const int dotsPerMeter = qRound(kReferenceDpi / kMmPerInch * 1000);
    m_reference.setDotsPerMeterX(dotsPerMeter);
    m_reference.setDotsPerMeterY(dotsPerMeter);
    for (const FontSpec& spec : m_specs) {
        QFont font = baseFont(spec);
        font.setPointSizeF(spec.size);
        m_measure.push_back(font);
        m_lineHeight.push_back(pixelsToMm(QFontMetricsF(font, &m_reference).lineSpacing()));
    }
}

QFont FontBook::font(int index, double pixelsPerMm, double deviceDpi) const
{
    const FontSpec& spec = m_specs[std::size_t(index)];
    QFont font = baseFont(spec);
    // At 96 dpi and 96 / 25.4 pixels per mm a 10 point font stays at 10; doubling the pixels per
    // mm makes it 20.
    font.setPointSizeF(spec.size * pixelsPerMm * kMmPerInch / deviceDpi);
    return font;
}

double FontBook::lineHeight(int index) const
{
    return m_lineHeight[std::size_t(index)];
}

QStringList FontBook::wrap(int index, const QString& text, double width) const
{
    QStringList lines;
    const double widthPixels = width * kReferenceDpi / kMmPerInch;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, m_measure[std::size_t(index)], &m_reference);
        layout.setTextOption(option);
        layout.beginLayout();
        bool any = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The line has no extent until its width is set, so textStart() and textLength() are
            // read afterwards.
            line.setLineWidth(widthPixels);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            lines.push_back(part);
            any = true;
        }
        layout.endLayout();
        // Keeps blank lines: "a", an empty paragraph and "b" give three lines.
        if (!any)
            lines.push_back(QString());
    }
    return lines;
}

} // namespace platform::report
