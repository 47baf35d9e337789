// Amounts as whole cents: rounding half away from zero on the decimal value, exact products.
#include "orders/fixed_point.h"

#include <gtest/gtest.h>

using orders::FixedPoint;
using orders::Units;

TEST(FixedPoint, RoundsTheDecimalValueHalfAwayFromZero)
{
    const struct {
        double value;
        int decimals;
        Units units;
    } cases[] = {
        {2.675, 2, 268}, {1.005, 2, 101}, {-2.675, 2, -268}, {4.1625, 2, 416}, {0.0, 2, 0},
        {999999999.99, 2, 99999999999}, {0.19, 3, 190}, {0.0775, 3, 78}, {1.95583, 6, 1955830},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedPoint::toUnits(c.value, c.decimals), c.units) << c.value;
}

TEST(FixedPoint, UnitsReadBackAsTheFieldsStoreThem)
{
    // Compared exactly, without a tolerance: the result must be the very double that the written
    // decimal gives.
    EXPECT_EQ(FixedPoint::fromUnits(3570, 2), 35.70);
    EXPECT_EQ(FixedPoint::fromUnits(-1, 2), -0.01);
    EXPECT_EQ(FixedPoint::fromUnits(190, 3), 0.190);
    EXPECT_EQ(FixedPoint::fromUnits(99999999999, 2), 999999999.99);
}

// The product is formed in full and divided once: 150 × 333 = 49950, divided by 100 is 499.5,
// which gives 500. The last case has the product 999999899990000001, which fits 64 bits but is
// more than a double can hold exactly.
TEST(FixedPoint, ProductsRoundOnceHalfAwayFromZero)
{
    const struct {
        Units a, b, divisor, result;
    } cases[] = {
        {125, 333, 100, 416},     // 1.25 × 3.33 = 4.1625
        {150, 333, 100, 500},     // 1.50 × 3.33 = 4.995
        {-150, 333, 100, -500},   // a negative quantity rounds away from zero too
        {190, 6, 1000, 1},        // 19 % of 0.06 = 0.0114
        {190, 50, 1000, 10},      // 19 % of 0.50 = 0.095
        {9999999, 99999999999, 100, 9999998999900000},  // the largest quantity and price
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedPoint::mulRound(c.a, c.b, c.divisor), c.result) << c.a << " x " << c.b;
}

TEST(FixedPoint, PercentagesBecomeRatesOfThreeDecimals)
{
    EXPECT_EQ(FixedPoint::rateOfPercent(19.0), 190);
    EXPECT_EQ(FixedPoint::rateOfPercent(7.7), 77);
    EXPECT_EQ(FixedPoint::rateOfPercent(10.7), 107);
    // 7.75 % is 77.5 thousandths, and the half rounds up to 78.
    EXPECT_EQ(FixedPoint::rateOfPercent(7.75), 78);
    EXPECT_EQ(FixedPoint::rateOfPercent(0.0), 0);
}

// The point takes one place and a minus sign another. Width 12 with 2 decimals leaves eleven
// digits for positive and ten for negative amounts.
TEST(FixedPoint, AFieldHoldsWhatItsWidthWritesWithADigitBeforeThePointAndTheSign)
{
    const struct {
        int width, decimals;
        Units largest, smallest;
    } cases[] = {
        {12, 2, 99999999999, -9999999999},  // 999999999.99 and -99999999.99
        {7, 3, 999999, -99999},             // 999.999 and -99.999
        {5, 0, 99999, -9999},
        {4, 2, 999, 0},                     // 9.99; "-0.01" takes five places
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedPoint::largest(c.width, c.decimals), c.largest) << c.width << "." << c.decimals;
        EXPECT_EQ(FixedPoint::smallest(c.width, c.decimals), c.smallest) << c.width << "." << c.decimals;
        EXPECT_TRUE(FixedPoint::fits(c.largest, c.width, c.decimals));
        // One unit beyond either limit must be refused; for width 4 with 2 decimals that already
        // means -0.01.
        EXPECT_FALSE(FixedPoint::fits(c.largest + 1, c.width, c.decimals));
        EXPECT_FALSE(FixedPoint::fits(c.smallest - 1, c.width, c.decimals));
    }
}
