// The dunning group of the invoice register's edit page: the letter buttons follow the dunning
// dates, a letter is looked up among the invoice's entries and previewed or printed through its
// report, and the dunning fee is booked on the invoice.
#include "invoice_fixture.h"

#include "db/settings/dbkopf_fus.h"
#include "db/settings/dbmahnung.h"
#include "invoices/dlgmahngebuehrbuchen.h"
#include "platform/gui/field_edit.h"
#include "platform/report/preview_window.h"
#include "temp_data_folder.h"

#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

using platform::gui::FieldEdit;
using platform::runtime::Date;
using telv::test::invoiceNumber;

namespace {

// One row for the dunning table. The defaults let a test name just what it checks: {"000000072",
// "M1"} has a fee of 5.0 and a blank flag, while {"000000074", "IK", 30, "Z"} sets both.
struct DunningEntry {
    const char* id;
    const char* level;
    double fee = 5.0;
    const char* flag = "";  // BE_FLAG
};

class RegisterDunning : public telv::test::InvoiceFixture {
protected:
    // Entries of the invoice, appended in this order.
    void addEntries(const QString& rechnum, const std::vector<DunningEntry>& entries)
    {
        // The rows are written through a table object of the helper's own, closed again before the
        // window under test reads them. A failed ASSERT leaves this helper, not the calling test.
        dbMahnung table;
        for (const DunningEntry& entry : entries) {
            ASSERT_TRUE(table.append());
            // The level also yields the wording in T_STUFE: "M0" becomes "Erinnerung", "M2"
            // becomes "Mahnung 2" from its last character, and "IK" becomes "Mahnung K". The fee
            // dialog and latestLetter() are checked against this wording.
            const QString level = QString::fromLatin1(entry.level);
            write(table, {{"MAHN_ID", QString::fromLatin1(entry.id)},
                          {"RECHNR", rechnum},
                          {"STUFE", level},
                          {"T_STUFE", level == QLatin1String("M0") ? QStringLiteral("Erinnerung")
                                                                    : QStringLiteral("Mahnung ") + level.right(1)},
                          {"TITEL", QStringLiteral("Betreff ") + QString::fromLatin1(entry.id)},
                          {"MAHNGEB", entry.fee},
                          {"BE_FLAG", entry.flag}});
            ASSERT_TRUE(table.UNlock());
        }
        table.Close();
    }
    // Puts the text that decides between preview and printer into the first header record. If the
    // table is still empty a record is appended, otherwise the existing one is locked for writing,
    // so repeated calls change the same record.
    void setPreview(const QString& rf02)
    {
        dbKopf_Fus texts;
        ASSERT_TRUE(texts.GoTop());
        ASSERT_TRUE(texts.EoF() ? texts.append() : texts.RLOCK());
        texts.RF_02.assign(rf02);
        ASSERT_TRUE(texts.Commit() && texts.UNlock());
        texts.Close();
    }
    // Collects the names in the fixed order of the loop. QStringList compares by position, so an
    // expected list has to keep that order too: PSHM1, PSHM3, PSHIK, PSHMAHNBUCH.
    QStringList enabledDunningButtons() const
    {
        QStringList enabled;
        for (const char* name : {"PSHM0", "PSHM1", "PSHM2", "PSHM3", "PSHIK", "PSHMAHNBUCH"})
            if (window->editPage().control<QPushButton>(QString::fromLatin1(name))->isEnabled())
                enabled << QString::fromLatin1(name);
        return enabled;
    }
    // The letter of the level goes to a PDF printer writing `file`.
    void printTo(const char* level, const QString& file)
    {
        // This is the printer of the window's own letter object, held by reference, so the setting
        // lasts for the button pressed afterwards. The window must exist before this is called,
        // and each new target file needs another call.
        QPrinter& printer = window->dunning().letter(QString::fromLatin1(level)).printer().printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    }
    // Has the external pdftotext write the text to standard output (the final "-") as UTF-8. If
    // the tool or the file is missing the result is empty, and a check that some text is absent
    // would then pass by itself; the tests therefore pair it with a check for text that must be
    // there.
    static QString pdfText(const QString& file)
    {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    QString pdfFile(const char* name) const
    {
        return QString::fromStdString((telv::test::artifactFolder() / name).string());
    }
    static QString status(const char* id)
    {
        dbMahnung table;
        QString word = QStringLiteral("<none>");
        if (table.SETORDER(QStringLiteral("M01")) && table.SEEK(platform::dataserver::FieldValue(QString::fromLatin1(id))))
            word = table.BE_STATUS.value().toText().trimmed();
        table.Close();
        return word;
    }
};

// The date fields stored on one invoice, the buttons they must enable and the answer
// MAHNBOTTENCHECK() must give.
struct ButtonCase {
    std::vector<const char*> dates;  // date fields set
    QStringList enabled;
    bool dunned;
};

TEST_F(RegisterDunning, TheButtonsFollowTheDunningDatesAlone)
{
    // Booking a fee needs at least one of the dates I_MAHN_1 to I_MAHN_3; a reminder or a
    // collection letter alone does not enable PSHMAHNBUCH. The reminder does count as dunned,
    // whereas I_R_LB_PRN alone does not.
    const ButtonCase cases[] = {
        {{}, {}, false},
        {{"I_R_EB_PRN"}, {"PSHM0"}, true},
        {{"I_R_LB_PRN"}, {"PSHIK"}, false},
        {{"I_MAHN_2"}, {"PSHM2", "PSHMAHNBUCH"}, true},
        {{"I_MAHN_1", "I_MAHN_3", "I_R_LB_PRN"}, {"PSHM1", "PSHM3", "PSHIK", "PSHMAHNBUCH"}, true},
        {{"I_R_EB_PRN", "I_MAHN_1", "I_MAHN_2", "I_MAHN_3", "I_R_LB_PRN"},
         {"PSHM0", "PSHM1", "PSHM2", "PSHM3", "PSHIK", "PSHMAHNBUCH"}, true},
    };
    // Each case gets the invoice number of its place in the table, 1 to 6; the invoice with the
    // marker follows as 7.
    int number = 0;
    for (const ButtonCase& c : cases) {
        telv::test::Values values{{"I_KUNNR", "00001"}};
        for (const char* field : c.dates)
            values.push_back({field, Date::fromYmd(2024, 5, 2)});
        addInvoice(invoiceNumber(++number), values);
    }
    // The dunning run's marker in I_MWST plays no part.
    addInvoice(invoiceNumber(++number), {{"I_KUNNR", "00001"}, {"I_MWST", 9.999}});
    open();
    // Counting starts again so that the second loop meets the invoices in the order they were
    // made. After it the counter stands at 6, and the next increment reaches the invoice with the
    // marker.
    number = 0;
    for (const ButtonCase& c : cases) {
        show(invoiceNumber(++number));
        EXPECT_EQ(enabledDunningButtons(), c.enabled) << number;
        EXPECT_EQ(window->MAHNBOTTENCHECK(), c.dunned) << number;
    }
    show(invoiceNumber(++number));
    EXPECT_TRUE(enabledDunningButtons().isEmpty());
}

TEST_F(RegisterDunning, TheLetterOfALevelIsTheInvoicesFirstEntryOfIt)
{
    const QString rechnum = invoiceNumber(5);
    // The invoices before and after hold an M1 entry as well. A lookup that strays beyond its own
    // invoice would return 000000070 or 000000075 instead of 000000072.
    addEntries(invoiceNumber(4), {{"000000070", "M1"}});
    addEntries(rechnum, {{"000000071", "M0"}, {"000000072", "M1"}, {"000000073", "M1"}, {"000000074", "M2"}});
    addEntries(invoiceNumber(6), {{"000000075", "M1"}});
    EXPECT_EQ(DunningActions::letterId(rechnum, QStringLiteral("M1")), "000000072");
    EXPECT_EQ(DunningActions::letterId(rechnum, QStringLiteral("M2")), "000000074");
    // A level without an entry gives an empty number, and so does an invoice without entries.
    EXPECT_EQ(DunningActions::letterId(rechnum, QStringLiteral("M3")), "");
    EXPECT_EQ(DunningActions::letterId(invoiceNumber(7), QStringLiteral("M1")), "");
    // The result can be empty, so it is asserted before it is dereferenced. Of M0, M1, M1 and M2
    // the last one counts, named by its wording and not by its level code.
    const auto latest = DunningActions::latestLetter(rechnum);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->stufe, "Mahnung 2");
    EXPECT_FALSE(DunningActions::latestLetter(invoiceNumber(7)));
}

TEST_F(RegisterDunning, ALetterIsPreviewedOrPrintedAsTheHeaderRecordSays)
{
    const QString rechnum = invoiceNumber(5);
    addInvoice(rechnum, {{"I_KUNNR", "00001"}, {"I_MAHN_1", Date::fromYmd(2024, 5, 2)}, {"I_MAHN_3", Date::fromYmd(2024, 6, 2)}});
    // Two entries share level M1 so that the printed text shows which one was chosen. I_MAHN_3 is
    // set on the invoice, but no M3 entry is stored, which the last step relies on.
    addEntries(rechnum, {{"000000072", "M1"}, {"000000073", "M1"}});
    open();
    show(rechnum);

    // "ja" in any case: the preview.
    setPreview(QStringLiteral("ja"));
    // The answer has to be queued before the button is pressed, because the preview opens and
    // closes within PSHM1(). Rejecting it closes the preview without printing.
    messages.expectDialog(QStringLiteral("KitPreview"), [](QDialog& preview) { preview.reject(); });
    window->PSHM1();
    messages.verify();

    // Otherwise straight to the printer; the lower of two entries of the level.
    for (const char* rf02 : {"NEIN", ""}) {
        setPreview(QString::fromLatin1(rf02));
        // The first character tells the two cases apart: an empty text starts with the terminating
        // zero and selects the second name, so each case leaves its own PDF.
        const QString file = pdfFile(*rf02 ? "mahnung_m1_nein.pdf" : "mahnung_m1_leer.pdf");
        // A PDF left by an earlier run would otherwise be read as this run's result if nothing
        // were printed.
        QFile::remove(file);
        printTo("M1", file);
        window->PSHM1();
        const QString text = pdfText(file);
        EXPECT_TRUE(text.contains(QStringLiteral("000000072"))) << rf02 << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("000000073"))) << rf02;
    }
    // Looking at a letter marks nothing.
    EXPECT_EQ(invoiceText(rechnum, "I_MAHN_1"), "02.05.2024");

    // The date says letter 3, but its entry was removed in the dunning review.
    messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Dieser Eintrag wurde im Mahnwesen gelöscht!"));
    window->PSHM3();
    messages.verify();
}

