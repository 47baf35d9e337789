/*
 * Checks that rateText writes a rate with a decimal comma and percent sign, and that rateOfText
 * reads it back, also from text with a point or without the sign.
 */
#include "util/rate_text.h"

#include <gtest/gtest.h>

TEST(RateText, GermanDigitsAndAPercentSignRightAligned)
{
    EXPECT_EQ(rateText(19.0), QStringLiteral("19,00 %"));
    // The leading space takes the place of the tens digit.
    EXPECT_EQ(rateText(7.0), QStringLiteral(" 7,00 %"));
    EXPECT_EQ(rateText(0.0), QStringLiteral(" 0,00 %"));
    EXPECT_EQ(rateText(5.5), QStringLiteral(" 5,50 %"));
    EXPECT_EQ(rateText(10.125), QStringLiteral("10,125 %")) << "a third decimal is kept";
}

TEST(RateText, TheRateComesBackFromEitherForm)
{
    for (double rate : {19.0, 7.0, 0.0, 5.5, 10.125})
        EXPECT_DOUBLE_EQ(rateOfText(rateText(rate)), rate);
    EXPECT_DOUBLE_EQ(rateOfText(QStringLiteral(" 19.000")), 19.0);
    EXPECT_DOUBLE_EQ(rateOfText(QStringLiteral("16")), 16.0);
    EXPECT_DOUBLE_EQ(rateOfText(QString()), 0.0);
}
