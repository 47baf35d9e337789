// A day with the invoice register on a fresh data folder, through the main window and the
// window's commands: a new invoice for a picked customer, positions from the article picker, empty
// and quick, an edit of the quantity, discount, credit, payment term, payments in part and in full,
// clearing them, cancellation with the stock given back, serial numbers, position order, a position
// deleted and at last the invoice deleted. After each step the register record, the positions and
// the stock are read back.
#include "invoice_fixture.h"

#include "db/documents/dbzahlbem.h"
#include "documents/dlgblitzpos.h"
#include "invoices/dlgrechstorno.h"
#include "invoices/dtadlgrechart_edit.h"
#include "invoices/dtadlgserie.h"
#include "platform/gui/field_edit.h"
#include "util/dlgstring.h"

#include <QAction>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::invoiceNumber;
using telv::test::StoredRecord;

namespace {

class InvoiceFlow : public telv::test::InvoiceFixture {
protected:
    InvoiceFlow()
    {
        addCustomers({{"00012", "Berger", "Anna", "Berlin", "12345", "D"}});
        addArticles({{"Z-1", 11, "Zelt", 100, 60, 19, "Tag", "Partyzelt 3 x 6 m"},
                     {"T-1", 13, "Tisch", 20, 10, 19, "Stk", "Stehtisch"}});
        addStock(11, 10);
        addStock(13, 5);
        setQuickSlots({{"T-1", "Tisch"}});
        dbZahlBem texts;
        texts.append();
        texts.FIELDPUT("BEMERKUNG", QStringLiteral("Zahlbar innerhalb 14 Tagen"));
        texts.Commit();
        texts.UNlock();
        texts.Close();
        shell.show();
    }
    // Gross, paid and open amount of the invoice.
    QString money() const
    {
        return invoiceText(kInvoice, "I_BRU_RURI") + " / " + invoiceText(kInvoice, "I_ZAHLT") + " / "
               + invoiceText(kInvoice, "I_DIFF");
    }
    QString stock() const
    {
        return QString::number(sold(11).toNumber(), 'f', 2) + " / " + QString::number(sold(13).toNumber(), 'f', 2);
    }
    void pay(const char* amount)
    {
        window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setText(QString::fromLatin1(amount));
        window->editPage().control<FieldEdit>(QStringLiteral("SLEART"))->setText(QStringLiteral("Überweisung"));
        window->editPage().PSHBUCHEN();
    }
    void typeInto(const char* control, const char* text)
    {
        window->editPage().control<FieldEdit>(QString::fromLatin1(control))->setText(QString::fromUtf8(text));
        window->editPage().control<FieldEdit>(QString::fromLatin1(control))->setModified(true);
    }

    const QString kInvoice = invoiceNumber(41);
};

} // namespace

