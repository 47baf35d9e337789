// KitReport: the report class the windows use. Made from an owner window, a report file, the data
// folder and the caller's data sources; given a sort order, filter, seek and while expressions,
// report variables and margins; sent to a preview, a printer or a PDF file. A report file that
// cannot be loaded, a source that cannot be opened or an expression that fails makes the report not
// valid or the output call false, with the reason in ErrorText(); nothing is thrown.
//
// Report variables are values, never expression text: SetVarInitExpression reads its text as one
// literal (literal_value.h), so a quote in a settings text cannot change what the report computes.
#pragma once

#include "platform/report/compiled_report.h"
#include "platform/report/page.h"
#include "platform/report/report_file.h"
#include "platform/report/report_sources.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;

namespace platform::report {

enum class ExportType { RP_PDF };

// Asks for the printer (through the message service, so that tests can answer) and prints the
// pages there; a printing fault is named in a box. True when the pages were printed.
bool printAfterAsking(const Document& document, QPrinter& printer, const QString& jobName, QWidget* owner);

// The report's printer; margins in inches as the printer reports its unprintable edges (0 for PDF).
class PtrDevice {
public:
    PtrDevice();
    ~PtrDevice();
    // Copies share the one printer.
    PtrDevice(const PtrDevice&) = default;
    PtrDevice& operator=(const PtrDevice&) = default;

    double TopMargin() const;
    double BottomMargin() const;
    double LeftMargin() const;
    double RightMargin() const;

    QPrinter& printer() { return *m_printer; }
    std::shared_ptr<QPrinter> shared() const { return m_printer; }

private:
    std::shared_ptr<QPrinter> m_printer;
};

class KitReport {
public:
    KitReport(QWidget* owner, const QString& reportFile, const QString& dataFolder, std::vector<DataSource> sources);
    ~KitReport();
    KitReport(const KitReport&) = delete;
    KitReport& operator=(const KitReport&) = delete;

    // Restrictions of the driving source: only rows for which the filter is true; start at the key
    // the seek expression gives (in its order); end before the first row for which while is false.
    void FilterExpression(const QString& text);
    const QString& FilterExpression() const { return m_settings.filter; }
    void SeekExpression(const QString& text);
    const QString& SeekExpression() const { return m_settings.seek; }
    void WhileExpression(const QString& text);
    const QString& WhileExpression() const { return m_settings.whileExpr; }
    // The values of the "?" marks of filter, seek and while expressions, so that no value is pasted
    // into an expression's text: each expression binds its marks from the first value on.
    void SetSearchParameters(std::vector<runtime::Value> values);
    // "mahnung.Mahn_ID M01": the driving source is read in the tag named last.
    void SetSortOrder(const QString& order);
    // The variable `name` starts with the literal `value`; false (with ErrorText) for a value the
    // tables' code page cannot hold.
    bool SetVarInitExpression(const QString& name, const QString& value);

    // True when the file was loaded and its sources open and every expression compiles.
    bool IsValid();
    bool Connect2Source();

    // The printer setup dialog; what the user chose stays with PrinterDevice() for Print.
    void ShowPrintDlg();
    // Margins of the first (and only) section, in inches, in place of the report file's.
    void SetTopMargin(double inches, int section = 1);
    void SetBottomMargin(double inches, int section = 1);
    void SetLeftMargin(double inches, int section = 1);
    void SetRightMargin(double inches, int section = 1);
    PtrDevice& PrinterDevice() { return m_device; }
    // Prints on `device` (it is shared, not copied) in place of a printer of its own, so that a
    // window keeps the printer its user chose for the reports it runs after.
    void SetPrinterDevice(const PtrDevice& device) { m_device = device; }

    // The folder in which the preview's "Als PDF speichern" starts; the folder "PDF" of the data
    // folder while none is set.
    void SetPdfFolder(const QString& folder) { m_pdfFolder = folder; }
    // Window state 1 normal, 2 minimised, 3 maximised; zoom 0 whole page, 1 page width, 2 100 %.
    // Modal: returns when the preview is closed; otherwise an MDI child or window of the owner.
    bool PrintPreview(const QString& jobName, const QString& printFile, const QString& caption, const QString& message,
                      bool modal, int windowState, std::optional<int> zoom = std::nullopt);
    // Whether the user printed or saved the pages from the last modal preview before closing it:
    // a preview closed unprinted has made nothing.
    bool PreviewOutput() const { return m_previewOutput; }
    bool PrintExport(const QString& caption, const QString& message, ExportType type, const QString& path);
    bool Print(const QString& jobName, const QString& printFile, const QString& caption, const QString& message);
    // Releases the sources; the object can be connected and printed again.
    void Close();

    // Why the last call failed (German); empty when it succeeded.
    const QString& ErrorText() const { return m_error; }
    // The pages preview, printer and PDF show; `message` names a progress window for long runs.
    Result<Document> Layout(const QString& message = {});
    // The loaded file, for the designer; nullptr when it could not be loaded.
    const ReportFile* file() const { return m_file ? &*m_file : nullptr; }

private:
    bool prepare();
    bool fail(const Error& error);
    void setMargin(std::size_t side, double inches, int section);
    std::shared_ptr<const Document> layoutShared(const QString& message);

    QPointer<QWidget> m_owner;
    QString m_path;
    QString m_dataFolder;
    std::vector<DataSource> m_list;
    std::optional<ReportFile> m_file;
    std::optional<Error> m_loadError;
    RunSettings m_settings;
    QString m_sortTag;
    std::array<std::optional<double>, 4> m_margins;  // millimetres: left, top, right, bottom
    std::unique_ptr<ReportSources> m_sources;
    std::unique_ptr<CompiledReport> m_compiled;
    PtrDevice m_device;
    QString m_error;
    QString m_pdfFolder;
    bool m_previewOutput = false;
};

} // namespace platform::report
