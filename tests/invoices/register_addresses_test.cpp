// The order confirmation and the three addresses of an invoice in the register window: the
// confirmation made from the template record "000000000" (found by its number), its editor and its
// print check; the customer display for the invoice, delivery-note and confirmation address with
// the steps the invoice went through, and the numbers written only on a real change.
#include "invoice_fixture.h"

#include "db/documents/dbbestaeti.h"
#include "db/documents/dbruriverw.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/multi_line_edit.h"
#include "shell/ddlgkundenanzeige.h"
#include "shell/dtadlgbestaetigung.h"

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::gui::MultiLineEdit;
using platform::runtime::Date;
using telv::test::invoiceNumber;
using telv::test::StoredRecord;

namespace {

// Drives the register window's confirmation and address commands and checks what they leave in the
// tables. A test stores its records, opens the register, shows an invoice, registers the boxes and
// dialogs it expects, and then calls the window command. The registered handlers play the user
// inside the dialog, and afterwards the stored fields are read back. AddressCommands extends the
// first fixture with the customer display, so its tests share the same three customers and the
// same emptied confirmation table.
const QString kEditor = QStringLiteral("RE_dtadlgBestaetigung_VO");
const QString kDisplay = QStringLiteral("ddlgKundenAnzeige_VO");
const QString kCreate = QStringLiteral("Möchten Sie jetzt die Bestätigung erzeugen?");

class RegisterAddresses : public telv::test::InvoiceFixture {
protected:
    RegisterAddresses()
    {
        // The three customers have different name parts: last and first name, a company form
        // without a first name, and a name extension. The register names expected later are put
        // together from them.
        addCustomers({{"00001", "Schmidt", "Karl"}, {"00002", "Bau", "", "", "", "", "GmbH"},
                      {"00003", "Müller", "Anna", "", "", "", "Söhne"}});
        dbBestaeti table;
        // Each round starts at the top again, since a deleted record no longer counts and the next
        // one has taken first place. The loop ends when the top is already the end. The tests
        // count confirmations and so need to start from none.
        while (table.GoTop() && !table.EoF())
            table.DELETE();
        table.Close();
    }
    // Head and foot are made from the title: "Vorlage" gives "Vorlage Kopf" and "Vorlage Fuß". Any
    // of the three texts then tells which record it was copied from. Without a date the record is
    // stored undated, as a template is.
    void addConfirmation(const QString& rechnum, const QString& titel, Date datum = {})
    {
        dbBestaeti table;
        // A failing ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(table.append());
        write(table, {{"I_RECHNUM", rechnum}, {"I_TITEL", titel}, {"I_TEXT", titel + QStringLiteral(" Kopf")},
                      {"I_TEXT2", titel + QStringLiteral(" Fuß")}, {"I_DATUM", datum}});
        ASSERT_TRUE(table.UNlock());
        table.Close();
    }
    // Reads the stored confirmations back, the template included. The tests rely on the order of
    // adding, so a new confirmation is the last entry.
    std::vector<StoredRecord> confirmations() const
    {
        return stored(QStringLiteral("Bestaeti.dbf"),
                      {QStringLiteral("I_RECHNUM"), QStringLiteral("I_TITEL"), QStringLiteral("I_TEXT"), QStringLiteral("I_TEXT2")});
    }
    // The editor the next command opens: checks its caption, `drive` plays the user, then OK.
    void expectEditor(const QString& caption, std::function<void(DTADLGBESTAETIGUNG&)> drive = {})
    {
        // Captured by value, because the handler runs later, when this function has returned and
        // its arguments are gone.
        messages.expectDialog<DTADLGBESTAETIGUNG>(kEditor, [=](DTADLGBESTAETIGUNG& editor) {
            EXPECT_EQ(editor.windowTitle(), caption);
            // An empty std::function would throw when called, so tests that only want OK can leave
            // `drive` out.
            if (drive)
                drive(editor);
            // OK is pressed here for every caller, so `drive` should only read and fill in fields
            // and not end the editor itself.
            editor.PSHOK();
        });
    }
    // Chooses the control by the start of its name: I_TEXT and I_TEXT2 are multi-line fields,
    // while names such as I_TITEL and I_DATUM are plain ones.
    static QString shown(DTADLGBESTAETIGUNG& editor, const char* name)
    {
        const QString control = QString::fromLatin1(name);
        if (control.startsWith(QLatin1String("I_TEXT")))
            return editor.pages()->page(0)->control<MultiLineEdit>(control)->value();
        return editor.pages()->page(0)->control<FieldEdit>(control)->text();
    }
    QString shownDate() const
    {
        return window->editPage().control<FieldEdit>(QStringLiteral("SLEBESTAETIGSDATUM"))->text();
    }
    // In the same form the date fields show, for example 02.05.2024.
    const QString today = QString::fromStdString(Date::today().toGerman());
};

TEST_F(RegisterAddresses, AConfirmationIsMadeFromTheTemplateFoundByItsNumber)
{
    // The template is not the first record: an older confirmation is.
    addConfirmation(invoiceNumber(9), QStringLiteral("Alte Bestätigung"), Date::fromYmd(2024, 1, 2));
    addConfirmation(dbBestaeti::kTemplateNumber, QStringLiteral("Vorlage"));
    const QString rechnum = invoiceNumber(5);
    addInvoice(rechnum, {{"I_KUNNR", "00001"}});
    addInvoicePosition(rechnum, 1);
    open();
    show(rechnum);
    // The empty mask means that the invoice has no confirmation yet.
    EXPECT_EQ(shownDate(), "  .  .    ");

    // No: nothing made, no editor.
    messages.expectBox(QStringLiteral("Bestätigung!"), kCreate, MessageAnswer::No);
    window->PSHBESTAETIGUNG();
    // Still only the older confirmation and the template.
    EXPECT_EQ(confirmations().size(), 2u);

    messages.expectBox(QStringLiteral("Bestätigung!"), kCreate, MessageAnswer::Yes);
    expectEditor(QStringLiteral("Bestätigung für :") + rechnum, [this](DTADLGBESTAETIGUNG& editor) {
        EXPECT_EQ(shown(editor, "I_TITEL"), "Vorlage");
        EXPECT_EQ(shown(editor, "I_TEXT"), "Vorlage Kopf");
        EXPECT_EQ(shown(editor, "I_TEXT2"), "Vorlage Fuß");
        // The date is not taken from the template, which has none, but is the current day.
        EXPECT_EQ(shown(editor, "I_DATUM"), today);
        // Changed in the editor, so the stored record shows whether the user's entry or the
        // template's title was kept.
        editor.pages()->page(0)->control<FieldEdit>(QStringLiteral("I_TITEL"))->setText(QStringLiteral("Auftrag Nr. 5"));
    });
    window->PSHBESTAETIGUNG();
    const auto stored = confirmations();
    // An ASSERT, because the lines below read the third entry, which must exist.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[2]["I_RECHNUM"], rechnum);
    EXPECT_EQ(stored[2]["I_TITEL"], "Auftrag Nr. 5");
    EXPECT_EQ(stored[2]["I_TEXT2"], "Vorlage Fuß");
    // The edit page picks up the new confirmation date without the invoice being shown again.
    EXPECT_EQ(shownDate(), today);

    // The second time the editor opens on the invoice's record at once.
    expectEditor(QStringLiteral("Bestätigung für :") + rechnum,
                 [](DTADLGBESTAETIGUNG& editor) { EXPECT_EQ(shown(editor, "I_TITEL"), "Auftrag Nr. 5"); });
    // No question is registered this time: with a confirmation present the command goes straight
    // to the editor, and the count below stays at three.
    window->PSHBESTAETIGUNG();
    EXPECT_EQ(confirmations().size(), 3u);
    messages.verify();
}

TEST_F(RegisterAddresses, AnEmptyTableGetsItsTemplateBeforeTheFirstConfirmation)
{
    // Two invoices, so that the second confirmation can show which record it was copied from.
    for (int n : {5, 6}) {
        addInvoice(invoiceNumber(n), {{"I_KUNNR", "00001"}});
        addInvoicePosition(invoiceNumber(n), 1);
    }
    open();
    show(invoiceNumber(5));
    messages.expectBox(QStringLiteral("Bestätigung!"), kCreate, MessageAnswer::Yes);
    expectEditor(QStringLiteral("Bestätigung für :") + invoiceNumber(5), [](DTADLGBESTAETIGUNG& editor) {
        EXPECT_EQ(shown(editor, "I_TITEL"), "Auftragsbestätigung");
        // Only the first confirmation gets its own title. Were it taken as the source for the next
        // one, "Eigener Titel" would turn up there too.
        editor.pages()->page(0)->control<FieldEdit>(QStringLiteral("I_TITEL"))->setText(QStringLiteral("Eigener Titel"));
    });
    window->PSHBESTAETIGUNG();
    // The next confirmation copies the template, not the first confirmation.
    show(invoiceNumber(6));
    messages.expectBox(QStringLiteral("Bestätigung!"), kCreate, MessageAnswer::Yes);
    expectEditor(QStringLiteral("Bestätigung für :") + invoiceNumber(6));
    window->PSHBESTAETIGUNG();
    const auto stored = confirmations();
    // The template and two confirmations: the first command added two records to the empty table,
    // the second only one.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0]["I_RECHNUM"], dbBestaeti::kTemplateNumber);
    EXPECT_EQ(stored[0]["I_TEXT"], "Hiermit bestätigen wir Ihre Bestellung per Telefon am ...");
    EXPECT_EQ(stored[1]["I_TITEL"], "Eigener Titel");
    EXPECT_EQ(stored[2]["I_TITEL"], "Auftragsbestätigung");
    EXPECT_EQ(stored[2]["I_TEXT2"], "Rechnungsstellung/Zahlungsweise");
    messages.verify();
}

TEST_F(RegisterAddresses, TheSettingsEditTheTemplateAndItsTextsGoInWhole)
{
    // Exactly the lengths the two fields are expected to take: 150 characters for the head and 350
    // for the foot.
    const QString head(150, QLatin1Char('K'));
    const QString foot(350, QLatin1Char('F'));
    // Capturing by reference is enough here, because editTemplate() runs the handler while this
    // test is still active.
    messages.expectDialog<DTADLGBESTAETIGUNG>(kEditor, [&](DTADLGBESTAETIGUNG& editor) {
        EXPECT_EQ(editor.windowTitle(), "Bestätigungsvorlage");
        EXPECT_EQ(shown(editor, "I_TITEL"), "Auftragsbestätigung");
        EXPECT_EQ(shown(editor, "I_DATUM"), "");
        EXPECT_EQ(shown(editor, "I_TEXT2"), "Rechnungsstellung/Zahlungsweise");
        auto* text = editor.pages()->page(0)->control<MultiLineEdit>(QStringLiteral("I_TEXT"));
        ASSERT_TRUE(text->setValue(head).ok());
        // The refused text of 151 characters must also leave the accepted 150 in place, which the
        // comparison of the stored head confirms.
        EXPECT_FALSE(text->setValue(head + QLatin1Char('K')).ok());  // longer is refused, never cut
        ASSERT_TRUE(editor.pages()->page(0)->control<MultiLineEdit>(QStringLiteral("I_TEXT2"))->setValue(foot).ok());
        editor.PSHOK();
    });
    // No register window is open here. On the empty table the call also has to make the template
    // first, which is why one record is expected afterwards.
    DTADLGBESTAETIGUNG::editTemplate(nullptr);
    const auto stored = confirmations();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["I_TEXT"], head);
    EXPECT_EQ(stored[0]["I_TEXT2"], foot);
    messages.verify();
}