TEST_F(RegisterDunning, ALetterPrintedOrSavedFromHereCountsAsPrintedALookAtItDoesNot)
{
    const QString rechnum = invoiceNumber(5);
    const Date dunned = Date::fromYmd(2024, 5, 2);
    addInvoice(rechnum, {{"I_KUNNR", "00001"}, {"I_R_EB_PRN", dunned}, {"I_MAHN_1", dunned}, {"I_MAHN_3", dunned},
                         {"I_R_LB_PRN", dunned}});
    // The three entries differ in their flag: "F" must keep its blank status even after printing,
    // while the unflagged one and the one with "Z" take on a printed status.
    addEntries(rechnum, {{"000000071", "M0", 0, "F"}, {"000000072", "M1"}, {"000000074", "IK", 30, "Z"}});
    open();
    show(rechnum);

    setPreview(QStringLiteral("JA"));
    messages.expectDialog(QStringLiteral("KitPreview"), [](QDialog& preview) { preview.reject(); });
    window->PSHM1();
    messages.verify();
    EXPECT_EQ(status("000000072"), "");

    const QString saved = pdfFile("mahnung_m1_gespeichert.pdf");
    QFile::remove(saved);
    // The file chooser opens inside savePdf(), so its answer is queued from within the preview's
    // handler. The dialog is then rejected as in the first look; what makes the entry count as
    // printed is the saving, not how the dialog was closed.
    messages.expectDialog(QStringLiteral("KitPreview"), [this, &saved](QDialog& dialog) {
        messages.expectChooser(saved);
        static_cast<platform::report::PreviewDialog&>(dialog).preview().savePdf();
        dialog.reject();
    });
    window->PSHM1();
    messages.verify();
    EXPECT_TRUE(pdfText(saved).contains(QStringLiteral("000000072")));
    EXPECT_EQ(status("000000072"), "wurde gedruckt");

    // A collection letter printed: its window counts it as printed too; a settled entry stays as it is.
    setPreview(QString());
    const QString printed = pdfFile("inkasso_gedruckt.pdf");
    printTo("IK", printed);
    window->PSHIK();
    // The collection letter's status reads "gedruckt", not "wurde gedruckt" as for the M1 letter
    // above.
    EXPECT_EQ(status("000000074"), "gedruckt");
    printTo("M0", pdfFile("erinnerung_erledigt.pdf"));
    window->PSHM0();
    EXPECT_EQ(status("000000071"), "");
}

