// Painting the laid-out pages. One painter serves every device: the preview paints a page on its
// widget, the printer and the PDF writer paint all pages; each only says how many device pixels a
// millimetre has, so all three show the same pages.
#pragma once

#include "platform/report/page.h"
#include "platform/report/text_measure.h"
#include "platform/runtime/result.h"

#include <QString>
#include <functional>

class QPainter;
class QPrinter;

namespace platform::report {

class PagePainter {
public:
    explicit PagePainter(const Document& document) : m_document(document), m_fonts(document.fonts) {}

    // Paints page `index` with its top left corner at the painter's origin, `pixelsPerMm` device
    // pixels to the millimetre. The paper is not filled.
    void paint(QPainter& painter, int index, double pixelsPerMm) const;

private:
    const Document& m_document;
    FontBook m_fonts;
};

// Told after each page written (page from 1, of pages); false cancels.
using PageProgress = std::function<bool(int page, int pages)>;

// Writes all pages as a PDF file (fonts embedded, text extractable), replacing the file only when
// it is complete. Errors (German): the file cannot be written; Unsupported "Abgebrochen." when the
// progress cancelled (the file is then left as it was).
Status writePdf(const Document& document, const QString& path, const QString& title,
                const PageProgress& progress = {});

// Prints the pages the printer's range asks for (all when none). Error (German): no printer.
Status printDocument(const Document& document, QPrinter& printer, const QString& jobName);

} // namespace platform::report
