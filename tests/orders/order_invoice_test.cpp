// Invoicing from the order window and the order's prints: the way of an order to its invoice by
// status and customer, the invoice made once and printed before its stock is booked, and the print
// requests of the order and of the invoice, element by element.
#include "order_fixture.h"
#include "orders/dtamiet_auft.h"

#include "db/documents/dbmiet_auf.h"
#include "db/master/dbbestand.h"
#include "platform/runtime/date.h"
#include "shell/winshell.h"
#include "util/global_store.h"

#include <QPushButton>
#include <algorithm>

using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::orderNumber;

namespace {

// What reached the print entry: the request, its kind, and the stock sold of article 7 then.
struct Printed {
    PrintRequest request;
    QString kind;
    // The hook fills this with sold(7) at the moment the print is requested. Comparing it with
    // sold(7) after the command shows whether the print came before or after the booking. It would
    // be -1 if article 7 had no stock record.
    double soldThen = 0;
};

// Opens the order window on one order and puts a recorder in place of the print menu, so that a
// test can press the window's commands and then compare register, stock, status and captured
// requests. Tests prepare settings, stock and orders first, then call open(), queue the expected
// boxes and run the command.
class OrderInvoicing : public telv::test::OrderFixture {
protected:
    OrderInvoicing()
    {
        // With "0000" the totals are expected to raise no box. The test of the warnings stores
        // "1111" over it.
        settings({{"S_STR6", "0000"}, {"S_SLANG1", "Es gelten unsere Mietbedingungen."}});
        // This title comes back as the variable cFA in both print requests compared at the end.
        SETGLOBAL("LANGTITEL", platform::runtime::Value::text("Telv - Zezedazo"));
        addCustomers({{QStringLiteral("00001"), QStringLiteral("Huber"), QStringLiteral("Anna")}});
        // Selling 3 of the 10 leaves 7, above the minimum of 2, so an ordinary invoice reports no
        // shortage.
        keepStock(7, 10, 0, 2);
        // The recorder reads the stock inside the callback, because a later reading could not tell
        // whether the booking came before or after the print. The menu replaced here is kept for
        // the destructor.
        m_previousMenu = WINSHELL::installPrintMenu([this](WINSHELL&, const PrintRequest& request, const QString& kind) {
            printed.push_back({request, kind, sold(7)});
        });
    }
    // The recorder captures this fixture and is installed through a static function, so it must be
    // taken out before the fixture is gone.
    ~OrderInvoicing() override { WINSHELL::installPrintMenu(m_previousMenu); }

