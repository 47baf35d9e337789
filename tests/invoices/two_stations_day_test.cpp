// Two stations work a business day side by side on one data folder, each through windows of its
// own (table objects of their own, whose locks conflict as two stations' do): the counter takes
// goods in and makes orders, the office keeps customers, both invoice and book payments, and the
// counter's settings dialog stays open while the office draws invoice numbers. After every step
// the books must add up: open amounts, stock, dunning and the overview (Books).
#include "working_day.h"

#include "customers/dtakunden.h"
#include "orders/dtamiet_auft.h"
#include "platform/gui/field_edit.h"
#include "settings/dlgdtasysdbf.h"
#include "util/dlgstring.h"
#include "util/getsysdbf.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::invoiceNumber;
using telv::test::orderNumber;

namespace {

class TwoStationsDay : public telv::test::WorkingDay {
protected:
    TwoStationsDay()
    {
        addCustomers({{"00008", "Neumann", "Nina", "Kiel", "24103", "D"}});
        addArticles({{"Z-1", 11, "Zelt", 100, 60, 19, "Tag", "Partyzelt 3 x 6 m"},
                     {"T-1", 13, "Tisch", 20, 10, 19, "Stk", "Stehtisch"}});
        shell.show();
        shell.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shell));
    }

    template <class Window>
    Window* station()
    {
        auto* window = new Window(&shell);
        shell.showChild(window);
        return window;
    }
    DTAKUNDEN* customerWindow(const char* nummer)
    {
        auto* window = station<DTAKUNDEN>();
        window->kunden().SETORDER(QStringLiteral("K01"));
        EXPECT_TRUE(window->kunden().SEEK(platform::dataserver::FieldValue(QString::fromLatin1(nummer)), false));
        window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
        return window;
    }
    static FieldEdit* customerEdit(DTAKUNDEN* window, const char* field)
    {
        return window->pages().page(QStringLiteral("TABKUNDEDATEN1"))->control<FieldEdit>(QString::fromLatin1(field));
    }
    // An order of the customer in work, with its positions.
    void newOrder(DTAMIET_AUFT* order, const telv::test::CustomerPick& customer,
                  const std::vector<std::pair<telv::test::ArticlePick, const char*>>& positions)
    {
        order->MENUCOMMAND(QStringLiteral("PSHTAB2"));
        customerPicks.expect(customer);
        order->MENUCOMMAND(QStringLiteral("PSHNEU"));
        for (const auto& [pick, quantity] : positions)
            orderPosition(*order, pick, quantity);
        expectPick(QStringLiteral(" S T A T U S "), 2, false);
        order->PSHSTATUS();
        EXPECT_EQ(order->orders().A_STATUS.value().trimmed(), "IN ARBEIT");
    }
    DTAMIET_AUFT* orderWindow(const QString& auftrag)
    {
        auto* window = station<DTAMIET_AUFT>();
        window->orders().SETORDER(QStringLiteral("MA03"));
        EXPECT_TRUE(window->orders().SEEK(platform::dataserver::FieldValue(auftrag), false));
        window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
        return window;
    }
    DTARECHVERW* registerWindow(const QString& rechnum)
    {
        auto* window = station<DTARECHVERW>();
        show(rechnum, window);
        return window;
    }
    static QString shownPaid(DTARECHVERW* window)
    {
        return window->editPage().control<FieldEdit>(QStringLiteral("I_ZAHLT"))->text();
    }
    std::size_t invoicesOf(const QString& auftrag) const
    {
        std::size_t count = 0;
        for (const telv::test::StoredRecord& invoice : stored(QStringLiteral("RECHVERW.DBF"), {QStringLiteral("I_AUFTRAG")}))
            count += invoice.value(QStringLiteral("I_AUFTRAG")) == auftrag;
        return count;
    }
};

} // namespace

