// Invoice totals through the calculation object with "R", "R": line discounts, buckets with their
// discounts, the credit, the second currency and the open difference after payments.
#include "calculation_fixture.h"
#include "orders/auf_ruri.h"

namespace {

using platform::dataserver::FieldValue;
using platform::runtime::Date;
using telv::test::Fields;
using telv::test::TestPosition;

const QString kRechnum = QStringLiteral("000000042");

class InvoiceTotals : public telv::test::CalculationFixture {
protected:
    // Discount 10 %: 100.00 and 50.00 at 19 %, the second excluded from the discount.
    void discountedInvoice(const Fields& fields)
    {
        Fields all{{"I_RABATT", 10.0}};
        all.insert(all.end(), fields.begin(), fields.end());
        addInvoice(kRechnum, all);
        addInvoicePosition(kRechnum, {"A", 1, 100.00});
        // 2 x 25.00 = 50.00; A_LEER2 is what excludes this line from the discount.
        addInvoicePosition(kRechnum, {"B", 2, 25.00, 19, "Stk", {{"A_LEER2", true}}});
    }

    static bool totals(const QString& rechnum = kRechnum)
    {
        // The calculation object is gone when this returns, so the tests check what it stored in
        // the tables and not its members.
        return AUF_RURI(rechnum, QStringLiteral("R"), QStringLiteral("R")).FEHLER();
    }

    double field(const char* name, const QString& rechnum = kRechnum) { return invoiceField(rechnum, name).toNumber(); }

    std::vector<double> positions(const char* name)
    {
        std::vector<double> values;
        for (const FieldValue& v : invoicePositions(kRechnum, name))
            values.push_back(v.toNumber());
        return values;
    }
};

TEST_F(InvoiceTotals, TheDiscountSparesExcludedPositionsAndTheCreditComesOffTheGross)
{
    const struct {
        const char* name;
        double credit;
        bool fehler;
        double gross;
    } cases[] = {
        {"no credit", 0, false, 166.60},
        {"credit", 16.60, false, 150.00},
        {"negative credit", -5.00, true, 166.60},
    };
    // One invoice serves all cases, so each run starts from the totals of the run before. The
    // negative credit follows a stored gross of 150.00, and getting 166.60 shows that the gross
    // was calculated again with the credit ignored, although FEHLER is set.
    discountedInvoice({});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changeInvoice(kRechnum, {{"I_GUTSCHR", c.credit}});
        if (c.credit < 0)
            m_messages.expectBox(QStringLiteral("INFO!"),
                                 QStringLiteral("Keine Negativbeträge bei der Gutschrift verwenden."));
        EXPECT_EQ(totals(), c.fehler);
        // The line total stays undiscounted; the discount is kept beside it in A_RAB_SUM.
        EXPECT_EQ(positions("A_END_PR"), (std::vector<double>{100.00, 50.00}));
        EXPECT_EQ(positions("A_RAB_SUM"), (std::vector<double>{10.00, 0.00}));
        // The rate is stored as a fraction, not as 19.
        EXPECT_EQ(field("I_1_MWST"), 0.19);
        EXPECT_EQ(field("I_1_RABATT"), 10.00);
        EXPECT_EQ(field("I_1_NETTO"), 140.00);
        EXPECT_EQ(field("I_S1_MWST"), 26.60);
        EXPECT_EQ(field("I_NET_RURI"), 140.00);
        EXPECT_EQ(field("I_RAB_SUM"), 10.00);
        EXPECT_EQ(field("I_BRU_RURI"), c.gross);
        m_messages.verify();
    }
}

