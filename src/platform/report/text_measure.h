// The fonts of a report and the measuring of text in millimetres. Fonts are unhinted and measured at
// a high reference resolution, so a line broken here fits its width on screen, paper and PDF alike.
#pragma once

#include "platform/report/report_model.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <vector>

namespace platform::report {

class FontBook {
public:
    // No fonts: one default font.
    explicit FontBook(std::vector<FontSpec> fonts);

    const std::vector<FontSpec>& specs() const { return m_specs; }
    // Font `index` for a device with `pixelsPerMm` and logical resolution `deviceDpi`.
    QFont font(int index, double pixelsPerMm, double deviceDpi) const;
    double lineHeight(int index) const;  // millimetres
    // The lines of `text` no wider than `width` mm: broken at line feeds, between words, and inside
    // a word that alone is too wide. An empty text is one empty line.
    QStringList wrap(int index, const QString& text, double width) const;

    static QFont baseFont(const FontSpec& spec);

private:
    std::vector<FontSpec> m_specs;
    QImage m_reference;            // the measuring device
    std::vector<QFont> m_measure;  // per font, at the reference resolution
    std::vector<double> m_lineHeight;
};

} // namespace platform::report