TEST_F(RegisterDunning, AStoredEntryNumberNeverBecomesReportText)
{
    // An entry number with an apostrophe and an operator: the report still covers that one entry.
    const QString rechnum = invoiceNumber(5);
    addInvoice(rechnum, {{"I_KUNNR", "00001"}, {"I_MAHN_2", Date::fromYmd(2024, 5, 2)}});
    // Pasted into a filter expression, the apostrophe would end the string and .OR. would act as
    // an operator. The other invoice's entry 000000099 is there to turn up in the report if that
    // happened.
    addEntries(rechnum, {{"1' .OR. '", "M2"}});
    addEntries(invoiceNumber(6), {{"000000099", "M1"}});
    setPreview(QString());
    open();
    show(rechnum);
    const QString file = pdfFile("mahnung_nummer_als_wert.pdf");
    QFile::remove(file);
    printTo("M2", file);
    window->PSHM2();
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("1' .OR. '"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("000000099")));
}

TEST_F(RegisterDunning, TheFeeIsBookedFromTheLastLetterAndClearedWithBothFieldsEmpty)
{
    const QString rechnum = invoiceNumber(5);
    addInvoice(rechnum, {{"I_KUNNR", "00001"}, {"I_MAHN_1", Date::fromYmd(2024, 5, 2)}, {"I_MAHN_2", Date::fromYmd(2024, 6, 2)}});
    // The collection entry comes last and has the highest fee, yet the dialog must offer the 7.50
    // of "Mahnung 2": the last of the numbered letters counts.
    addEntries(rechnum, {{"000000071", "M0", 0}, {"000000072", "M1", 2.5}, {"000000073", "M2", 7.5}, {"000000074", "IK", 30}});
    open();
    show(rechnum);

    // Queues one fee dialog: it checks what the dialog offers, types in the new date and amount
    // and leaves by OK or cancel. It must be called before each PSHMAHNBUCH().
    const auto expectFee = [this](const char* datum, const char* betrag, const QString& shownFee, const QString& shownDate,
                                  bool cancel = false) {
        // The handler runs after expectFee has returned, so it captures copies. The two char
        // pointers stay valid because the callers pass string literals.
        messages.expectDialog<DLGMAHNGEBUEHRBUCHEN>(QStringLiteral("dlgMahngebuehrBuchen__VO"), [=](DLGMAHNGEBUEHRBUCHEN& d) {
            const auto text = [&d](const char* name) { return d.control<FieldEdit>(QString::fromLatin1(name))->text(); };
            EXPECT_EQ(text("SLETXT"), "Mahnung 2");
            // The padding is part of the text: the letter's fee fills seven characters, the booked
            // fee below only five, as in " 0.00" and "12.50".
            EXPECT_EQ(text("SLEVOR"), "   7.50");
            EXPECT_EQ(text("SLEW"), "EUR");
            EXPECT_EQ(text("SLEMB"), shownFee);
            EXPECT_EQ(text("SLEMD"), shownDate);
            d.control<FieldEdit>(QStringLiteral("SLEMD"))->setText(QString::fromLatin1(datum));
            d.control<FieldEdit>(QStringLiteral("SLEMB"))->setText(QString::fromLatin1(betrag));
            if (cancel)
                d.PSHABBRUCH();
            else
                d.PSHOK();
        });
    };
    expectFee("15.03.2011", "12.50", QStringLiteral(" 0.00"), QString());
    window->PSHMAHNBUCH();
    EXPECT_EQ(invoiceText(rechnum, "I_ANGE_DAT"), "15.03.2011");
    EXPECT_EQ(invoiceText(rechnum, "I_ANGEZ"), "12.50");

    // The dialog starts with the fee booked before. After cancelling, the 20.00 typed in is
    // dropped and 12.50 remains, which the third dialog must show again.
    expectFee("01.04.2011", "20.00", QStringLiteral("12.50"), QStringLiteral("15.03.2011"), true);
    window->PSHMAHNBUCH();
    EXPECT_EQ(invoiceText(rechnum, "I_ANGEZ"), "12.50");

    expectFee("", "", QStringLiteral("12.50"), QStringLiteral("15.03.2011"));
    window->PSHMAHNBUCH();
    EXPECT_EQ(invoiceText(rechnum, "I_ANGE_DAT"), "");
    EXPECT_EQ(invoiceText(rechnum, "I_ANGEZ"), "0.00");
    messages.verify();
}