TEST_F(RegisterAddresses, AConfirmationPrintNeedsTheConfirmation)
{
    const QString rechnum = invoiceNumber(5);
    addInvoice(rechnum, {{"I_KUNNR", "00001"}});
    addInvoicePosition(rechnum, 1);
    open();
    show(rechnum);
    // Unlike the confirmation command, the print command does not offer to create a confirmation;
    // it only points out that one is needed.
    messages.expectBox(QStringLiteral("HINWEIS!"), QStringLiteral("Die Bestätigung muss noch angelegt werden."));
    window->PSHDRUCKEBESTAETIGUNG();
    messages.verify();
}

// The customer display the next address command opens: its caption and customer, then `drive`.
struct Shown {
    QString caption;
    QString nummer;
};

class AddressCommands : public RegisterAddresses {
protected:
    // Unlike expectEditor(), this presses no button at the end. Each `drive` has to end the
    // display itself, because OK, cancel and the close box are what the tests compare.
    void expectDisplay(const Shown& expected, std::function<void(DDLGKUNDENANZEIGE&)> drive)
    {
        messages.expectDialog<DDLGKUNDENANZEIGE>(kDisplay, [=](DDLGKUNDENANZEIGE& display) {
            EXPECT_EQ(display.windowTitle(), expected.caption);
            EXPECT_EQ(display.control<FieldEdit>(QStringLiteral("SLE01"))->text(), expected.nummer);
            drive(display);
        });
    }
    // Picks `nummer` in the display's customer search; the question of the steps done is answered.
    void pickOther(DDLGKUNDENANZEIGE& display, const QString& nummer, const QStringList& notices, MessageAnswer answer)
    {
        // The pick is prepared before the button is pressed. The customer still shown in the
        // display goes along as the last value.
        customerPicks.expect({nummer, {}, {}, display.KUNDENNUMMER()});
        // Without notices no question is registered, and `answer` has no effect.
        if (!notices.isEmpty())
            messages.expectBox(QStringLiteral("HINWEIS!"),
                               QStringLiteral("Möchten Sie wirklich Änderungen an der Anschrift vornehmen?\r\n"
                                              "Folgende Aktionen wurden schon ausgeführt!\r\n\r\n")
                                   + notices.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                               answer);
        // Comes last, since both the customer search and the question have to be prepared by then.
        display.PSHANSCHRIFTAENDERN();
    }
    QString invoice(const char* field) const { return invoiceText(kInvoice, field); }

