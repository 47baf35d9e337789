/*
 * Pins Money as a whole number of cents: an amount is rounded once on the way in, and sums,
 * differences and comparisons are exact from then on.
 */
#include "util/money.h"

#include <gtest/gtest.h>

TEST(Money, AStoredOrTypedAmountIsRoundedToCentsOnce)
{
    // 1.005 is held as a double just below it, and times 100 it gives 100.49999999999999. Plain
    // rounding of that product would yield 100 cents, not 101.
    struct Case {
        double value;
        std::int64_t cents;
    } const cases[] = {
        {2.675, 268}, {1.005, 101}, {-2.675, -268}, {0.004, 0}, {-0.004, 0}, {999.995, 100000},
        {119.0, 11900}, {-11.0, -1100}, {1234567890.12, 123456789012},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Money::of(c.value).cents(), c.cents) << c.value;
}

TEST(Money, SumsAndDifferencesAreExact)
{
    // A tenth of a unit has no exact double: added in doubles the sum drifts, in cents it does not.
    Money sum;
    double drifting = 0;
    for (int i = 0; i < 1000; ++i) {
        sum += Money::of(0.1);
        drifting += 0.1;
    }
    EXPECT_EQ(sum, Money::of(100.0));
    EXPECT_NE(drifting, 100.0);
    // In doubles this leaves about -2.8e-17, in cents it is 30 - 10 - 20 = 0.
    EXPECT_EQ(Money::of(0.3) - Money::of(0.1) - Money::of(0.2), Money());
    EXPECT_TRUE((Money::of(0.3) - Money::of(0.1) - Money::of(0.2)).isZero());
    EXPECT_EQ(-Money::of(12.5), Money::fromCents(-1250));
    EXPECT_LT(Money::of(69.0), Money::of(119.0));
}

TEST(Money, TheValueIsWhatATwoDecimalFieldStores)
{
    for (double value : {0.0, 0.01, 0.1, 0.29, 2.68, 69.0, 400.53, -11.0, 99999999.99})
        EXPECT_EQ(Money::of(value).value(), value) << value;
    EXPECT_EQ((Money::of(400.53) - Money::of(100.0)).value(), 300.53);
}
