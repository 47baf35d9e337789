// The special prints a print definition names: the document prints ask for the print options, date
// the invoice (only when it was printed or written), give the delivery note its number, check the
// confirmation; the print of a booking period runs once per invoice; the test prints show their box.
#include "print_fixture.h"
#include "stress_size.h"

#include "db/base/dbsysdbf.h"
#include "db/documents/dbruriverw.h"
#include "invoices/dlgrevonbis.h"
#include "platform/gui/field_edit.h"
#include "util/getsysdbf.h"

#include <QDir>
#include <QFile>

namespace {

using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::Output;
using telv::test::PrintFixture;

// The four descriptions name the rows of the dialog's list that the tests print, so they have to
// agree with the definitions in the test data.
const QString kInvoice = QStringLiteral("Rechnung");
const QString kDeliveryNote = QStringLiteral("Lieferschein");
const QString kConfirmation = QStringLiteral("Auftragsbestätigung");
const QString kPeriod = QStringLiteral("Rechnungen eines Buchungszeitraums");
// The fixture supplies this invoice without a date and without a confirmation. The tests that look
// for a date being set, or staying away, depend on that.
const QString kUndated = QStringLiteral("000000125");

// A test first queues in m_messages the windows it expects, then calls press(), and afterwards
// reads the PDF and the invoice's fields back. The queue has to be filled first, because
// PSHDRUCKEN() runs the options, the preview and the boxes before it returns.
class SpecialPrints : public PrintFixture {
protected:
    std::unique_ptr<DTADLGDRUCK> invoiceDialog(const QString& number, const QString& description)
    {
        return openDialog(requestFor(QStringLiteral("3_RURI_PAU_1"), number), description);
    }

    // Presses "Drucken" with the set-up asked for, so that a PDF printer writes `pdf`.
    void press(DTADLGDRUCK& dialog, bool setup = false)
    {
        // With the box cleared, a preview in these tests can come only from the choice made in the
        // options window. Prints that ask for no options go by the check boxes themselves.
        dialog.CHKVORSCHAU()->setChecked(false);
        dialog.CHKSETUP()->setChecked(setup);
        dialog.PSHDRUCKEN();
        // Checking after each press ties a window that did not appear to this press and not to a
        // later one.
        m_messages.verify();
    }

