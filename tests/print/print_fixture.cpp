/*
 * Prepares the data folder, the registrations and the main window a print test needs, then lets
 * the test play the user. requestFor makes the request, openDialog shows the selection dialog on
 * one definition, and pressing its print button opens the further dialogs. The expect methods
 * queue their answers in m_messages beforehand, so they must be called before the press and in the
 * order in which the dialogs come up. The field helpers open a table of their own for each call,
 * apart from the dialog's.
 */
#include "print_fixture.h"

#include "db/database/database.h"
#include "db/settings/dbsysdruck.h"
#include "platform/report/preview_window.h"
#include "db/documents/dbruriverw.h"
#include "invoices/invoice_windows.h"
#include "print/print_windows.h"
#include "shell/window_commands.h"
#include "util/getsysdbf.h"
#include "util/global_store.h"
#include "util/pick_fillers.h"

#include <QPrintDialog>
#include <QPrinter>

namespace telv::test {

using platform::report::PreviewDialog;
using platform::runtime::Date;

// The window is created last, when the records, pick fillers and commands are already in place.
PrintFixture::PrintFixture()
{
    // install hands back the sleeper that was active; it is kept so that the destructor can put it
    // back for later tests.
    m_sleeper = db::RetryPause::install([](std::chrono::milliseconds) {});
    SETGLOBAL("CPFLEGE", platform::runtime::Value::text(""));
    addDemoRecords();
    // The empty Date matters: the period print of the flow test looks for 000000125 among the
    // undated invoices.
    addInvoice(QStringLiteral("000000125"), QStringLiteral("00042"), Date(),
               {{1, QStringLiteral("Tag"), QStringLiteral("Kettensäge"), {}, 30, 19}});
    db::registerPickFillers(PickFillers::standard());
    registerPrinting(WindowCommands::standard());
    registerInvoices();
    m_shell = std::make_unique<WINSHELL>();
}

// The window is destroyed explicitly here, because as a member it would otherwise outlive this
// body and still exist while the menu and the sleeper are being reset.
PrintFixture::~PrintFixture()
{
    m_shell.reset();
    // This is a static setting of WINSHELL, not of the window just destroyed, so it has to be
    // cleared separately.
    WINSHELL::installPrintMenu({});
    db::RetryPause::install(m_sleeper);
}

// Builds the request from up to four elements: scope, dialog title, search expressions and
// variables. The key is not written into the expressions but passed as the value for their "?"
// mark.
PrintRequest PrintFixture::requestFor(const QString& scope, const QString& key)
{
    // For KUNDEN.K_NUMMER the five entries are " KUNDEN.K_NUMMER = ? ", " ? ", " (KUNDEN.K_NUMMER
    // = ?)", "ALLES" and the first one again. The definition's D_SUCHE decides which of them a run
    // uses, so their positions must not change.
    const auto search = [](const QString& field) {
        const QString filter = QStringLiteral(" %1 = ? ").arg(field);
        return QStringList{filter, QStringLiteral(" ? "), QStringLiteral(" (%1 = ?)").arg(field), QStringLiteral("ALLES"),
                           filter};
    };
    const QString title = QStringLiteral("cFA; \"Telv - Zezedazo\" ");
    QVariantList elements;
    // Variables are paired with those of the definition by position, which is why the title stays
    // fifth in each list. The last branch has no variables and just "ALLES" as search text, so it
    // suits definitions that print everything.
    if (scope == QLatin1String("1_KUNDE"))
        elements = {scope, QStringLiteral("Kundendrucke"), search(QStringLiteral("KUNDEN.K_NUMMER")),
                    QStringList{QStringLiteral("cName; \"TEST\" "), QStringLiteral("cHallo; \"Hallo Welt\" "),
                                QStringLiteral("cLEER; \"Hallo Welt\" "), QStringLiteral("cLEER2; \"Hallo Welt\" "),
                                title}};
    else if (scope == QLatin1String("1_MIET_ART"))
        elements = {scope, QStringLiteral("Mietartikel"), search(QStringLiteral("str(MIET_ART.A_ART_ID,9,0)")),
                    QStringList{QStringLiteral("Bilder_Pfad; \"\" "), QStringLiteral("WELT; \"WELTEN\" "),
                                QStringLiteral("cA_ART_NR; \"WELT\" "), QStringLiteral("cLEER2; \"Hallo Welt\" "),
                                title}};
    else if (scope == QLatin1String("1_MIET_AUFT"))
        elements = {scope, QStringLiteral("Miet_Auft"), search(QStringLiteral("MIET_AUF.A_AUFTRAG")),
                    QStringList{QStringLiteral("Bilder_Pfad; \"\" "), QStringLiteral("cwaehr; \"EUR\" "),
                                QStringLiteral("cMWST; \"   19.000\" "),
                                QStringLiteral("cNORMAL; \"Es gelten unsere Mietbedingungen.\" "), title}};
    else if (scope == QLatin1String("3_RURI_PAU_1") || scope == QLatin1String("1_PAUSCHAL1"))
        elements = {scope, QStringLiteral("Drucke - ") + scope.mid(2), search(QStringLiteral("RECHVERW.I_RECHNUM")),
                    QStringList{QStringLiteral("Bilder_Pfad; \"\" "), QStringLiteral("cHallo; \"Hallo Welt\" "),
                                QStringLiteral("cLEER; \"Hallo Welt\" "), QStringLiteral("cNORMAL; \"\" "), title}};
    else
        elements = {scope, QString(), QStringList{QString(), QString(), QString(), QStringLiteral("ALLES"), QString()}};
    PrintRequest request(elements);
    // Without a key no value is set; the scopes that come without one have no "?" to fill.
    if (!key.isEmpty())
        request.setSearchParameters({platform::runtime::Value::text(key.toStdString())});
    return request;
}

// The text has to come from the record requestFor was given, so that a print of the wrong record
// is noticed. For other scopes the page line merely shows that a page came out.
QString PrintFixture::expectedText(const QString& scope)
{
    if (scope == QLatin1String("1_KUNDE"))
        return QStringLiteral("Bau Schmidt KG");
    if (scope == QLatin1String("1_MIET_ART"))
        return QStringLiteral("Minibagger");
    if (scope == QLatin1String("1_MIET_AUFT"))
        return QStringLiteral("000000042");
    if (scope == QLatin1String("3_RURI_PAU_1"))
        return QStringLiteral("000000123");
    if (scope == QLatin1String("1_PAUSCHAL1"))
        return QStringLiteral("KOPIE");
    return QStringLiteral("Seite 1 von");
}

// An empty description leaves the row the dialog opened on. The failure is recorded without ending
// the test, so callers must check for nullptr before they use the dialog.
std::unique_ptr<DTADLGDRUCK> PrintFixture::openDialog(const PrintRequest& request, const QString& description)
{
    auto dialog = std::make_unique<DTADLGDRUCK>(m_shell.get(), request);
    dialog->show();
    if (!description.isEmpty() && !select(*dialog, description)) {
        ADD_FAILURE() << "no definition " << description.toStdString();
        return nullptr;
    }
    return dialog;
}

// Takes the first row whose trimmed description matches exactly, upper and lower case included.
bool PrintFixture::select(DTADLGDRUCK& dialog, const QString& description)
{
    platform::gui::GridBrowser* grid = dialog.grid();
    const int column = grid->columnOf(QStringLiteral("D_BESCHR"));
    for (int row = 0; row < grid->rowCountShown(); ++row) {
        if (grid->cellText(row, column).trimmed() == description) {
            grid->setCurrentIndex(grid->model()->index(row, column));
            // A grid that moved while the dialog's table stayed on another record counts as not
            // selected.
            return dialog.sysDruck().D_BESCHR.value().toText().trimmed() == description;
        }
    }
    return false;
}

// The handler runs after this method has returned, so it holds copies of output and also.
void PrintFixture::expectOptions(Output output, std::function<void(DLGRECH_UNI&)> also)
{
    m_messages.expectDialog<DLGRECH_UNI>(QStringLiteral("dlgRuri_Uni_VO"), [output, also](DLGRECH_UNI& options) {
        if (also)
            also(options);
        // Cancel falls through to RDBDRUCKEN here, which has no effect because the dialog is then
        // left by PSHABBRUCH.
        const char* radio = output == Output::Preview ? "RDBVORSCHAU" : output == Output::Pdf ? "RDBPDF" : "RDBDRUCKEN";
        options.control<QRadioButton>(QString::fromLatin1(radio))->setChecked(true);
        if (output == Output::Cancel)
            options.PSHABBRUCH();
        else
            options.PSHOK();
    });
}

// Saving and printing happen inside the handler, while the preview is still open. An empty name
// skips its step.
void PrintFixture::expectPreview(const QString& savePdf, const QString& printTo)
{
    m_messages.expectDialog(QStringLiteral("KitPreview"), [this, savePdf, printTo](QDialog& dialog) {
        auto& preview = static_cast<PreviewDialog&>(dialog).preview();
        if (!savePdf.isEmpty()) {
            // Queued right before the call that opens the chooser; the same holds for the printer
            // set-up below.
            m_messages.expectChooser(savePdf);
            preview.savePdf();
        }
        if (!printTo.isEmpty()) {
            expectPrinterSetup(printTo);
            preview.print();
        }
        dialog.reject();
    });
}

void PrintFixture::expectPrinterSetup(const QString& file)
{
    m_messages.expectDialog(QStringLiteral("KitPrintDialog"), [file](QDialog& dialog) {
        // The cast relies on the dialog of this name being a QPrintDialog. Its printer is changed
        // directly, so the job goes into the file and needs no installed printer.
        QPrinter* printer = static_cast<QPrintDialog&>(dialog).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        // Accepted as chosen: the dialog's own widgets would put back what they show.
        dialog.done(QDialog::Accepted);
    });
}

// The letter becomes part of the setting names: 'R' writes S_PDFRPFAD, S_PDFRNAM and S_PDFRRUF.
void PrintFixture::setPdfSettings(char letter, const QString& folder, const QString& nameTemplate, bool open)
{
    const QString kind = QString(QLatin1Char(letter));
    EXPECT_TRUE(PUTSYSDBF(QStringLiteral("S_PDF%1PFAD").arg(kind), folder));
    EXPECT_TRUE(PUTSYSDBF(QStringLiteral("S_PDF%1NAM").arg(kind), nameTemplate));
    EXPECT_TRUE(PUTSYSDBF(QStringLiteral("S_PDF%1RUF").arg(kind), open));
}

platform::dataserver::FieldValue PrintFixture::invoiceField(const QString& number, const QString& field) const
{
    dbRURIVerw invoices;
    // SEEK searches in the current order, so the order has to be set first. An unknown number
    // gives an empty value, not a failure.
    invoices.SETORDER(QStringLiteral("I03"));
    return invoices.SEEK(number) ? invoices.FIELDGET(field) : platform::dataserver::FieldValue();
}

// Reads the first record with this description; an unknown one gives an empty value without a
// failure, unlike in setDefinitionField.
platform::dataserver::FieldValue PrintFixture::definitionField(const QString& description, const QString& field) const
{
    dbSysDruck table;
    for (table.GoTop(); !table.EoF(); table.Skip())
        if (table.D_BESCHR.value().toText().trimmed() == description)
            return table.FIELDGET(field);
    return {};
}

// Works while a dialog is open too, and the dialog's next print uses the new value. A failed
// ASSERT leaves just this method; the calling test goes on.
void PrintFixture::setDefinitionField(const QString& description, const QString& field,
                                      const platform::dataserver::FieldValue& value)
{
    dbSysDruck table;
    for (table.GoTop(); !table.EoF(); table.Skip()) {
        if (table.D_BESCHR.value().toText().trimmed() == description) {
            // The record is locked for the write and released afterwards, so that the dialog can
            // work with it again.
            ASSERT_TRUE(table.RLOCK());
            ASSERT_FALSE(table.FIELDPUT(field, value).isNil());
            ASSERT_TRUE(table.UNlock());
            return;
        }
    }
    ADD_FAILURE() << "no definition " << description.toStdString();
}

// The last argument "-" sends the text to standard output, and UTF-8 keeps umlauts comparable.
QString PrintFixture::pdfText(const QString& pdf)
{
    return runProgram(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

// Gives the path and touches no file; callers remove an old one themselves.
QString PrintFixture::artifact(const QString& name)
{
    return QString::fromStdString((artifactFolder() / name.toStdString()).string());
}

} // namespace telv::test
