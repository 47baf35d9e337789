/*
 * Shows one page at a time in a scrollable view and offers paging, zoom, printing and saving as
 * PDF around it. Page commands go through showPage, which clamps the index and brings label and
 * buttons into step; zoom commands record either a fit or a percentage and let applyZoom turn it
 * into pixels per millimetre for the view. The view repaints from the shared document with the
 * same painter as the other outputs. A fit is worked out again whenever the viewport changes size,
 * a percentage is not.
 */
#include "platform/report/preview_window.h"

#include "platform/gui/message_service.h"
#include "platform/report/report_progress.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace platform::report {
namespace {

constexpr int kMargin = 12;  // pixels of grey around the page

// ORDER ZOOM-CHOICES: the entries of the zoom box; the first three are the caller's zoom numbers.
const std::vector<std::pair<QString, int>>& zoomChoices()
{
    // Negative values mark the fitted zooms, positive ones are percentages. setZoom selects a fit
    // by its position and setZoomPercent looks up a percentage by its value, so new entries belong
    // after the first three.
    static const std::vector<std::pair<QString, int>> choices{
        {QStringLiteral("Ganze Seite"), -1}, {QStringLiteral("Seitenbreite"), -2}, {QStringLiteral("100 %"), 100},
        {QStringLiteral("50 %"), 50},        {QStringLiteral("75 %"), 75},         {QStringLiteral("150 %"), 150},
        {QStringLiteral("200 %"), 200}};
    return choices;
}

} // namespace

// The painter keeps a reference to the document, so it is built from the member, not from the
// parameter already moved from. m_document is declared before m_painter and therefore outlives it.
PageView::PageView(std::shared_ptr<const Document> document, QWidget* parent)
    : QWidget(parent), m_document(std::move(document)), m_painter(*m_document)
{
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::setPage(int index)
{
    m_page = index;
    update();
}

void PageView::setPixelsPerMm(double pixelsPerMm)
{
    m_pixelsPerMm = pixelsPerMm;
    // The scroll area does not resize its widget by default, so the view takes its new size
    // itself.
    resize(sizeHint());
    updateGeometry();
    update();
}

QSize PageView::sizeHint() const
{
    // Paper of 210 x 297 mm at 2 pixels per millimetre gives 420 + 24 by 594 + 24, so 444 x 618
    // pixels.
    const QSizeF paper = m_document->paper * m_pixelsPerMm;
    return QSize(qCeil(paper.width()) + 2 * kMargin, qCeil(paper.height()) + 2 * kMargin);
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (m_document->pages.empty())
        return;
    const QRectF paper(QPointF(kMargin, kMargin), m_document->paper * m_pixelsPerMm);
    // A shadow: the white paper painted next covers all of it but a strip at the right and bottom.
    painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 60));
    painter.fillRect(paper, Qt::white);
    painter.translate(paper.topLeft());
    m_painter.paint(painter, m_page, m_pixelsPerMm);
}