    // The prints of a test share this one file and each replaces the last, so a test that wants to
    // prove that nothing was printed removes the file first.
    QString printerFile() const { return folder() + QStringLiteral("drucker.pdf"); }
    Date invoiceDate(const QString& number) const { return invoiceField(number, QStringLiteral("I_RURI_DAT")).toDate(); }
};

// The three runs use the same dialog and the same invoice. The first two must leave it undated,
// otherwise the date found after the third would prove nothing.
TEST_F(SpecialPrints, TheInvoiceIsDatedWhenItIsPrintedNotWhenItsPreviewIsClosed)
{
    auto dialog = invoiceDialog(kUndated, kInvoice);
    ASSERT_TRUE(dialog);
    // Options cancelled: nothing printed, nothing dated.
    expectOptions(Output::Cancel);
    press(*dialog);
    EXPECT_TRUE(invoiceDate(kUndated).isEmpty());

    // The preview shows the day's date, but closed unprinted it is taken back.
    expectOptions(Output::Preview);
    m_messages.expectDialog(QStringLiteral("KitPreview"), [this](QDialog& preview) {
        // This runs while the preview is open, inside the press below, and sees the date already
        // stored in the invoice. Closing with reject() is what takes it back.
        EXPECT_EQ(invoiceDate(kUndated), Date::today());
        preview.reject();
    });
    press(*dialog);
    EXPECT_TRUE(invoiceDate(kUndated).isEmpty());
    // The flags report the output chosen in the options: press() had cleared the preview box, yet
    // the run counts as a preview.
    EXPECT_TRUE(dialog->lVorschau());
    EXPECT_FALSE(dialog->lPDF());

    // Printed from the preview: dated.
    expectOptions(Output::Preview);
    // Here the preview is not just closed but prints to the given file, and that makes the date
    // stay.
    expectPreview({}, printerFile());
    press(*dialog);
    EXPECT_EQ(invoiceDate(kUndated), Date::today());
    EXPECT_TRUE(pdfText(printerFile()).contains(kUndated));
}

TEST_F(SpecialPrints, TheInvoiceGoesToThePrinterOrToItsPdfFileAndThatIsOpened)
{
    const QString pdfFolder = folder() + QStringLiteral("pdf");
    QDir().mkpath(pdfFolder);
    // The last argument asks for the finished file to be opened, which is why expectOpen follows.
    // The test of the test prints leaves it out and expects no opening.
    setPdfSettings('R', pdfFolder, QStringLiteral("Rechnung <<RURI_NR>> <<KUND_NAM>>"), true);
    auto dialog = invoiceDialog(kUndated, kInvoice);
    expectOptions(Output::Pdf);
    // The pattern "Rechnung <<RURI_NR>> <<KUND_NAM>>" becomes "Rechnung 000000125 Bau Schmidt KG";
    // the extension is added in capitals, which matters where file names are case-sensitive.
    const QString pdf = pdfFolder + QStringLiteral("/Rechnung 000000125 Bau Schmidt KG.PDF");
    m_messages.expectOpen(pdf);
    press(*dialog);
    EXPECT_TRUE(dialog->lPDF());
    EXPECT_TRUE(pdfText(pdf).contains(kUndated));
    EXPECT_EQ(invoiceDate(kUndated), Date::today());

    // A name that cannot be made: no file, and the invoice of another print stays undated.
    addInvoice(QStringLiteral("000000126"), QStringLiteral("00042"), Date(), {});
    // The slash in the pattern would give "Rechnung/000000126", which is not a file name but a
    // path into another folder. A new invoice is needed because 000000125 has been dated by the
    // run above.
    setPdfSettings('R', pdfFolder, QStringLiteral("Rechnung/<<RURI_NR>>"), true);
    auto other = invoiceDialog(QStringLiteral("000000126"), kInvoice);
    expectOptions(Output::Pdf);
    m_messages.expectBox(QStringLiteral("ACHTUNG!"),
                         QStringLiteral("Der Name für die PDF- Datei stimmt nicht oder hat Sonderzeichen. Hinweis, "
                                        "Platzhalter sind keine Sonderzeichen. Die PDF- Datei wird nicht erzeugt!\r\n"
                                        "Siehe....\r\nOptionen->Einstellungen->Grundwerte\r\nReiter Pfade/PDF\r\n"
                                        "Hier bitte die Einstellungen prüfen!"));
    press(*other);
    EXPECT_TRUE(invoiceDate(QStringLiteral("000000126")).isEmpty());

    // To the printer; an invoice with its date keeps it.
    expectOptions(Output::Printer);
    expectPrinterSetup(printerFile());
    press(*invoiceDialog(QStringLiteral("000000123"), kInvoice), true);
    EXPECT_TRUE(pdfText(printerFile()).contains(QStringLiteral("000000123")));
    // The date of today is filled in only where the field is empty, so the 5th of March 2026
    // survives the print.
    EXPECT_EQ(invoiceDate(QStringLiteral("000000123")), Date::fromYmd(2026, 3, 5));
}

TEST_F(SpecialPrints, AMissingOrLockedInvoiceIsNotPrinted)
{
    expectOptions(Output::Printer);
    press(*invoiceDialog(QStringLiteral("000000999"), kInvoice), true);  // no set-up: nothing is printed

    // A second table object plays the other workplace: it holds the record lock during the press.
    // The order I03 has to be set before SEEK, since the search is by invoice number.
    dbRURIVerw other;
    other.SETORDER(QStringLiteral("I03"));
    ASSERT_TRUE(other.SEEK(kUndated) && other.superRLOCK());
    expectOptions(Output::Printer);
    // The answer No ends the retries; the print is then given up and the invoice is not dated.
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"), MessageAnswer::No);
    press(*invoiceDialog(kUndated, kInvoice), true);
    other.UNlock();
    EXPECT_TRUE(invoiceDate(kUndated).isEmpty());
}

TEST_F(SpecialPrints, TheDeliveryNoteShowsTheNumberItDrew)
{
    // The setting holds the last number drawn. From 000000041 the print draws 000000042, and the
    // paper, the invoice and the setting must all show that same number.
    ASSERT_TRUE(PUTSYSDBF(QStringLiteral("S_LIEFER"), QStringLiteral("000000041")));
    auto dialog = invoiceDialog(kUndated, kDeliveryNote);
    expectOptions(Output::Printer);
    expectPrinterSetup(printerFile());
    press(*dialog, true);
    EXPECT_TRUE(pdfText(printerFile()).contains(QStringLiteral("000000042")));
    EXPECT_EQ(invoiceField(kUndated, QStringLiteral("I_LIEF_NR")).toText(), QStringLiteral("000000042"));
    EXPECT_EQ(GETSYSDBF(QStringLiteral("S_LIEFER")).toText(), QStringLiteral("000000042"));

    // The settings record locked elsewhere: no number, no delivery note, a box.
    addInvoice(QStringLiteral("000000126"), QStringLiteral("00042"), Date(), {});
    // The lock is taken on the first settings record and held over the press, so the next number
    // cannot be stored. The new invoice is used because 000000125 already has its delivery note
    // number.
    dbSYSdbf settings;
    ASSERT_TRUE(settings.GoTop() && settings.superRLOCK());
    expectOptions(Output::Printer);
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"), MessageAnswer::No);
    // This second box follows the refused retry and tells the user why no delivery note comes out.
    m_messages.expectBox(QStringLiteral("HINWEIS!"),
                         QStringLiteral("Die Lieferscheinnummer konnte nicht vergeben werden, weil die Grundeinstellungen "
                                        "gesperrt sind.\r\nDer Lieferschein wird nicht gedruckt."));
    press(*invoiceDialog(QStringLiteral("000000126"), kDeliveryNote), true);
    settings.UNlock();
    EXPECT_TRUE(invoiceField(QStringLiteral("000000126"), QStringLiteral("I_LIEF_NR")).toText().trimmed().isEmpty());
}

TEST_F(SpecialPrints, AConfirmationIsPrintedOnlyWhenItExists)
{
    expectOptions(Output::Printer);
    // The options are still asked before the missing confirmation is reported, so both windows are
    // queued.
    m_messages.expectBox(QStringLiteral("HINWEIS!"), QStringLiteral("Die Bestätigung muss noch angelegt werden."));
    press(*invoiceDialog(kUndated, kConfirmation), true);

    expectOptions(Output::Printer);
    expectPrinterSetup(printerFile());
    press(*invoiceDialog(QStringLiteral("000000123"), kConfirmation), true);
    EXPECT_TRUE(pdfText(printerFile()).contains(QStringLiteral("Auftragsbestätigung")));
}

TEST_F(SpecialPrints, TheInvoicesOfABookingPeriodArePrintedOneByOneOnThePrinterChosenBefore)
{
    // The leak check of clang 14's sanitizers crashes at exit on the dynamic TLS of the printing
    // library this run loads (its tracer faults, no leak is found); the normal build runs it.
    if (telv::test::kSanitizedBuild)
        GTEST_SKIP() << "LeakSanitizer cannot walk the print library's thread-local storage";
    // An ASSERT inside the lambda leaves the lambda and not the test: a failed booking is
    // reported, but the test goes on.
    const auto book = [](const QString& number, Date booked) {
        dbRURIVerw invoices;
        invoices.SETORDER(QStringLiteral("I03"));
        ASSERT_TRUE(invoices.SEEK(number) && invoices.RLOCK());
        invoices.I_R_BUCH.assign(booked);
        ASSERT_TRUE(invoices.UNlock());
    };
    // The booking dates run against the numbers: 124 is booked on the 2nd of May, 123 on the 20th,
    // and 125 in July lies outside the range.
    book(QStringLiteral("000000123"), Date::fromYmd(2026, 5, 20));
    book(QStringLiteral("000000124"), Date::fromYmd(2026, 5, 2));
    book(kUndated, Date::fromYmd(2026, 7, 1));
    auto dialog = invoiceDialog(QStringLiteral("000000123"), kInvoice);
    expectOptions(Output::Printer);
    expectPrinterSetup(printerFile());
    // This single print is there to choose the printer; the period run in the same dialog takes it
    // over.
    press(*dialog, true);

    ASSERT_TRUE(select(*dialog, kPeriod));
    // The two texts are captured by value because the inner function runs later, during the press,
    // when range() has already returned.
    const auto range = [this](const char* from, const char* to) {
        m_messages.expectDialog<DLGREVONBIS>(QStringLiteral("re_dlgReVonBis_VO"), [from, to](DLGREVONBIS& dates) {
            dates.control<platform::gui::FieldEdit>(QStringLiteral("SLEVON"))->setText(QString::fromLatin1(from));
            dates.control<platform::gui::FieldEdit>(QStringLiteral("SLEBIS"))->setText(QString::fromLatin1(to));
            dates.PSHOK();
        });
    };
    range("01.05.2026", "31.05.2026");
    press(*dialog, true);  // the set-up is not asked: the period goes straight to the printer
    // Printed in booking order, 124 then 123; the last run wrote the file.
    const QString text = pdfText(printerFile());
    // The check covers 125 as well: had the July invoice been printed, it would have come last and
    // replaced the text of 123.
    EXPECT_TRUE(text.contains(QStringLiteral("000000123")) && !text.contains(QStringLiteral("000000124")));
    EXPECT_FALSE(dialog->lVorschau());
    // The run searches for one invoice after another with the dialog's own search values, so these
    // must be restored for the next normal print.
    EXPECT_EQ(dialog->aDruckWerte().searchText(2), QStringLiteral(" ? "));  // the window's own again
    EXPECT_EQ(dialog->aDruckWerte().searchParameters().front().asText(), "000000123");

    // Cancelled: nothing.
    m_messages.expectDialog<DLGREVONBIS>(QStringLiteral("re_dlgReVonBis_VO"), [](DLGREVONBIS& dates) { dates.PSHABBRUCH(); });
    QFile::remove(printerFile());
    press(*dialog);
    EXPECT_FALSE(QFile::exists(printerFile()));
}

TEST_F(SpecialPrints, MoreThanAHundredInvoicesAreRefusedAfterTheFirstHundred)
{
    for (int i = 0; i < 101; ++i) {
        // The number is padded to nine digits: i = 0 gives 000000300 and i = 100 gives 000000400.
        const QString number = QStringLiteral("%1").arg(300 + i, 9, 10, QLatin1Char('0'));
        addInvoice(number, QStringLiteral("00042"), Date::fromYmd(2026, 8, 1),
                   {{1, QStringLiteral("Tag"), QStringLiteral("Kettensäge"), {}, 30, 19}});
        dbRURIVerw invoices;
        invoices.SETORDER(QStringLiteral("I03"));
        ASSERT_TRUE(invoices.SEEK(number) && invoices.RLOCK());
        // One booking day per invoice fixes the print order. The last, i = 100, is booked on the
        // 9th of November 2026, still inside the range entered below.
        invoices.I_R_BUCH.assign(Date::fromYmd(2026, 8, 1).addDays(i));
        ASSERT_TRUE(invoices.UNlock());
    }
    auto dialog = invoiceDialog(QStringLiteral("000000123"), kInvoice);
    expectOptions(Output::Printer);
    expectPrinterSetup(printerFile());
    press(*dialog, true);
    ASSERT_TRUE(select(*dialog, kPeriod));
    m_messages.expectDialog<DLGREVONBIS>(QStringLiteral("re_dlgReVonBis_VO"), [](DLGREVONBIS& dates) {
        // The lower limit stays as the dialog offers it, so invoices without a booking date fall
        // into the range too.
        dates.control<platform::gui::FieldEdit>(QStringLiteral("SLEBIS"))->setText(QStringLiteral("31.12.2026"));
        dates.PSHOK();
    });
    m_messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Mehr als 100 Rechnungen sind nicht erlaubt!"));
    press(*dialog);
    // The three without a booking date come first (from the lowest key); the hundredth is 000000396.
    EXPECT_TRUE(pdfText(printerFile()).contains(QStringLiteral("000000396")));
}

TEST_F(SpecialPrints, TheTestPrintsShowTheirBoxAndUseTheCheckBoxesNeverAFormerPdfChoice)
{
    const QString sheet = QStringLiteral("Kundenstammblatt");
    const QString pdfFolder = folder() + QStringLiteral("pdf");
    QDir().mkpath(pdfFolder);
    setPdfSettings('R', pdfFolder, QStringLiteral("<<RURI_NR>>"));
    auto dialog = openDialog(requestFor(QStringLiteral("3_RURI_PAU_1"), QStringLiteral("000000123")), kInvoice);
    // This PDF run comes first on purpose: the dialogs opened below must not inherit its choice.
    expectOptions(Output::Pdf);
    press(*dialog);
    EXPECT_TRUE(QFile::exists(pdfFolder + QStringLiteral("/000000123.PDF")));

    struct Case {
        const char* special;
        const char* title;  // of the box; empty: none
        bool printed;
    };
    // RL_B_BEZ and RL_T_BEZ show a box and print, RL_U_BEZ prints without a box, and PRNTEST shows
    // its box and prints nothing.
    for (const Case& c : {Case{"RL_B_BEZ", "bbbbb", true}, Case{"RL_T_BEZ", "tttttt", true}, Case{"RL_U_BEZ", "", true},
                          Case{"PRNTEST", "angekommen", false}}) {
        setDefinitionField(sheet, QStringLiteral("D_DBF_NAME"), QString::fromLatin1(c.special));
        auto customers = openDialog(requestFor(QStringLiteral("1_KUNDE"), QStringLiteral("00042")), sheet);
        if (*c.title)
            m_messages.expectBox(QString::fromLatin1(c.title), QStringLiteral("Text\r\n.. "));
        // Without this the file of the previous case would still be there, and PRNTEST would seem
        // to have printed.
        QFile::remove(printerFile());
        if (c.printed)
            expectPrinterSetup(printerFile());
        press(*customers, true);
        EXPECT_EQ(QFile::exists(printerFile()), c.printed) << c.special;
        EXPECT_FALSE(customers->lPDF()) << c.special;
    }
}

} // namespace