    // An order with two positions: 3 of article 7 and a text line.
    void addInvoiceableOrder(int number, const telv::test::Values& values)
    {
        addOrder(orderNumber(number), values);
        // This position carries an article id and is the one that moves stock. The second has
        // none, so one invoice raises the sold count of article 7 by exactly 3.
        addPosition(orderNumber(number), 1, {{"A_ART_NR", "A-7"}, {"A_ART_ID", 7.0}, {"A_ANZAHL", 3.0}, {"A_PREIS", 10.0}});
        addPosition(orderNumber(number), 2, {{"A_ART_NR", "T-1"}, {"A_PREIS", 5.0}});
    }
    // `due`: a standing order of the data is due, so the window asks whether to show them first.
    void open(int number, bool due = false)
    {
        // The box must be queued before the window is constructed, since the question comes while
        // the window opens. Answering No lets the test go on to the order it wants.
        if (due)
            messages.expectBox(QStringLiteral("INFO - DAUERBUCHUNG"),
                               QStringLiteral("Es liegen Dauerbuchungen an,\r\nsollen sie angezeigt werden?"), MessageAnswer::No);
        window = new DTAMIET_AUFT(&shell);
        shell.showChild(window);
        window->search().choose(5);
        // The seek below looks up an order number, so the index by order number has to be in force
        // first.
        window->orders().SETORDER(QStringLiteral("MA03"));
        ASSERT_TRUE(window->orders().SEEK(platform::dataserver::FieldValue(orderNumber(number)), false));
        // Switches to the edit page, which holds the invoice button that buttonEnabled() reads.
        window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    }
    static void keepStock(double artId, double received, double soldAlready, double minimum)
    {
        dbBESTAND stock;
        ASSERT_TRUE(stock.findOrAppend(artId));
        // The record is found or appended first, then locked, written and unlocked. A failed
        // ASSERT leaves this helper and not the test that called it.
        ASSERT_TRUE(stock.RLOCK());
        stock.B_LA_GRUND.assign(received);
        // The sold count is overwritten, not added to, so a call with 0 wipes what an earlier
        // order booked.
        stock.B_LA_IST.assign(soldAlready);
        stock.B_LA_MIN.assign(minimum);
        ASSERT_TRUE(stock.UNlock());
    }
    static double sold(double artId)
    {
        dbBESTAND stock;
        // -1 keeps a missing stock record apart from an article of which nothing was sold.
        return stock.seekArticle(artId) ? stock.B_LA_IST.value().toNumber() : -1;
    }
    // The invoices of the register: number and order.
    std::vector<telv::test::StoredRecord> invoices() const
    {
        return stored(QStringLiteral("RECHVERW.DBF"), {QStringLiteral("I_RECHNUM"), QStringLiteral("I_AUFTRAG"),
                                                      QStringLiteral("I_KUNNR")});
    }
    // A standing order put aside, so that the next window opens without asking for due bookings.
    static void putAside(int number)
    {
        dbMiet_Auf orders;
        ASSERT_TRUE(orders.SETORDER(QStringLiteral("MA03")));
        ASSERT_TRUE(orders.SEEK(platform::dataserver::FieldValue(orderNumber(number)), false));
        ASSERT_TRUE(orders.RLOCK());
        write(orders, {{"A_STATUS", "DAUER AUS"}});
        ASSERT_TRUE(orders.UNlock());
    }
    // Character fields are stored padded to their width, hence the trim before comparing.
    QString status(int number) const { return orderField(orderNumber(number), "A_STATUS").toText().trimmed(); }
    bool buttonEnabled() const { return window->editPage().control<QPushButton>(QStringLiteral("PSHAUFT_BUCH"))->isEnabled(); }

    // Declared ahead of the shell, so it is constructed before it and destroyed after it.
    telv::test::OrdersRegistered registered;
    WINSHELL shell;
    // Points to the window opened last. The tests that open several end each with PSHENDE before
    // calling open() again.
    DTAMIET_AUFT* window = nullptr;
    std::vector<Printed> printed;

private:
    WINSHELL::PrintMenu m_previousMenu;
};

// Expected whenever a standing order was invoiced: the order stays "DAUER EIN" instead of becoming
// "ABGELAUFEN".
const QString kStanding = QStringLiteral("Ändern Sie die nächste Datumsanfrage.\r\nDauerauftrag ist aktiv.");
const QString kNotMade = QStringLiteral("Rechnung wird nicht erstellt!\r\n...");

} // namespace

