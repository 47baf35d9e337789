/*
 * Carries one print definition through a report run. DRUCKEN first lets check settle the caption,
 * folder, data sources and report name in members, which run then uses to build the report,
 * restrict it, fill its variables and set its margins before output picks the target. Failed
 * checks clear m_ok and show their own boxes, while a false from run becomes the one start error
 * box. m_outputMade is kept apart from m_ok, because a run without error may still produce no
 * document.
 */
#include "print/report_run.h"

#include "db/base/datafolder.h"
#include "db/settings/sysdruckexpression.h"
#include "db/settings/sysdrucknames.h"
#include "platform/gui/message_service.h"
#include "platform/report/kit_report.h"
#include "print/platzhalter.h"
#include "print/rep_check_copy.h"
#include "util/getsysdbf.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <algorithm>

using db::SysDruckNames;
using db::SysDruckRun;
using platform::gui::infoBox;
using platform::report::KitReport;

namespace {

const QString kPreviewCaption = QStringLiteral(" Telv-Datensysteme ");

// The settings of the PDF files of a document print, picked by the special print's name.
struct PdfSettings {
    const char* special;
    const char* kind;
    // This and the next two are names of settings fields, looked up through GETSYSDBF when a print
    // needs them, not the values themselves.
    const char* folder;
    const char* nameTemplate;
    const char* open;
};

constexpr PdfSettings kPdfSettings[] = {
    {"A_UNI", PLATZHALTER::kAngebot, "S_PDFAPFAD", "S_PDFANAM", "S_PDFARUF"},
    {"B_UNI", PLATZHALTER::kBestaetigung, "S_PDFBPFAD", "S_PDFBNAM", "S_PDFBRUF"},
    {"L_UNI", PLATZHALTER::kLieferschein, "S_PDFLPFAD", "S_PDFLNAM", "S_PDFLRUF"},
    {"R_UNI", PLATZHALTER::kZezedazo, "S_PDFRPFAD", "S_PDFRNAM", "S_PDFRRUF"},
};

// The invoices' PDF folder serves the previews of every print that is no document of a PDF kind.
constexpr const char* kInvoicePdfFolder = "S_PDFRPFAD";

// The comparison is exact; it works because PrintDefinition::read has trimmed and upper-cased the
// special print's name. The result points into the static table, or is null for a print without
// PDF settings of its own.
const PdfSettings* pdfSettingsOf(const QString& special)
{
    const auto found = std::find_if(std::begin(kPdfSettings), std::end(kPdfSettings),
                                    [&](const PdfSettings& s) { return special == QLatin1String(s.special); });
    return found == std::end(kPdfSettings) ? nullptr : found;
}

// A PDF file of the same name is replaced only when the user agrees: a template without a
// placeholder names the same file for every document.
bool replaceAllowed(const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    return platform::gui::questionBox(QStringLiteral("ACHTUNG!"),
                                      QStringLiteral("Die PDF-Datei %1 gibt es schon.\r\nSoll sie ersetzt werden?")
                                          .arg(QDir::toNativeSeparators(path)),
                                      platform::gui::MessageButtons::YesNo, platform::gui::MessageIcon::Warning)
           == platform::gui::MessageAnswer::Yes;
}

void macroError()
{
    infoBox(QStringLiteral("INFO"), QStringLiteral("MAKRO WEIST FEHLER AUF!"));
}

// `reason`: the report's own words on what failed (a table that cannot be opened), or empty.
void reportStartError(const QString& reason)
{
    infoBox(QStringLiteral("INFO"), QStringLiteral("FEHLER BEIM REPORT-START, SUCHBEGRIFF ODER IN DER VARIABLEN."
                                                   "\r\n IST AUCH EIN DRUCKER VORHANDEN?")
                                        + (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason));
}

int windowStateNumber(const QString& stored)
{
    switch (SysDruckRun::windowState(stored)) {
    case SysDruckRun::WindowState::Maximized:
        return 3;
    case SysDruckRun::WindowState::Minimized:
        return 2;
    case SysDruckRun::WindowState::Normal:
        break;
    }
    return 1;
}

// No value leaves the choice of the zoom to the report kit.
std::optional<int> zoomNumber(const QString& stored)
{
    switch (SysDruckRun::zoom(stored)) {
    case SysDruckRun::Zoom::WholePage:
        return 0;
    case SysDruckRun::Zoom::PageWidth:
        return 1;
    case SysDruckRun::Zoom::Percent100:
        return 2;
    case SysDruckRun::Zoom::KitDefault:
        break;
    }
    return std::nullopt;
}

} // namespace

