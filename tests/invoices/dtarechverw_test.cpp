// The invoice register window: opening, search as you type in its six orders, the menu and button
// states by page, a new invoice by hand with its number drawn from the settings, and deletion of
// an invoice with everything that belongs to it.
#include "invoice_fixture.h"

#include "db/documents/dbbestaeti.h"
#include "db/settings/dbmahnung.h"
#include "platform/gui/field_edit.h"
#include "shell/print_request.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::invoiceNumber;
using telv::test::StoredRecord;

namespace {

// Each helper reads through the window pointer, which is null until open() has run, so a test
// calls open() before it uses one of them.
class InvoiceRegisterWindow : public telv::test::InvoiceFixture {
protected:
    FieldEdit* searchField() const { return window->control<FieldEdit>(QStringLiteral("SLESUCHE")); }
    // At the end of the table there is no record to read, so an empty text is returned. It never
    // equals an invoice number, and a comparison then fails with a clear message.
    QString current() const { return window->invoices().EoF() ? QString() : window->invoices().I_RECHNUM.value(); }
    bool itemEnabled(int id) const { return window->menu().action(id)->isEnabled(); }
    bool buttonEnabled(const char* name) const
    {
        // The buttons belong to the edit page, not to the frame, so they are looked up there.
        // Their state can be read while the list page is showing.
        return window->editPage().control<QPushButton>(QString::fromLatin1(name))->isEnabled();
    }
};

} // namespace

TEST_F(InvoiceRegisterWindow, OpensOnTheOpenInvoicesWithTheListShown)
{
    // Only the first invoice carries a payment date. Order I04 therefore puts the second one ahead
    // of it, although it was stored later, and the test can tell record order from sorted order.
    addInvoice(invoiceNumber(1), {{"I_R_BUCH", Date::fromYmd(2024, 3, 1)}, {"I_KUNNR", "00007"}, {"I_KUNNAME", "Kunde"}});
    addInvoice(invoiceNumber(2), {{"I_KUNNR", "00008"}, {"I_KUNNAME", "Neu"}, {"I_LEER7", Date::fromYmd(2024, 5, 2)}});
    open();
    EXPECT_EQ(window->pages().selectedSymbol(), "TABRECHVERW_BROWSE");
    EXPECT_EQ(window->control<QComboBox>(QStringLiteral("CMBINDEX"))->currentText(), "Offene Rechnungen:");
    EXPECT_EQ(window->invoices().OrderName(), "I04");
    EXPECT_EQ(current(), invoiceNumber(1)) << "the first record stays current";
    EXPECT_EQ(window->windowTitle(), "RECHNUNGSVERWALTUNG - Rechnungs-Nr.: 000000001 - Kunden-Nr.: 00007 - Kundenname: Kunde");
    EXPECT_EQ(window->listPage().grid()->rowCountShown(), 2);
    // Emitting the combo box's signal stands in for the user's choice. The entry is the one
    // already shown, but choosing it goes to the top of the order, which opening the window did
    // not do.
    window->control<QComboBox>(QStringLiteral("CMBINDEX"))->activated(0);
    EXPECT_EQ(current(), invoiceNumber(2)) << "never paid sorts first";
    EXPECT_EQ(window->windowTitle(), "RECHNUNGSVERWALTUNG - Rechnungs-Nr.: 000000002 - Kunden-Nr.: 00008 - Kundenname: Neu");
    // Page, edit page and frame share one record: the edit page shows the cancellation date.
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("I_LEER7"))->text(), "02.05.2024");
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("WAEHRUNG1"))->text(), "EUR");
    EXPECT_FALSE(window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->text().trimmed().isEmpty());
    // A third page does not exist.
    messages.expectBoxBeginning(QString(), QStringLiteral("Es gibt nur 2 Laschen!"));
    // The expected box is registered before the command, because the box comes up and is answered
    // while the command is still running.
    window->MENUCOMMAND(QStringLiteral("PSHTAB3"));
}