// Runs one order per row through the invoice command. Rows share the data folder, so their order
// matters: invoices add up in the register, and a customer made in one row changes the number
// proposed in a later one.
TEST_F(OrderInvoicing, AnOrderBecomesAnInvoiceByItsStatusAndCustomer)
{
    const Date today = Date::today();
    struct Box {
        const char* title;
        QString text;
        MessageAnswer answer = MessageAnswer::Ok;
    };
    struct Case {
        const char* name;
        // A row without A_STATUS is an order in work, as the "IN ARBEIT" expected after the
        // refused walk-ins shows.
        telv::test::Values order;
        std::vector<Box> boxes;  // in order; the customer-number question follows a Yes to "INFO!"
        QString proposal;        // the number the question proposes; null: no question
        QString typed;           // what the user types there; null: cancelled
        const char* statusAfter;
        const char* kunNrAfter;
        bool invoiced;
    };
    const QString makeCustomer = QStringLiteral("Soll die aufgeführte Person Kunde werden?\r\nÜberprüfen Sie evtl. die Angaben.");
    const QString inPeriod = QStringLiteral("Letzte Dauerbuchung liegt im Datumsbereich.\r\nMöchten Sie noch immer eine Rechnung erzeugen?");
    // Both ends of a standing order's period count as inside: today to today+30 and today-30 to
    // today ask the question, while today-40 to today-10 and an order without dates do not. The
    // first walk-in is offered number 2 because 00001 exists; it becomes 00002, so the cancelled
    // walk-in is offered 3. A vanished customer makes no invoice, yet the order's customer number
    // is set to 00000.
    const Case cases[] = {
        {"in work", {{"A_KUN_NR", "00001"}}, {}, {}, {}, "ABGELAUFEN", "00001", true},
        {"offer", {{"A_KUN_NR", "00001"}, {"A_STATUS", "ANGEBOT"}}, {}, {}, {}, "ABGELAUFEN", "00001", true},
        {"standing, period over",
         {{"A_KUN_NR", "00001"}, {"A_STATUS", "DAUER EIN"}, {"A_BEGINN", today.addDays(-40)}, {"A_STILLEG", today.addDays(-10)}},
         {{"Info!", kStanding}}, {}, {}, "DAUER EIN", "00001", true},
        {"standing without dates", {{"A_KUN_NR", "00001"}, {"A_STATUS", "DAUER EIN"}}, {{"Info!", kStanding}}, {}, {},
         "DAUER EIN", "00001", true},
        {"standing, today in period, No",
         {{"A_KUN_NR", "00001"}, {"A_STATUS", "DAUER EIN"}, {"A_BEGINN", today}, {"A_STILLEG", today.addDays(30)}},
         {{"DAUERBUCHUNG INFO", inPeriod, MessageAnswer::No}}, {}, {}, "DAUER EIN", "00001", false},
        {"standing, today in period, Yes",
         {{"A_KUN_NR", "00001"}, {"A_STATUS", "DAUER EIN"}, {"A_BEGINN", today.addDays(-30)}, {"A_STILLEG", today}},
         {{"DAUERBUCHUNG INFO", inPeriod, MessageAnswer::Yes}, {"Info!", kStanding}}, {}, {}, "DAUER EIN", "00001", true},
        {"walk-in, Yes", {{"A_KUN_NR", "00000"}, {"A_STATUS", "ANGEBOT"}, {"A_KUNNAME", "Neumann"}},
         {{"INFO!", makeCustomer, MessageAnswer::Yes}}, QStringLiteral("2"), QStringLiteral("2"), "ABGELAUFEN", "00002", true},
        {"walk-in, No", {{"A_KUN_NR", "00000"}}, {{"INFO!", makeCustomer, MessageAnswer::No}, {"INFO!", kNotMade}}, {}, {},
         "IN ARBEIT", "00000", false},
        {"walk-in, number question cancelled", {{"A_KUN_NR", ""}},
         {{"INFO!", makeCustomer, MessageAnswer::Yes}, {"INFO!", kNotMade}}, QStringLiteral("3"), {}, "IN ARBEIT", "", false},
        {"customer vanished", {{"A_KUN_NR", "00099"}, {"A_STATUS", "ANGEBOT"}},
         {{"INFO!", QStringLiteral("Der Kunde wurde aus der Kundendatei gelöscht.\r\nDie Rechnung wird nicht erstellt.")}},
         {}, {}, "ANGEBOT", "00000", false},
    };
    int number = 40;
    // Invoices made by the rows before this one. The register is not emptied between rows, so a
    // row that invoices must find made + 1 records.
    std::size_t made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++number;
        addInvoiceableOrder(number, c.order);
        // Puts the sold count back to 0 after the previous row, which is what soldBefore relies
        // on.
        keepStock(7, 10, 0, 2);
        // In this table the rows with a start date are those whose standing order is reported on
        // opening. The one without dates opens without a question.
        const bool due = std::any_of(c.order.begin(), c.order.end(), [](const auto& field) {
            return std::string_view(field.first) == "A_BEGINN";
        });
        open(number, due);
        // The button is enabled even for the rows that end without an invoice; those are stopped
        // by the questions after the press.
        EXPECT_TRUE(buttonEnabled());
        const double soldBefore = 0;
        // Drops the earlier rows' requests, so that the count below is 0 or 1 for this row alone.
        printed.clear();
        for (const Box& box : c.boxes) {
            messages.expectBox(QString::fromLatin1(box.title), box.text, box.answer);
            // The number question is queued directly behind the box that leads to it. The title
            // comparison is case-sensitive: "Info!" of a standing order does not match, nor does
            // the Yes to "DAUERBUCHUNG INFO".
            if (box.answer == MessageAnswer::Yes && QString::fromLatin1(box.title) == QLatin1String("INFO!")
                && !c.proposal.isNull())
                telv::test::expectNumberQuestion(messages, c.proposal, c.typed);
        }
        window->PSHAUFT_BUCH();
        messages.verify();
        // Applies to the walk-in whose number was typed: the window title must show the new
        // customer at once.
        if (!c.proposal.isNull() && !c.typed.isNull()) {
            EXPECT_EQ(window->windowTitle(), "  PAUSCHAL  Kund.Nr:   00002   |   :  Neumann");
        }
        EXPECT_EQ(status(number), QString::fromLatin1(c.statusAfter));
        EXPECT_EQ(orderField(orderNumber(number), "A_KUN_NR").toText().trimmed(), QString::fromLatin1(c.kunNrAfter));
        const auto all = invoices();
        // Must stop the test on a mismatch, because all.back() and printed.front() below need a
        // record to read.
        ASSERT_EQ(all.size(), made + (c.invoiced ? 1 : 0));
        ASSERT_EQ(printed.size(), c.invoiced ? 1u : 0u);
        EXPECT_EQ(window->pages().selectedSymbol(), "TABAUF_EDIT1");
        // An order that became an invoice cannot become a second one.
        EXPECT_EQ(buttonEnabled(), QString::fromLatin1(c.statusAfter) != QLatin1String("ABGELAUFEN"));
        EXPECT_EQ(sold(7), soldBefore + (c.invoiced ? 3 : 0));
        window->PSHENDE();
        // Has to come before the continue below, since a standing order answered with No is still
        // active and would make the next window ask an unexpected question.
        if (status(number) == QLatin1String("DAUER EIN"))
            putAside(number);
        if (!c.invoiced)
            continue;
        ++made;
        // The new invoice is expected as the last record of the register.
        const telv::test::StoredRecord& invoice = all.back();
        EXPECT_EQ(invoice.value(QStringLiteral("I_AUFTRAG")), orderNumber(number));
        EXPECT_EQ(invoice.value(QStringLiteral("I_KUNNR")), QString::fromLatin1(c.kunNrAfter));
        EXPECT_EQ(printed.front().kind, QStringLiteral("RECHNUNG"));
        ASSERT_EQ(printed.front().request.searchParameters().size(), 1u);
        EXPECT_EQ(QString::fromStdString(printed.front().request.searchParameters().front().asText()),
                  invoice.value(QStringLiteral("I_RECHNUM")));
        EXPECT_EQ(printed.front().soldThen, soldBefore) << "the stock is booked after the print";
    }
    // The setup stored 00001 alone, so this record was made by the walk-in row, with the surname
    // taken from the order's A_KUNNAME.
    EXPECT_EQ(storedCustomer(QStringLiteral("00002"), {QStringLiteral("K_NACHNAME")}).value(QStringLiteral("K_NACHNAME")),
              "Neumann");
}

