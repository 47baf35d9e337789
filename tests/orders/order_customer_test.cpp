// New orders and their customers: the next order number, the customer's address copied into the
// order, the salutation, corrections written back to the customer and a customer made from an
// order.
#include "order_fixture.h"
#include "orders/dtamiet_auft.h"

#include "db/base/dbsysdbf.h"
#include "db/master/dbkunden.h"
#include "platform/gui/field_edit.h"
#include "shell/winshell.h"

#include <QAction>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::OrderFixture;
using telv::test::orderNumber;
using telv::test::StoredRecord;

namespace {

// Order fields that take the customer's address. Several names don't match their content:
// A_INTERNET holds the street, A_ART_NR the country, A_KURZTEXT the postal code, A_ANSPRECH the
// town, A_LEER1 the fax and A_S5_STR the mobile number.
const QStringList kAddress = {"A_FAXE", "A_KUNNAME", "A_VORNAME", "A_BESTELLT", "A_INTERNET", "A_ART_NR",
                              "A_KURZTEXT", "A_ANSPRECH", "A_TELEFON", "A_LEER1", "A_S5_STR"};

// Starts each test with customer 00012 and 41 as the last order number. A test calls open() before
// it uses the window, which is null until then, and reads results from the stored tables through
// order() and the base class.
class NewOrders : public OrderFixture {
protected:
    NewOrders()
    {
        // S_N5 is the last number given out, so the first new order becomes 42.
        settings({{"S_N5", 41.0}});
        addCustomers({{"00012", "Berger", "Anna", "Berlin", "12345", "D", "Zeltverleih"}});
        // Adds the fields that the customer row above does not carry. The order is set before the
        // search, and the record stays locked while it is written.
        dbkunden customers;
        customers.SETORDER(QStringLiteral("K01"));
        EXPECT_TRUE(customers.SEEK(platform::dataserver::FieldValue(QStringLiteral("00012")), false));
        EXPECT_TRUE(customers.RLOCK());
        write(customers, {{"K_ANREDE", "Frau"}, {"K_STRASSE", "Lindenstraße 5"}, {"K_TELPRIV", "030 123"},
                          {"K_FAX", "030 124"}, {"K_TELMOB", "0171 5"}});
        EXPECT_TRUE(customers.UNlock());
        customers.Close();
    }
    DTAMIET_AUFT* open()
    {
        window = new DTAMIET_AUFT(&shell);
        shell.showChild(window);
        return window;
    }
    // Asks for A_AUFTRAG as well to find the record, then takes it out so that callers list only
    // the fields they want. An order that isn't stored gives an empty record, which fails a
    // comparison with expected fields.
    StoredRecord order(const QString& auftrag, const QStringList& fields) const
    {
        QStringList all = fields;
        all << QStringLiteral("A_AUFTRAG");
        for (StoredRecord record : stored(QStringLiteral("Miet_Auf.dbf"), all))
            if (record.value(QStringLiteral("A_AUFTRAG")) == auftrag) {
                record.remove(QStringLiteral("A_AUFTRAG"));
                return record;
            }
        return {};
    }

    WINSHELL shell;
    DTAMIET_AUFT* window = nullptr;
};

} // namespace

