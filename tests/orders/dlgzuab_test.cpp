// The surcharge and discount dialog: prices raised or lowered by the percentage as typed, all
// positions or only the discountable ones, and when it does nothing.
#include "order_fixture.h"
#include "orders/dlgzuab.h"

#include "platform/gui/field_edit.h"

#include <QPushButton>
#include <QRadioButton>

using platform::gui::FieldEdit;
using platform::gui::MessageAnswer;
using telv::test::OrderFixture;
using telv::test::orderNumber;

namespace {

// The first order has two ordinary positions, one excluded from discounts through A_LEER2 and one
// text line with the price 0. The second order is there to show that changes stay within the order
// the dialog was opened for.
class SurchargeTest : public OrderFixture {
protected:
    SurchargeTest()
    {
        addOrder(kOrder);
        addPosition(kOrder, 1, {{"A_PREIS", 100.0}});
        addPosition(kOrder, 2, {{"A_PREIS", 19.99}});
        addPosition(kOrder, 3, {{"A_PREIS", 50.0}, {"A_LEER2", true}});
        addPosition(kOrder, 4, {{"A_PREIS", 0.0}, {"A_ART_NR", "### Text"}});
        addOrder(orderNumber(2));
        addPosition(orderNumber(2), 1, {{"A_PREIS", 10.0}});
    }
    // One run of the dialog: the sign, the percentage, all positions or not, and the answer.
    void run(bool plus, const QString& percent, bool all, const QString& question, MessageAnswer answer = MessageAnswer::Yes)
    {
        DLGZUAB dialog(nullptr, kOrder);
        messages.expectDialog<DLGZUAB>(QStringLiteral("dlgZu_Ab_VO"), [&](DLGZUAB& d) {
            EXPECT_EQ(d.windowTitle(), " Auf-Abschlag");
            // Sign, scope and percentage have to be set before PSHOK, which builds its question
            // from them.
            d.control<QPushButton>(plus ? QStringLiteral("PSHPLUS") : QStringLiteral("PSHMINUS"))->click();
            d.control<QRadioButton>(all ? QStringLiteral("RDBALLE") : QStringLiteral("RDBRABATT"))->setChecked(true);
            d.control<FieldEdit>(QStringLiteral("SLEPROZ"))->setText(percent);
            messages.expectBox(QStringLiteral("BERECHNEN!"), question, answer);
            d.PSHOK();
            // After a No the dialog stays open, so the script has to cancel it. After a Yes it
            // closes by itself.
            if (answer != MessageAnswer::Yes)
                d.PSHABBRUCH();
        });
        dialog.Show();
    }
    QStringList prices(const QString& auftrag) const
    {
        QStringList list;
        // The prices come back as stored text with two decimals, in the order of the positions.
        for (const auto& record : positionsOf(auftrag, {QStringLiteral("A_PREIS")}))
            list << record.value(QStringLiteral("A_PREIS"));
        return list;
    }

    const QString kOrder = orderNumber(1);
};

} // namespace

TEST_F(SurchargeTest, RaisesOrLowersThePricesOfTheOrderOnly)
{
    run(true, QStringLiteral("10"), true, QStringLiteral("Möchten Sie mit >  + 10,00 % < neu berechnen?"));
    EXPECT_EQ(prices(kOrder), QStringList({"110.00", "21.99", "55.00", "0.00"})) << "19.99 * 0.1 = 1.999 -> 2.00";
    // Works on the prices already raised: 110 - 11 = 99, and 21.99 - 2.199, rounded to 2.20, =
    // 19.79. Position 3 keeps its 55.00 because only discountable positions are chosen this time.
    run(false, QStringLiteral("10"), false, QStringLiteral("Möchten Sie mit >  - 10,00 % < neu berechnen?"));
    EXPECT_EQ(prices(kOrder), QStringList({"99.00", "19.79", "55.00", "0.00"})) << "the no-discount position stays";
    EXPECT_EQ(prices(orderNumber(2)), QStringList({"10.00"}));
}

TEST_F(SurchargeTest, ThePercentageCountsAsTyped)
{
    // The decimals must not be lost: 19.99 * 0.1234 = 2.4668 gives 2.47 and so 22.46, while a
    // plain 12 % would give 22.39.
    run(true, QStringLiteral("12,34"), true, QStringLiteral("Möchten Sie mit >  + 12,34 % < neu berechnen?"));
    EXPECT_EQ(prices(kOrder), QStringList({"112.34", "22.46", "56.17", "0.00"}));
}

TEST_F(SurchargeTest, NothingChangesWithoutAPercentageOrAYes)
{
    DLGZUAB dialog(nullptr, kOrder);
    messages.expectDialog<DLGZUAB>(QStringLiteral("dlgZu_Ab_VO"), [](DLGZUAB& d) {
        // The untouched dialog stands on a surcharge, on the discountable positions only and on 0
        // percent.
        EXPECT_EQ(d.control<FieldEdit>(QStringLiteral("SLEVORZ"))->text(), " + ");
        EXPECT_TRUE(d.control<QRadioButton>(QStringLiteral("RDBRABATT"))->isChecked());
        EXPECT_EQ(d.control<FieldEdit>(QStringLiteral("SLEPROZ"))->text(), "0,00");
        // No question is queued, so OK with 0 percent must return without asking.
        d.PSHOK();
        EXPECT_TRUE(d.isVisible()) << "a percentage of 0 keeps the dialog open";
        d.PSHABBRUCH();
    });
    dialog.Show();
    // The percentage is padded to five characters in the question, hence two blanks before 5,00
    // and one before 10,00.
    run(true, QStringLiteral("5"), true, QStringLiteral("Möchten Sie mit >  +  5,00 % < neu berechnen?"), MessageAnswer::No);
    EXPECT_EQ(prices(kOrder), QStringList({"100.00", "19.99", "50.00", "0.00"}));

    // An empty order number stands for no order. No script is registered, as none may be needed.
    DLGZUAB none(nullptr, QString());
    none.Show();  // without an order it closes before it is shown
    EXPECT_FALSE(none.isVisible());
}
