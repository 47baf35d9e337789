// The invoice list follows the register: invoices made meanwhile by another window or station are
// listed once the user comes back to the list, and after a payment sorts the list anew the
// selection stays with the invoice that was paid, so the next payment lands on it again.
#include "invoice_fixture.h"

#include "invoices/invoice_register.h"
#include "orders/dtamiet_auft.h"
#include "platform/gui/field_edit.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using platform::gui::FieldEdit;
using telv::test::invoiceNumber;

namespace {

class RegisterList : public telv::test::InvoiceFixture {
protected:
    QStringList listed() const
    {
        platform::gui::GridBrowser* list = window->listPage().grid();
        QStringList numbers;
        for (int row = 0; row < list->rowCountShown(); ++row)
            numbers << list->cellText(row, 0).trimmed();
        return numbers;
    }
    QString selected() const
    {
        platform::gui::GridBrowser* list = window->listPage().grid();
        const QModelIndexList rows = list->selectionModel()->selectedRows();
        return rows.isEmpty() ? QString() : list->cellText(rows.front().row(), 0).trimmed();
    }
    QString current() const { return window->invoices().EoF() ? QString() : window->invoices().I_RECHNUM.value(); }
    // Another window of this station makes an invoice, as the order window does.
    static void makeInvoiceElsewhere()
    {
        dbRURIVerw elsewhere;
        ASSERT_TRUE(InvoiceRegister::appendByHand(elsewhere, {QStringLiteral("00001"), QStringLiteral("Huber"), QString()}));
        elsewhere.Close();
    }
    void pay(const char* amount)
    {
        TABRECHVERW_EDIT1& page = window->editPage();
        page.control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->setText(QStringLiteral("01.03.2025"));
        page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setText(QString::fromLatin1(amount));
        page.PSHBUCHEN();
    }
};

} // namespace

TEST_F(RegisterList, AnInvoiceMadeElsewhereIsListedWhenTheUserComesBack)
{
    addInvoice(invoiceNumber(1), {{"I_KUNNR", "00001"}});
    open();
    EXPECT_EQ(listed(), QStringList({invoiceNumber(1)}));

    // Back to the register from the order window.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    auto* order = new DTAMIET_AUFT(&shell);
    shell.showChild(order);
    makeInvoiceElsewhere();
    frame->mdiArea()->setActiveSubWindow(frame);
    EXPECT_EQ(listed(), QStringList({invoiceNumber(1), invoiceNumber(41)}));

    // Back to the list from the edit page.
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    makeInvoiceElsewhere();
    window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    EXPECT_EQ(listed(), QStringList({invoiceNumber(1), invoiceNumber(41), invoiceNumber(42)}));
    order->PSHENDE();
}

TEST_F(RegisterList, AfterAPaymentTheSelectionStaysWithItsInvoice)
{
    for (int number = 1; number <= 30; ++number)
        addInvoice(invoiceNumber(number), {{"I_KUNNR", "00001"}, {"I_BRU_RURI", 100.0}});
    open();
    window->listPage().grid()->selectRow(5);
    EXPECT_EQ(current(), invoiceNumber(6));
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    pay("40");
    // Booked, it sorts behind the invoices never paid.
    window->MENUCOMMAND(QStringLiteral("PSHTAB1"));
    EXPECT_EQ(listed().constLast(), invoiceNumber(6));
    EXPECT_EQ(current(), invoiceNumber(6));
    EXPECT_EQ(selected(), invoiceNumber(6));
    window->MENUCOMMAND(QStringLiteral("PSHTAB2"));
    pay("60");
    EXPECT_EQ(invoiceText(invoiceNumber(6), "I_ZAHLT"), "100.00");
    for (int number : {1, 5, 7, 14, 30})
        EXPECT_EQ(invoiceText(invoiceNumber(number), "I_ZAHLT"), "0.00") << number;
}