TEST_F(OrderInvoicing, AWarningOfTheTotalsStillFinishesTheInvoiceOnce)
{
    // Every missing-value warning on and a position without price: the totals warn, the invoice
    // stands, and the order is finished so that a second press makes nothing.
    settings({{"S_STR6", "1111"}});
    addInvoiceableOrder(50, {{"A_KUN_NR", "00001"}});
    // No price is given here, which is what the totals have to complain about.
    addPosition(orderNumber(50), 3, {{"A_ART_NR", "G-1"}});
    open(50);
    // The order's totals warn first, then the invoice's. Just the beginning of each text is
    // compared, not the list that follows.
    messages.expectBoxBeginning(QStringLiteral("INFO-AUFTRAGSBERECHNUNG!"), QStringLiteral("ES FEHLEN:"))
        .expectBoxBeginning(QStringLiteral("INFO-RECHNUNGSBERECHNUNG!"), QStringLiteral("ES FEHLEN:"));
    window->PSHAUFT_BUCH();
    messages.verify();
    EXPECT_EQ(invoices().size(), 1u);
    EXPECT_EQ(status(50), "ABGELAUFEN");
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_EQ(sold(7), 3);

    // Calls the command directly, past the button, with no box queued: the command itself must
    // refuse an order that is already finished.
    window->PSHAUFT_BUCH();
    EXPECT_EQ(invoices().size(), 1u);
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_EQ(sold(7), 3);
}

