/*
 * Turns a report file and its settings into pages and sends them to a preview, a printer or a PDF
 * file. The setters store their values and drop what was built from the old ones; prepare() opens
 * the sources and compiles the report again when an output or a validity check needs them. Each
 * output lays the pages out afresh through Layout() and passes the finished document on. Output
 * calls that fail leave the reason in m_error, while a fault when printing from the preview is
 * shown in a box.
 */
#include "platform/report/kit_report.h"

#include "platform/gui/message_service.h"
#include "platform/report/layout.h"
#include "platform/report/literal_value.h"
#include "platform/report/painter_sink.h"
#include "platform/report/preview_window.h"
#include "platform/report/report_progress.h"

#include <QDir>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace platform::report {
namespace {

QMarginsF inches(const QPrinter& printer)
{
    // pageLayout() returns a copy, so changing its units leaves the printer's own layout alone.
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    return layout.minimumMargins();
}

// The printer dialog, through the message service so that tests can answer it.
bool askPrinter(QPrinter& printer, QWidget* owner)
{
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("KitPrintDialog"));
    dialog.setWindowTitle(QStringLiteral("Drucken"));
    return gui::MessageService::current().runModal(dialog) == QDialog::Accepted;
}

} // namespace

// False both when the user cancels and when printing fails; only the failure shows a box.
bool printAfterAsking(const Document& document, QPrinter& printer, const QString& jobName, QWidget* owner)
{
    if (!askPrinter(printer, owner))
        return false;
    if (Status printed = printDocument(document, printer, jobName); !printed) {
        gui::infoBox(QStringLiteral("ACHTUNG!"), QString::fromStdString(printed.error().message));
        return false;
    }
    return true;
}

PtrDevice::PtrDevice() : m_printer(std::make_shared<QPrinter>(QPrinter::HighResolution)) {}

PtrDevice::~PtrDevice() = default;

double PtrDevice::TopMargin() const
{
    return inches(*m_printer).top();
}

double PtrDevice::BottomMargin() const
{
    return inches(*m_printer).bottom();
}

double PtrDevice::LeftMargin() const
{
    return inches(*m_printer).left();
}

double PtrDevice::RightMargin() const
{
    return inches(*m_printer).right();
}

KitReport::KitReport(QWidget* owner, const QString& reportFile, const QString& dataFolder,
                     std::vector<DataSource> sources)
    : m_owner(owner), m_path(reportFile.trimmed()), m_dataFolder(dataFolder), m_list(std::move(sources))
{
    m_settings.dataFolder = dataFolder;
    // A load failure is kept, not reported here. Exactly one of m_file and m_loadError is set, and
    // prepare() relies on that when it reads m_loadError.
    auto file = ReportFile::load(m_path);
    if (file)
        m_file = std::move(*file);
    else
        m_loadError = file.error();
}

KitReport::~KitReport() = default;

// Returns false so that a caller can store the reason and leave in one statement.
bool KitReport::fail(const Error& error)
{
    m_error = QString::fromStdString(error.message);
    return false;
}

void KitReport::FilterExpression(const QString& text)
{
    m_settings.filter = text;
    // The filter is compiled into the report, but the sources are opened without it and can stay
    // open.
    m_compiled.reset();
}

void KitReport::SeekExpression(const QString& text)
{
    m_settings.seek = text;
    m_compiled.reset();
}

void KitReport::WhileExpression(const QString& text)
{
    m_settings.whileExpr = text;
    m_compiled.reset();
}

void KitReport::SetSearchParameters(std::vector<runtime::Value> values)
{
    m_settings.parameters = std::move(values);
    m_compiled.reset();
}

void KitReport::SetSortOrder(const QString& order)
{
    // "mahnung.Mahn_ID M01" gives the tag M01, a single word is itself the tag, and blank text
    // clears it. The sources are opened with the tag, so they must go as well as the compiled
    // report.
    const QStringList words = order.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    m_sortTag = words.isEmpty() ? QString() : words.back();
    m_compiled.reset();
    m_sources.reset();
}

bool KitReport::SetVarInitExpression(const QString& name, const QString& value)
{
    auto literal = literalValue(value, runtime::CodePage::Cp850);
    if (!literal)
        return fail(literal.error());
    const QString trimmed = name.trimmed();
    auto& variables = m_settings.variables;
    // Names match regardless of case: setting "DATUM" after "Datum" replaces the value and keeps
    // the first spelling instead of adding a second entry.
    const auto same = std::find_if(variables.begin(), variables.end(), [&](const auto& v) {
        return v.first.compare(trimmed, Qt::CaseInsensitive) == 0;
    });
    if (same != variables.end())
        same->second = std::move(*literal);
    else
        variables.emplace_back(trimmed, std::move(*literal));
    m_compiled.reset();
    return true;
}

// Builds only what is missing, sources first because compiling needs them open. A failed step
// leaves its pointer empty, so the next call tries it again; a file that did not load keeps
// failing with the stored error.
bool KitReport::prepare()
{
    m_error.clear();
    if (!m_file)
        return fail(*m_loadError);
    if (!m_sources) {
        auto sources = ReportSources::open(m_file->model(), m_list, m_dataFolder, m_sortTag);
        if (!sources)
            return fail(sources.error());
        m_sources = std::make_unique<ReportSources>(std::move(*sources));
    }
    if (!m_compiled) {
        auto compiled = CompiledReport::compile(m_file->model(), *m_sources, m_settings);
        if (!compiled)
            return fail(compiled.error());
        m_compiled = std::move(*compiled);
    }
    return true;
}

