/*
 * Checks how numbers become text and text becomes numbers: fixed decimals, padded field width,
 * German display and two ways of reading. All formatting shares one rounding rule, half away from
 * zero on the decimal value as written. Reading is strict for field contents, where a malformed
 * text is an error, and lenient for the leading number of any text, where the rest is ignored.
 */
#include "platform/runtime/number_format.h"

#include <gtest/gtest.h>

using namespace platform::runtime;

TEST(NumberFormat, RoundsHalfAwayFromZeroOnTheDecimalValue)
{
    struct Row {
        double value;
        int decimals;
        const char* fixed;
    };
    // 2.675 is stored slightly below its decimal value, so plain binary rounding would give 2.67;
    // the expected 2.68 follows the written digits. A result of zero carries no minus sign, so
    // -0.004 gives "0.00".
    const Row rows[] = {
        {2.675, 2, "2.68"},   {1.005, 2, "1.01"},   {-2.675, 2, "-2.68"}, {0.125, 2, "0.13"},
        {2.5, 0, "3"},        {-2.5, 0, "-3"},      {0.5, 0, "1"},        {0.49999, 0, "0"},
        {9.995, 2, "10.00"},  {-0.004, 2, "0.00"},  {0.005, 2, "0.01"},   {1234.5, 1, "1234.5"},
        {1e20, 2, "100000000000000000000.00"},      {0.000123, 5, "0.00012"}, {123, 3, "123.000"},
        {0.1 + 0.2, 2, "0.30"}, {1.15, 1, "1.2"},   {8.345, 2, "8.35"},   {-0.0, 1, "0.0"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(formatFixed(row.value, row.decimals), row.fixed) << row.value << " " << row.decimals;
    EXPECT_EQ(roundHalfAwayFromZero(2.675, 2), 2.68);
    EXPECT_EQ(roundHalfAwayFromZero(1.005, 2), 1.01);
    EXPECT_EQ(roundHalfAwayFromZero(-2.675, 2), -2.68);
}

TEST(NumberFormat, StrAndStrZero)
{
    struct Row {
        double value;
        int width;
        int decimals;
        const char* str;
        const char* strZero;
    };
    // Width includes sign and decimal point. 123.456 with two decimals needs six places, so width
    // 5 is filled with asterisks and no digits are cut. strZero puts the sign in front of the
    // zeros: -12.5 in width 4 becomes "-013".
    const Row rows[] = {
        {5, 3, 0, "  5", "005"},           {-5, 3, 0, " -5", "-05"},     {123, 3, 0, "123", "123"},
        {1234, 3, 0, "***", "***"},        {3.14159, 8, 3, "   3.142", "0003.142"},
        {12.5, 4, 0, "  13", "0013"},      {-12.5, 4, 0, " -13", "-013"}, {0.5, 5, 2, " 0.50", "00.50"},
        {123.456, 5, 2, "*****", "*****"}, {42, 9, 0, "       42", "000000042"},
        {-12.5, 6, 1, " -12.5", "-012.5"}, {-0.5, 5, 2, "-0.50", "-0.50"},  {-5, 1, 0, "*", "*"},
        {-5, 2, 0, "-5", "-5"},            {0, 3, 0, "  0", "000"},         {-7.25, 4, 2, "****", "****"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(str(row.value, row.width, row.decimals), row.str) << row.value;
        EXPECT_EQ(strZero(row.value, row.width, row.decimals), row.strZero) << row.value;
    }
}

TEST(NumberFormat, GermanDisplay)
{
    EXPECT_EQ(formatGerman(1234567.891, 2), "1.234.567,89");
    EXPECT_EQ(formatGerman(-1234.5, 2), "-1.234,50");
    EXPECT_EQ(formatGerman(999, 0), "999");
    EXPECT_EQ(formatGerman(1000, 0), "1.000");
    // The third argument switches off the grouping dots.
    EXPECT_EQ(formatGerman(1234.5, 2, false), "1234,50");
    EXPECT_EQ(formatGerman(0.125, 2), "0,13");
}

TEST(NumberFormat, FieldNumbers)
{
    EXPECT_EQ(*parseFieldNumber("   12.50"), 12.5);
    EXPECT_EQ(*parseFieldNumber("  -0.25"), -0.25);
    // A blank field reads as zero.
    EXPECT_EQ(*parseFieldNumber("        "), 0.0);
    EXPECT_EQ(*parseFieldNumber(""), 0.0);
    EXPECT_EQ(*parseFieldNumber("7"), 7.0);
    // Asterisks, which str writes on overflow, are an error here and do not read as zero.
    EXPECT_FALSE(parseFieldNumber("**********").ok());
    EXPECT_FALSE(parseFieldNumber("  1 2").ok());
    EXPECT_FALSE(parseFieldNumber("  -").ok());
    EXPECT_FALSE(parseFieldNumber("1,5").ok());
}

TEST(NumberFormat, ValReadsTheLeadingNumber)
{
    EXPECT_EQ(parseNumberPrefix("  12.5abc"), 12.5);
    EXPECT_EQ(parseNumberPrefix("-3"), -3.0);
    EXPECT_EQ(parseNumberPrefix("abc"), 0.0);
    // A comma is no decimal separator, so reading stops after the 1.
    EXPECT_EQ(parseNumberPrefix("1,5"), 1.0);
    EXPECT_EQ(parseNumberPrefix(".5"), 0.5);
    EXPECT_EQ(parseNumberPrefix(""), 0.0);
}