// The definition, the request and the printer are kept as references, so they must outlive the
// run.
ReportRun::ReportRun(QWidget* owner, const PrintDefinition& definition, const PrintRequest& request,
                     const platform::report::PtrDevice& printer)
    : m_owner(owner), m_definition(definition), m_request(request), m_printer(printer)
{
}

void ReportRun::DRUCKEN(const Flags& flags, Margins& held)
{
    // The checks only ever clear m_ok, so it has to be set anew for each run.
    m_ok = true;
    m_outputMade = false;
    if (!check())
        return;
    // A reason left from an earlier run would otherwise appear in this run's error box.
    m_failure.clear();
    if (!run(flags, held)) {
        m_ok = false;
        reportStartError(m_failure);
    }
}

bool ReportRun::check()
{
    m_caption = m_request.caption(QStringLiteral(" D R U C K A U S W A H L "));
    m_folder = m_request.dataFolder(db::dataFolder());
    auto sources = db::SysDruckExpression::dataSources(m_definition.dataSources, m_folder);
    if (!sources) {
        m_ok = false;
        macroError();
        return false;
    }
    m_sources = std::move(*sources);
    const int mode = m_definition.searchMode;
    const QString dataFolder = db::dataFolder();
    // The alternative report counts only if its file lies in the data folder; if not, the run
    // falls back to the regular name without a message.
    m_report = m_definition.alternativeOn && SysDruckNames::reportFile(dataFolder, m_definition.alternativeName)
                   ? m_definition.alternativeName
                   : m_definition.reportName;
    if (mode == 0)
        m_ok = false;
    // An empty name skips REP_CHECK_COPY, so no box about a nameless report appears.
    if (m_report.isEmpty() || !REP_CHECK_COPY(dataFolder, m_report))
        m_ok = false;
    if (!m_ok)
        infoBox(QStringLiteral("INFO!"), QStringLiteral("Überprüfen Sie die Druckdatenbank auf Vollständigkeit."));
    // This is a notice only; m_ok stays as it is and the run goes on.
    if (!m_definition.modal)
        infoBox(QStringLiteral("INFO!"), QStringLiteral("MODAL steht auf FALSE. "));
    if (mode == 0) {
        // There is no search text 0: the definition is incomplete.
        macroError();
        return false;
    }
    // The search is checked even when the report already failed, so the user learns of both
    // problems in one attempt. The result below covers all checks together.
    SUCHCHECK(mode);
    return m_ok;
}

void ReportRun::SUCHCHECK(int mode)
{
    if (!m_request.searchExpression(mode))
        m_ok = false;
}

std::optional<std::vector<SysDruckRun::Variable>> ReportRun::VARCHECK() const
{
    QList<std::pair<QString, QString>> own;
    // Empty pairs are passed on as well: leaving one out would shift the later slots against the
    // request's entries.
    for (const auto& pair : m_definition.variables)
        own.append(pair);
    const auto pairs = m_request.variables(own);
    if (!pairs)
        return std::nullopt;
    std::vector<SysDruckRun::Variable> variables;
    for (const auto& [name, value] : *pairs)
        variables.push_back({name, value});
    return variables;
}

bool ReportRun::run(const Flags& flags, Margins& held)
{
    // A bare name of the run's folder, else the name as given, which the kit then cannot load.
    const QString file = SysDruckNames::reportFile(m_folder, m_report).value_or(m_folder + m_report);
    KitReport report(m_owner, file, m_folder, m_sources);
    restrict(report);
    // Variables are set only for a request of more than three entries; with three or fewer, the
    // definition's own variables are not used either.
    if (m_request.size() > 3) {
        const auto variables = VARCHECK();
        if (!variables)
            return false;
        for (const SysDruckRun::Variable& variable : *variables)
            if (!report.SetVarInitExpression(variable.name.trimmed(), variable.value))
                return false;
    }
    if (!report.IsValid() || !report.Connect2Source()) {
        // The reason must be copied now, since the report is destroyed on return. The other
        // failures of this section leave it empty, and the box then shows its general text alone.
        m_failure = report.ErrorText();
        return false;
    }
    report.SetPrinterDevice(m_printer);
    // Pages chosen for an earlier print do not limit this one.
    report.PrinterDevice().printer().setPrintRange(QPrinter::AllPages);
    // The dialog comes after the reset of the page range, so pages chosen in it hold for this
    // print, and before the margins are read from the printer.
    if (flags.setup)
        report.ShowPrintDlg();
    margins(report, held);
    // The result is kept aside so that the report is closed after a failed output too.
    const bool made = output(report, flags);
    report.Close();
    return made;
}