TEST_F(InvoiceRegisterWindow, SearchKeysFollowTheChosenOrder)
{
    // The three invoices differ in number, customer, name and date, so each search key can lead to
    // only one of them. This one has no payment date, which the two combo box checks further down
    // rely on.
    addInvoice(invoiceNumber(123), {{"I_KUNNR", "00009"}, {"I_KUNNAME", "Berger"}, {"I_RURI_DAT", Date::fromYmd(2010, 2, 1)}});
    addInvoice(invoiceNumber(124), {{"I_KUNNR", "00007"}, {"I_KUNNAME", "Müller"}, {"I_RURI_DAT", Date::fromYmd(2010, 3, 1)},
                                    {"I_R_BUCH", Date::fromYmd(2010, 3, 1)}});
    addInvoice(invoiceNumber(125), {{"I_KUNNR", "00012"}, {"I_KUNNAME", "Zander"}, {"I_RURI_DAT", Date::fromYmd(2011, 1, 1)},
                                    {"I_R_BUCH", Date::fromYmd(2011, 6, 1)}});
    open();
    struct Case {
        int order;
        const char* typed;
        QString expected;  // the invoice current afterwards; empty: unchanged
    };
    // The rows run one after another on the same window, so a row that expects no move starts from
    // where the row before left it. The incomplete date is typed while 123 is current, hence a
    // wrong jump to 124, dated 01.03.2010, would show.
    const Case cases[] = {
        {3, "123", invoiceNumber(123)},        // I03: 000000123
        {4, "7", invoiceNumber(124)},          // I01: 00007
        {5, "ZA", invoiceNumber(125)},         // a name prefix
        {5, "QQ", {}},                         // no name begins so
        {6, "01.03.2010", invoiceNumber(124)}, // 20100301
        {3, "123", invoiceNumber(123)},
        {6, "01.03.", {}},                     // not yet a date: no move
        {3, "999", {}},                        // not found
    };
    for (const Case& c : cases) {
        window->search().choose(c.order);
        // The position is taken after the order was chosen and before anything is typed, so that
        // only the effect of the typing is compared.
        const QString before = current();
        searchField()->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(current(), c.expected.isEmpty() ? before : c.expected) << c.order << " " << c.typed;
    }
    // "Letzte Buchung:   " stands on the latest payment, "Offene Rechnungen:" on the first.
    window->control<QComboBox>(QStringLiteral("CMBINDEX"))->activated(1);
    // Invoice 125 was paid on 1 June 2011 and 124 on 1 March 2010, so the latest payment is on
    // 125.
    EXPECT_EQ(current(), invoiceNumber(125));
    window->control<QComboBox>(QStringLiteral("CMBINDEX"))->activated(0);
    // 123 has no payment date and sorts before both paid invoices.
    EXPECT_EQ(current(), invoiceNumber(123));
    // Typing on the edit page searches nothing.
    window->search().choose(3);
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    // In order 3 this text would find invoice 125 on the list page, so staying on 123 shows that
    // it is the page that stops the search.
    searchField()->setText(QStringLiteral("125"));
    EXPECT_EQ(current(), invoiceNumber(123));
}

TEST_F(InvoiceRegisterWindow, MenuAndButtonsFollowThePageAndThePositions)
{
    // The invoice is stored without positions, so the print item and the position buttons start
    // out disabled for want of a position.
    addInvoice(invoiceNumber(1));
    open();
    EXPECT_FALSE(itemEnabled(DataWindow::kNew));
    EXPECT_TRUE(itemEnabled(DataWindow::kDelete));
    EXPECT_FALSE(itemEnabled(14060)) << "no positions: nothing to print";
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    // New and delete swap with the page: the list page offers only delete, the edit page only new.
    EXPECT_TRUE(itemEnabled(DataWindow::kNew));
    EXPECT_FALSE(itemEnabled(DataWindow::kDelete));
    for (const char* button : {"PSHDRUCKEZEZEDAZO", "PSHDRUCKELIEFERSCHEIN", "PSHEDIT", "PSHART_LOESCHEN"})
        EXPECT_FALSE(buttonEnabled(button)) << button;
    // No user actions are passed, so the editor that the empty position opens is simply closed
    // again. The position stays, and that is what switches the items on.
    expectEditor();
    window->PSHLEERPOS();
    EXPECT_TRUE(itemEnabled(14060));
    EXPECT_TRUE(buttonEnabled("PSHEDIT"));
    EXPECT_TRUE(buttonEnabled("PSHART_LOESCHEN"));
    // Without print definitions of those kinds the print buttons stay off.
    EXPECT_EQ(buttonEnabled("PSHDRUCKEZEZEDAZO"), window->DRUCKVORLAGEN().contains(QStringLiteral("RECHNUNG")));
    // The state is compared with the list of print definitions instead of a fixed value, so the
    // check holds whichever definitions the data folder contains.
    EXPECT_EQ(buttonEnabled("PSHDRUCKELIEFERSCHEIN"), window->DRUCKVORLAGEN().contains(QStringLiteral("LIEFERSCHEIN")));
}

