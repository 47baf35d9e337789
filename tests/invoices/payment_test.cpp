// Payments on the edit page of the invoice register: booking amounts on an invoice of 119.00 step
// by step, refunds and overpayment, the payment date, and clearing every booking.
#include "invoice_fixture.h"

#include "invoices/payment_booking.h"
#include "platform/gui/field_edit.h"

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::invoiceNumber;

namespace {

class Payments : public telv::test::InvoiceFixture {
protected:
    Payments()
    {
        addInvoice(kInvoice, {{"I_BRU_RURI", 119.0}, {"I_LEER2", "Bar"}});
        open(true);
    }
    void book(const QString& amount, const QString& art, const QString& date = QStringLiteral("15.03.2024"))
    {
        TABRECHVERW_EDIT1& page = window->editPage();
        page.control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->setText(date);
        page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setText(amount);
        page.control<FieldEdit>(QStringLiteral("SLEART"))->setText(art);
        page.PSHBUCHEN();
    }
    QString state() const
    {
        return invoiceText(kInvoice, "I_ZAHLT") + " / " + invoiceText(kInvoice, "I_DIFF") + " / "
               + invoiceText(kInvoice, "I_LEER2") + " / " + invoiceText(kInvoice, "I_R_BUCH");
    }

    const QString kInvoice = invoiceNumber(1);
};

} // namespace

TEST(PaymentAmount, TypedAmountsAreRead)
{
    struct Case {
        const char* text;
        std::optional<double> amount;
    };
    for (const Case& c : {Case{"50", 50.0}, Case{"50,00", 50.0}, Case{"-12,5", -12.5}, Case{"  ", 0.0},
                          Case{"zehn", std::nullopt}})
        EXPECT_EQ(PaymentBooking::amount(QString::fromUtf8(c.text)), c.amount) << c.text;
}

TEST_F(Payments, BookingsAddUpAndTheDifferenceFollows)
{
    struct Step {
        const char* amount;
        const char* art;
        const char* expected;  // paid / open / method / date
    };
    const Step steps[] = {
        {"50,00", "Überweisung", "50.00 / 69.00 / Überweisung / 15.03.2024"},
        {"69", "", "119.00 / 0.00 / Überweisung / 15.03.2024"},   // no method: the last one stays
        {"0", "Scheck", "119.00 / 0.00 / Überweisung / 15.03.2024"},  // nothing booked
        {"-19", "Erstattung", "100.00 / 19.00 / Erstattung / 15.03.2024"},  // a refund
        {"30", "Bar", "130.00 / -11.00 / Bar / 15.03.2024"},      // overpaid
    };
    for (const Step& step : steps) {
        book(QString::fromUtf8(step.amount), QString::fromUtf8(step.art));
        EXPECT_EQ(state(), QString::fromUtf8(step.expected)) << step.amount;
    }
    EXPECT_TRUE(window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->text().isEmpty());
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->text(), "15.03.2024") << "the date stays";
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("I_ZAHLT"))->text(), "130,00");
}

TEST_F(Payments, APaymentNeedsADate)
{
    for (const char* date : {"31.02.2024", "  .  .    "}) {
        messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Bitte richtiges Datum eingeben!"));
        book(QStringLiteral("50"), QStringLiteral("Bar"), QString::fromLatin1(date));
        EXPECT_EQ(state(), "0.00 / 0.00 / Bar / ") << date;
    }
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->text(), "50") << "kept for a correction";
}

TEST_F(Payments, ClearingAllBookingsOpensTheWholeTotalAgain)
{
    book(QStringLiteral("50"), QStringLiteral("Bar"));
    messages.expectBox(QStringLiteral(" S T O R N I E R E N "), QStringLiteral("Möchten Sie wirklich alles löschen?"),
                       MessageAnswer::No);
    window->editPage().PSHBUCHEN_DEL();
    EXPECT_EQ(state(), "50.00 / 69.00 / Bar / 15.03.2024");
    messages.expectBox(QStringLiteral(" S T O R N I E R E N "), QStringLiteral("Möchten Sie wirklich alles löschen?"),
                       MessageAnswer::Yes);
    window->editPage().PSHBUCHEN_DEL();
    EXPECT_EQ(state(), "0.00 / 119.00 / GELÖSCHT / ");
}

TEST_F(Payments, TheBookingLineIsEmptiedWhenTheInvoiceChanges)
{
    addInvoice(invoiceNumber(2), {{"I_WAEHRUNG", "CHF"}});
    TABRECHVERW_EDIT1& page = window->editPage();
    page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setText(QStringLiteral("10"));
    page.control<FieldEdit>(QStringLiteral("SLEART"))->setText(QStringLiteral("Bar"));
    show(invoiceNumber(2));
    EXPECT_TRUE(page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->text().isEmpty());
    EXPECT_TRUE(page.control<FieldEdit>(QStringLiteral("SLEART"))->text().isEmpty());
    for (const char* currency : {"WAEHRUNG1", "WAEHRUNG2", "WAEHRUNG3", "WAEHRUNG4"})
        EXPECT_EQ(page.control<FieldEdit>(QString::fromLatin1(currency))->text(), "CHF") << currency;
}
