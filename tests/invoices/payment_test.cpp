// Payments on the edit page of the invoice register: booking amounts on an invoice of 119.00 step
// by step, refunds and overpayment, the payment date, and clearing every booking.
#include "invoice_fixture.h"

#include "db/documents/dbruriverw.h"
#include "invoices/payment_booking.h"
#include "orders/auf_ruri.h"
#include "platform/gui/field_edit.h"
#include "platform/gui/gridbrowser.h"

#include <QLineEdit>
#include <QTest>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using platform::runtime::Date;
using telv::test::invoiceNumber;

namespace {

// Tests booking, refunding and clearing payments on a single invoice of 119.00. book() fills the
// booking line of the edit page and runs the booking command. The result is then read in three
// places: state() takes the stored fields, shownOpenAmount() the edit page and listedOpenAmount()
// the list. Bookings add up on the same record, so within a test each step starts from what the
// step before left. A test that expects a message box has to register it before the command that
// raises it.
class Payments : public telv::test::InvoiceFixture {
protected:
    Payments()
    {
        // A method is stored from the start, so a refused booking can be told from one that wrote
        // its method: after a refusal state() still ends in "Bar" and an empty date.
        addInvoice(kInvoice, {{"I_BRU_RURI", 119.0}, {"I_LEER2", "Bar"}});
        // Opened only once the invoice exists, because most tests go to the edit page without
        // choosing an invoice first.
        open(true);
    }
    void book(const QString& amount, const QString& art, const QString& date = QStringLiteral("15.03.2024"))
    {
        TABRECHVERW_EDIT1& page = window->editPage();
        // All three entries are set on each call, so nothing left over from an earlier booking
        // gets into this one. The texts are put in directly and not key by key; limits that act
        // while typing need their own test.
        page.control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->setText(date);
        page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setText(amount);
        page.control<FieldEdit>(QStringLiteral("SLEART"))->setText(art);
        page.PSHBUCHEN();
    }
    // "Ausstehender Betrag:" of the edit page.
    QString shownOpenAmount() const
    {
        // This is the screen form with a decimal comma, such as "69,00", whereas state() gives the
        // stored form "69.00".
        return window->editPage().control<QLineEdit>(QStringLiteral("I_DIFF"))->text().trimmed();
    }
    // "Differenz:" of the invoice's row in the list.
    QString listedOpenAmount(const QString& rechnum) const
    {
        // The grid is refreshed first, so the rows show what was written since the list was last
        // drawn.
        platform::gui::GridBrowser* list = window->listPage().grid();
        list->refresh();
        for (int row = 0; row < list->rowCountShown(); ++row)
            if (list->cellText(row, 0).trimmed() == rechnum)
                return list->cellText(row, 8).trimmed();
        // A text that cannot be mistaken for an amount, so a missing row is recognisable in the
        // failure message.
        return QStringLiteral("<not listed>");
    }
    // Joins paid sum, open amount, method and payment date as stored. An invoice without bookings
    // reads "0.00 / 0.00 / Bar / ": the stored difference is zero although 119.00 is open, and the
    // empty date leaves the end blank.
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
        std::optional<Money> amount;
    };
    // Blank input counts as an amount of zero, while a word gives no value at all; callers have to
    // keep the two apart. A single decimal means tenths: "-12,5" is -1250 cents.
    for (const Case& c : {Case{"50", Money::fromCents(5000)}, Case{"50,00", Money::fromCents(5000)},
                          Case{"-12,5", Money::fromCents(-1250)}, Case{"  ", Money()}, Case{"zehn", std::nullopt}})
        EXPECT_EQ(PaymentBooking::amount(QString::fromUtf8(c.text)), c.amount) << c.text;
}

TEST_F(Payments, BookingsAddUpAndTheDifferenceFollows)
{
    struct Step {
        const char* amount;
        const char* art;
        const char* expected;  // paid / open / method / date
    };
    // Each line continues from the one before: 119 - 50 = 69 open, then 50 + 69 = 119 paid, 119 -
    // 19 = 100 after the refund, and 100 + 30 = 130, which leaves 119 - 130 = -11. Moving or
    // removing a step changes all expected values after it.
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
    // A successful booking empties the amount, so pressing the button again does not book it
    // twice, while the date stays for the next payment.
    EXPECT_TRUE(window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->text().isEmpty());
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->text(), "15.03.2024") << "the date stays";
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("I_ZAHLT"))->text(), "130,00");
}