TEST_F(InvoiceRegisterWindow, ANewInvoiceTakesTheNextNumberAndThePickedCustomer)
{
    open();
    // The picker's answer has to be queued before the command, which asks for the customer while
    // it runs.
    customerPicks.expect({QStringLiteral("00007"), QStringLiteral("Müller"), QStringLiteral("Anna")});
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    // The fixture sets the counter S_STR1 to 000000040, so the next number drawn is 41. The checks
    // below expect it both in the settings and as the current invoice.
    const QString nummer = invoiceNumber(41);
    EXPECT_EQ(setting("S_STR1").toText(), nummer);
    EXPECT_EQ(current(), nummer);
    EXPECT_EQ(window->pages().selectedSymbol(), "TABRECHVERW_EDIT1");
    // This reads the raw stored text, padding included: the name filled up to 40 characters and
    // ten more blanks, 50 in all. invoiceText would trim these away.
    EXPECT_EQ(invoiceField(nummer, "I_KUNNAME").toText(), QStringLiteral("Müller Anna").leftJustified(40) + QString(10, ' '));
    // These values go through invoiceText, which trims texts and writes numbers with two decimals,
    // so an untouched total reads "0.00".
    for (const auto& [field, value] : std::vector<std::pair<const char*, QString>>{
             {"I_IDENT", nummer}, {"I_KUNNR", "00007"}, {"I_LEER6", "-Gutschrift"}, {"I_AUFTRAG", "000000000"},
             {"I_RURI_MOD", "PAUSCAL"}, {"I_WAEHRUNG", "EUR"}, {"I_ERSTELLT", QString::fromStdString(Date::today().toGerman())},
             {"I_BRU_RURI", "0.00"}})
        EXPECT_EQ(invoiceText(nummer, field), value) << field;
    EXPECT_EQ(window->windowTitle(), "RECHNUNGSVERWALTUNG - Rechnungs-Nr.: 000000041 - Kunden-Nr.: 00007 - Kundenname: Müller Anna");
}

TEST_F(InvoiceRegisterWindow, ANumberTakenOrAPersonOutsideTheFileMakesNoInvoice)
{
    // The counter stands at 40, so storing 41 beforehand makes the next number to be drawn
    // collide.
    addInvoice(invoiceNumber(41));
    // The edit page is selected because a new invoice can only be started from there.
    open(true);
    // The next number exists: the counter stays.
    customerPicks.expect({QStringLiteral("00007"), QStringLiteral("Kunde"), {}});
    messages.expectBox(QStringLiteral("ACHTUNG!!!"), QStringLiteral("Rechnungsnummer schon vorhanden!\r\n"
                                                                    "Ändern Sie die Einstellung der Rechnungsnummer."));
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    EXPECT_EQ(setting("S_STR1").toText(), invoiceNumber(40));
    // A person outside the customer file, and a cancelled picker.
    customerPicks.expect({QStringLiteral("ANGEBOT"), {}, {}}).expect({});
    // Two picks are queued but only one box: the person who is not a customer is refused with a
    // message, while the cancelled picker ends without one.
    messages.expectBox(QStringLiteral("INFO"),
                       QStringLiteral("Im Rechnungsmodus können nur Kunden aus der Kundendatei ausgewählt werden."));
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    // The one record left is the invoice 41 stored at the start, so none of the three attempts
    // added another.
    EXPECT_EQ(stored(QStringLiteral("RECHVERW.DBF"), {QStringLiteral("I_RECHNUM")}).size(), 1u);
    EXPECT_EQ(setting("S_STR1").toText(), invoiceNumber(40));
}

