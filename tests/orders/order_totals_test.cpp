// Order totals through the calculation object with "A", "R": line totals, VAT buckets, sums and the
// second currency, written into the order only where they changed.
#include "calculation_fixture.h"
#include "db/documents/dbauft_art.h"
#include "fault_env.h"
#include "orders/auf_ruri.h"

#include <array>

namespace {

using platform::dataserver::FieldValue;
using telv::test::TestPosition;

// Runs the order totals on stored orders and checks both what is left in the tables and what the
// user was told. A test stores settings, an order and its positions, queues the expected boxes and
// has an AUF_RURI calculate, mostly through totals(). lines() then reads the line totals from the
// positions and buckets() the VAT per rate from the order. FEHLER is true after a warning, when
// the totals are still written, and after a refusal, when they are not, so the stored fields are
// checked beside it.
const QString kTitle = QStringLiteral("INFO-AUFTRAGSBERECHNUNG!");

// Another station holding the first position of an order locked.
struct PositionHolder {
    // EXPECT is used because GoogleTest's fatal ASSERT macros cannot stand in a constructor. The
    // && chain tries the lock after the record has been found. The holder has to outlive the
    // calculation, since its table owns the lock.
    explicit PositionHolder(const QString& auftrag)
    {
        EXPECT_TRUE(table.SETORDER(QStringLiteral("AA01")) && table.SEEK(auftrag) && table.RLOCK());
    }
    dbAuft_Art table;
};

// One of the order's five VAT slots. rate is a fraction, 0.19 where a position stores 19. The
// comparison is exact, so expected amounts have to be given as rounded to the cent.
struct Bucket {
    double rate, net, vat;
    friend bool operator==(const Bucket&, const Bucket&) = default;
};

std::ostream& operator<<(std::ostream& out, const Bucket& b)
{
    return out << "{" << b.rate << ", " << b.net << ", " << b.vat << "}";
}

class OrderTotals : public telv::test::CalculationFixture {
protected:
    // For slot 2 the names are A_2_MWST for the rate, A_2_NETTO for the net and A_S2_MWST for the
    // VAT amount. Unused slots are read too, so a comparison also proves them to be zero.
    std::array<Bucket, 5> buckets(const QString& auftrag)
    {
        std::array<Bucket, 5> result{};
        for (int k = 1; k <= 5; ++k) {
            const std::string n = std::to_string(k);
            result[k - 1] = {orderField(auftrag, ("A_" + n + "_MWST").c_str()).toNumber(),
                             orderField(auftrag, ("A_" + n + "_NETTO").c_str()).toNumber(),
                             orderField(auftrag, ("A_S" + n + "_MWST").c_str()).toNumber()};
        }
        return result;
    }

    std::vector<double> lines(const QString& auftrag)
    {
        std::vector<double> values;
        for (const FieldValue& v : orderPositions(auftrag, "A_LEER4"))
            values.push_back(v.toNumber());
        return values;
    }