TEST_F(NewOrders, ANewOrderTakesTheNextNumberAndTheCustomersAddress)
{
    open();
    // "Neueingabe" is there only on the edit page.
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    EXPECT_TRUE(orderNumbers().isEmpty());
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    // The second value is name and "Zeltverleih" in one text filled with blanks to 50 characters,
    // here 18 characters and 32 blanks.
    customerPicks.expect({QStringLiteral("00012"), QStringLiteral("Berger Zeltverleih").leftJustified(50),
                          QStringLiteral("Anna")});
    window->MENUCOMMAND(QStringLiteral("PSHNEU"));
    const QString auftrag = orderNumber(42);
    // The settings record must move on together with the new order, or the next one would get 42
    // again.
    EXPECT_EQ(setting("S_N5").toNumber(), 42.0);
    EXPECT_EQ(order(auftrag, kAddress),
              (StoredRecord{{"A_FAXE", "Frau"}, {"A_KUNNAME", "Berger"}, {"A_VORNAME", "Anna"}, {"A_BESTELLT", "Zeltverleih"},
                            {"A_INTERNET", "Lindenstraße 5"}, {"A_ART_NR", "D"}, {"A_KURZTEXT", "12345"},
                            {"A_ANSPRECH", "Berlin"}, {"A_TELEFON", "030 123"}, {"A_LEER1", "030 124"},
                            {"A_S5_STR", "0171 5"}}));
    EXPECT_EQ(order(auftrag, {"A_STATUS", "A_KUN_NR", "A_RECHMODI", "A_LEER10"}),
              (StoredRecord{{"A_STATUS", "IN ARBEIT"}, {"A_KUN_NR", "00012"}, {"A_RECHMODI", "PAUSCHAL"}, {"A_LEER10", "EUR"}}));
    EXPECT_EQ(orderField(auftrag, "A_RURI_VON").toDate(), Date::today());
    // The period of a new order ends 30 days after today.
    EXPECT_EQ(orderField(auftrag, "A_RURI_BIS").toDate(), Date::today().addDays(30));
    EXPECT_EQ(orderField(auftrag, "A_LASTBUCH").toDate(), Date::fromGerman("01.01.1980"));
    EXPECT_EQ(window->pages().selectedSymbol(), "TABAUF_EDIT1");
    EXPECT_EQ(window->windowTitle(), "ANGEBOTE-AUFTRÄGE - Anna  Berger");
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("A_AUFTRAG"))->text(), auftrag);
    EXPECT_EQ(window->CWAEHRUNG().trimmed(), "EUR");

    // A person outside the customer file: "00000", no name, no address.
    customerPicks.expect({QString::fromLatin1(CustomerPicker::kOffer), QString(), QString()});
    EXPECT_TRUE(window->PSHNEUAUFTRAG());
    EXPECT_EQ(order(orderNumber(43), kAddress + QStringList{"A_KUN_NR"}),
              (StoredRecord{{"A_FAXE", ""}, {"A_KUNNAME", ""}, {"A_VORNAME", ""}, {"A_BESTELLT", ""}, {"A_INTERNET", ""},
                            {"A_ART_NR", ""}, {"A_KURZTEXT", ""}, {"A_ANSPRECH", ""}, {"A_TELEFON", ""}, {"A_LEER1", ""},
                            {"A_S5_STR", ""}, {"A_KUN_NR", "00000"}}));

    // Cancelling the customer choice, or a settings record locked elsewhere, makes nothing.
    customerPicks.expect({}).expect({QStringLiteral("00012"), QStringLiteral("Berger"), QStringLiteral("Anna")});
    // Uses up the first queued answer, the empty one, and returns false. The second answer serves
    // the call made under the lock.
    EXPECT_FALSE(window->PSHNEUAUFTRAG());
    // A second table object holds the lock on the settings record, so the window can't get it. It
    // must stay open until the call below has returned.
    dbSYSdbf other;
    ASSERT_TRUE(other.GoTop());
    ASSERT_TRUE(other.RLOCK());
    messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                       MessageAnswer::No);
    // Returns true although no order is made, so the result doesn't tell whether one exists. The
    // stored order numbers and S_N5 are checked for that.
    EXPECT_TRUE(window->PSHNEUAUFTRAG());
    other.Close();
    EXPECT_EQ(orderNumbers(), QStringList({orderNumber(42), orderNumber(43)}));
    EXPECT_EQ(setting("S_N5").toNumber(), 43.0);
}

