// A data folder made by the installer with the demo records the shipped reports print (customer
// 00042, invoices 000000123 and 000000124, a third one 000000125 without date, number or
// confirmation, order 000000042, articles, dunning entries), a main window with printing
// installed, retries that do not sleep, and the scripted message service. Helpers build the print
// requests the windows send and play the user in the dialogs a print opens.
#pragma once

#include "print/dtadlgdruck.h"
#include "report_fixture.h"
#include "shell/dlgrech_uni.h"
#include "shell/print_request.h"
#include "shell/winshell.h"

#include "db/base/retrypause.h"

#include <functional>
#include <memory>

namespace telv::test {

// Where the print options send the document.
enum class Output { Printer, Preview, Pdf, Cancel };

class PrintFixture : public ReportFixture {
protected:
    PrintFixture();
    ~PrintFixture() override;

    // The request the window of `scope` sends for the record `key` ("00042", "        1",
    // "000000042", "000000123"): the five search expressions name it by a "?" mark, the variables
    // are the window's. The report manager's areas ("1_MAHNWESEN") print everything.
    static PrintRequest requestFor(const QString& scope, const QString& key);
    // A text the document of that scope and key shows.
    static QString expectedText(const QString& scope);

    // The print-selection dialog of the request, shown, with the definition of that description
    // current; nullptr (and a failure) when the scope lists none.
    std::unique_ptr<DTADLGDRUCK> openDialog(const PrintRequest& request, const QString& description = {});
    static bool select(DTADLGDRUCK& dialog, const QString& description);

    // The next dialog is the print options; it is answered with `output` after `also` ran.
    void expectOptions(Output output, std::function<void(DLGRECH_UNI&)> also = {});
    // The next dialog is the preview; `savePdf` saves its pages there, `printTo` prints them on a
    // PDF printer writing that file; then it is closed.
    void expectPreview(const QString& savePdf = {}, const QString& printTo = {});
    // The next dialog is the printer set-up: a PDF printer writing `file` is chosen.
    void expectPrinterSetup(const QString& file);

    // The PDF settings of a document kind: folder, name template and open-at-once switch. `letter`
    // is A, B, L or R.
    void setPdfSettings(char letter, const QString& folder, const QString& nameTemplate, bool open = false);
    // One field of an invoice as stored.
    platform::dataserver::FieldValue invoiceField(const QString& number, const QString& field) const;
    platform::dataserver::FieldValue definitionField(const QString& description, const QString& field) const;
    void setDefinitionField(const QString& description, const QString& field,
                            const platform::dataserver::FieldValue& value);

    static QString pdfText(const QString& pdf);
    static QString artifact(const QString& name);

    std::unique_ptr<WINSHELL> m_shell;

private:
    db::RetryPause::Sleeper m_sleeper;
    WINSHELL::PrintMenu m_previousMenu;
};

} // namespace telv::test