TEST_F(Payments, APaymentNeedsADate)
{
    // One date that does not exist in the calendar and one empty date mask; both must end in the
    // same message.
    for (const char* date : {"31.02.2024", "  .  .    "}) {
        messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Bitte richtiges Datum eingeben!"));
        book(QStringLiteral("50"), QStringLiteral("Bar"), QString::fromLatin1(date));
        // The check comes before anything is written: paid sum, difference and date are all still
        // untouched.
        EXPECT_EQ(state(), "0.00 / 0.00 / Bar / ") << date;
    }
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->text(), "50") << "kept for a correction";
}

TEST_F(Payments, ClearingAllBookingsOpensTheWholeTotalAgain)
{
    book(QStringLiteral("50"), QStringLiteral("Bar"));
    // Answered No first, with a payment already booked, to show that the question alone changes
    // nothing.
    messages.expectBox(QStringLiteral(" S T O R N I E R E N "), QStringLiteral("Möchten Sie wirklich alles löschen?"),
                       MessageAnswer::No);
    window->editPage().PSHBUCHEN_DEL();
    EXPECT_EQ(state(), "50.00 / 69.00 / Bar / 15.03.2024");
    messages.expectBox(QStringLiteral(" S T O R N I E R E N "), QStringLiteral("Möchten Sie wirklich alles löschen?"),
                       MessageAnswer::Yes);
    window->editPage().PSHBUCHEN_DEL();
    // As if nothing had ever been booked: no difference stored, the whole total open.
    EXPECT_EQ(state(), "0.00 / 0.00 / GELÖSCHT / ");
    // The stored difference is 0.00 here, yet the page shows 119,00. It therefore cannot simply
    // show the stored field, which reads the same for an invoice that was never paid.
    EXPECT_EQ(shownOpenAmount(), "119,00");
}

TEST_F(Payments, WhatIsOpenIsShownAlsoBeforeAnythingIsPaid)
{
    // Fully paid without a stored difference: 238.00 - 238.00 leaves 0,00.
    addInvoice(invoiceNumber(2), {{"I_BRU_RURI", 238.0}, {"I_ZAHLT", 238.0}, {"I_R_BUCH", Date::fromYmd(2024, 3, 1)}});
    // Nothing is paid here, but the date in I_LEER7 is enough for the open amount to be shown as
    // 0,00 and not as 50,00.
    addInvoice(invoiceNumber(3), {{"I_BRU_RURI", 50.0}, {"I_LEER7", Date::fromYmd(2024, 3, 1)}});
    struct Case {
        QString invoice;
        const char* shown;
    };
    for (const Case& c : {Case{kInvoice, "119,00"}, Case{invoiceNumber(2), "0,00"}, Case{invoiceNumber(3), "0,00"}}) {
        show(c.invoice);
        EXPECT_EQ(shownOpenAmount(), c.shown) << c.invoice.toStdString();
        // Edit page and list have to agree on the open amount for the same invoice.
        EXPECT_EQ(listedOpenAmount(c.invoice), c.shown) << c.invoice.toStdString();
    }
    // The loop ended on invoice 3; without going back, the payment would be booked there.
    show(kInvoice);
    book(QStringLiteral("50"), QStringLiteral("Bar"));
    EXPECT_EQ(shownOpenAmount(), "69,00");
    EXPECT_EQ(listedOpenAmount(kInvoice), "69,00");
}

