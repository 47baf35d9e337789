// The register window shows what other stations stored without the user moving: a payment booked
// elsewhere on the invoice shown and invoices made elsewhere appear when the window gets the focus,
// while it waits for input, and when the list is moved to its beginning or end.
#include "invoice_fixture.h"

#include "invoices/payment_booking.h"
#include "platform/gui/field_edit.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

using platform::gui::FieldEdit;
using telv::test::invoiceNumber;

namespace {

class RegisterRefresh : public telv::test::InvoiceFixture {
protected:
    RegisterRefresh()
    {
        for (int number : {1, 3})
            addInvoice(invoiceNumber(number), {{"I_KUNNR", "00001"}, {"I_BRU_RURI", 100.0}});
        shell.show();
        shell.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&shell));
        open();
    }
    // The invoice numbers the list shows in its order (unpaid ones as they were made), without
    // leading zeros.
    std::string listed() const
    {
        platform::gui::GridBrowser* list = window->listPage().grid();
        QStringList numbers;
        for (int row = 0; row < list->rowCountShown(); ++row)
            numbers << QString::number(list->cellText(row, 0).trimmed().toInt());
        return numbers.join(QLatin1Char(' ')).toStdString();
    }
    QString shownPaid() const { return window->editPage().control<FieldEdit>(QStringLiteral("I_ZAHLT"))->text(); }
    // Another station books a payment on the invoice.
    static void payElsewhere(const QString& rechnum, double amount)
    {
        dbRURIVerw other;
        other.SETORDER(QStringLiteral("I03"));
        ASSERT_TRUE(other.SEEK(platform::dataserver::FieldValue(rechnum)));
        ASSERT_TRUE(PaymentBooking::book(other, platform::runtime::Date::fromYmd(2025, 3, 1), Money::of(amount),
                                         QStringLiteral("Bar")));
        other.Close();
    }
};

} // namespace

TEST_F(RegisterRefresh, WhatAnotherStationStoredIsShownWhenTheWindowGetsTheFocus)
{
    show(invoiceNumber(1));
    auto* credit = window->editPage().control<FieldEdit>(QStringLiteral("I_GUTSCHR"));
    shell.menuBar()->setFocus();
    payElsewhere(invoiceNumber(1), 40);
    addInvoice(invoiceNumber(2), {{"I_KUNNR", "00001"}, {"I_BRU_RURI", 50.0}});
    EXPECT_EQ(shownPaid().toStdString(), "0,00");
    credit->setFocus();
    EXPECT_EQ(shownPaid().toStdString(), "40,00");
    window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    EXPECT_NE(listed().find('2'), std::string::npos) << listed();
}

TEST_F(RegisterRefresh, WhatAnotherStationStoredIsShownWhileTheWindowWaitsForInput)
{
    show(invoiceNumber(1));
    payElsewhere(invoiceNumber(1), 25);
    EXPECT_EQ(shownPaid().toStdString(), "0,00");
    EXPECT_TRUE(QTest::qWaitFor([this] { return shownPaid() == QLatin1String("25,00"); }, 15000)) << shownPaid().toStdString();
}

TEST_F(RegisterRefresh, TheBeginningAndTheEndOfTheListShowInvoicesMadeElsewhere)
{
    EXPECT_EQ(listed(), "1 3");
    addInvoice(invoiceNumber(2), {{"I_KUNNR", "00001"}, {"I_BRU_RURI", 50.0}});
    window->MENUCOMMAND(QStringLiteral("PSHTOP"));
    EXPECT_EQ(listed(), "1 3 2");
    addInvoice(invoiceNumber(4), {{"I_KUNNR", "00001"}, {"I_BRU_RURI", 50.0}});
    window->MENUCOMMAND(QStringLiteral("PSHEND"));
    EXPECT_EQ(listed(), "1 3 2 4");
}