PreviewWidget::PreviewWidget(std::shared_ptr<const Document> document, std::function<bool()> print, QWidget* parent)
    : QWidget(parent), m_document(std::move(document)), m_print(std::move(print))
{
    auto* toolbar = new QToolBar(this);
    const auto action = [&](const QString& text, QStyle::StandardPixmap icon, QKeySequence key,
                            void (PreviewWidget::*command)()) {
        QAction* a = toolbar->addAction(style()->standardIcon(icon), text);
        a->setToolTip(QStringLiteral("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, command);
        return a;
    };
    m_first = action(QStringLiteral("Erste Seite"), QStyle::SP_MediaSkipBackward, QKeySequence(Qt::Key_Home),
                     &PreviewWidget::firstPage);
    m_previous = action(QStringLiteral("Vorige Seite"), QStyle::SP_MediaSeekBackward, QKeySequence(Qt::Key_PageUp),
                        &PreviewWidget::previousPage);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    toolbar->addWidget(m_pageLabel);
    m_next = action(QStringLiteral("Nächste Seite"), QStyle::SP_MediaSeekForward, QKeySequence(Qt::Key_PageDown),
                    &PreviewWidget::nextPage);
    m_last = action(QStringLiteral("Letzte Seite"), QStyle::SP_MediaSkipForward, QKeySequence(Qt::Key_End),
                    &PreviewWidget::lastPage);
    toolbar->addSeparator();
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setToolTip(QStringLiteral("Vergrößerung"));
    for (const auto& [text, value] : zoomChoices())
        m_zoomBox->addItem(text, value);
    // activated is sent only when the user picks an entry. The zoom setters change the box's index
    // themselves and would be called again through a signal that also reports such changes.
    connect(m_zoomBox, &QComboBox::activated, this, &PreviewWidget::zoomChosen);
    toolbar->addWidget(m_zoomBox);
    toolbar->addSeparator();
    QAction* printAction = toolbar->addAction(QStringLiteral("&Drucken …"), this, &PreviewWidget::print);
    printAction->setShortcut(QKeySequence::Print);
    printAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    printAction->setToolTip(QStringLiteral("Auf einem Drucker ausgeben (Strg+P)"));
    QAction* pdfAction = toolbar->addAction(QStringLiteral("Als &PDF speichern …"), this, &PreviewWidget::savePdf);
    pdfAction->setShortcut(QKeySequence::Save);
    pdfAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    pdfAction->setToolTip(QStringLiteral("Als PDF-Datei speichern (Strg+S)"));

    m_view = new PageView(m_document, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setFocusPolicy(Qt::StrongFocus);
    m_scroll->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(m_scroll, 1);
    // Both use the buttons, the label, the view and the scroll area, so they come after all of
    // these are made.
    showPage(0);
    applyZoom();
}

int PreviewWidget::pageCount() const
{
    return int(m_document->pages.size());
}

QString PreviewWidget::pageText() const
{
    return QStringLiteral("Seite %1 von %2").arg(pageCount() == 0 ? 0 : currentPage() + 1).arg(pageCount());
}

void PreviewWidget::showPage(int index)
{
    // The inner max keeps the upper bound at 0 for a report without pages, as clamp needs bounds
    // in order. With 5 pages, index 7 becomes 4 and -1 becomes 0, so the page commands need no
    // checks of their own.
    index = std::clamp(index, 0, std::max(0, pageCount() - 1));
    m_view->setPage(index);
    m_pageLabel->setText(pageText());
    m_first->setEnabled(index > 0);
    m_previous->setEnabled(index > 0);
    m_next->setEnabled(index + 1 < pageCount());
    m_last->setEnabled(index + 1 < pageCount());
    m_scroll->verticalScrollBar()->setValue(0);
}

void PreviewWidget::firstPage()
{
    showPage(0);
}

void PreviewWidget::previousPage()
{
    showPage(currentPage() - 1);
}

void PreviewWidget::nextPage()
{
    showPage(currentPage() + 1);
}

void PreviewWidget::lastPage()
{
    showPage(pageCount() - 1);
}

void PreviewWidget::setZoom(Zoom zoom)
{
    // One hundred per cent is a percentage, not a fit, so m_fit never holds it and applyZoom need
    // only tell two fits apart.
    if (zoom == Zoom::Percent100) {
        setZoomPercent(100);
        return;
    }
    m_fit = zoom;
    m_zoomBox->setCurrentIndex(int(zoom));
    applyZoom();
}

void PreviewWidget::setZoomPercent(int percent)
{
    // Without a fit, applyZoom uses m_percent and the event filter leaves the zoom alone when the
    // window is resized.
    m_fit.reset();
    m_percent = std::clamp(percent, 10, 800);
    const int index = m_zoomBox->findData(m_percent);
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    applyZoom();
}

void PreviewWidget::zoomChosen(int index)
{
    const int value = m_zoomBox->itemData(index).toInt();
    if (value == -1)
        setZoom(Zoom::WholePage);
    else if (value == -2)
        setZoom(Zoom::PageWidth);
    else
        setZoomPercent(value);
}

void PreviewWidget::applyZoom()
{
    const QSizeF paper = m_document->paper;
    // At 96 dots per inch, 100 per cent is about 3.78 pixels per millimetre and 50 per cent half
    // of that.
    double k = m_percent / 100.0 * logicalDpiY() / kMmPerInch;
    if (m_fit) {
        const QSize room = m_scroll->viewport()->size();
        // A pixel to spare on each side, so that a page fitted to the window needs no scroll bar.
        const double width = std::max(1, room.width() - 2 * kMargin - 2);
        const double height = std::max(1, room.height() - 2 * kMargin - 2);
        // For paper of 210 x 297 mm in a viewport of 900 x 700, the room is 874 x 674; the whole
        // page takes the smaller of 4.16 and 2.27. Page width sets the scroll bar's width aside
        // even while none shows, so that its appearing does not make the page too wide.
        k = *m_fit == Zoom::PageWidth ? (width - m_scroll->verticalScrollBar()->sizeHint().width()) / paper.width()
                                      : std::min(width / paper.width(), height / paper.height());
    }
    // In a very narrow window the scroll bar's width can make k negative; the floor keeps the page
    // at a positive size.
    m_view->setPixelsPerMm(std::max(k, 0.2));
}

bool PreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_fit)
        applyZoom();
    return QWidget::eventFilter(watched, event);
}

void PreviewWidget::print()
{
    if (m_print && m_print())
        m_outputMade = true;
}

void PreviewWidget::savePdf()
{
    gui::FileChooserRequest request;
    request.mode = gui::ChooserMode::SaveFile;
    request.title = QStringLiteral("Als PDF-Datei speichern");
    const bool folder = !m_pdfFolder.isEmpty() && QDir(m_pdfFolder).exists();
    request.start = QDir(folder ? m_pdfFolder : QDir::homePath())
                        .filePath((m_document->title.isEmpty() ? QStringLiteral("Bericht") : m_document->title)
                                  + QStringLiteral(".pdf"));
    request.filter = QStringLiteral("*.pdf");
    QString path = gui::MessageService::current().chooseFile(request);
    if (path.isEmpty())
        return;
    // "Rechnung" becomes "Rechnung.pdf", while "Rechnung.PDF" stays as it is.
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    ReportProgress progress(this, QStringLiteral("PDF-Datei wird geschrieben"));
    const auto step = [&progress](int page, int pages) { return progress.pageWritten(page, pages); };
    // A cancelled run also ends here as an error and shows its message. A failure leaves
    // m_outputMade as it was, so an earlier output still counts.
    if (Status written = writePdf(*m_document, path, m_document->title, step); !written)
        gui::infoBox(QStringLiteral("ACHTUNG!"), QString::fromStdString(written.error().message));
    else
        m_outputMade = true;
}

PreviewDialog::PreviewDialog(std::shared_ptr<const Document> document, std::function<bool()> print,
                             const QString& caption, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("KitPreview"));
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint);
    m_preview = new PreviewWidget(std::move(document), std::move(print), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_preview);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // On a screen with 1024 x 768 available this gives 900 x 691: the width meets its limit, the
    // height is nine tenths of the screen.
    resize(std::min(900, room.width() * 9 / 10), std::min(1000, room.height() * 9 / 10));
}

void showPreview(std::shared_ptr<const Document> document, std::function<bool()> print, const QString& caption,
                 QWidget* owner, Qt::WindowStates state, std::optional<Zoom> zoom, const QString& pdfFolder)
{
    QMdiArea* area = owner ? owner->window()->findChild<QMdiArea*>() : nullptr;
    if (area) {
        auto* preview = new PreviewWidget(std::move(document), std::move(print));
        preview->setPdfFolder(pdfFolder);
        QMdiSubWindow* window = area->addSubWindow(preview);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(caption);
        window->resize(area->size() * 0.9);
        window->setWindowState(state);
        window->show();
        // Applied after show(), when the viewport is laid out and a fit can be measured. Without a
        // zoom the widget keeps its initial fit to the whole page.
        if (zoom)
            preview->setZoom(*zoom);
        return;
    }
    auto* dialog = new PreviewDialog(std::move(document), std::move(print), caption, owner);
    dialog->preview().setPdfFolder(pdfFolder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowState(state);
    dialog->show();
    if (zoom)
        dialog->preview().setZoom(*zoom);
}

} // namespace platform::report
