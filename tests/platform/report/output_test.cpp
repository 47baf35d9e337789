// Preview, printer and PDF paint the same pages: the PDF written by the export and the one a PDF
// printer makes read the same and look the same, and the preview shows what they show. The preview
// is driven through its commands; its screenshots are kept as artefacts.
#include "platform/report/preview_window.h"
#include "report_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>

namespace {

using platform::report::ExportType;
using platform::report::KitReport;
using platform::report::PreviewDialog;
using platform::runtime::Date;
using telv::test::runProgram;

// Resolution shared by the PDF rasters and the preview's scale. At 50 dpi an A4 page is about 413
// x 585 pixels in both, which makes them comparable pixel by pixel.
constexpr int kDpi = 50;

// Fixture with one customer and one invoice whose thirty positions fill two pages. The tests take
// the report from invoice(), send it to export, printer or preview, and judge the result through
// pdfText() for the words and raster() with difference() for the look.
class Output : public telv::test::ReportFixture {
protected:
    Output()
    {
        // The customer number must equal the one in the invoice below, which refers to it.
        addCustomer(QStringLiteral("00042"), QStringLiteral("Bau Schmidt KG"));
        setHeaderFooter();
        writePicture(QStringLiteral("R_K_LOGO.BMP"), 300, 120);
        addInvoice(QStringLiteral("000000123"), QStringLiteral("00042"), Date::fromYmd(2026, 3, 5), thirtyPositions());
    }

    // The seek value and the while condition both carry the number of the invoice stored by the
    // constructor; change all three together. The caller owns the report and may still set up its
    // printer or PDF folder before output.
    std::unique_ptr<KitReport> invoice()
    {
        auto made = report(definition(QStringLiteral("Rechnung")));
        made->SeekExpression(QStringLiteral(" '000000123' "));
        made->WhileExpression(QStringLiteral(" (RECHVERW.I_RECHNUM ='000000123')"));
        return made;
    }

    static QString artifact(const QString& name)
    {
        return QString::fromStdString((telv::test::artifactFolder() / name.toStdString()).string());
    }

    static QString pdfText(const QString& pdf)
    {
        // The final "-" sends the text to standard output instead of a file, and -layout keeps the
        // columns where they stand on the page.
        return runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                        QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    }

    // Page `page` (from 1) of the PDF as poppler draws it at kDpi.
    static QImage raster(const QString& pdf, int page)
    {
        // With -singlefile pdftoppm adds no page number of its own, so page 2 of x.pdf lands in
        // x.pdf-2.png, the name read back below.
        const QString base = pdf + QStringLiteral("-%1").arg(page);
        runProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi),
                                                QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                QString::number(page), QStringLiteral("-singlefile"), pdf, base});
        return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    }

    // How far two pictures of a page differ: the mean difference of their grey values, after both
    // are reduced to cells of 4 x 4 pixels (so that two renderers' antialiasing does not count).
    static double difference(QImage a, QImage b)
    {
        // The grid comes from the first picture and the second is scaled to it, so sizes that
        // differ by a pixel still compare. A 413 x 585 page becomes 103 x 146 cells.
        const QSize cells(a.width() / 4, a.height() / 4);
        a = a.convertToFormat(QImage::Format_Grayscale8).scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        b = b.convertToFormat(QImage::Format_Grayscale8).scaled(cells, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double sum = 0;
        for (int y = 0; y < cells.height(); ++y)
            for (int x = 0; x < cells.width(); ++x)
                sum += std::abs(int(a.pixelColor(x, y).value()) - int(b.pixelColor(x, y).value()));
        // 0 means identical and 255 means black against white. A first picture that failed to load
        // has no cells, and 0 / 0 is not a number, so an EXPECT_LT on it fails.
        return sum / (cells.width() * cells.height());
    }
};

