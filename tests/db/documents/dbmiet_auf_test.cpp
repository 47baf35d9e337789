// Order heads: status words, new heads, standing orders, and whether a document has positions.
#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "document_fixture.h"

namespace {

using platform::runtime::Date;

// Covers the rules for order heads, first as static functions on plain values and then on real
// tables. The static tests settle which status a customer number allows and when a standing order
// falls due; the table tests check that new heads are stored with their defaults, that the status
// decides whether a due date counts, and that heads find their positions. Dates are passed in, so
// results do not depend on the clock.
TEST(OrderStatus, SevenWordsStoredTenWideInPickListOrder)
{
    const QStringList expected{"ABGELAUFEN", "IN ARBEIT ", "ANGEBOT   ", "BEHALTEN  ",
                               "DAUER EIN ", "DAUER AUS ", "VORLAGE   "};
    EXPECT_EQ(dbMiet_Auf::statusWords(), expected);
}

// Zeros and blanks both count as no customer number. Only DAUER EIN is refused for lack of one,
// with or without its trailing blanks.
TEST(OrderStatus, StandingOrderNeedsACustomerNumber)
{
    EXPECT_FALSE(dbMiet_Auf::statusAllowed(QStringLiteral("DAUER EIN "), QStringLiteral("00000")));
    EXPECT_FALSE(dbMiet_Auf::statusAllowed(QStringLiteral("DAUER EIN"), QStringLiteral("     ")));
    EXPECT_TRUE(dbMiet_Auf::statusAllowed(QStringLiteral("DAUER EIN"), QStringLiteral("00012")));
    EXPECT_TRUE(dbMiet_Auf::statusAllowed(QStringLiteral("DAUER AUS"), QStringLiteral("00000")));
    EXPECT_TRUE(dbMiet_Auf::statusAllowed(QStringLiteral("ANGEBOT"), QString()));
}

// The due date is the from date, or the until date when billing in arrears, and the order is due
// once that date less the notice days is not after today. June 15 less 5 days is June 10 and due;
// June 16 gives June 11 and is not. In arrears, June 30 less 20 days is June 10 again. An empty
// due date is not due, whatever the notice.
TEST(StandingOrder, DueFromTheDueDateLessTheNoticeDays)
{
    const Date today = Date::fromYmd(2026, 6, 10);
    const struct {
        const char* name;
        Date from;
        Date until;
        bool inArrears;
        int notice;
        bool due;
    } cases[] = {
        {"from date today", Date::fromYmd(2026, 6, 10), Date::fromYmd(2026, 7, 9), false, 0, true},
        {"from date tomorrow", Date::fromYmd(2026, 6, 11), Date::fromYmd(2026, 7, 10), false, 0, false},
        {"notice reaches today", Date::fromYmd(2026, 6, 15), Date(), false, 5, true},
        {"notice one day short", Date::fromYmd(2026, 6, 16), Date(), false, 5, false},
        {"past from date", Date::fromYmd(2026, 1, 1), Date(), false, 0, true},
        {"in arrears: until date counts", Date::fromYmd(2026, 6, 1), Date::fromYmd(2026, 6, 30), true, 0, false},
        {"in arrears with notice", Date::fromYmd(2026, 6, 1), Date::fromYmd(2026, 6, 30), true, 20, true},
        {"empty from date", Date(), Date::fromYmd(2026, 6, 1), false, 10, false},
        {"in arrears, empty until date", Date::fromYmd(2026, 6, 1), Date(), true, 10, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dbMiet_Auf::standingOrderDue(c.from, c.until, c.inArrears, c.notice, today), c.due) << c.name;
}

class OrderHeads : public telv::test::DocumentFixture {
protected:
    OrderHeads() { checkDocumentTables(); }
};

TEST_F(OrderHeads, NewHeadStartsInProgressWithAThirtyDayOffer)
{
    const Date today = Date::fromYmd(2026, 6, 10);
    {
        // The inner block closes the table before it is opened again, so the checks below read
        // what was stored and not values left in this object.
        dbMiet_Auf orders;
        ASSERT_TRUE(orders.append());
        EXPECT_TRUE(orders.writeNewHead({"000000042", "", "Meier", "Anna", "EUR"}, today));
        ASSERT_TRUE(orders.UNlock());
    }
    dbMiet_Auf orders;
    EXPECT_EQ(orders.A_STATUS.value(), QStringLiteral("IN ARBEIT "));
    EXPECT_EQ(orders.A_AUFTRAG.value(), QStringLiteral("000000042"));
    // The empty customer number passed in is stored as five zeros.
    EXPECT_EQ(orders.A_KUN_NR.value(), QStringLiteral("00000"));
    EXPECT_EQ(orders.A_KUNNAME.value().trimmed(), QStringLiteral("Meier"));
    EXPECT_EQ(orders.A_VORNAME.value().trimmed(), QStringLiteral("Anna"));
    EXPECT_EQ(orders.A_RURI_VON.value(), today);
    // Thirty days after June 10 is July 10.
    EXPECT_EQ(orders.A_RURI_BIS.value(), Date::fromYmd(2026, 7, 10));
    EXPECT_EQ(orders.A_LASTBUCH.value(), Date::fromYmd(1980, 1, 1));
    EXPECT_EQ(orders.A_RECHMODI.value(), QStringLiteral("PAUSCHAL            "));
    EXPECT_EQ(orders.A_LEER10.value().trimmed(), QStringLiteral("EUR"));
    EXPECT_FALSE(orders.A_LEER2.value());
    EXPECT_TRUE(orders.A_BEGINN.value().isEmpty());
    EXPECT_EQ(orders.A_BRU_ANGE.value(), 0.0);
}

TEST_F(OrderHeads, OnlyActiveStandingOrdersAreReportedDue)
{
    const Date today = Date::fromYmd(2026, 6, 10);
    dbMiet_Auf orders;
    ASSERT_TRUE(orders.append());
    orders.A_STATUS.assign(QStringLiteral("DAUER EIN"));
    orders.A_BEGINN.assign(today);
    ASSERT_TRUE(orders.Commit());
    EXPECT_TRUE(orders.isStandingOrderDue(today));
    // The begin date stays the same, so the status alone makes the difference.
    orders.A_STATUS.assign(QStringLiteral("DAUER AUS"));
    EXPECT_FALSE(orders.isStandingOrderDue(today));
    ASSERT_TRUE(orders.UNlock());
}

TEST_F(OrderHeads, DocumentsKnowWhetherTheyHavePositions)
{
    {
        // Three situations are prepared: order 42 has a position, order 43 has only a deleted one,
        // and order 44 gets none. The block closes these tables before the heads are opened.
        dbAuft_Art positions;
        ASSERT_TRUE(positions.append());
        positions.A_AUFTRAG.assign(QStringLiteral("000000042"));
        ASSERT_TRUE(positions.UNlock());
        ASSERT_TRUE(positions.append());
        positions.A_AUFTRAG.assign(QStringLiteral("000000043"));
        ASSERT_TRUE(positions.UNlock());
        ASSERT_TRUE(positions.DELETE());
        dbRuri_Art invoicePositions;
        ASSERT_TRUE(invoicePositions.append());
        invoicePositions.A_RECHNR.assign(QStringLiteral("000000007"));
        ASSERT_TRUE(invoicePositions.UNlock());
    }
    dbMiet_Auf orders;
    dbRURIVerw invoices;
    // Records are numbered in the order they are appended, so record 1 is order 42 and record 4
    // has an empty number. The first three invoices share number 7, the fourth has none.
    for (const char* number : {"000000042", "000000043", "000000044", ""}) {
        ASSERT_TRUE(orders.append());
        orders.A_AUFTRAG.assign(QString::fromLatin1(number));
        ASSERT_TRUE(orders.UNlock());
        ASSERT_TRUE(invoices.append());
        invoices.I_RECHNUM.assign(QString::fromLatin1(number[0] ? "000000007" : ""));
        ASSERT_TRUE(invoices.UNlock());
    }
    ASSERT_TRUE(orders.SETORDER(QString()));
    ASSERT_TRUE(orders.SETORDER(QStringLiteral("MA04")));
    const struct {
        std::uint32_t recno;
        bool has;
    } cases[] = {{1, true}, {2, false}, {3, false}, {4, false}};
    // Only record 1 has a position that counts; a deleted position and an empty number both give
    // false. The lookup must also leave the head's record and active order untouched, or a caller
    // stepping through the heads would lose its place.
    for (const auto& c : cases) {
        ASSERT_TRUE(orders.GoTo(c.recno));
        EXPECT_EQ(orders.GetIstartikel(), c.has) << c.recno;
        EXPECT_EQ(orders.RECNO(), c.recno);
        EXPECT_EQ(orders.OrderName(), QStringLiteral("MA04"));
    }
    ASSERT_TRUE(invoices.GoTo(1));
    EXPECT_TRUE(invoices.GetIstartikel());
    ASSERT_TRUE(invoices.GoTo(4));
    EXPECT_FALSE(invoices.GetIstartikel());
    // Skipping from the last record leads past the end, where there is no document and the answer
    // has to be false.
    invoices.GoBottom();
    invoices.Skip();
    ASSERT_TRUE(invoices.EoF());
    EXPECT_FALSE(invoices.GetIstartikel());
}

} // namespace