    const QString kInvoice = invoiceNumber(5);
};

TEST_F(AddressCommands, TheThreeAddressesWithTheStepsTheInvoiceWentThrough)
{
    // The three dates and the confirmation added below stand for the steps already done and lead
    // to the four notices. I_LIEFKUN is left out so that the edit page has something to fill in.
    addInvoice(kInvoice, {{"I_KUNNR", "00001"}, {"I_KUNNAME", "Schmidt Karl"}, {"I_BESTKUN", "00002"},
                          {"I_RURI_DAT", Date::fromYmd(2024, 5, 2)}, {"I_LIEF_DAT", Date::fromYmd(2024, 5, 3)},
                          {"I_MAHN_1", Date::fromYmd(2024, 6, 2)}});
    addInvoicePosition(kInvoice, 1);
    addConfirmation(kInvoice, QStringLiteral("Bestätigung"), Date::fromYmd(2024, 5, 1));
    open();
    show(kInvoice);
    // The edit page filled the empty delivery-note customer with the invoice customer.
    EXPECT_EQ(invoice("I_LIEFKUN"), "00001");
    EXPECT_EQ(invoice("I_BESTKUN"), "00002");
    EXPECT_EQ(shownDate(), "01.05.2024");
    // This is the order of the lines in the box, not the order of the dates: the confirmation is
    // the earliest step and still comes third. The box text is compared as a whole.
    const QStringList all{QStringLiteral("Rechnungen vorhanden!"), QStringLiteral("Mahnungen sind Vorhanden!"),
                          QStringLiteral("Bestätigung ist Vorhanden!"), QStringLiteral("Lieferschein vorhanden!")};

    // Invoice address: another customer, the question answered Yes; the register's name keeps the
    // form "Last [Ext] First" that the name search finds.
    expectDisplay({QStringLiteral("Rechnungsanschrift"), QStringLiteral("00001")}, [&](DDLGKUNDENANZEIGE& d) {
        pickOther(d, QStringLiteral("00003"), all, MessageAnswer::Yes);
        d.PSHOK();
    });
    window->PSHZEZEDAZOSANSCHRIFT();
    EXPECT_EQ(invoice("I_KUNNR"), "00003");
    // Last name, extension and first name, each separated by one blank, taken from customer 00003.
    EXPECT_EQ(invoice("I_KUNNAME"), "Müller Söhne Anna");
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Kundenname: Müller Söhne Anna")));
    // The delivery-note customer was once filled from the invoice customer but does not follow its
    // later changes.
    EXPECT_EQ(invoice("I_LIEFKUN"), "00001");

    // Delivery-note address: answered No, the old customer stays.
    expectDisplay({QStringLiteral("Lieferscheinanschrift"), QStringLiteral("00001")}, [&](DDLGKUNDENANZEIGE& d) {
        pickOther(d, QStringLiteral("00002"), all, MessageAnswer::No);
        // After No the display has already gone back to the old customer, so the OK that follows
        // has nothing to write.
        EXPECT_EQ(d.KUNDENNUMMER(), "00001");
        d.PSHOK();
    });
    window->PSHLIEFERSCHEINANSCHRIFT();
    EXPECT_EQ(invoice("I_LIEFKUN"), "00001");

    // Confirmation address: chosen, then cancelled; then the close box: nothing written.
    expectDisplay({QStringLiteral("Bestätigungsanschrift"), QStringLiteral("00002")}, [&](DDLGKUNDENANZEIGE& d) {
        pickOther(d, QStringLiteral("00001"), all, MessageAnswer::Yes);
        // The new customer was accepted inside the display, but only OK carries the choice over to
        // the invoice.
        d.PSHABBRUCH();
    });
    window->PSHBESTAETIGUNGSANSCHRIFT();
    // Opening with 00002 again also shows that the cancelled choice before was not stored.
    expectDisplay({QStringLiteral("Bestätigungsanschrift"), QStringLiteral("00002")}, [&](DDLGKUNDENANZEIGE& d) {
        pickOther(d, QStringLiteral("00001"), all, MessageAnswer::Yes);
        d.close();
    });
    window->PSHBESTAETIGUNGSANSCHRIFT();
    EXPECT_EQ(invoice("I_BESTKUN"), "00002");
    // The same command with OK does write, so the two unchanged results above come from cancelling
    // and closing.
    expectDisplay({QStringLiteral("Bestätigungsanschrift"), QStringLiteral("00002")}, [&](DDLGKUNDENANZEIGE& d) {
        pickOther(d, QStringLiteral("00003"), all, MessageAnswer::Yes);
        d.PSHOK();
    });
    window->PSHBESTAETIGUNGSANSCHRIFT();
    EXPECT_EQ(invoice("I_BESTKUN"), "00003");
    messages.verify();
}