bool KitReport::IsValid()
{
    return prepare();
}

bool KitReport::Connect2Source()
{
    return prepare();
}

void KitReport::ShowPrintDlg()
{
    askPrinter(m_device.printer(), m_owner);
}

// Stores millimetres, so 0.5 inch becomes 12.7; a section other than 1 is ignored. Nothing needs
// recompiling, since the margins are read only when Layout() makes its engine.
void KitReport::setMargin(std::size_t side, double inches, int section)
{
    if (section == 1)
        m_margins[side] = inches * kMmPerInch;
}

void KitReport::SetLeftMargin(double inches, int section)
{
    setMargin(0, inches, section);
}

void KitReport::SetTopMargin(double inches, int section)
{
    setMargin(1, inches, section);
}

void KitReport::SetRightMargin(double inches, int section)
{
    setMargin(2, inches, section);
}

void KitReport::SetBottomMargin(double inches, int section)
{
    setMargin(3, inches, section);
}

Result<Document> KitReport::Layout(const QString& message)
{
    if (!prepare())
        return makeError(ErrorCode::InvalidArgument, m_error.toStdString());
    const FontBook fonts(m_file->model().fonts);
    LayoutEngine engine(*m_compiled, fonts, m_dataFolder, m_margins);
    // Without a message the run has no progress window and so cannot be cancelled through one.
    if (message.isEmpty())
        return engine.run();
    ReportProgress progress(m_owner, QStringLiteral("Bericht wird erstellt"));
    // A false answer from the callback ends the run with an error, so a cancelled run yields no
    // pages.
    return engine.run([&progress](int pages) { return progress.pagesMade(pages); });
}

std::shared_ptr<const Document> KitReport::layoutShared(const QString& message)
{
    auto document = Layout(message);
    if (!document) {
        fail(document.error());
        return nullptr;
    }
    return std::make_shared<const Document>(std::move(*document));
}

bool KitReport::PrintPreview(const QString& jobName, const QString&, const QString& caption, const QString& message,
                             bool modal, int windowState, std::optional<int> zoom)
{
    // Cleared first, so that a failed or non-modal preview does not keep the answer of an earlier
    // one.
    m_previewOutput = false;
    const auto document = layoutShared(message);
    if (!document)
        return false;
    const Qt::WindowStates state = windowState == 3   ? Qt::WindowMaximized
                                   : windowState == 2 ? Qt::WindowMinimized
                                                      : Qt::WindowNoState;
    std::optional<Zoom> shownZoom;
    // A zoom outside 0 to 2 is treated as if none had been given.
    if (zoom && *zoom >= 0 && *zoom <= 2)
        shownZoom = Zoom(*zoom);
    // The preview may outlive this object: it shares the printer and the pages, nothing else.
    auto print = [printer = m_device.shared(), document, jobName, owner = m_owner]() {
        // owner is a copy of the QPointer, so it is null here if the window was destroyed while
        // the preview stayed open.
        return printAfterAsking(*document, *printer, jobName, owner);
    };
    const QString pdfFolder = m_pdfFolder.isEmpty() ? QDir(m_dataFolder).filePath(QStringLiteral("PDF")) : m_pdfFolder;
    // The non-modal call returns with the preview still open; true means that it was shown, not
    // that anything was printed.
    if (!modal) {
        showPreview(document, print, caption, m_owner, state, shownZoom, pdfFolder);
        return true;
    }
    PreviewDialog dialog(document, print, caption, m_owner);
    dialog.preview().setPdfFolder(pdfFolder);
    dialog.setWindowState(state);
    if (shownZoom)
        dialog.preview().setZoom(*shownZoom);
    gui::MessageService::current().runModal(dialog);
    m_previewOutput = dialog.preview().outputMade();
    return true;
}

bool KitReport::PrintExport(const QString& caption, const QString& message, ExportType, const QString& path)
{
    const auto document = layoutShared(message);
    if (!document)
        return false;
    PageProgress progress;
    // Declared outside the block because writePdf() calls back into it through `progress`. The
    // window of the layout run is already gone by then.
    std::optional<ReportProgress> shown;
    if (!message.isEmpty()) {
        shown.emplace(m_owner, QStringLiteral("PDF-Datei wird geschrieben"));
        progress = [&shown](int page, int pages) { return shown->pageWritten(page, pages); };
    }
    if (Status written = writePdf(*document, path, caption, progress); !written)
        return fail(written.error());
    return true;
}

bool KitReport::Print(const QString& jobName, const QString&, const QString&, const QString& message)
{
    const auto document = layoutShared(message);
    if (!document)
        return false;
    // Prints without asking, on the printer that ShowPrintDlg() or SetPrinterDevice() left in
    // m_device.
    if (Status printed = printDocument(*document, m_device.printer(), jobName); !printed)
        return fail(printed.error());
    return true;
}

void KitReport::Close()
{
    // The compiled report goes before the sources it was compiled on. Settings and margins stay,
    // so the next output can build both again.
    m_compiled.reset();
    m_sources.reset();
}

} // namespace platform::report