TEST_F(InvoiceTotals, AChangedDiscountRateReachesLinesAndBucketsInOneRun)
{
    discountedInvoice({});
    EXPECT_FALSE(totals());
    changeInvoice(kRechnum, {{"I_RABATT", 12.5}});
    EXPECT_FALSE(totals());
    // 12.5 % of 100.00 is 12.50, which leaves 137.50 net. The tax of 26.125 rounds up to 26.13 and
    // makes the gross 163.63.
    EXPECT_EQ(positions("A_RAB_SUM"), (std::vector<double>{12.50, 0.00}));
    EXPECT_EQ(field("I_1_RABATT"), 12.50);
    EXPECT_EQ(field("I_1_NETTO"), 137.50);
    EXPECT_EQ(field("I_S1_MWST"), 26.13);
    EXPECT_EQ(field("I_BRU_RURI"), 163.63);

    changeInvoice(kRechnum, {{"I_RABATT", 0.0}});
    // Plants a stale line discount that the run has to clear although the rate is now 0. Without
    // discount the net is 150.00, the tax 28.50 and the gross 178.50.
    changeInvoicePosition(kRechnum, {{"A_RAB_SUM", 3.00}});
    EXPECT_FALSE(totals());
    EXPECT_EQ(positions("A_RAB_SUM"), (std::vector<double>{0.00, 0.00}));
    EXPECT_EQ(field("I_RAB_SUM"), 0.00);
    EXPECT_EQ(field("I_BRU_RURI"), 178.50);
}

// The lines add up to 168.07, the tax of 31.9333 rounds to 31.93 and the new gross is 200.00. The
// difference becomes gross less payment: 200.00 - 100.00 = 100.00 and 200.00 - 166.60 = 33.40.
// With no payment and no booking date it stays 0.00 and does not become the whole gross.
TEST_F(InvoiceTotals, TheOpenDifferenceFollowsTheGrossOnceAPaymentWasBooked)
{
    const struct {
        const char* name;
        Fields payment;
        double diff;
    } cases[] = {
        {"part payment", {{"I_ZAHLT", 100.00}, {"I_DIFF", 66.60}}, 100.00},
        {"paid in full", {{"I_ZAHLT", 166.60}, {"I_DIFF", 0.0}, {"I_R_BUCH", Date::fromYmd(2026, 3, 2)}}, 33.40},
        {"nothing paid", {{"I_ZAHLT", 0.0}, {"I_DIFF", 0.0}, {"I_R_BUCH", Date()}}, 0.00},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own invoice, from "000000001" on, so no payment carries over to the
        // next.
        const QString rechnum = QStringLiteral("%1").arg(++number, 9, 10, QLatin1Char('0'));
        addInvoice(rechnum, {{"I_BRU_RURI", 166.60}});
        changeInvoice(rechnum, c.payment);
        addInvoicePosition(rechnum, {"A", 1, 100.00});
        addInvoicePosition(rechnum, {"B", 1, 68.07});
        EXPECT_FALSE(totals(rechnum));
        EXPECT_EQ(field("I_BRU_RURI", rechnum), 200.00);
        EXPECT_EQ(field("I_DIFF", rechnum), c.diff);
    }
}

// Stores the totals of an earlier calculation but no positions. The run must set them all back to
// zero, and having no positions is not an error.
TEST_F(InvoiceTotals, AnInvoiceWithoutPositionsOwesNothing)
{
    addInvoice(kRechnum, {{"I_BRU_RURI", 166.60}, {"I_NET_RURI", 140.00}, {"I_RAB_SUM", 10.00}, {"I_1_MWST", 0.19},
                          {"I_1_NETTO", 140.00}, {"I_S1_MWST", 26.60}, {"I_1_RABATT", 10.00}, {"I_BRU_EURO", 85.18}});
    EXPECT_FALSE(totals());
    for (const char* name :
         {"I_BRU_RURI", "I_NET_RURI", "I_RAB_SUM", "I_1_MWST", "I_1_NETTO", "I_S1_MWST", "I_1_RABATT", "I_BRU_EURO"})
        EXPECT_EQ(field(name), 0.0) << name;
}

TEST_F(InvoiceTotals, MissingValuesHaveTheInvoiceCaption)
{
    addInvoice(kRechnum);
    // The price of 0 is what triggers the box.
    addInvoicePosition(kRechnum, {"A", 1, 0, 19});
    m_messages.expectBox(QStringLiteral("INFO-RECHNUNGSBERECHNUNG!"),
                         QStringLiteral("ES FEHLEN:\r\n\r\nPREISE, kann MINUS bedeuten.\r\n"));
    // Lower-case letters must select the invoice calculation as "R" does. The object is named here
    // because FEHLER() and warned() are asked of the same run.
    AUF_RURI calculation(kRechnum, QStringLiteral("r"), QStringLiteral("r"));
    EXPECT_TRUE(calculation.FEHLER());
    EXPECT_TRUE(calculation.warned());
}

} // namespace