// Modes 1 and 5 filter with their own search text. Mode 2 seeks with text 2; mode 3 seeks with
// text 2 as well and then reads on while text 3 holds. Any other mode sets no expression here and
// passes only the search parameters.
void ReportRun::restrict(KitReport& report) const
{
    const int mode = m_definition.searchMode;
    const QString text = m_request.searchText(mode);
    if (mode == 1 || mode == 5)
        report.FilterExpression(text);
    if (mode == 2 || mode == 3)
        report.SeekExpression(m_request.searchText(2));
    if (mode == 3)
        report.WhileExpression(text);
    report.SetSearchParameters(m_request.searchParameters());
}

void ReportRun::margins(KitReport& report, Margins& held) const
{
    const Margins& stored = m_definition.margins;
    // ORDER MARGINS: top, bottom, left, right.
    const std::pair<double, void (KitReport::*)(double, int)> setters[] = {
        {stored.oben, &KitReport::SetTopMargin},
        {stored.unten, &KitReport::SetBottomMargin},
        {stored.links, &KitReport::SetLeftMargin},
        {stored.rechts, &KitReport::SetRightMargin},
    };
    // A stored margin without a value in inches calls no setter, which leaves the printer's margin
    // in force.
    for (const auto& [centimetres, set] : setters)
        if (const auto inches = SysDruckRun::marginInches(centimetres))
            (report.*set)(*inches, 1);
    const auto& printer = report.PrinterDevice();
    // With 2.0 stored for the top and 0 for the left, a printer margin of 1 inch on each side
    // gives 2.0 and 2.5 cm.
    held = Margins::held(stored, {printer.TopMargin(), printer.BottomMargin(), printer.LeftMargin(),
                                  printer.RightMargin()});
}

bool ReportRun::output(KitReport& report, const Flags& flags)
{
    const QString job = SysDruckRun::jobName(m_definition.jobName);
    const QString printFile = SysDruckRun::printFile(m_definition.printFile);
    const QString message = SysDruckRun::message(m_definition.message);
    // The file named by the request comes before the flags, so neither a preview nor the question
    // about replacing a file can hold up such a print.
    if (!m_request.pdfFile().isEmpty())
        return exportPdf(report, m_request.pdfFile());
    if (flags.vorschau) {
        report.SetPdfFolder(previewPdfFolder());
        if (!report.PrintPreview(job, printFile, kPreviewCaption, message, true,
                                 windowStateNumber(m_definition.windowState), zoomNumber(m_definition.zoom)))
            return false;
        // Closing the preview without printing or saving is no error: the run succeeds, but no
        // output is recorded.
        m_outputMade = report.PreviewOutput();
        return true;
    }
    if (flags.pdf)
        return pdfOutput(report);
    m_outputMade = report.Print(job, printFile, m_caption, message);
    return m_outputMade;
}

// Shared by the request's own file and the PDF flag; output is recorded only after the export
// succeeded.
bool ReportRun::exportPdf(KitReport& report, const QString& path)
{
    if (!report.PrintExport(m_caption, SysDruckRun::message(m_definition.message), platform::report::ExportType::RP_PDF,
                            path))
        return false;
    m_outputMade = true;
    return true;
}

QString ReportRun::previewPdfFolder() const
{
    const PdfSettings* settings = pdfSettingsOf(m_definition.special);
    return PLATZHALTER::folderOf(GETSYSDBF(QString::fromLatin1(settings ? settings->folder : kInvoicePdfFolder)).toText());
}

bool ReportRun::pdfOutput(KitReport& report)
{
    const PdfSettings* settings = pdfSettingsOf(m_definition.special);
    if (!settings)
        return true;  // no document of a PDF kind: no file and no box
    const auto setting = [](const char* field) { return GETSYSDBF(QString::fromLatin1(field)); };
    const QString path = PLATZHALTER(QString::fromLatin1(settings->kind), setting(settings->folder).toText(),
                                     setting(settings->nameTemplate).toText(), m_request)
                             .PDFDATEI();
    // No path, or a user who keeps the existing file, ends the run without error and with
    // m_outputMade still false.
    if (path.isEmpty() || !replaceAllowed(path))
        return true;
    if (!exportPdf(report, path))
        return false;
    // The file is opened only if the setting asks for it and the file exists. A failure to open it
    // gives a hint but leaves the run successful, as the document is written.
    if (setting(settings->open).toLogic() && QFileInfo::exists(path)
        && !platform::gui::MessageService::current().openWithDesktop(path).ok())
        infoBox(QStringLiteral("HINWEIS!"),
                QStringLiteral("Die PDF-Datei wurde geschrieben, kann aber nicht geöffnet werden:\r\n%1").arg(path));
    return true;
}
