/*
 * Draws the items of a laid-out page onto a QPainter and runs that drawing for a PDF file and for
 * a printer. Both outputs take the paper from the document, begin a painter, ask for a new page
 * before each page but the first and pass the device's pixels per millimetre. A page that cannot
 * be read is painted empty, so both ask the page list for its status after the last page.
 */
#include "platform/report/painter_sink.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::report {
namespace {

// Dots per inch: at 25.4 mm to the inch a millimetre is about 23.6 device pixels.
constexpr int kPdfResolution = 600;

Qt::Alignment alignment(Align align)
{
    switch (align) {
    case Align::Center:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Qt's PDF engine takes buffers of tens of megabytes for every page and frees them once the page is
// written. With glibc's starting thresholds those are handed back to the system after each page and
// faulted in again for the next, which halves the pages written per second. While pages are
// written, the thresholds are those glibc's own adjustment ends at for such buffers; the room left
// free is given back at the end.
class HeapKeptForPages {
public:
    HeapKeptForPages()
    {
#if defined(__GLIBC__)
        // Setting a threshold by hand also ends glibc's own adjustment of it. Requests below 32
        // MiB then come from the heap instead of from mappings of their own.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    }
    ~HeapKeptForPages()
    {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    HeapKeptForPages(const HeapKeptForPages&) = delete;
    HeapKeptForPages& operator=(const HeapKeptForPages&) = delete;
};

QPageLayout pageLayout(const Document& document)
{
    const QSizeF paper = document.paper;
    const bool landscape = paper.width() > paper.height();
    // A page size is given upright and turned by the orientation: paper of 297 x 210 mm becomes
    // 210 x 297 with Landscape. Square paper counts as portrait.
    const QPageSize size(landscape ? paper.transposed() : paper, QPageSize::Millimeter);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

} // namespace

void PagePainter::paint(QPainter& painter, int index, double k) const
{
    const double dpi = painter.device()->logicalDpiY();
    const auto scaled = [k](const QRectF& r) {
        return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int currentFont = -1;
    const Page& page = m_document.pages[std::size_t(index)];
    for (const Item& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) {
            if (text->font != currentFont) {
                painter.setFont(m_fonts.font(text->font, k, dpi));
                currentFont = text->font;
            }
            // "Seite %1 von %2" on page 3 of 12 becomes "Seite 3 von 12". The replacement works on
            // a copy, since the item belongs to the page list and may be painted again.
            const QString shown = text->pageNumber ? QString(text->text)
                                                         .replace(QLatin1String("%1"), QString::number(page.number))
                                                         .replace(QLatin1String("%2"), QString::number(page.count))
                                                   : text->text;
            painter.setPen(text->color);
            painter.drawText(scaled(text->rect),
                             alignment(text->align) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, shown);
        } else if (const auto* line = std::get_if<LineItem>(&item)) {
            // Thin lines are held at half a device pixel: 0.1 mm at 2 pixels per millimetre would
            // be 0.2. Flat caps end the line exactly at its end points.
            painter.setPen(QPen(line->color, std::max(line->width * k, 0.5), Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(line->from * k, line->to * k);
        } else if (const auto* box = std::get_if<BoxItem>(&item)) {
            // No border needs NoPen explicitly, because Qt draws a pen of width 0 as a line one
            // pixel wide.
            painter.setPen(box->border > 0 ? QPen(box->color, box->border * k) : QPen(Qt::NoPen));
            painter.setBrush(box->fill.isValid() ? QBrush(box->fill) : QBrush(Qt::NoBrush));
            painter.drawRect(scaled(box->rect));
            painter.setBrush(Qt::NoBrush);
        } else if (const auto* image = std::get_if<ImageItem>(&item)) {
            painter.drawImage(scaled(image->rect), *image->image);
        }
    }
    painter.restore();
}

Status writePdf(const Document& document, const QString& path, const QString& title, const PageProgress& progress)
{
    const auto failed = [&](const QString& why) {
        return makeError(
            ErrorCode::IoError,
            QStringLiteral("Die PDF-Datei »%1« kann nicht geschrieben werden: %2").arg(path, why).toStdString(),
            path.toStdString());
    };
    // Declared before the file and the writer, so it is destroyed after them and trims the heap
    // once their buffers are free.
    const HeapKeptForPages heap;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(pageLayout(document));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Telv-Zezedazo"));
        QPainter painter;
        if (!painter.begin(&writer))
            return failed(QStringLiteral("der PDF-Schreiber startet nicht"));
        const PagePainter pages(document);
        const int count = int(document.pages.size());
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                writer.newPage();
            pages.paint(painter, i, kPdfResolution / kMmPerInch);
            if (progress && !progress(i + 1, count)) {
                painter.end();
                file.cancelWriting();
                return makeError(ErrorCode::Unsupported, "Abgebrochen.");
            }
        }
        // Finishes the PDF; this must come before the commit below.
        painter.end();
    }
    // Checked before the commit, so that a PDF with a page left empty by a failed read never
    // replaces an existing file.
    if (Status read = document.pages.status(); !read) {
        file.cancelWriting();
        return failed(QString::fromStdString(read.error().message));
    }
    if (!file.commit())
        return failed(file.errorString());
    return success();
}

Status printDocument(const Document& document, QPrinter& printer, const QString& jobName)
{
    printer.setDocName(jobName);
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(document));
    int first = 1;
    int last = int(document.pages.size());
    // Pages count from 1, both ends included. Of 8 pages, the range 6 to 20 prints 6 to 8, and 6
    // to 0 prints page 6 alone. The range 12 to 15 leaves first at 12 and last at 8, so nothing is
    // printed and the result is success.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = std::max(first, printer.fromPage());
        last = std::min(last, std::max(printer.toPage(), first));
    }
    QPainter painter;
    if (first > last)
        return success();
    const HeapKeptForPages heap;
    if (!painter.begin(&printer))
        return makeError(ErrorCode::IoError, "Kein Drucker vorhanden.");
    const PagePainter pages(document);
    const double k = printer.resolution() / kMmPerInch;
    for (int i = first; i <= last; ++i) {
        if (i > first)
            printer.newPage();
        pages.paint(painter, i - 1, k);
    }
    painter.end();
    return document.pages.status();
}

} // namespace platform::report
