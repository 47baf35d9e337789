// One report run of a print definition (DRUCKEN): the checks of the definition and the request,
// then the report of the report kit made from the definition's report file and data sources,
// restricted by the request's search expression of the definition's search mode, started with the
// report variables, given the page margins, and sent to the preview, a PDF file or the printer; a
// request that names its PDF file (the command-line print) goes to that file.
//
// Two guarded sections, as in every print: a failing check ends the run with its box; an error of
// the first section (the data-source expression, search mode 0) ends it with "MAKRO WEIST FEHLER
// AUF!", one of the second (the report, a search expression or a variable, the output) with "FEHLER
// BEIM REPORT-START ...", followed by the report's reason where it gives one (a table that cannot be
// opened, a wrong expression). Nothing is thrown; stored expressions run only in the expression sandbox.
#pragma once

#include "db/settings/sysdruckrun.h"
#include "platform/report/data_source.h"
#include "print/print_definition.h"
#include "shell/print_request.h"

#include <optional>
#include <vector>

class QWidget;

namespace platform::report {
class KitReport;
class PtrDevice;
}

class ReportRun {
public:
    // Where the output goes: the preview first, else a PDF file, else the printer; the printer
    // set-up dialog first when asked for.
    struct Flags {
        bool vorschau = false;
        bool setup = false;
        bool pdf = false;
    };

    // The output goes to `printer`, the printer the dialog keeps for its prints.
    ReportRun(QWidget* owner, const PrintDefinition& definition, const PrintRequest& request,
              const platform::report::PtrDevice& printer);

    // Runs the report once. The held margins take the definition's margins, and the printer's where
    // the definition has none.
    void DRUCKEN(const Flags& flags, Margins& held);

    // The run passed its checks and made no error.
    bool lDruckOK() const { return m_ok; }
    // The document was printed or written as PDF, or printed or saved from the preview.
    bool outputMade() const { return m_outputMade; }

    // The search check of the request's search array for a search mode: "SUCHARRAY ZU KLEIN!!" or
    // "SUCHBEGRIFF n IST LEER" and lDruckOK false when it fails.
    void SUCHCHECK(int mode);
    // The report variables: slot n pairs the definition's variable n with the request's entry n.
    // Nothing when an entry of the request has no semicolon.
    std::optional<std::vector<db::SysDruckRun::Variable>> VARCHECK() const;

private:
    // Section 1; false when the run ends there.
    bool check();
    // Section 2; false after an error of its own.
    bool run(const Flags& flags, Margins& held);
    void restrict(platform::report::KitReport& report) const;
    void margins(platform::report::KitReport& report, Margins& held) const;
    bool output(platform::report::KitReport& report, const Flags& flags);
    bool pdfOutput(platform::report::KitReport& report);
    bool exportPdf(platform::report::KitReport& report, const QString& path);
    // Where the preview's "Als PDF speichern" starts: the PDF folder of the document's kind.
    QString previewPdfFolder() const;

    QWidget* m_owner;
    const PrintDefinition& m_definition;
    const PrintRequest& m_request;
    const platform::report::PtrDevice& m_printer;
    bool m_ok = true;
    bool m_outputMade = false;
    QString m_caption;
    QString m_folder;
    QString m_report;
    QString m_failure;  // why the report did not start, in its own words
    std::vector<platform::report::DataSource> m_sources;
};