// Uses three orders: one of a stored customer, one of "00000" and one whose customer 00099 is not
// in the file. Only the first may change a customer.
TEST_F(NewOrders, SalutationAndCorrectionsOfTheCustomer)
{
    // The salutations are the shipped ones: "Herr", "Frau" and "Firma".
    addOrder(orderNumber(1), {{"A_KUN_NR", "00012"}, {"A_KUNNAME", QString(45, QLatin1Char('N'))}, {"A_ART_NR", "DK"},
                              {"A_FAXE", "Frau"}});
    addOrder(orderNumber(2), {{"A_KUN_NR", "00000"}, {"A_KUNNAME", "Zz"}});
    addOrder(orderNumber(3), {{"A_KUN_NR", "00099"}, {"A_KUNNAME", "Zzz"}});
    open();
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    // Record numbers follow the order in which the orders were added above, so GoTo(1) is order 1.
    window->orders().GoTo(1);
    expectPick(QStringLiteral(" A N R E D E "), -1);
    window->PSHANREDE();
    EXPECT_EQ(orderField(orderNumber(1), "A_FAXE").toText().trimmed(), "Frau") << "nothing picked keeps it";
    expectPick(QStringLiteral(" A N R E D E "), 1);  // sorted: Firma, Frau, Herr
    window->PSHANREDE();
    EXPECT_EQ(orderField(orderNumber(1), "A_FAXE").toText().trimmed(), "Frau");
    // Row 2 is "Herr", the first pick here that really changes the field.
    expectPick(QStringLiteral(" A N R E D E "), 2);
    window->PSHANREDE();
    EXPECT_EQ(orderField(orderNumber(1), "A_FAXE").toText().trimmed(), "Herr");

    // The order's address goes back to the customer, each value cut to the customer's field.
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Daten wurden übertragen."));
    window->PSHBERKUN();
    // The name of 45 characters is cut to 40. The town was "Berlin", but the order has none, so an
    // empty value overwrites the customer's too. K_NUMMER comes back without being asked for.
    EXPECT_EQ(storedCustomer(QStringLiteral("00012"), {"K_NACHNAME", "K_LAND", "K_ANREDE", "K_ORT"}),
              (StoredRecord{{"K_NUMMER", "00012"}, {"K_NACHNAME", QString(40, QLatin1Char('N'))}, {"K_LAND", "DK"},
                            {"K_ANREDE", "Herr"}, {"K_ORT", ""}}));

    window->orders().GoTo(2);
    messages.expectBox(QStringLiteral("ACHTUNG!"),
                       QStringLiteral("Nur bei Kunden aus der Kundendatei können Daten geändert werden. "));
    window->PSHBERKUN();
    window->orders().GoTo(3);
    messages.expectBox(QStringLiteral("ACHTUNG!"), QStringLiteral("Kunde ist nicht mehr in Kundendatei."));
    window->PSHBERKUN();
    // After the message the order is detached from the missing customer by setting its number to
    // "00000".
    EXPECT_EQ(orderField(orderNumber(3), "A_KUN_NR").toText(), "00000");
}

// A taken number is refused and asked for again, a free one creates the customer, and an empty
// answer creates nothing.
TEST_F(NewOrders, ACustomerIsMadeFromAnOrderWithANumberTheUserConfirms)
{
    std::vector<telv::test::CustomerRow> customers;
    for (int number = 1; number <= 17; ++number)
        if (number != 12)
            customers.push_back({QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0')), QStringLiteral("K%1").arg(number)});
    addCustomers(customers);
    addOrder(orderNumber(1), {{"A_KUNNAME", "Neukunde"}, {"A_VORNAME", "Nils"}, {"A_ANSPRECH", "Kiel"}, {"A_KURZTEXT", "24103"}});
    open();
    window->orders().GoTo(1);
    // The user answers 5 to the proposed 18. It is filled up to 00005, found to be taken and
    // reported, and the question comes again with 18. All three dialogs have to be queued before
    // KUNDEN_NEU runs.
    telv::test::expectNumberQuestion(messages, QStringLiteral("18"), QStringLiteral("5"));
    messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Kundenummer: 00005 gibt es schon. Geben Sie eine andere Nummer ein!"));
    telv::test::expectNumberQuestion(messages, QStringLiteral("18"), QStringLiteral("18"));
    EXPECT_EQ(window->KUNDEN_NEU(), "00018");
    // The order's fields go back by content, not by name: A_ANSPRECH becomes the town and
    // A_KURZTEXT the postal code.
    EXPECT_EQ(storedCustomer(QStringLiteral("00018"), {"K_NACHNAME", "K_VORNAME", "K_ORT", "K_PLZ"}),
              (StoredRecord{{"K_NUMMER", "00018"}, {"K_NACHNAME", "Neukunde"}, {"K_VORNAME", "Nils"}, {"K_ORT", "Kiel"},
                            {"K_PLZ", "24103"}}));

    // With 18 stored the proposal moves on to 19. The empty answer gives "00000" and leaves the
    // count at 17 + 1 = 18.
    telv::test::expectNumberQuestion(messages, QStringLiteral("19"), QString());
    EXPECT_EQ(window->KUNDEN_NEU(), "00000");
    EXPECT_EQ(storedNumbers().size(), 18);
}
