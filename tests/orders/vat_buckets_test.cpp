// The VAT buckets on their own: first occurrence, VAT per bucket, the rate-limit box and the limit
// of five rates.
#include "orders/vat_buckets.h"
#include "scripted_message_service.h"

#include <gtest/gtest.h>

namespace {

using orders::VatBuckets;

TEST(VatBuckets, RatesFillTheBucketsInTheOrderTheyFirstOccur)
{
    telv::test::ScriptedMessageService messages;
    VatBuckets buckets;
    buckets.add(70, 1000, 0);
    buckets.add(190, 3, 0);
    buckets.add(70, 500, 100);
    buckets.add(190, 3, 0);
    const auto results = buckets.results();
    EXPECT_EQ(results[0].rate, 70);
    // Net is kept after the discount: 1000 + 500 - 100 = 1400. The VAT is 1400 * 70 / 1000 = 98,
    // so a rate of 70 means 7 %.
    EXPECT_EQ(results[0].net, 1400);
    EXPECT_EQ(results[0].discount, 100);
    EXPECT_EQ(results[0].vat, 98);
    EXPECT_EQ(results[1].rate, 190);
    // Each line of 3 alone would give 0.57, rounded to 1, and so 2 in sum; the bucket's 6 gives
    // 1.14 and so 1.
    EXPECT_EQ(results[1].net, 6);
    EXPECT_EQ(results[1].vat, 1);  // 0.0114: rounded once per bucket, not 0.01 per line
    EXPECT_EQ(results[2].rate, 0);
    EXPECT_EQ(results[2].net, 0);
    EXPECT_FALSE(buckets.warned());
}

TEST(VatBuckets, EachNewRateBeyondTheThirdWarnsOnce)
{
    telv::test::ScriptedMessageService messages;
    const QString title = QStringLiteral("ACHTUNG, MEHR ALS 3 STEUERSÄTZE!");
    const QString text = QStringLiteral("Bei mehr als 3 Steuersätze treten Fehler auf.");
    VatBuckets buckets;
    for (const Units rate : {190, 70, 107})
        buckets.add(rate, 100, 0);
    EXPECT_FALSE(buckets.warned());
    // One box is expected for three calls: the second 50 and the repeated 190 already have
    // buckets.
    messages.expectBox(title, text);
    buckets.add(50, 100, 0);
    buckets.add(50, 100, 0);
    buckets.add(190, 100, 0);
    messages.verify();
    EXPECT_TRUE(buckets.warned());
    messages.expectBox(title, text);
    buckets.add(0, 100, 0);
    messages.verify();
    // Rate 0 gets the fifth bucket for itself, although an unused bucket also reads as rate 0.
    EXPECT_EQ(buckets.results()[4].net, 100);
}

TEST(VatBuckets, MoreThanFiveDistinctRatesExceedTheBuckets)
{
    EXPECT_FALSE(VatBuckets::exceedsSlots({}));
    // Eight entries but five distinct rates, which just fit; the 25 below is the sixth.
    EXPECT_FALSE(VatBuckets::exceedsSlots({190, 70, 107, 50, 0, 190, 0, 70}));
    EXPECT_TRUE(VatBuckets::exceedsSlots({190, 70, 107, 50, 0, 25}));
}

} // namespace
