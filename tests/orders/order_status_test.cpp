// Order statuses: the expiry check and the standing-order check when the window opens, the status
// button and the list of a standing order's invoices.
#include "order_fixture.h"
#include "orders/dtamiet_auft.h"

#include "db/documents/dbmiet_auf.h"

#include "shell/winshell.h"

using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::OrderFixture;
using telv::test::orderNumber;

namespace {

// Checks how the order window treats order statuses, for the most part while it is being opened,
// when the questions about expired and due orders come up. A test stores orders and settings,
// queues the answer to the box and calls open(); close() ends the window so that the next open()
// repeats the checks on changed data. The titles and texts have to match the boxes literally, line
// breaks included.
const QString kExpiredTitle = QStringLiteral("INFO - ABGELAUFEN");
const QString kExpiredText = QStringLiteral("Es liegen abgelaufene Aufträge vor,\r\nsollen sie gelöscht werden?");
const QString kDueTitle = QStringLiteral("INFO - DAUERBUCHUNG");
const QString kDueText = QStringLiteral("Es liegen Dauerbuchungen an,\r\nsollen sie angezeigt werden?");

class OrderStatus : public OrderFixture {
protected:
    Date daysAgo(int days) const { return Date::today().addDays(-days); }
    DTAMIET_AUFT* open()
    {
        window = new DTAMIET_AUFT(&shell);
        shell.showChild(window);
        return window;
    }
    void close()
    {
        window->PSHENDE();
        window = nullptr;
    }
    QString current() const { return window->orders().A_AUFTRAG.value(); }

    WINSHELL shell;
    DTAMIET_AUFT* window = nullptr;
};

} // namespace

// The limit is strict: with S_N14 at 30, an order 31 days old is deleted and one of exactly 30
// days stays. Orders 1 and 3 both qualify, yet one question covers them.
TEST_F(OrderStatus, ExpiredOrdersAreDeletedWithTheirPositionsAfterOneQuestion)
{
    settings({{"S_N14", 30.0}});
    addOrder(orderNumber(1), {{"A_STATUS", "ABGELAUFEN"}, {"A_RURI_VON", daysAgo(31)}});
    addOrder(orderNumber(2), {{"A_STATUS", "ABGELAUFEN"}, {"A_RURI_VON", daysAgo(30)}});
    addOrder(orderNumber(3), {{"A_STATUS", "ABGELAUFEN"}, {"A_RURI_VON", daysAgo(400)}});
    // Other statuses never expire, however old.
    for (const auto& [number, status] : {std::pair{901, "BEHALTEN"}, std::pair{902, "VORLAGE"}, std::pair{903, "IN ARBEIT"}})
        addOrder(orderNumber(number), {{"A_STATUS", status}, {"A_RURI_VON", daysAgo(400)}});
    for (int number : {1, 2})
        addPosition(orderNumber(1), number);
    addPosition(orderNumber(3), 1);

    // No deletes nothing; Yes deletes both old ones and their positions.
    messages.expectBox(kExpiredTitle, kExpiredText, MessageAnswer::No);
    open();
    close();
    EXPECT_EQ(orderNumbers().size(), 6);
    messages.expectBox(kExpiredTitle, kExpiredText, MessageAnswer::Yes);
    open();
    EXPECT_EQ(window->orders().OrderName(), "MA04");
    close();
    EXPECT_EQ(orderNumbers(), QStringList({orderNumber(2), orderNumber(901), orderNumber(902), orderNumber(903)}));
    EXPECT_TRUE(positionNumbers(orderNumber(1)).empty());
    EXPECT_TRUE(positionNumbers(orderNumber(3)).empty());

    // Switched off, nothing is asked.
    settings({{"S_N14", 0.0}});
    // A setting of 0 turns the check off and does not mean a limit of 0 days: this order is 999
    // days old and stays, making five with the four kept above.
    addOrder(orderNumber(4), {{"A_STATUS", "ABGELAUFEN"}, {"A_RURI_VON", daysAgo(999)}});
    open();
    close();
    EXPECT_EQ(orderNumbers().size(), 5);
}

