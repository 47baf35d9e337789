// Every print the windows ask for reaches the print-selection dialog and comes out: for every
// shipped print definition a preview (printed and saved as PDF from it), a printer job on a PDF
// printer and, for the documents, their PDF file named from the settings; the customer window's
// print goes through the main window like any window's.
#include "customers/customer_windows.h"
#include "customers/dtakunden.h"
#include "print_fixture.h"

#include "invoices/dlgrevonbis.h"
#include "platform/gui/field_edit.h"
#include "shell/window_commands.h"
#include "util/getsysdbf.h"
#include "util/global_store.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

namespace {

using platform::gui::MessageAnswer;
using telv::test::Output;
using telv::test::PrintFixture;

// Each test queues its expectations first, then lets press run the print and looks for a text in
// the resulting PDF.
class PrintFlow : public PrintFixture {
protected:
    // The keys belong together with expectedText: 000000123 is both key and expected text for
    // 3_RURI_PAU_1, while 1_PAUSCHAL1 prints 000000124. An empty result makes requestFor leave out
    // the search value.
    static QString keyOf(const QString& scope)
    {
        if (scope == QLatin1String("1_KUNDE"))
            return QStringLiteral("00042");
        // The search compares str(MIET_ART.A_ART_ID,9,0), which is nine characters wide, so the 1
        // is padded with eight blanks.
        if (scope == QLatin1String("1_MIET_ART"))
            return QStringLiteral("        1");
        if (scope == QLatin1String("1_MIET_AUFT"))
            return QStringLiteral("000000042");
        if (scope == QLatin1String("3_RURI_PAU_1"))
            return QStringLiteral("000000123");
        if (scope == QLatin1String("1_PAUSCHAL1"))
            return QStringLiteral("000000124");
        return {};
    }

    // A fresh file of the artefacts for one output of one definition.
    static QString out(const QString& description, const char* what)
    {
        QString name = description;
        // Each run of other characters becomes one dash, umlauts included: "Bestätigung" gives
        // "druck-Best-tigung-drucker.pdf" for the output "drucker".
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        const QString path = artifact(QStringLiteral("druck-%1-%2.pdf").arg(name, QLatin1String(what)));
        // A file left by an earlier run would let a print that wrote nothing pass.
        QFile::remove(path);
        return path;
    }

    // Both boxes are set on each call, since the dialog keeps their state between prints.
    // Verifying at once ties an unanswered expectation to the print that should have used it.
    void press(DTADLGDRUCK& dialog, bool preview, bool setup)
    {
        dialog.CHKVORSCHAU()->setChecked(preview);
        dialog.CHKSETUP()->setChecked(setup);
        dialog.PSHDRUCKEN();
        m_messages.verify();
    }