TEST_F(Payments, ATypedCreditCountsAtOnceAndANegativeOneIsRefused)
{
    // Gives the invoice a position of 100.00 before the credit is typed. The total expected
    // afterwards is 119.00 - 19.00 = 100.00.
    addInvoicePosition(kInvoice, 1, {{"A_ART_NR", "Z-1"}, {"A_GRUND_PR", 100.0}});
    auto* credit = window->editPage().control<FieldEdit>(QStringLiteral("I_GUTSCHR"));
    // Plays a user's entry. Qt clears the modified mark in setText(), so it is set again by hand
    // before Return takes the value over.
    const auto type = [credit](const char* text) {
        credit->setText(QString::fromLatin1(text));
        credit->setModified(true);
        QTest::keyClick(credit, Qt::Key_Return);
    };
    // The total follows the credit at once, so the payment booked next counts against it.
    type("19,00");
    EXPECT_EQ(invoiceText(kInvoice, "I_GUTSCHR"), "19.00");
    EXPECT_EQ(invoiceText(kInvoice, "I_BRU_RURI"), "100.00");
    book(QStringLiteral("50"), QStringLiteral("Bar"));
    // The open amount is worked out from the reduced total: 100.00 - 50.00 = 50.00, not 69.00.
    EXPECT_EQ(state(), "50.00 / 50.00 / Bar / 15.03.2024");
    EXPECT_EQ(shownOpenAmount(), "50,00");

    // A negative credit is refused where it is typed and never stored.
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Keine Negativbeträge bei der Gutschrift verwenden."));
    type("-5,00");
    messages.verify();
    // After the refusal the field goes back to the last accepted credit, so the page and the
    // record show the same value.
    EXPECT_EQ(credit->text(), "19,00");
    EXPECT_EQ(invoiceText(kInvoice, "I_GUTSCHR"), "19.00");
    // So no later recalculation warns of it.
    EXPECT_TRUE(window->SAVEWIN());
    EXPECT_FALSE(AUF_RURI(kInvoice, QStringLiteral("R"), QStringLiteral("R")).FEHLER());
    messages.verify();
}

// The amount fields hold at most 999.999.999,99: a booking whose paid sum or open amount would not
// fit is refused whole and stays in the booking line; so is a credit that would take the total
// beyond its field.
TEST_F(Payments, AnAmountBeyondItsFieldIsRefusedWhole)
{
    const QString refused = QStringLiteral("Der Betrag wurde nicht gebucht: die gezahlte Summe oder der offene Betrag "
                                           "hätte mehr Stellen, als das Feld fasst (höchstens 999.999.999,99).");
    // A normal booking first, so that the refused ones have a paid sum, a method and a date they
    // could damage.
    book(QStringLiteral("50"), QStringLiteral("Bar"));
    for (const char* amount : {"999999999,99", "-999999999,99"}) {
        messages.expectBox(QStringLiteral("INFO"), refused);
        // Method and date differ from the first booking, so a booking written only in part would
        // be visible in state().
        book(QString::fromLatin1(amount), QStringLiteral("Scheck"), QStringLiteral("16.03.2024"));
        messages.verify();
        EXPECT_EQ(state(), QStringLiteral("50.00 / 69.00 / Bar / 15.03.2024")) << amount;
        EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->text(), QString::fromLatin1(amount))
            << "kept for a correction";
    }

    addInvoicePosition(kInvoice, 1, {{"A_ART_NR", "Z-1"}, {"A_GRUND_PR", 100.0}});
    auto* credit = window->editPage().control<FieldEdit>(QStringLiteral("I_GUTSCHR"));
    // 119,00 less this credit is -999.999.880,99, far below the lower limit of -99.999.999,99
    // named in the message.
    credit->setText(QStringLiteral("999999999,99"));
    credit->setModified(true);
    messages.expectBox(QStringLiteral("INFO!"), QStringLiteral("Mit dieser Gutschrift läge der Rechnungsbetrag außerhalb "
                                                               "dessen, was sein Feld fasst (-99.999.999,99 bis "
                                                               "999.999.999,99)."));
    QTest::keyClick(credit, Qt::Key_Return);
    messages.verify();
    EXPECT_EQ(credit->text(), "0,00");
    EXPECT_EQ(invoiceText(kInvoice, "I_GUTSCHR"), "0.00");
    EXPECT_TRUE(window->SAVEWIN());
    EXPECT_FALSE(AUF_RURI(kInvoice, QStringLiteral("R"), QStringLiteral("R")).FEHLER());
    // Neither saving nor building AUF_RURI for the invoice afterwards may bring the refused credit
    // into the total.
    EXPECT_EQ(invoiceText(kInvoice, "I_BRU_RURI"), "119.00");
}