TEST_F(Output, PreviewPrinterAndPdfShowTheSamePages)
{
    const QString exported = artifact(QStringLiteral("gleich-export.pdf"));
    const QString printed = artifact(QStringLiteral("gleich-drucker.pdf"));
    auto report = invoice();
    ASSERT_TRUE(report->PrintExport(QStringLiteral("Rechnung"), {}, ExportType::RP_PDF, exported))
        << report->ErrorText().toStdString();
    // This is a reference to the report's own printer, so format and file name must be set before
    // Print() to send the pages into the second PDF.
    QPrinter& printer = report->PrinterDevice().printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    ASSERT_TRUE(report->Print(QStringLiteral("ReportDruck"), QStringLiteral("RPDRUCK.PRN"), QStringLiteral("Rechnung"),
                              QStringLiteral("drucken....")))
        << report->ErrorText().toStdString();
    EXPECT_EQ(report->PrinterDevice().TopMargin(), 0.0);  // a PDF printer has no unprintable edge

    const QString text = pdfText(exported);
    // Checked first, since two empty texts would also be equal.
    ASSERT_TRUE(text.contains(QLatin1String("Seite 2 von 2")));
    EXPECT_EQ(pdfText(printed), text);
    for (int page = 1; page <= 2; ++page)
        EXPECT_LT(difference(raster(exported, page), raster(printed, page)), 1.0) << "page " << page;

    // The handler runs only when PrintPreview below opens the dialog; until then nothing in it is
    // executed. It captures by reference, so the locals it uses must live until that call returns.
    m_messages.expectDialog(QStringLiteral("KitPreview"), [&](QDialog& dialog) {
        auto& preview = static_cast<PreviewDialog&>(dialog).preview();
        EXPECT_EQ(preview.pageCount(), 2);
        EXPECT_EQ(preview.pageText(), QStringLiteral("Seite 1 von 2"));
        dialog.resize(900, 1000);
        // Same scale as the rasters, about 1.97 pixels per millimetre. The dialog was made larger
        // than the 413 x 585 sheet so that the page is not cut off.
        preview.view().setPixelsPerMm(kDpi / 25.4);
        for (int page = 1; page <= 2; ++page) {
            const QImage shown = preview.view().grab().toImage();
            const QSizeF paper = QSizeF(210, 297) * (kDpi / 25.4);
            // The sheet starts 12 pixels in from the view's left and top edge. If the view's
            // margin changes, this offset must follow, or the comparison is made on shifted
            // pictures.
            const QImage sheet = shown.copy(QRect(QPoint(12, 12), paper.toSize()));
            const QImage reference = raster(exported, page);
            const double same = difference(sheet.scaled(reference.size()), reference);
            // 3 - page is the other one of the two pages: 2 for page 1 and 1 for page 2.
            const double other = difference(sheet.scaled(reference.size()), raster(exported, 3 - page));
            EXPECT_LT(same, 5.0) << "page " << page;
            EXPECT_GT(other, 2 * same) << "page " << page;  // the measure tells pages apart
            // On the last round this has no further page to go to, so the text below still reads
            // page 2.
            preview.nextPage();
        }
        EXPECT_EQ(preview.pageText(), QStringLiteral("Seite 2 von 2"));
        preview.setZoom(platform::report::Zoom::PageWidth);
        dialog.grab().save(artifact(QStringLiteral("vorschau-seite2.png")));
        dialog.reject();
    });
    ASSERT_TRUE(report->PrintPreview(QStringLiteral("ReportDruck"), QStringLiteral("RPDRUCK.PRN"),
                                     QStringLiteral(" Telv-Datensysteme "), QStringLiteral("drucken...."), true, 1, 0));
    // The title arrives with its outer blanks, exactly as passed in.
    EXPECT_EQ(m_messages.interactions().back().title, QStringLiteral(" Telv-Datensysteme "));
    EXPECT_FALSE(report->PreviewOutput());  // closed without printing or saving
}

TEST_F(Output, ThePreviewOpensInTheWindowStateAndZoomAskedForAndPagesThroughItsCommands)
{
    auto report = invoice();
    m_messages.expectDialog(QStringLiteral("KitPreview"), [&](QDialog& dialog) {
        auto& preview = static_cast<PreviewDialog&>(dialog).preview();
        EXPECT_TRUE(dialog.windowState() & Qt::WindowMaximized);
        EXPECT_EQ(dialog.findChild<QComboBox*>()->currentText(), QStringLiteral("100 %"));
        // At 100 % a millimetre takes the screen's logical resolution divided by 25.4, for example
        // 3.78 pixels at 96 dpi.
        EXPECT_NEAR(preview.view().pixelsPerMm(), preview.logicalDpiY() / 25.4, 1e-9);
        preview.lastPage();
        // currentPage() counts from 0 while the page text counts from 1, so the last of two pages
        // is 1.
        EXPECT_EQ(preview.currentPage(), 1);
        preview.nextPage();  // stays on the last page
        EXPECT_EQ(preview.currentPage(), 1);
        preview.firstPage();
        preview.previousPage();
        // Going back from the first page stays there, as nextPage() does on the last.
        EXPECT_EQ(preview.currentPage(), 0);
        preview.setZoom(platform::report::Zoom::WholePage);
        // The zoom was set by command, not through the box, and the box must follow it.
        EXPECT_EQ(dialog.findChild<QComboBox*>()->currentText(), QStringLiteral("Ganze Seite"));
        dialog.grab().save(artifact(QStringLiteral("vorschau-ganze-seite.png")));
        dialog.reject();
    });
    // The last two arguments are the window state and the zoom: 3 opens the preview maximised and
    // 2 selects 100 %.
    EXPECT_TRUE(
        report->PrintPreview(QStringLiteral("ReportDruck"), {}, QStringLiteral(" Telv-Datensysteme "), {}, true, 3, 2));
}