    // The check does not end the test, so the remaining outputs and definitions are still tried.
    void expectText(const QString& pdf, const QString& text, const QString& description)
    {
        EXPECT_TRUE(pdfText(pdf).contains(text)) << description.toStdString() << " " << pdf.toStdString();
    }
};

// Goes through the definitions with a new dialog for each and sends every one to its outputs.
// Three kinds are told apart by D_DBF_NAME: the period print, the documents, which ask for their
// options first, and the plain reports, which do not.
TEST_F(PrintFlow, EveryShippedDefinitionGoesToThePreviewThePrinterAndAPdf)
{
    // The documents' PDF folders and names.
    const QString pdfFolder = folder() + QStringLiteral("PDF");
    QDir().mkpath(pdfFolder);
    setPdfSettings('A', pdfFolder, QStringLiteral("Angebot <<ANGEB_NR>> <<KUND_NAM>>"));
    setPdfSettings('B', pdfFolder, QStringLiteral("Bestätigung <<RURI_NR>>"));
    setPdfSettings('L', pdfFolder, QStringLiteral("Lieferschein <<LIEFERSCH_NR>>"));
    setPdfSettings('R', pdfFolder, QStringLiteral("Rechnung <<RURI_NR>> <<RURI_DAT>>"));
    // The key is the definition's D_DBF_NAME and the value the file its template must give:
    // "Rechnung <<RURI_NR>> <<RURI_DAT>>" becomes "Rechnung 000000123 05-03-2026.PDF", with the
    // date in dashes and the ending added.
    const std::map<QString, QString> documentFiles{
        {QStringLiteral("A_UNI"), QStringLiteral("Angebot 000000042 Bau Schmidt KG.PDF")},
        {QStringLiteral("B_UNI"), QStringLiteral("Bestätigung 000000123.PDF")},
        {QStringLiteral("L_UNI"), QString()},  // named by the number it draws
        {QStringLiteral("R_UNI"), QStringLiteral("Rechnung 000000123 05-03-2026.PDF")},
    };

    int printed = 0;
    for (const Definition& d : definitions()) {
        SCOPED_TRACE(d.description.toStdString());
        const QString special = definitionField(d.description, QStringLiteral("D_DBF_NAME")).toText().trimmed();
        const QString expected = expectedText(d.scope);
        auto dialog = openDialog(requestFor(d.scope, keyOf(d.scope)), d.description);
        ASSERT_TRUE(dialog);
        // An options dialog is expected for documents alone; for a plain report the expectation
        // would stay unanswered and verify would complain.
        const bool document = documentFiles.count(special) > 0;

        // This print shows no set-up of its own, so an ordinary invoice is printed first to give
        // the dialog a printer that writes into a known file.
        if (special == QLatin1String("R_VONBIS")) {
            // The period's invoices go straight to the printer the user chose before.
            ASSERT_TRUE(select(*dialog, QStringLiteral("Rechnung")));
            expectOptions(Output::Printer);
            const QString first = out(d.description, "vorher");
            expectPrinterSetup(first);
            press(*dialog, false, true);
            ASSERT_TRUE(select(*dialog, d.description));
            m_messages.expectDialog<DLGREVONBIS>(QStringLiteral("re_dlgReVonBis_VO"), [](DLGREVONBIS& dates) {
                dates.control<platform::gui::FieldEdit>(QStringLiteral("SLEBIS"))->setText(QStringLiteral("31.12.2026"));
                dates.PSHOK();
            });
            // The first invoice is in this file already; without removing it the check could read
            // the wrong print.
            QFile::remove(first);
            // Both boxes are ticked, yet the date dialog is the one dialog expected: the period
            // print passes over preview and set-up.
            press(*dialog, true, true);
            expectText(first, QStringLiteral("000000125"), d.description);  // the last of the undated ones
            ++printed;
            continue;
        }

        // The preview, printed and saved from it.
        const QString saved = out(d.description, "vorschau-gespeichert");
        const QString fromPreview = out(d.description, "vorschau-gedruckt");
        // The options come up before the preview and must be queued in that order.
        if (document)
            expectOptions(Output::Preview);
        expectPreview(saved, fromPreview);
        press(*dialog, true, false);
        expectText(saved, expected, d.description);
        expectText(fromPreview, expected, d.description);

        // The printer, chosen in the set-up.
        const QString onPrinter = out(d.description, "drucker");
        if (document)
            expectOptions(Output::Printer);
        expectPrinterSetup(onPrinter);
        press(*dialog, false, true);
        expectText(onPrinter, expected, d.description);

        // With Pdf chosen in the options neither a preview nor a set-up is expected, and the file
        // goes to the folder from the settings.
        if (document) {
            expectOptions(Output::Pdf);
            press(*dialog, false, false);
            QString name = documentFiles.at(special);
            // The delivery note number is known once the print has stored it in the invoice, so
            // the name is put together after the press.
            if (name.isEmpty())
                name = QStringLiteral("Lieferschein %1.PDF")
                           .arg(invoiceField(QStringLiteral("000000123"), QStringLiteral("I_LIEF_NR")).toText());
            expectText(pdfFolder + QLatin1Char('/') + name, expected, d.description);
        }
        ++printed;
    }
    // Guards against a list that is empty or lost entries; the number has to follow when a
    // definition is added or removed.
    EXPECT_EQ(printed, 19);
    // One file for each of the four documents; previews and printer jobs must leave nothing in
    // this folder.
    EXPECT_EQ(QDir(pdfFolder).entryList(QDir::Files).size(), 4);
}

// Prints the same invoice three times from one dialog: into an empty place, then over an existing
// file with the answers No and Yes.
TEST_F(PrintFlow, AFreshFolderWritesTheDocumentIntoItsPdfFolderAndAsksBeforeReplacingIt)
{
    // Folder and name as the installer delivered them: nothing is set by hand.
    const QString pdf = folder() + QStringLiteral("PDF/Rechnung 000000123 Bau Schmidt KG.PDF");
    auto dialog = openDialog(requestFor(QStringLiteral("3_RURI_PAU_1"), QStringLiteral("000000123")), QStringLiteral("Rechnung"));
    ASSERT_TRUE(dialog);
    expectOptions(Output::Pdf);
    press(*dialog, false, false);
    expectText(pdf, QStringLiteral("000000123"), QStringLiteral("Rechnung"));

    // Reads the file anew at each call. If it cannot be opened the result is empty, which fails
    // both checks below.
    const auto contents = [&pdf] {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QFile older(pdf);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A known text takes the place of the PDF, because a newly written PDF could hardly be told
    // from the one before.
    older.write("das erste Dokument");
    older.close();
    // The box has to show this text exactly, path included.
    const QString question = QStringLiteral("Die PDF-Datei %1 gibt es schon.\r\nSoll sie ersetzt werden?").arg(pdf);
    expectOptions(Output::Pdf);
    m_messages.expectBox(QStringLiteral("ACHTUNG!"), question, MessageAnswer::No);
    press(*dialog, false, false);
    EXPECT_EQ(contents(), QByteArray("das erste Dokument")) << "kept after No";
    expectOptions(Output::Pdf);
    m_messages.expectBox(QStringLiteral("ACHTUNG!"), question, MessageAnswer::Yes);
    press(*dialog, false, false);
    // A PDF file begins with the signature "%PDF".
    EXPECT_TRUE(contents().startsWith("%PDF")) << "replaced after Yes";
}

TEST_F(PrintFlow, TheCustomerWindowsPrintReachesTheDialogThroughTheMainWindow)
{
    SETGLOBAL("USER", platform::runtime::Value::text("KASSE1"));
    SETGLOBAL("LANGTITEL", platform::runtime::Value::text("Telv-Zezedazo"));
    registerCustomers(WindowCommands::standard());
    // The window of the fixture was built before the customer commands were registered, so a new
    // one takes its place.
    m_shell = std::make_unique<WINSHELL>();
    ASSERT_TRUE(m_shell->runCommand(QStringLiteral("KUNDENVERWALTUNG")));
    auto* customers = static_cast<DTAKUNDEN*>(m_shell->FIRSTCHILD(QStringLiteral("DTAKUNDEN")));
    ASSERT_NE(customers, nullptr);
    customers->menu().action(14060)->trigger();  // "&Drucken"
    // This dialog belongs to the main window and not to the test, so it is looked up there by its
    // class name, which is also what makes the cast right.
    auto* dialog = static_cast<DTADLGDRUCK*>(m_shell->FIRSTCHILD(QStringLiteral("DTADLGDRUCK")));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Kundendrucke"));
    ASSERT_TRUE(select(*dialog, QStringLiteral("Kundenstammblatt")));
    const QString pdf = artifact(QStringLiteral("druck-aus-dem-kundenfenster.pdf"));
    QFile::remove(pdf);
    // The preview box is not touched here; the dialog is expected to go to the preview as it
    // opens.
    expectPreview(pdf);
    dialog->PSHDRUCKEN();
    m_messages.verify();
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Bau Schmidt KG")));
    dialog->PSHENDE();
    customers->close();
    // Qt deletes closed windows later through posted events, and no event loop runs here. They are
    // delivered by hand, or the dialog could still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_shell->COUNTCHILD(QStringLiteral("DTADLGDRUCK")), 0);
}

} // namespace