    // Runs the order totals and returns FEHLER.
    static bool totals(const QString& auftrag)
    {
        // The object is a temporary, so tests that also need warned() build their own.
        return AUF_RURI(auftrag, QStringLiteral("A"), QStringLiteral("R")).FEHLER();
    }
};

TEST_F(OrderTotals, CasesComputeToTheCent)
{
    const struct Case {
        const char* name;
        double rate;
        // Goes into S_STR8: * multiplies the gross by the rate, 100.00 to 195.58, while / and a
        // blank both divide, 100.00 to 51.13. With a rate of 0 the second total is 0.
        const char* operation;
        std::vector<TestPosition> positions;
        // Rounded line by line: 1.25 x 3.33 = 4.1625 gives 4.16, and -1.5 x 3.33 = -4.995 gives
        // -5.00, away from zero. Positions whose article number starts with ### are text and count
        // 0.
        std::vector<double> lines;
        // VAT is taken on the bucket's sum: 0.06 x 0.19 = 0.0114 gives 0.01, where two lines of
        // 0.03 rounded singly would give 0.02. Slots fill in the order the rates first appear, so
        // position D with 19 joins the first slot. Slots left out here are 0.
        std::array<Bucket, 5> buckets;
        // The gross is the net plus the rounded VAT of the buckets, for example 40.00 + 3.80 +
        // 0.70 + 1.07 = 45.57.
        double net, gross, second;
    } cases[] = {
        {"quantity times price", 0, "/", {{"A", 1.25, 3.33}}, {4.16},
         {{{0.19, 4.16, 0.79}}}, 4.16, 4.95, 0},
        {"one rate", 0, "/", {{"A", 1, 10.00}, {"B", 2, 10.00}}, {10.00, 20.00},
         {{{0.19, 30.00, 5.70}}}, 30.00, 35.70, 0},
        {"VAT per bucket, not per line", 0, "/", {{"A", 1, 0.03}, {"B", 1, 0.03}}, {0.03, 0.03},
         {{{0.19, 0.06, 0.01}}}, 0.06, 0.07, 0},
        {"buckets by first occurrence", 0, "/",
         {{"A", 1, 10, 19}, {"B", 1, 10, 7}, {"C", 1, 10, 10.7}, {"D", 1, 10, 19}},
         {10, 10, 10, 10},
         {{{0.19, 20.00, 3.80}, {0.07, 10.00, 0.70}, {0.107, 10.00, 1.07}}}, 40.00, 45.57, 0},
        {"text lines only", 0, "/", {{"###", 2, 10}, {"### Text", 1, 5}}, {0, 0}, {}, 0, 0, 0},
        {"text lines take no part", 0, "/", {{"###", 2, 10}, {"A", 1, 10}}, {0, 10},
         {{{0.19, 10.00, 1.90}}}, 10.00, 11.90, 0},
        {"second currency multiplied", 1.955830, "*", {{"A", 1, 84.03}}, {84.03},
         {{{0.19, 84.03, 15.97}}}, 84.03, 100.00, 195.58},
        {"second currency divided", 1.955830, "/", {{"A", 1, 84.03}}, {84.03},
         {{{0.19, 84.03, 15.97}}}, 84.03, 100.00, 51.13},
        {"second currency blank operation divides", 1.955830, "", {{"A", 1, 84.03}}, {84.03},
         {{{0.19, 84.03, 15.97}}}, 84.03, 100.00, 51.13},
        {"no rate, no second currency", 0, "/", {{"A", 1, 84.03}}, {84.03},
         {{{0.19, 84.03, 15.97}}}, 84.03, 100.00, 0},
        {"negative quantity", 0, "/", {{"A", -1.5, 3.33}, {"B", 2, 3.33}}, {-5.00, 6.66},
         {{{0.19, 1.66, 0.32}}}, 1.66, 1.98, 0},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh nine-digit number per case keeps the positions of earlier cases, which stay
        // stored, out of the sums.
        const QString auftrag = QStringLiteral("%1").arg(++number, 9, 10, QLatin1Char('0'));
        setting("S_N0", c.rate);
        setting("S_STR8", c.operation);
        addOrder(auftrag);
        for (const TestPosition& p : c.positions)
            addOrderPosition(auftrag, p);
        EXPECT_FALSE(totals(auftrag));
        EXPECT_EQ(lines(auftrag), c.lines);
        EXPECT_EQ(buckets(auftrag), c.buckets);
        EXPECT_EQ(orderField(auftrag, "A_NET_ANGE").toNumber(), c.net);
        EXPECT_EQ(orderField(auftrag, "A_BRU_ANGE").toNumber(), c.gross);
        EXPECT_EQ(orderField(auftrag, "A_BRU_EURO").toNumber(), c.second);
    }
}

TEST_F(OrderTotals, LowerCaseModeLettersWorkAlike)
{
    addOrder(QStringLiteral("000000001"));
    addOrderPosition(QStringLiteral("000000001"), {"A", 1, 10});
    EXPECT_FALSE(AUF_RURI(QStringLiteral("000000001"), QStringLiteral("a"), QStringLiteral("r")).FEHLER());
    EXPECT_EQ(orderField(QStringLiteral("000000001"), "A_BRU_ANGE").toNumber(), 11.90);
}

// The fourth rate, 5, and the fifth, 16, bring one box each, and their repetitions none. The
// totals are still written: 80 net plus 9.77 VAT is 89.77.
TEST_F(OrderTotals, FromTheFourthRateOnEachNewRateWarnsOnce)
{
    const QString auftrag = QStringLiteral("000000001");
    addOrder(auftrag);
    for (const double rate : {19.0, 7.0, 10.7, 5.0, 5.0, 19.0, 16.0, 16.0})
        addOrderPosition(auftrag, {"A", 1, 10, rate});
    const QString title = QStringLiteral("ACHTUNG, MEHR ALS 3 STEUERSÄTZE!");
    const QString text = QStringLiteral("Bei mehr als 3 Steuersätze treten Fehler auf.");
    m_messages.expectBox(title, text).expectBox(title, text);
    AUF_RURI calculation(auftrag, QStringLiteral("A"), QStringLiteral("R"));
    EXPECT_TRUE(calculation.FEHLER());
    // warned() tells the two kinds of FEHLER apart: true here, false when a sixth rate stops the
    // calculation.
    EXPECT_TRUE(calculation.warned());
    const std::array<Bucket, 5> expected{
        {{0.19, 20, 3.80}, {0.07, 10, 0.70}, {0.107, 10, 1.07}, {0.05, 20, 1.00}, {0.16, 20, 3.20}}};
    EXPECT_EQ(buckets(auftrag), expected);
    EXPECT_EQ(orderField(auftrag, "A_BRU_ANGE").toNumber(), 89.77);
}

// A rate of 0 counts as a rate of its own and makes the sixth. The refusal is decided before
// anything is written or warned about: its box is the one queued, with none for the fourth and
// fifth rate.
TEST_F(OrderTotals, ASixthRateRefusesTheTotalsAndWritesNothing)
{
    const QString auftrag = QStringLiteral("000000001");
    addOrder(auftrag, {{"A_BRU_ANGE", 1.00}});
    for (const double rate : {19.0, 7.0, 10.7, 5.0, 16.0, 0.0})
        addOrderPosition(auftrag, {"A", 1, 10, rate});
    m_messages.expectBox(QStringLiteral("ACHTUNG, MEHR ALS 5 STEUERSÄTZE!"),
                         QStringLiteral("Ein Beleg kann höchstens 5 verschiedene Steuersätze tragen.\r\n"
                                        "Die Summen wurden nicht berechnet, es wurde nichts gespeichert."));
    // Created after the order is stored, so that it counts the changes made by the calculation
    // alone.
    const telv::test::ChangeCounter disk;
    AUF_RURI calculation(auftrag, QStringLiteral("A"), QStringLiteral("R"));
    EXPECT_EQ(disk.changes(), 0);
    EXPECT_TRUE(calculation.FEHLER());
    EXPECT_FALSE(calculation.warned());
    EXPECT_EQ(lines(auftrag), std::vector<double>(6, 0.0));
    EXPECT_EQ(orderField(auftrag, "A_BRU_ANGE").toNumber(), 1.00);
}

// The 5.00 at rate 0 goes into a slot without VAT, and 10 + 1.90 + 5 = 16.90 is written although
// FEHLER reports the warning.
TEST_F(OrderTotals, ARateOfZeroHasItsOwnBucketAndWarnsUnlessSwitchedOff)
{
    const QString auftrag = QStringLiteral("000000001");
    addOrder(auftrag);
    addOrderPosition(auftrag, {"A", 1, 10, 19});
    addOrderPosition(auftrag, {"B", 1, 5, 0});
    m_messages.expectBox(kTitle, QStringLiteral("ES FEHLEN:\r\n\r\nMWST  ,\tevtl. kein RICHTIGES Ergebnis."));
    EXPECT_TRUE(totals(auftrag));
    const std::array<Bucket, 5> expected{{{0.19, 10, 1.90}, {0, 5, 0}}};
    EXPECT_EQ(buckets(auftrag), expected);
    EXPECT_EQ(orderField(auftrag, "A_BRU_ANGE").toNumber(), 16.90);
    m_messages.verify();

    // The fourth character of S_STR6 governs the VAT entry; with 0 there nothing is left to list,
    // and FEHLER is false.
    setting("S_STR6", "1110");
    EXPECT_FALSE(totals(auftrag));
}

// A lacks the unit, B unit and price, C the quantity. The unit is missing twice but listed once,
// and the empty text line adds nothing, not even for its rate of 0.
TEST_F(OrderTotals, MissingValuesAreListedOnceAsTheSwitchesLeaveThem)
{
    const QString auftrag = QStringLiteral("000000001");
    addOrder(auftrag);
    addOrderPosition(auftrag, {"A", 1, 10, 19, ""});
    addOrderPosition(auftrag, {"B", 1, 0, 19, ""});
    addOrderPosition(auftrag, {"C", 0, 10, 19});
    addOrderPosition(auftrag, {"### leer", 0, 0, 0, ""});
    const QString unit = QStringLiteral("EINHEIT nicht da.\r\n");
    const QString price = QStringLiteral("PREISE, kann MINUS bedeuten.\r\n");
    const QString quantity = QStringLiteral("ANZAHL, kann MINUS bedeuten.\r\n");
    const struct {
        // The characters stand for unit, price and quantity in turn. A 0 switches its check off,
        // while a character that is not there leaves it on: "11" still lists the quantity, and
        // "00" lists it alone.
        const char* switches;
        QString listed;
    } cases[] = {
        {"1111", unit + price + quantity},
        {"", unit + price + quantity},
        {"0111", price + quantity},
        {"1011", unit + quantity},
        {"1101", unit + price},
        {"11", unit + price + quantity},
        {"0000", {}},
        {"00", quantity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.switches);
        setting("S_STR6", c.switches);
        if (!c.listed.isEmpty())
            m_messages.expectBox(kTitle, QStringLiteral("ES FEHLEN:\r\n\r\n") + c.listed);
        EXPECT_EQ(totals(auftrag), !c.listed.isEmpty());
        m_messages.verify();
    }
    EXPECT_EQ(orderField(auftrag, "A_NET_ANGE").toNumber(), 10.00);
}

// The first run fills two slots, for 7 and 19. Once the first position also has 19, one slot with
// 20.00 remains, and the second must return to zero or the order would carry VAT that no position
// has.
TEST_F(OrderTotals, ABucketNoLongerUsedIsCleared)
{
    const QString auftrag = QStringLiteral("000000001");
    addOrder(auftrag);
    addOrderPosition(auftrag, {"A", 1, 10, 7});
    addOrderPosition(auftrag, {"B", 1, 10, 19});
    EXPECT_FALSE(totals(auftrag));
    changeOrderPosition(auftrag, {{"A_MWST", 19.0}});
    EXPECT_FALSE(totals(auftrag));
    const std::array<Bucket, 5> expected{{{0.19, 20, 3.80}}};
    EXPECT_EQ(buckets(auftrag), expected);
}

// At 19 %, 0.05 has 0.01 VAT; at 0 %, 0.06 has none. The gross is 0.06 both times while net and
// bucket differ, so comparing the gross alone would miss the change.
TEST_F(OrderTotals, AChangedNetIsWrittenWhenTheGrossStaysTheSame)
{
    const QString auftrag = QStringLiteral("000000001");
    setting("S_STR6", "1110");
    addOrder(auftrag);
    addOrderPosition(auftrag, {"A", 1, 0.05, 19});
    EXPECT_FALSE(totals(auftrag));
    EXPECT_EQ(orderField(auftrag, "A_BRU_ANGE").toNumber(), 0.06);
    changeOrderPosition(auftrag, {{"A_PREIS", 0.06}, {"A_MWST", 0.0}});
    EXPECT_FALSE(totals(auftrag));
    EXPECT_EQ(orderField(auftrag, "A_BRU_ANGE").toNumber(), 0.06);
    EXPECT_EQ(orderField(auftrag, "A_NET_ANGE").toNumber(), 0.06);
    const std::array<Bucket, 5> expected{{{0, 0.06, 0}}};
    EXPECT_EQ(buckets(auftrag), expected);
}

TEST_F(OrderTotals, AnOrderWithoutPositionsGetsZeroTotals)
{
    const QString auftrag = QStringLiteral("000000001");
    addOrder(auftrag, {{"A_BRU_ANGE", 35.70}, {"A_NET_ANGE", 30.00}, {"A_BRU_EURO", 18.25}, {"A_1_MWST", 0.19},
                       {"A_1_NETTO", 30.00}, {"A_S1_MWST", 5.70}});
    EXPECT_FALSE(totals(auftrag));
    EXPECT_EQ(buckets(auftrag), (std::array<Bucket, 5>{}));
    EXPECT_EQ(orderField(auftrag, "A_BRU_ANGE").toNumber(), 0.0);
    EXPECT_EQ(orderField(auftrag, "A_NET_ANGE").toNumber(), 0.0);
    EXPECT_EQ(orderField(auftrag, "A_BRU_EURO").toNumber(), 0.0);
}

// The second number has eight digits and is the beginning of 000000012, so a search by partial key
// would land on that order. It must not be calculated in place of the one asked for.
TEST_F(OrderTotals, AnUnknownOrderIsLeftAloneWithoutFailure)
{
    addOrder(QStringLiteral("000000012"));
    addOrderPosition(QStringLiteral("000000012"), {"A", 1, 10});
    const telv::test::ChangeCounter disk;
    EXPECT_FALSE(totals(QStringLiteral("000000001")));
    EXPECT_FALSE(totals(QStringLiteral("00000001")));
    EXPECT_EQ(disk.changes(), 0);
}

TEST_F(OrderTotals, ARefusedPositionLockKeepsItsStoredLineTotal)
{
    const QString auftrag = QStringLiteral("000000001");
    addOrder(auftrag);
    addOrderPosition(auftrag, {"A", 1, 10, 19, "Stk", {{"A_LEER4", 5.00}}});
    addOrderPosition(auftrag, {"B", 1, 10, 19});
    PositionHolder holder(auftrag);
    m_messages.expectBox(QStringLiteral("Achtung!"),
                         QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                         platform::gui::MessageAnswer::No);
    EXPECT_FALSE(totals(auftrag));
    EXPECT_EQ(lines(auftrag), (std::vector<double>{5.00, 10.00}));
    EXPECT_EQ(orderField(auftrag, "A_NET_ANGE").toNumber(), 15.00);
    EXPECT_EQ(orderField(auftrag, "A_BRU_ANGE").toNumber(), 17.85);
}

// The fields hold at most 999.999.999,99: a line or a sum beyond is refused with a box, never left
// half written behind a retry question.
TEST_F(OrderTotals, AnAmountBeyondItsFieldRefusesTheTotals)
{
    const QString kTooLarge = QStringLiteral("ACHTUNG, BETRAG ZU GROSS!");
    const QString lineTooLarge = QStringLiteral("000000001");
    addOrder(lineTooLarge, {{"A_BRU_ANGE", 1.00}});
    addOrderPosition(lineTooLarge, {"A", 2, 10});
    // 10000 x 100000 is 1,000,000,000 and exceeds the field. Line A would come to 20 and fit, yet
    // it stays at 0 too, because the amounts are checked before the first line is written.
    addOrderPosition(lineTooLarge, {"B", 10000, 100000, 0});
    // No box about missing VAT is queued although line B has rate 0, so the refusal comes ahead of
    // that list.
    m_messages.expectBox(kTooLarge, QStringLiteral("Ein Betrag des Belegs hat mehr Stellen, als sein Feld fasst "
                                                   "(höchstens 999.999.999,99).\r\n"
                                                   "Die Summen wurden nicht berechnet, es wurde nichts gespeichert."));
    {
        const telv::test::ChangeCounter disk;
        EXPECT_TRUE(totals(lineTooLarge));
        EXPECT_EQ(disk.changes(), 0);
    }
    m_messages.verify();
    EXPECT_EQ(lines(lineTooLarge), (std::vector<double>{0.00, 0.00}));
    EXPECT_EQ(orderField(lineTooLarge, "A_BRU_ANGE").toNumber(), 1.00);

    // Every line fits, their sum does not: the lines are right, the sums stay as they were.
    const QString sumTooLarge = QStringLiteral("000000002");
    addOrder(sumTooLarge, {{"A_BRU_ANGE", 1.00}});
    addOrderPosition(sumTooLarge, {"A", 1, 600000000, 0});
    // Twice 600,000,000 fits line by line but adds up to 1,200,000,000. The lines are stored in
    // this case, so the box says just that the sums were not saved.
    addOrderPosition(sumTooLarge, {"B", 1, 600000000, 0});
    m_messages.expectBox(kTooLarge, QStringLiteral("Ein Betrag des Belegs hat mehr Stellen, als sein Feld fasst "
                                                   "(höchstens 999.999.999,99).\r\n"
                                                   "Die Summen wurden nicht gespeichert."));
    EXPECT_TRUE(totals(sumTooLarge));
    m_messages.verify();
    EXPECT_EQ(lines(sumTooLarge), (std::vector<double>{600000000.00, 600000000.00}));
    EXPECT_EQ(orderField(sumTooLarge, "A_BRU_ANGE").toNumber(), 1.00);
    EXPECT_EQ(orderField(sumTooLarge, "A_NET_ANGE").toNumber(), 0.00);
}

} // namespace