// The payment method goes into I_LEER2 (20 characters): typing stops there with a tone, so a
// booking never fails half way on a method too long and leaves its amount in the line to be booked
// a second time.
TEST_F(Payments, ThePaymentMethodStopsAtItsFieldsWidth)
{
    TABRECHVERW_EDIT1& page = window->editPage();
    auto* art = page.control<FieldEdit>(QStringLiteral("SLEART"));
    art->setFocus();
    // Sent as single key strokes, because the limit under test acts while typing.
    QTest::keyClicks(art, QStringLiteral("Überweisung auf Konto 1234567890"));
    EXPECT_EQ(art->text().toStdString(), "Überweisung auf Kont");
    // The text has 32 characters and the field takes 20, so 32 - 20 = 12 key strokes are turned
    // away, each with its own tone. The umlaut counts as one character.
    EXPECT_EQ(messages.beeps(), 12);
    page.control<FieldEdit>(QStringLiteral("SLEZAHLDAT"))->setText(QStringLiteral("15.03.2024"));
    page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setText(QStringLiteral("50"));
    page.PSHBUCHEN();
    // The stored method is exactly the text the field shows, so nothing more is cut between page
    // and record.
    EXPECT_EQ(state().toStdString(), "50.00 / 69.00 / Überweisung auf Kont / 15.03.2024");
    EXPECT_TRUE(page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->text().isEmpty());
}

TEST_F(Payments, TheBookingLineIsEmptiedWhenTheInvoiceChanges)
{
    addInvoice(invoiceNumber(2), {{"I_WAEHRUNG", "CHF"}});
    TABRECHVERW_EDIT1& page = window->editPage();
    page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->setText(QStringLiteral("10"));
    page.control<FieldEdit>(QStringLiteral("SLEART"))->setText(QStringLiteral("Bar"));
    // Amount and method were typed but not booked. They must not survive the change, or the next
    // booking would put them on the wrong invoice.
    show(invoiceNumber(2));
    EXPECT_TRUE(page.control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->text().isEmpty());
    EXPECT_TRUE(page.control<FieldEdit>(QStringLiteral("SLEART"))->text().isEmpty());
    // All four currency fields of the page follow the invoice now shown.
    for (const char* currency : {"WAEHRUNG1", "WAEHRUNG2", "WAEHRUNG3", "WAEHRUNG4"})
        EXPECT_EQ(page.control<FieldEdit>(QString::fromLatin1(currency))->text(), "CHF") << currency;
}

TEST_F(Payments, APaymentWhoseLockIsGivenUpIsNotBookedAndTheAmountStaysForARetry)
{
    // Another station holds the invoice.
    dbRURIVerw other;
    other.SETORDER(QStringLiteral("I03"));
    ASSERT_TRUE(other.SEEK(platform::dataserver::FieldValue(kInvoice)));
    // A second handle on the table plays the other station. It keeps the lock until UNlock()
    // below, so the booking in between cannot get the record.
    ASSERT_TRUE(other.superRLOCK());
    // No gives up the retry, and only then does the second message report that nothing was booked.
    messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                       MessageAnswer::No);
    messages.expectBox(QStringLiteral("INFO"), QStringLiteral("Die Zahlung wurde nicht gebucht."));
    book(QStringLiteral("50,00"), QStringLiteral("Bar"));
    messages.verify();
    EXPECT_EQ(state(), "0.00 / 0.00 / Bar / ");
    EXPECT_EQ(window->editPage().control<FieldEdit>(QStringLiteral("SLEZAHLUNG"))->text(), "50,00");

    // Once the other station is done, the same amount is booked.
    other.UNlock();
    other.Close();
    // Called directly and not through book(), which would fill the line again. The result shows
    // that amount, method and date were all still there after the failed attempt.
    window->editPage().PSHBUCHEN();
    EXPECT_EQ(state(), "50.00 / 69.00 / Bar / 15.03.2024");
}