TEST_F(InvoiceRegisterWindow, DeletingAnInvoiceRemovesWhatBelongsToItAndBooksItsStockBack)
{
    const QString nummer = invoiceNumber(7);
    addInvoice(invoiceNumber(6));
    addInvoice(nummer, {{"I_KUNNR", "00007"}});
    // A_ART_ID ties a position to its stock record. The third position has none, being plain text,
    // so it has no stock to give back.
    addInvoicePosition(nummer, 1, {{"A_ART_ID", 11.0}, {"A_ANZAHL", 3.0}, {"A_ART_NR", "Z-1"}});
    addInvoicePosition(nummer, 2, {{"A_ART_ID", 12.0}, {"A_ANZAHL", 2.0}, {"A_ART_NR", "B-1"}});
    addInvoicePosition(nummer, 3, {{"A_ART_NR", "### Text"}});
    addInvoicePosition(invoiceNumber(6), 1, {{"A_ART_ID", 11.0}, {"A_ANZAHL", 1.0}});
    // Of the 4 sold, 3 belong to the invoice to be deleted and 1 to invoice 6, so a correct
    // deletion leaves exactly 1.
    addStock(11, 10, 4);
    addStock(12, 0, 5);  // no stock kept: untouched
    // Two dunning records for the deleted invoice and one for the other show that the deletion
    // removes every match and not just the first, and leaves foreign records alone.
    for (const QString& rechnr : {nummer, nummer, invoiceNumber(6)}) {
        dbMahnung dunning;
        ASSERT_TRUE(dunning.append());
        write(dunning, {{"RECHNR", rechnr}});
        // The record is unlocked and the table closed before the window opens, so that the test
        // holds nothing the deletion needs.
        dunning.UNlock();
        dunning.Close();
    }
    {
        dbBestaeti confirmations;
        ASSERT_TRUE(confirmations.append());
        write(confirmations, {{"I_RECHNUM", nummer}});
        confirmations.UNlock();
        confirmations.Close();
    }
    open();
    show(nummer);
    // show() ends on the edit page, where deletion is disabled, so the list page has to be
    // selected again first.
    window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich Rechnung > ?000000007 < löschen?"),
                       MessageAnswer::No);
    window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));
    // Answering No must leave the record in place; the same command is then repeated with Yes.
    EXPECT_FALSE(invoiceField(nummer, "I_RECHNUM").isNil());
    messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich Rechnung > ?000000007 < löschen?"),
                       MessageAnswer::Yes);
    window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));
    EXPECT_TRUE(invoiceField(nummer, "I_RECHNUM").isNil());
    EXPECT_TRUE(invoicePositions(nummer, {QStringLiteral("A_POSITION")}).empty());
    EXPECT_EQ(invoicePositions(invoiceNumber(6), {QStringLiteral("A_POSITION")}).size(), 1u);
    EXPECT_EQ(sold(11).toNumber(), 1.0) << "4 sold, 3 back";
    EXPECT_EQ(sold(12).toNumber(), 5.0);
    EXPECT_EQ(stored(QStringLiteral("Mahnung.dbf"), {QStringLiteral("RECHNR")}),
              (std::vector<StoredRecord>{{{"RECHNR", invoiceNumber(6)}}}));
    // Two outcomes are accepted: the confirmation is gone, or its record remains with the number
    // set to zeros and so no longer points to the invoice.
    EXPECT_TRUE(stored(QStringLiteral("Bestaeti.dbf"), {QStringLiteral("I_RECHNUM")}).empty()
                || stored(QStringLiteral("Bestaeti.dbf"), {QStringLiteral("I_RECHNUM")})
                       == (std::vector<StoredRecord>{{{"I_RECHNUM", "000000000"}}}));
}

TEST_F(InvoiceRegisterWindow, PrintingAsksTheMainWindowWithTheInvoiceAsATypedValue)
{
    addInvoice(invoiceNumber(5), {{"I_KUNNR", "00007"}});
    // One unit at 100.00 and the fixture's rate of 19 give the gross total of 119.00 checked at
    // the end. The position is written straight into its table, so no total has been calculated
    // yet.
    addInvoicePosition(invoiceNumber(5), 1, {{"A_GRUND_PR", 100.0}});
    std::vector<std::pair<PrintRequest, QString>> requests;
    QObject::connect(&shell, &WINSHELL::printRequested,
                     [&requests](const PrintRequest& request, const QString& kind) { requests.emplace_back(request, kind); });
    // The print menu is replaced by one that does nothing, so the requests are only recorded. The
    // call goes to the class and not to this shell, which is why the previous menu is kept.
    const WINSHELL::PrintMenu previous = WINSHELL::installPrintMenu([](WINSHELL&, const PrintRequest&, const QString&) {});
    open();
    show(invoiceNumber(5));
    window->PSHDRUCKEZEZEDAZO();
    window->PSHDRUCKELIEFERSCHEIN();
    // The menu is put back before the first ASSERT, since a failing ASSERT leaves the test at once
    // and would skip the line.
    WINSHELL::installPrintMenu(previous);
    // This is an ASSERT because the lines below index both requests.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].second, "RECHNUNG");
    EXPECT_EQ(requests[1].second, "LIEFERSCHEIN");
    const PrintRequest& request = requests[0].first;
    EXPECT_EQ(request.scopeKey(), "3_RURI_PAU_1");
    EXPECT_EQ(request.caption({}), "Drucke - RURI_PAU_1");
    // The condition holds only a placeholder; the number itself is expected as the single search
    // parameter.
    EXPECT_EQ(request.searchText(1), " RECHVERW.I_RECHNUM = ? ") << "the number travels as a value";
    EXPECT_EQ(request.searchText(4), "ALLES");
    ASSERT_EQ(request.searchParameters().size(), 1u);
    EXPECT_EQ(request.searchParameters()[0].asText(), "000000005");
    EXPECT_EQ(invoiceText(invoiceNumber(5), "I_BRU_RURI"), "119.00") << "totals brought up to date first";
    EXPECT_EQ(window->pages().selectedSymbol(), "TABRECHVERW_EDIT1");
}