TEST_F(InvoiceFlow, AnInvoiceFromItsFirstPositionToItsDeletion)
{
    // The main menu opens the register, one at a time.
    QAction* item = shell.menu().actions(QStringLiteral("ZEZEDAZOSSUCHE")).value(0);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    window = shell.findChild<DTARECHVERW*>();
    ASSERT_NE(window, nullptr);
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Nicht mehr als ein Fenster.\r\n.. "));
    item->trigger();

    // A new invoice for Anna Berger.
    customerPicks.expect({QStringLiteral("00012"), QStringLiteral("Berger"), QStringLiteral("Anna")});
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    EXPECT_EQ(invoiceText(kInvoice, "I_KUNNAME"), "Berger Anna");
    EXPECT_EQ(setting("S_STR1").toText(), kInvoice);

    // Two tents from the article picker, an empty position and a quick table.
    telv::test::ArticlePick zelt{false, QStringLiteral("Z-1"), QStringLiteral("Zelt"), 100, 199};
    zelt.artId = 11;
    zelt.mwst = 19;
    zelt.einheit = QStringLiteral("Tag");
    zelt.expectedCustomer = QStringLiteral("00012");
    articlePicks.expect(zelt);
    expectEditor([](DTADLGRECHART_EDIT& editor) { editor.control<FieldEdit>(QStringLiteral("A_ANZAHL"))->setText("2"); });
    window->PSHARTPOS();
    EXPECT_EQ(money(), "238.00 / 0.00 / 0.00");
    EXPECT_EQ(stock(), "2.00 / 0.00");
    expectEditor([](DTADLGRECHART_EDIT& editor) {
        editor.control<FieldEdit>(QStringLiteral("A_GRUND_PR"))->setText("10");
    });
    window->PSHLEERPOS();
    messages.expectDialog<DLGBLITZPOS>(QStringLiteral("dlgBlitzPos_VO"), [](DLGBLITZPOS& dialog) { dialog.PSHWAHL(1); });
    window->PSHBLITZPOS();
    EXPECT_EQ(money(), "273.70 / 0.00 / 0.00") << "(200 + 10 + 20) x 1.19";
    EXPECT_EQ(stock(), "2.00 / 1.00");
    EXPECT_EQ(invoicePositionNumbers(kInvoice), (std::vector<int>{1, 2, 3}));

    // Four tents instead of two: two more leave the stock.
    select(1);
    expectEditor([](DTADLGRECHART_EDIT& editor) { editor.control<FieldEdit>(QStringLiteral("A_ANZAHL"))->setText("4"); });
    window->PSHEDIT();
    EXPECT_EQ(money(), "511.70 / 0.00 / 0.00");
    EXPECT_EQ(stock(), "4.00 / 1.00");

    // 10 % discount, then a credit of 60 with its text, and a payment term.
    messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [](dlgString& input) {
        input.control<FieldEdit>(QStringLiteral("SLE10"))->setText(QStringLiteral(" 10.000"));
        input.pshOK();
    });
    window->PSHRABATT();
    EXPECT_EQ(money(), "460.53 / 0.00 / 0.00") << "430 - 43 = 387 net, 73.53 VAT";
    typeInto("I_GUTSCHR", "60,00");
    messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [](dlgString& input) {
        input.control<FieldEdit>(QStringLiteral("SLE20"))->setText(QStringLiteral("Nachlass"));
        input.pshOK();
    });
    window->PSHGUT();
    EXPECT_EQ(invoiceText(kInvoice, "I_LEER6"), "-Nachlass");
    EXPECT_EQ(invoiceText(kInvoice, "I_GUTSCHR"), "60.00");
    messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [](dlgString& input) {
        input.control<FieldEdit>(QStringLiteral("SLE10"))->setText(QStringLiteral(" 10.000"));
        input.pshOK();
    });
    window->PSHRABATT();
    const double gross = invoiceField(kInvoice, "I_BRU_RURI").toNumber();
    EXPECT_NEAR(gross, 460.53 - 60, 0.005) << "the credit comes off the total";
    expectPick(QStringLiteral(" Zahlungsart: "), 0);
    window->PSHZAHLUNG();
    EXPECT_EQ(invoiceText(kInvoice, "I_KURZINFO"), "Zahlbar innerhalb 14 Tagen");

    // A part, the rest, then every booking cleared.
    pay("100,00");
    EXPECT_EQ(money(), "400.53 / 100.00 / 300.53");
    pay("300,53");
    EXPECT_EQ(money(), "400.53 / 400.53 / 0.00");
    messages.expectBox(QStringLiteral(" S T O R N I E R E N "), QStringLiteral("Möchten Sie wirklich alles löschen?"),
                       MessageAnswer::Yes);
    window->editPage().PSHBUCHEN_DEL();
    EXPECT_EQ(money(), "400.53 / 0.00 / 0.00");
    EXPECT_EQ(invoiceText(kInvoice, "I_LEER2"), "GELÖSCHT");

    // Cancelled on the 1st of April: the articles are back in stock.
    messages.expectDialog<DLGRECHSTORNO>(QStringLiteral("dlgRuriStorno_VO"), [](DLGRECHSTORNO& dialog) {
        dialog.control<FieldEdit>(QStringLiteral("SLESTORNO"))->setText(QStringLiteral("01.04.2025"));
        dialog.PSHSTORNO();
    });
    window->PSHSTORNIEREN();
    EXPECT_EQ(invoiceText(kInvoice, "I_LEER7"), "01.04.2025");
    EXPECT_EQ(stock(), "0.00 / 0.00");

    // The tents' serial numbers.
    select(1);
    messages.expectDialog<DTADLGSERIE>(QStringLiteral("dtadlgSerie_VO"), [](DTADLGSERIE& dialog) {
        dialog.PSHNEU();
        dialog.PSHOK();
    });
    window->PSHSERIEN();
    EXPECT_EQ(invoicePositions(kInvoice, {"A_IDENT"}).front().value("A_IDENT"), "I0000000001");
    EXPECT_EQ(stored(QStringLiteral("AR_ID_SN.dbf"), {"A_ID"}).size(), 2u);

    // The table first, then numbered anew; then it is deleted, already back in stock.
    select(3);
    window->PSHUP();
    window->PSHUP();
    EXPECT_EQ(invoicePositionNumbers(kInvoice), (std::vector<int>{2, 3, 1}));
    messages.expectBox(QStringLiteral("INFo"), QStringLiteral("Die neue Nummerierung der Positionsanzeigefolge wurde durchgeführt!"));
    window->PSHFOLGENEU();
    select(1);
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Wirklich den Artikel > T-1        < löschen ?"),
                       MessageAnswer::Yes);
    window->PSHART_LOESCHEN();
    EXPECT_EQ(stock(), "0.00 / 0.00");
    EXPECT_EQ(invoicePositions(kInvoice, {"A_POSITION", "A_ART_NR"}),
              (std::vector<StoredRecord>{{{"A_POSITION", "2.00"}, {"A_ART_NR", "Z-1"}}, {{"A_POSITION", "3.00"}, {"A_ART_NR", ""}}}));

    // The invoice goes; its tents went back into stock with the cancellation.
    window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    messages.expectBox(QStringLiteral("L Ö S C H E N !"), QStringLiteral("Möchten Sie wirklich Rechnung > ?000000041 < löschen?"),
                       MessageAnswer::Yes);
    window->MENUCOMMAND(QStringLiteral("PSHLOESCHEN"));
    EXPECT_TRUE(invoiceField(kInvoice, "I_RECHNUM").isNil());
    EXPECT_TRUE(invoicePositions(kInvoice, {"A_POSITION"}).empty());
    EXPECT_EQ(stock(), "0.00 / 0.00");
    window->PSHENDE();
}