TEST_F(Output, AWholePageFillsTheShownPreviewAndSavingStartsInThePdfFolder)
{
    auto report = invoice();
    m_messages.expectDialog(QStringLiteral("KitPreview"), [&](QDialog& dialog) {
        auto& preview = static_cast<PreviewDialog&>(dialog).preview();
        dialog.resize(700, 900);
        dialog.show();
        // Showing and resizing take effect through events, so they are processed before the view's
        // height is read.
        QCoreApplication::processEvents();
        // The page as high as the room shown, not the few pixels of the room before it was shown.
        const QWidget& room = *preview.view().parentWidget();
        // The page must take more than nine tenths of the room's height and, by the next check, no
        // more than all of it. No zoom is set here, so this is what zoom 0 in the call below
        // gives.
        EXPECT_GT(preview.view().height(), room.height() * 9 / 10) << preview.view().pixelsPerMm();
        EXPECT_LE(preview.view().height(), room.height());
        dialog.grab().save(artifact(QStringLiteral("vorschau-ganze-seite-gezeigt.png")));
        // The chooser is answered with an empty name. What counts is the path it proposed, which
        // is recorded as the interaction's text and checked after the preview has closed.
        m_messages.expectChooser(QString());
        preview.savePdf();
        dialog.reject();
    });
    ASSERT_TRUE(report->PrintPreview(QStringLiteral("ReportDruck"), {}, QStringLiteral(" Telv-Datensysteme "), {}, true, 1, 0));
    // Without a folder of the caller's the data folder's "PDF", which every station shares.
    const auto& chooser = m_messages.interactions().back();
    EXPECT_EQ(chooser.kind, telv::test::InteractionKind::Chooser);
    // The proposed file name is the report's name with the PDF extension.
    EXPECT_EQ(chooser.text, folder() + QStringLiteral("PDF/Rechnung.pdf"));

    const QString own = QString::fromStdString(m_data.withSeparator()) + QStringLiteral("Belege");
    QDir().mkpath(own);
    // Set on the same report after its first preview, so the next preview has to pick up the new
    // folder.
    report->SetPdfFolder(own);
    m_messages.expectDialog(QStringLiteral("KitPreview"), [&](QDialog& dialog) {
        m_messages.expectChooser(QString());
        static_cast<PreviewDialog&>(dialog).preview().savePdf();
        dialog.reject();
    });
    ASSERT_TRUE(report->PrintPreview(QStringLiteral("ReportDruck"), {}, QStringLiteral(" Telv-Datensysteme "), {}, true, 1, 0));
    EXPECT_EQ(m_messages.interactions().back().text, own + QStringLiteral("/Rechnung.pdf"));
}

TEST_F(Output, FromThePreviewThePagesGoToTheChosenPdfAndThePrinterDialogIsAsked)
{
    auto report = invoice();
    const QString saved = artifact(QStringLiteral("aus-der-vorschau.pdf"));
    // A file left by an earlier run would satisfy the text check below even if nothing were saved.
    QFile::remove(saved);
    m_messages.expectDialog(QStringLiteral("KitPreview"), [&](QDialog& dialog) {
        auto& preview = static_cast<PreviewDialog&>(dialog).preview();
        // Cuts off the four characters of ".pdf", so the file can only appear under the name in
        // saved if savePdf() completes it.
        m_messages.expectChooser(saved.left(saved.size() - 4));  // the extension is added
        preview.savePdf();
        // Registered just before print(), which opens this second dialog while the preview is
        // still open.
        m_messages.expectDialog(QStringLiteral("KitPrintDialog"), [](QDialog& printDialog) {
            printDialog.reject();
        });
        preview.print();
        dialog.reject();
    });
    EXPECT_TRUE(
        report->PrintPreview(QStringLiteral("ReportDruck"), {}, QStringLiteral(" Telv-Datensysteme "), {}, true, 1));
    EXPECT_TRUE(pdfText(saved).contains(QLatin1String("Seite 2 von 2")));
    EXPECT_TRUE(report->PreviewOutput());  // saved, though the printer was declined
}

TEST_F(Output, AModelessPreviewBecomesAChildOfTheMainWindowAndOutlivesTheReport)
{
    // Declared outside the inner block so that the window and its MDI area are still there once
    // the reports are gone.
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    main.resize(1000, 800);
    main.show();
    {
        auto report = invoice();
        ASSERT_TRUE(report->IsValid());
        // Built directly, because this report needs the main window as its parent.
        KitReport owned(&main, file(QStringLiteral("Rechnung.rpt")), folder(),
                        sources(definition(QStringLiteral("Rechnung")).dbfswap));
        owned.SeekExpression(QStringLiteral(" '000000123' "));
        owned.WhileExpression(QStringLiteral(" (RECHVERW.I_RECHNUM ='000000123')"));
        // With false the preview is not modal: the call returns while it is still open, so no
        // dialog handler is registered here.
        EXPECT_TRUE(owned.PrintPreview(QStringLiteral("ReportDruck"), {}, QStringLiteral(" Telv-Datensysteme "), {},
                                       false, 1, 1));
        // The report is closed here and destroyed at the end of the block. All checks after it
        // work on the preview alone.
        owned.Close();
    }
    // Must stop the test on an empty list, since front() below needs an element.
    ASSERT_EQ(area->subWindowList().size(), 1);
    auto* preview = area->subWindowList().front()->findChild<platform::report::PreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->pageCount(), 2);
    // Turning the page and drawing it now shows that the preview can still reach its pages without
    // the report.
    preview->nextPage();
    main.grab().save(artifact(QStringLiteral("vorschau-mdi.png")));
    area->closeAllSubWindows();
}

} // namespace
