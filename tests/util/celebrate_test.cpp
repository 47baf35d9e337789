/*
 * Checks the feast dates against fixed examples and, for Easter, against a second algorithm over
 * the whole supported range of years. The other tests cover the limits of year and kind, the
 * defaults taken from today, and the refusal of impossible dates by the date builders. A refused
 * input shows as an empty date, not as an error.
 */
#include "util/celebrate.h"

#include <gtest/gtest.h>

using platform::runtime::Date;

namespace {

std::string german(Date d)
{
    return d.toGerman();
}

// Easter Sunday by the anonymous Gregorian computus, an independent check of Gauss's rule.
Date computusEaster(int y)
{
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // For 2011, h is 28, l is 5 and m is 0: 147 / 31 gives month 4, and the remainder 23 plus 1
    // gives day 24, so 24 April.
    return Date::fromYmd(y, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1);
}

} // namespace

// Kinds 2 to 6 lie at fixed distances from Easter: -2, -48, +39, +49 and +60 days, as 2011 shows.
// Kinds 7 and 8 do not move with Easter, so they are checked in two years: a second Sunday in May
// and a Wednesday in November.
TEST(Celebrate, FeastsOfAYear)
{
    struct Case {
        int year;
        int kind;
        const char* expected;
    } const cases[] = {
        {2011, 1, "24.04.2011"}, {2011, 2, "22.04.2011"}, {2011, 3, "07.03.2011"}, {2011, 4, "02.06.2011"},
        {2011, 5, "12.06.2011"}, {2011, 6, "23.06.2011"}, {2011, 7, "08.05.2011"}, {2011, 8, "16.11.2011"},
        {2012, 7, "13.05.2012"}, {2012, 8, "21.11.2012"},
        {1981, 1, "19.04.1981"}, {2076, 1, "19.04.2076"},  // the rule for day 26
        {1954, 1, "18.04.1954"}, {2049, 1, "18.04.2049"},  // the rule for day 25
        {1699, 1, "19.04.1699"}, {2200, 1, "06.04.2200"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(german(Celebrate(c.year, c.kind)), c.expected) << c.year << " kind " << c.kind;
}

// Covers all 502 years, both limits included, and stops at the first that differs.
TEST(Celebrate, EasterAgreesWithTheComputusForEveryYear)
{
    for (int y = 1699; y <= 2200; ++y)
        ASSERT_EQ(Celebrate(y, 1), computusEaster(y)) << y;
}

// Years just outside 1699 to 2200 and kinds just outside 1 to 8 are refused, even when the other
// argument is valid.
TEST(Celebrate, YearsAndKindsOutsideTheRangeGiveTheEmptyDate)
{
    for (int kind = 1; kind <= 8; ++kind) {
        EXPECT_TRUE(Celebrate(1698, kind).isEmpty());
        EXPECT_TRUE(Celebrate(2201, kind).isEmpty());
    }
    for (int year : {1699, 2011, 2200}) {
        EXPECT_TRUE(Celebrate(year, 0).isEmpty());
        EXPECT_TRUE(Celebrate(year, 9).isEmpty());
    }
}

TEST(Celebrate, DefaultsToEasterOfTheCurrentYear)
{
    const int year = Date::today().year();
    EXPECT_EQ(Celebrate(), Celebrate(year, 1));
    EXPECT_EQ(Celebrate(std::nullopt, 5), Celebrate(year, 5));
    EXPECT_EQ(Celebrate(2011), Celebrate(2011, 1));
}

// 29 February exists in 2024 but not in 2023. Year 999 is refused as well, and a missing part is
// taken from today.
TEST(MakeDate, BuildsDatesAndRefusesImpossibleOnes)
{
    EXPECT_EQ(german(MakeDate(2024, 2, 29)), "29.02.2024");
    EXPECT_TRUE(MakeDate(2011, 2, 30).isEmpty());
    EXPECT_TRUE(MakeDateOfParts(2023, 2, 29).isEmpty());
    EXPECT_TRUE(MakeDateOfParts(2024, 4, 31).isEmpty());
    EXPECT_TRUE(MakeDateOfParts(2024, 13, 1).isEmpty());
    EXPECT_TRUE(MakeDateOfParts(2024, 1, 0).isEmpty());
    EXPECT_TRUE(MakeDateOfParts(999, 1, 1).isEmpty());
    const Date today = Date::today();
    EXPECT_EQ(MakeDate(), today);
    EXPECT_EQ(MakeDate(std::nullopt, 1, 1), Date::fromYmd(today.year(), 1, 1));
}