TEST_F(TwoStationsDay, CounterAndOfficeKeepTheBooksRightSideBySide)
{
    const QString first = invoiceNumber(41);
    const QString second = invoiceNumber(42);

    // The counter takes in ten tents and five tables.
    receive(11, "10");
    receive(13, "5");
    expectBooks("goods received");

    // The office takes on Anna Berger as customer 12.
    DTAKUNDEN* officeCustomers = customerWindow("00008");
    telv::test::expectNumberQuestion(messages, QStringLiteral("9"), QStringLiteral("12"));
    officeCustomers->MENUCOMMAND(QStringLiteral("PSHNEU"));
    customerEdit(officeCustomers, "K_NACHNAME")->setText(QStringLiteral("Berger"));
    customerEdit(officeCustomers, "K_VORNAME")->setText(QStringLiteral("Anna"));
    customerEdit(officeCustomers, "K_ORT")->setText(QStringLiteral("Berlin"));
    ASSERT_TRUE(officeCustomers->SAVEWIN());
    EXPECT_EQ(storedCustomer("00012", {"K_NACHNAME", "K_ORT"}),
              (telv::test::StoredRecord{{"K_NUMMER", "00012"}, {"K_NACHNAME", "Berger"}, {"K_ORT", "Berlin"}}));
    expectBooks("new customer");

    // Both correct her town: the counter saves first, the office is asked and keeps the counter's.
    DTAKUNDEN* counterCustomers = customerWindow("00012");
    customerEdit(officeCustomers, "K_ORT")->setText(QStringLiteral("Berlin-Mitte"));
    customerEdit(counterCustomers, "K_ORT")->setText(QStringLiteral("Potsdam"));
    ASSERT_TRUE(counterCustomers->SAVEWIN());
    messages.expectBox(QStringLiteral("ACHTUNG!"),
                       QStringLiteral("Das Feld \"Ort\" wurde inzwischen an einem anderen Arbeitsplatz geändert.\r\n"
                                      "Dort gespeichert: Potsdam\r\nIhre Eingabe: Berlin-Mitte\r\n"
                                      "Soll Ihre Eingabe gespeichert werden?"),
                       MessageAnswer::No);
    ASSERT_TRUE(officeCustomers->SAVEWIN());
    messages.verify();
    EXPECT_EQ(storedCustomer("00012", {"K_ORT"}).value(QStringLiteral("K_ORT")), "Potsdam");
    EXPECT_EQ(customerEdit(officeCustomers, "K_ORT")->text(), "Potsdam");
    counterCustomers->PSHENDE();
    officeCustomers->PSHENDE();
    expectBooks("customer corrected on both stations");

    // The counter makes her order of two tents; the office opens it as well.
    auto* counterOrders = station<DTAMIET_AUFT>();
    newOrder(counterOrders, {QStringLiteral("00012"), QStringLiteral("Berger"), QStringLiteral("Anna")},
             {{article("Z-1", "Zelt", 100, 11, "00012"), "2"}});
    const QString auftrag = orderNumber(1);
    DTAMIET_AUFT* officeOrders = orderWindow(auftrag);
    expectBooks("order in work");

    // Both press "Neue Rechnung erzeugen": one invoice, stock booked once, the office is told.
    counterOrders->PSHAUFT_BUCH();
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Der Auftrag wurde inzwischen an einem anderen Arbeitsplatz "
                                                              "abgerechnet.\r\nEs wurde keine neue Rechnung erstellt."));
    officeOrders->PSHAUFT_BUCH();
    messages.verify();
    EXPECT_EQ(invoicesOf(auftrag), 1u);
    EXPECT_EQ(invoiceText(first, "I_BRU_RURI"), "238.00") << "200 x 1.19";
    EXPECT_EQ(sold(11).toNumber(), 2);
    EXPECT_EQ(printed, QStringList({"RECHNUNG"}));
    expectBooks("one order invoiced from two stations");

    // The office makes an order of three tables for Nina Neumann and invoices it while the
    // counter's settings dialog asks for the invoice counter; the counter cancels.
    newOrder(officeOrders, {QStringLiteral("00008"), QStringLiteral("Neumann"), QStringLiteral("Nina")},
             {{article("T-1", "Tisch", 20, 13, "00008"), "3"}});
    auto* counterSettings = new DLGDTASYSDBF(&shell);
    counterSettings->show();
    messages.expectDialog<dlgString>(QStringLiteral("dlgString_VO"), [officeOrders](dlgString& input) {
        EXPECT_EQ(input.control<FieldEdit>(QStringLiteral("SLE10"))->text(), "41");
        officeOrders->PSHAUFT_BUCH();
        input.pshAbbruch();
    });
    counterSettings->PSHRECHNO();
    messages.verify();
    EXPECT_EQ(GETSYSDBF(QStringLiteral("S_STR1")).toText(), second);
    EXPECT_EQ(invoiceText(second, "I_BRU_RURI"), "71.40") << "60 x 1.19";
    EXPECT_EQ(sold(13).toNumber(), 3);
    counterSettings->PSHOK();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(GETSYSDBF(QStringLiteral("S_STR1")).toText(), second) << "closing the dialog wrote no counter back";
    expectBooks("invoice drawn while the counter was shown");

    // Anna Berger pays her invoice in two parts, at the counter and at the office at once.
    DTARECHVERW* counterRegister = registerWindow(first);
    DTARECHVERW* officeRegister = registerWindow(first);
    pay(*counterRegister, first, "100,00");
    expectBooks("first part at the counter");
    EXPECT_EQ(shownPaid(officeRegister), "0,00") << "the office has not looked again yet";
    pay(*officeRegister, first, "138,00");
    EXPECT_EQ(invoiceText(first, "I_ZAHLT"), "238.00");
    EXPECT_EQ(invoiceText(first, "I_DIFF"), "0.00");
    expectBooks("second part at the office");

    // The counter comes back to its register and sees the whole payment.
    auto* frame = qobject_cast<QMdiSubWindow*>(counterRegister->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->mdiArea()->setActiveSubWindow(frame);
    EXPECT_EQ(shownPaid(counterRegister), "238,00");

    // Nina Neumann pays her invoice at the office.
    show(second, officeRegister);
    pay(*officeRegister, second, "71,40");
    expectBooks("second invoice paid");

    for (DataWindow* window : std::initializer_list<DataWindow*>{counterOrders, officeOrders, counterRegister, officeRegister})
        window->PSHENDE();
    expectBooks("end of the day");
}