// A standing order is due once its date is no further ahead than the notice days: 5 days ahead is
// due with a notice of 5 but not with 4. The date is A_BEGINN, or A_STILLEG where A_LEER2 is set;
// with no date the order is not due.
TEST_F(OrderStatus, ADueStandingOrderIsReportedOnce)
{
    struct Case {
        const char* what;
        // The last two cases set these dates at odds, 50 days ahead or past against 3 days ahead,
        // so that using the wrong one gives the wrong answer.
        Date beginn, stilleg;
        bool rueckwirkend;
        int meldeTage;
        bool due;
    };
    const Date today = Date::today();
    const Case cases[] = {
        {"from in 5 days, notice 5", today.addDays(5), {}, false, 5, true},
        {"from in 5 days, notice 4", today.addDays(5), {}, false, 4, false},
        {"from long ago", today.addDays(-100), {}, false, 0, true},
        {"no date", {}, {}, false, 30, false},
        {"in arrears: until decides", today.addDays(50), today.addDays(3), true, 3, true},
        {"in arrears: until not due", today.addDays(-50), today.addDays(3), true, 2, false},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString nummer = orderNumber(++number);
        addOrder(nummer, {{"A_STATUS", "DAUER EIN"}, {"A_KUN_NR", "00001"}, {"A_BEGINN", c.beginn},
                          {"A_STILLEG", c.stilleg}, {"A_LEER2", c.rueckwirkend}, {"A_ART_ANZ", double(c.meldeTage)}});
        if (c.due)
            messages.expectBox(kDueTitle, kDueText, MessageAnswer::No);
        open();
        close();
        // Verified inside the loop so that a box that did not come is reported under the trace of
        // its own case.
        messages.verify();
        // Only this order is a standing order for the next case.
        dbMiet_Auf orders;
        orders.SETORDER(QStringLiteral("MA03"));
        // ASSERT ends the test if the order cannot be found, because an order left at DAUER EIN
        // could raise the question in the following cases and blur their results.
        ASSERT_TRUE(orders.SEEK(platform::dataserver::FieldValue(nummer), false));
        ASSERT_TRUE(orders.RLOCK());
        write(orders, {{"A_STATUS", "DAUER AUS"}});
        ASSERT_TRUE(orders.UNlock());
        orders.Close();
    }

    // Two due standing orders: one question; Yes lists the standing orders by status.
    addOrder(orderNumber(20), {{"A_STATUS", "IN ARBEIT"}, {"A_KUNNAME", "Aaron"}});
    addOrder(orderNumber(21), {{"A_STATUS", "DAUER EIN"}, {"A_BEGINN", today}, {"A_KUNNAME", "Zorn"}});
    addOrder(orderNumber(22), {{"A_STATUS", "DAUER EIN"}, {"A_BEGINN", today}, {"A_KUNNAME", "Yilmaz"}});
    messages.expectBox(kDueTitle, kDueText, MessageAnswer::Yes);
    open();
    EXPECT_EQ(window->orders().OrderName(), "MA10");
    // By status, the orders set to DAUER AUS in the loop sort before DAUER EIN. The window
    // therefore has to look up the standing orders; staying at the top of the list would show one
    // of the others.
    EXPECT_EQ(window->orders().A_STATUS.value().trimmed(), "DAUER EIN");
}

// Customer number 00000 counts as no customer, so order 1 is refused DAUER EIN, while order 2 with
// 00002 gets it. PSHSTATUS works on the current record of orders(), hence the GoTo() before each
// part.
TEST_F(OrderStatus, TheStatusButtonSetsAStatusButDauerEinOnlyForCustomers)
{
    addOrder(orderNumber(1), {{"A_KUN_NR", "00000"}, {"A_STATUS", "ANGEBOT"}});
    addOrder(orderNumber(2), {{"A_KUN_NR", "00002"}});
    open();
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    window->orders().GoTo(1);
    const QString caption = QStringLiteral(" S T A T U S ");
    // The list is unsorted: blank, ABGELAUFEN, IN ARBEIT, ANGEBOT, BEHALTEN, DAUER EIN, DAUER AUS, VORLAGE.
    expectPick(caption, 5, false);
    messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Nur Kunden können den Status DAUER EIN bekommen."));
    window->PSHSTATUS();
    // The blank entry at index 0 and the cancelled pick, -1, both leave the status alone. One
    // check after the three picks covers the refused one as well.
    expectPick(caption, 0, false);
    window->PSHSTATUS();
    expectPick(caption, -1, false);
    window->PSHSTATUS();
    EXPECT_EQ(orderField(orderNumber(1), "A_STATUS").toText(), "ANGEBOT   ");
    expectPick(caption, 4, false);
    window->PSHSTATUS();
    EXPECT_EQ(orderField(orderNumber(1), "A_STATUS").toText(), "BEHALTEN  ");

    window->orders().GoTo(2);
    expectPick(caption, 5, false);
    window->PSHSTATUS();
    EXPECT_EQ(orderField(orderNumber(2), "A_STATUS").toText(), "DAUER EIN ");
    EXPECT_TRUE(window->editPage().control<QWidget>(QStringLiteral("A_BEGINN"))->isEnabled());

    // "letzte" shows the invoices of the order.
    window->PSHLAST();
    // ASSERT is needed because front() on an empty container is undefined.
    ASSERT_EQ(invoiceLists.shown().size(), 1u);
    const OrderInvoicesRequest& request = invoiceLists.shown().front();
    EXPECT_EQ(request.auftrag, orderNumber(2));
    EXPECT_EQ(request.kunNr, "00002");
    EXPECT_EQ(request.modus, "AUFTRAG");
}