// Such an invoice has its booking button disabled, but the test calls the method directly, so
// PSHMAHNBUCH() itself has to turn it down.
TEST_F(RegisterDunning, WithoutADunningLetterNoFeeDialogOpens)
{
    const QString rechnum = invoiceNumber(5);
    addInvoice(rechnum, {{"I_KUNNR", "00001"}, {"I_R_EB_PRN", Date::fromYmd(2024, 5, 2)}});
    addEntries(rechnum, {{"000000071", "M0"}, {"000000074", "IK"}});
    open();
    show(rechnum);
    // Comparing the count before and after rules out a message box as well as the fee dialog.
    const std::size_t before = messages.interactions().size();
    window->PSHMAHNBUCH();
    EXPECT_EQ(messages.interactions().size(), before);
    EXPECT_EQ(invoiceText(rechnum, "I_ANGE_DAT"), "");
}

TEST_F(RegisterDunning, TheStatusNamesTheNextDueStep)
{
    settings({{"S_L1", true}});
    // The two invoices differ only in the payment: 119.0 of 119.0 is paid on the second, so no
    // step is due and its status stays empty.
    addInvoice(invoiceNumber(5), {{"I_KUNNR", "00001"}, {"I_RURI_DAT", Date::fromYmd(2025, 6, 1)}, {"I_BRU_RURI", 119.0}});
    addInvoice(invoiceNumber(6), {{"I_KUNNR", "00001"}, {"I_RURI_DAT", Date::fromYmd(2025, 6, 1)}, {"I_BRU_RURI", 119.0},
                                  {"I_ZAHLT", 119.0}});
    open();
    // Inside this test the name hides the fixture's status(id); this one reads the label on the
    // edit page.
    const auto status = [this] { return window->editPage().control<QLabel>(QStringLiteral("TXTMAHNSTATUS"))->text(); };
    show(invoiceNumber(5));
    EXPECT_TRUE(status().startsWith(QStringLiteral("Zahlungserinnerung fällig am: "))) << status().toStdString();
    show(invoiceNumber(6));
    EXPECT_EQ(status(), "");
}

} // namespace