TEST_F(AddressCommands, OkWithoutAnotherCustomerWritesNothing)
{
    // A name as an older installation wrote it: kept while the customer stays the same.
    addInvoice(kInvoice, {{"I_KUNNR", "00001"}, {"I_KUNNAME", "Schmidt, Karl"}});
    open();
    show(kInvoice);
    expectDisplay({QStringLiteral("Rechnungsanschrift"), QStringLiteral("00001")}, [](DDLGKUNDENANZEIGE& d) { d.PSHOK(); });
    window->PSHZEZEDAZOSANSCHRIFT();
    // Writing the name anew would have given "Schmidt Karl" without the comma.
    EXPECT_EQ(invoice("I_KUNNAME"), "Schmidt, Karl");
    // Nothing done yet: another customer is taken without a question.
    expectDisplay({QStringLiteral("Rechnungsanschrift"), QStringLiteral("00001")}, [this](DDLGKUNDENANZEIGE& d) {
        // The invoice has neither dates nor a confirmation, so the list of notices is empty and no
        // question is expected.
        pickOther(d, QStringLiteral("00002"), {}, MessageAnswer::Yes);
        d.PSHOK();
    });
    window->PSHZEZEDAZOSANSCHRIFT();
    // Customer 00002 has no first name; the name ends after the company form without a blank
    // behind it.
    EXPECT_EQ(invoice("I_KUNNAME"), "Bau GmbH");
    messages.verify();
}

