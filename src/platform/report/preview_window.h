// The print preview: the laid-out pages on screen with page navigation, zoom (whole page, page
// width, 100 % and a few steps), printing and saving as PDF. It paints the same pages as printer and
// PDF. Shown modal as a dialog, or as an MDI child of the owner's main window.
#pragma once

#include "platform/report/page.h"
#include "platform/report/painter_sink.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;

namespace platform::report {

// The zoom numbers callers pass: 0 whole page, 1 page width, 2 one hundred per cent.
enum class Zoom { WholePage = 0, PageWidth = 1, Percent100 = 2 };

class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(std::shared_ptr<const Document> document, QWidget* parent = nullptr);

    void setPage(int index);
    int page() const { return m_page; }
    void setPixelsPerMm(double pixelsPerMm);
    double pixelsPerMm() const { return m_pixelsPerMm; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const Document> m_document;
    PagePainter m_painter;
    int m_page = 0;
    double m_pixelsPerMm = 2;
};

class PreviewWidget : public QWidget {
    Q_OBJECT
public:
    // `print` prints the report (asking for the printer first) and says whether it did.
    PreviewWidget(std::shared_ptr<const Document> document, std::function<bool()> print, QWidget* parent = nullptr);

    int pageCount() const;
    int currentPage() const { return m_view->page(); }  // from 0
    // The pages shown.
    const Document& document() const { return *m_document; }
    QString pageText() const;                           // "Seite 1 von 2"
    PageView& view() { return *m_view; }

    // The commands of the toolbar.
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void setZoom(Zoom zoom);
    void setZoomPercent(int percent);
    void print();
    // Asks for a file name, starting in the PDF folder, and writes the pages as PDF there.
    void savePdf();
    // The folder "Als PDF speichern" starts in; the home folder while none is set or it is missing.
    void setPdfFolder(const QString& folder) { m_pdfFolder = folder; }
    // True once the pages were printed or saved as PDF from this preview.
    bool outputMade() const { return m_outputMade; }

protected:
    // A fitted zoom follows the room the page has, which is known only once the window is laid out.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage(int index);
    void applyZoom();
    void zoomChosen(int index);

    std::shared_ptr<const Document> m_document;
    std::function<bool()> m_print;
    PageView* m_view;
    QScrollArea* m_scroll;
    QLabel* m_pageLabel;
    QComboBox* m_zoomBox;
    QAction* m_first;
    QAction* m_previous;
    QAction* m_next;
    QAction* m_last;
    std::optional<Zoom> m_fit = Zoom::WholePage;  // nullopt: a fixed percentage
    int m_percent = 100;
    bool m_outputMade = false;
    QString m_pdfFolder;
};

// The modal (or separate) preview window, object name "KitPreview".
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    PreviewDialog(std::shared_ptr<const Document> document, std::function<bool()> print, const QString& caption,
                  QWidget* parent = nullptr);

    PreviewWidget& preview() { return *m_preview; }

private:
    PreviewWidget* m_preview;
};

// Shows the preview without blocking: as an MDI child when the owner's main window holds an MDI
// area, else as a window of its own; it frees itself when closed.
void showPreview(std::shared_ptr<const Document> document, std::function<bool()> print, const QString& caption,
                 QWidget* owner, Qt::WindowStates state, std::optional<Zoom> zoom, const QString& pdfFolder = {});

} // namespace platform::report
