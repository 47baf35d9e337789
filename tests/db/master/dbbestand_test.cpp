/*
 * Keeps the stock of articles in BESTAND and checks lookup, booking and the display of what
 * remains. What remains is B_LA_GRUND minus B_LA_IST; a booking adds to B_LA_IST, and its result
 * tells whether the remainder has dropped below B_LA_MIN. Bookings and first lookups are also run
 * from several stations at once, where neither a quantity may get lost nor a second record arise.
 */
#include "db/master/dbbestand.h"

#include "master_fixture.h"

using Booking = dbBESTAND::Booking;

namespace {

class Stock : public telv::test::MasterFixture {
protected:
    void SetUp() override { runCheck({"BESTAND"}); }

    // The stock record of article 42 with goods received, sold and the minimum.
    void keep(double received, double sold, double minimum)
    {
        dbBESTAND bestand;
        ASSERT_TRUE(bestand.findOrAppend(42));
        ASSERT_TRUE(bestand.RLOCK());
        bestand.B_LA_GRUND.assign(received);
        bestand.B_LA_IST.assign(sold);
        bestand.B_LA_MIN.assign(minimum);
        ASSERT_TRUE(bestand.UNlock());
    }

    // Reads through a new object; -1 stands for an article without a record, which differs from a
    // record with nothing sold.
    static double sold()
    {
        dbBESTAND bestand;
        return bestand.seekArticle(42) ? bestand.B_LA_IST.value().toNumber() : -1;
    }
};

TEST_F(Stock, TheFirstLookupAppendsTheRecordAndLaterOnesFindIt)
{
    dbBESTAND bestand;
    ASSERT_EQ(bestand.OrderName(), QStringLiteral("B01"));
    // Article number 0 is refused and appends nothing, as the count of two at the end confirms.
    EXPECT_FALSE(bestand.findOrAppend(0));
    ASSERT_TRUE(bestand.findOrAppend(42));
    EXPECT_EQ(bestand.B_ART_NR.value().toNumber(), 42.0);
    EXPECT_EQ(bestand.B_LA_GRUND.value().toNumber(), 0.0);
    ASSERT_TRUE(bestand.findOrAppend(42));
    ASSERT_TRUE(bestand.findOrAppend(43));
    EXPECT_EQ(bestand.RECCOUNT(), 2u);
}

TEST_F(Stock, ArticlesWithoutStockKeepingBookNothingAndShowKeineVorgaben)
{
    dbBESTAND none;
    EXPECT_EQ(none.remainingStock(42), QStringLiteral("Keine Vorgaben"));
    EXPECT_EQ(none.book(42, 2), Booking::NotKept);
    EXPECT_EQ(none.RECCOUNT(), 0u);
    none.Close();
    // A record in which all three values are zero is treated like a missing one: nothing is booked
    // and B_LA_IST stays 0.
    keep(0, 0, 0);
    dbBESTAND bestand;
    EXPECT_EQ(bestand.book(42, 2), Booking::NotKept);
    EXPECT_EQ(bestand.remainingStock(42), QStringLiteral("Keine Vorgaben"));
    EXPECT_EQ(sold(), 0.0);
}

TEST_F(Stock, BookingsAddUpAndStockMayFallBelowZero)
{
    // Of 5 received, 2.5 remain after the first booking, still above the minimum of 2. The next
    // leaves 1.5 and is booked all the same, only reported as BelowMinimum. 3.25 more gives -1.75,
    // and the return of 1.75 brings it to 0, which is still below 2. The sum sold is 2.5 + 1 +
    // 3.25 - 1.75 = 5.
    keep(5, 0, 2);
    dbBESTAND bestand;
    EXPECT_EQ(bestand.book(42, 2.5), Booking::Booked);
    EXPECT_EQ(bestand.remainingStock(42), QStringLiteral("2,50"));
    EXPECT_EQ(bestand.book(42, 1), Booking::BelowMinimum);
    EXPECT_EQ(bestand.book(42, 3.25), Booking::BelowMinimum);
    EXPECT_EQ(bestand.remainingStock(42), QStringLiteral("-1,75"));
    EXPECT_EQ(bestand.book(42, -1.75), Booking::BelowMinimum);
    EXPECT_EQ(bestand.remainingStock(42), QStringLiteral("0,00"));
    EXPECT_DOUBLE_EQ(sold(), 5.0);
}

TEST_F(Stock, TwoStationsBookingAtOnceLoseNothing)
{
    // Two stations book 25 times 1.5, together 75. With 1000 received and a minimum of 0, every
    // booking must return Booked, so another result means a failure.
    keep(1000, 0, 0);
    ASSERT_TRUE(inStations(2, [](int) {
        dbBESTAND bestand;
        for (int i = 0; i < 25; ++i)
            if (bestand.book(42, 1.5) != Booking::Booked)
                return false;
        return true;
    }));
    EXPECT_DOUBLE_EQ(sold(), 75.0);
}

TEST_F(Stock, TwoStationsOpeningANewArticleAtOnceMakeOneRecord)
{
    // Three stations ask for the same 20 articles. If looking up and appending were not one step
    // under a lock, two of them could both miss a record and both append it.
    ASSERT_TRUE(inStations(3, [](int) {
        for (double article = 1; article <= 20; ++article) {
            dbBESTAND bestand;
            if (!bestand.findOrAppend(article))
                return false;
        }
        return true;
    }));
    dbBESTAND bestand;
    EXPECT_EQ(bestand.RECCOUNT(), 20u);
}

} // namespace