TEST_F(OrderInvoicing, StockBelowItsMinimumIsReportedAfterThePrint)
{
    // Replaces the setup's stock: 4 received less 3 sold leaves 1, below the minimum of 2.
    keepStock(7, 4, 0, 2);
    addInvoiceableOrder(60, {{"A_KUN_NR", "00001"}});
    open(60);
    messages.expectBox(QStringLiteral("FEHLBESTAND!"), QStringLiteral("Folgende(r) Artikel haben einen Fehlbestand: \r\n; A-7       "));
    window->PSHAUFT_BUCH();
    messages.verify();
    ASSERT_EQ(printed.size(), 1u);
    // The stock was still unbooked when the print arrived, so the shortage, which exists only
    // after the booking, did not hold the invoice back.
    EXPECT_EQ(printed.front().soldThen, 0);
    EXPECT_EQ(sold(7), 3);
}

TEST_F(OrderInvoicing, TheButtonFollowsPositionsStatusAndCustomer)
{
    struct Case {
        const char* status;
        const char* kunNr;
        bool positions;
        bool enabled;
    };
    int number = 70;
    // Customer 00000 is allowed for an offer but not for a standing order. Missing positions
    // disable the button whatever the customer, and the last three statuses disable it even with
    // positions and a customer.
    for (const Case& c : {Case{"IN ARBEIT", "00001", true, true}, Case{"ANGEBOT", "00000", true, true},
                          Case{"DAUER EIN", "00001", true, true}, Case{"DAUER EIN", "00000", true, false},
                          Case{"IN ARBEIT", "00001", false, false}, Case{"ABGELAUFEN", "00001", true, false},
                          Case{"BEHALTEN", "00001", true, false}, Case{"VORLAGE", "00001", true, false}}) {
        SCOPED_TRACE(std::string(c.status) + " " + c.kunNr);
        ++number;
        if (c.positions)
            addInvoiceableOrder(number, {{"A_STATUS", c.status}, {"A_KUN_NR", c.kunNr}});
        else
            addOrder(orderNumber(number), {{"A_STATUS", c.status}, {"A_KUN_NR", c.kunNr}});
        // No start dates are stored here, so the standing orders of earlier rows cause no question
        // on opening.
        open(number);
        EXPECT_EQ(buttonEnabled(), c.enabled);
        // The command keeps to the button's rule.
        if (!c.enabled) {
            window->PSHAUFT_BUCH();
            // The whole register can be checked for emptiness because the enabled rows never press
            // the button.
            EXPECT_TRUE(invoices().empty());
        }
        window->PSHENDE();
    }
}