TEST_F(AddressCommands, WithoutACustomerNumberThereIsNoAddress)
{
    addInvoice(kInvoice);
    open();
    show(kInvoice);
    // With no invoice customer the edit page has nothing to fill the delivery-note customer with.
    EXPECT_EQ(invoice("I_LIEFKUN"), "");
    // All three commands must stop at the same message. No display is registered for any of them.
    for (auto command : {&DTARECHVERW::PSHZEZEDAZOSANSCHRIFT, &DTARECHVERW::PSHLIEFERSCHEINANSCHRIFT,
                         &DTARECHVERW::PSHBESTAETIGUNGSANSCHRIFT}) {
        // Registered once per round, since each command has to show the message itself.
        messages.expectBox(QStringLiteral("Hinweis"), QStringLiteral("Keine Kundennummer vorhanden!"));
        (window->*command)();
    }
    messages.verify();
}

TEST_F(AddressCommands, AnInvoiceHeldByAnotherStationKeepsItsAddress)
{
    // All three customer numbers are given, so showing the invoice has no empty delivery-note
    // customer to fill.
    addInvoice(kInvoice, {{"I_KUNNR", "00001"}, {"I_KUNNAME", "Schmidt Karl"}, {"I_LIEFKUN", "00001"}, {"I_BESTKUN", "00001"}});
    open();
    show(kInvoice);
    dbRURIVerw other;
    other.SETORDER(QStringLiteral("I03"));
    ASSERT_TRUE(other.SEEK(platform::dataserver::FieldValue(kInvoice)));
    // Locked only after the invoice is shown, so the lock meets the writing of the address and not
    // the loading of the page.
    ASSERT_TRUE(other.superRLOCK());
    expectDisplay({QStringLiteral("Lieferscheinanschrift"), QStringLiteral("00001")}, [this](DDLGKUNDENANZEIGE& d) {
        // Choosing another customer works in spite of the lock; the record is needed only when OK
        // writes the number.
        pickOther(d, QStringLiteral("00002"), {}, MessageAnswer::Yes);
        d.PSHOK();
    });
    messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                       MessageAnswer::No);
    window->PSHLIEFERSCHEINANSCHRIFT();
    messages.verify();
    other.UNlock();
    other.Close();
    // The customer accepted in the display is dropped when the retry is declined, and the old
    // number is still stored after the lock is gone.
    EXPECT_EQ(invoice("I_LIEFKUN"), "00001");
}

} // namespace
