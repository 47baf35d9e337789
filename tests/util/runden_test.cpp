/*
 * Checks that RUNDEN rounds halves away from zero as the number is written in decimal, not as its
 * binary value happens to lie.
 */
#include "util/runden.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Runden, HalfAwayFromZeroOnTheDecimalForm)
{
    // 2.675 is held as roughly 2.6749999999999998 and must still give 2.68, while 0.124999 is
    // truly below the half and gives 0.12.
    struct Case {
        double value;
        unsigned decimals;
        double expected;
    } const cases[] = {
        {2.675, 2, 2.68},     {1.005, 2, 1.01},     {-2.675, 2, -2.68},  {-1.005, 2, -1.01},
        {0.125, 2, 0.13},     {0.124999, 2, 0.12},  {2.5, 0, 3.0},       {-2.5, 0, -3.0},
        {1.4999, 0, 1.0},     {0.0005, 3, 0.001},   {19.0 * 1.19, 2, 22.61}, {1.15 * 3, 2, 3.45},
        {0.1 + 0.2, 2, 0.3},  {123456.785, 2, 123456.79}, {1234.5, 0, 1235.0},
        {16.0, 3, 16.0},      {0.0, 2, 0.0},        {0.004, 2, 0.0},     {-0.004, 2, 0.0},
        {999.995, 2, 1000.0}, {1.0e-20, 2, 0.0},    {12.3456, 3, 12.346},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(RUNDEN(c.value, c.decimals), c.expected) << c.value << " / " << c.decimals;
}

TEST(Runden, ZeroDecimalsGiveAWholeNumber)
{
    for (double v : {0.5, 7.49, 7.5, -7.5, 1.0e9 + 0.5})
        EXPECT_EQ(RUNDEN(v, 0), std::trunc(RUNDEN(v, 0))) << v;
}

TEST(Runden, LargeAmountsStayAsTheyAre)
{
    // Doubles near 1.0e20 are 16384 apart, so there are no decimals to round and the value must
    // come back unchanged.
    EXPECT_EQ(RUNDEN(1.0e20, 2), 1.0e20);
    EXPECT_EQ(RUNDEN(-123456789012.0, 2), -123456789012.0);
}