TEST_F(OrderInvoicing, ThePrintRequestsCarryNumbersAndSettingsAsValues)
{
    // A settings text with every kind of quote stays one text.
    const QString odd = QStringLiteral("Preis \"netto\" ['x'] + Str(1)").leftJustified(100);
    // The invoice text of the settings: an invoice printed when it is made reads as every reprint.
    const QString invoiceText = QStringLiteral("Wir berechnen Ihnen wie folgt:").leftJustified(150);
    // S_SLANG1 is expected as cNORMAL of the order's print and S_SLANG2 as cNORMAL of the
    // invoice's. S_N3 arrives as text of nine characters with three decimals, so 19.0 becomes "
    // 19.000".
    settings({{"S_SLANG1", odd}, {"S_SLANG2", invoiceText}, {"S_N3", 19.0}, {"S_STR9", "EUR"}});
    addInvoiceableOrder(42, {{"A_KUN_NR", "00001"}});
    open(42);
    window->PSHDRUCKEN();
    window->PSHANGEBOTSANSICHT();
    // Without an invoice number nothing reaches the print entry: the four calls leave three
    // requests. The number in the next call belongs to no stored invoice, yet its request is still
    // handed on.
    window->PRNZEZEDAZO(QString());
    window->PRNZEZEDAZO(QStringLiteral("000000123"));
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed.at(0).kind, "");
    EXPECT_EQ(printed.at(1).kind, "ANGEBOT");
    EXPECT_EQ(printed.at(2).kind, "RECHNUNG");

    // The qualifier this-> is needed because the new local hides the fixture's member of the same
    // name. Appending "" gives the path its trailing separator.
    const QString pictures = QString::fromStdString((this->pictures / "").string());
    struct Expected {
        QString scope, caption;
        QStringList search, variables;
        QString number;
    };
    const Expected expected[] = {
        {"1_MIET_AUFT", "Miet_Auft",
         {" MIET_AUF.A_AUFTRAG = ? ", " ? ", " (MIET_Auf.A_AUFTRAG = ?)", "ALLES", " MIET_AUF.A_AUFTRAG = ? "},
         {"Bilder_Pfad; \"" + pictures + "\" ", "cwaehr; \"EUR\" ", "cMWST; \"   19.000\" ", "cNORMAL; \"" + odd + "\" ",
          "cFA; \"Telv - Zezedazo\" "},
         orderNumber(42)},
        {"3_RURI_PAU_1", "Drucke - RURI_PAU_1",
         {" RECHVERW.I_RECHNUM = ? ", " ? ", " (RECHVERW.I_RECHNUM = ?)", "ALLES", " RECHVERW.I_RECHNUM = ? "},
         {"Bilder_Pfad; \"" + pictures + "\" ", "cHallo; \"Hallo Welt\" ", "cLEER; \"Hallo Welt\" ",
          "cNORMAL; \"" + invoiceText + "\" ", "cFA; \"Telv - Zezedazo\" "},
         "000000123"},
    };
    for (const auto& [request, e] : {std::pair{printed.at(0).request, expected[0]}, std::pair{printed.at(2).request, expected[1]}}) {
        SCOPED_TRACE(e.scope.toStdString());
        EXPECT_EQ(request.size(), 4) << "no data folder";
        EXPECT_EQ(request.scopeKey(), e.scope);
        EXPECT_EQ(request.caption({}), e.caption);
        // Search elements count from 1, the expected list from 0. The number itself appears in
        // none of these texts: a question mark holds its place and the value travels in
        // searchParameters().
        for (int element = 1; element <= 5; ++element)
            EXPECT_EQ(request.searchText(element), e.search.at(element - 1)) << element;
        ASSERT_EQ(request.searchParameters().size(), 1u);
        EXPECT_EQ(QString::fromStdString(request.searchParameters().front().asText()), e.number);
        // Each variable reaches the report as the text between its quotes.
        QList<std::pair<QString, QString>> own;
        // Takes the name before the semicolon, such as cwaehr, and gives it the placeholder value
        // x, which the request must replace.
        for (const QString& variable : e.variables)
            own.append({variable.section(QLatin1Char(';'), 0, 0), QStringLiteral("x")});
        const auto variables = request.variables(own);
        ASSERT_TRUE(variables.has_value());
        ASSERT_EQ(variables->size(), e.variables.size());
        // Name and value are joined again and must equal the whole entry. A variable the request
        // failed to fill would read "cwaehr;x".
        for (qsizetype i = 0; i < e.variables.size(); ++i)
            EXPECT_EQ((variables->at(i).first + QLatin1Char(';') + variables->at(i).second).toStdString(),
                      e.variables.at(i).toStdString());
    }
    // The offer print is checked for its number alone: it searches by the order, as the order's
    // own print does.
    EXPECT_EQ(printed.at(1).request.searchParameters().front().asText(), orderNumber(42).toStdString());
}
