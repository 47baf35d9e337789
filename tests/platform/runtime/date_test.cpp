/*
 * Checks the calendar date type: its empty state, its text forms, its arithmetic and its weekday.
 * Every date passes through one of the creating functions, and they differ on bad input: fromYmd
 * and fromGerman give an empty date, whereas fromKey reports an error. Leaving the range of years
 * 1 to 9999 by arithmetic also ends in an empty date.
 */
#include "platform/runtime/date.h"

#include <gtest/gtest.h>

using platform::runtime::Date;

TEST(Date, EmptyDateFormsAndSortsFirst)
{
    const Date empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.toKey(), "        ");
    EXPECT_EQ(empty.toGerman(), "  .  .    ");
    EXPECT_EQ(empty.year(), 0);
    EXPECT_EQ(empty.dayOfWeek(), 0);
    EXPECT_LT(empty, Date::fromYmd(1, 1, 1));
    // Empty stays empty under arithmetic and does not turn into a date near the start of the
    // calendar.
    EXPECT_TRUE(empty.addDays(5).isEmpty());
}

TEST(Date, LeapYears)
{
    struct Row {
        int year;
        bool leap;
    };
    const Row rows[] = {{1900, false}, {2000, true}, {2023, false}, {2024, true}, {2100, false}, {2400, true}};
    for (const Row& row : rows) {
        // 29 February exists exactly in leap years, so emptiness of the result is the answer. 1900
        // and 2100 are divisible by 100 but not by 400 and have none.
        EXPECT_EQ(!Date::fromYmd(row.year, 2, 29).isEmpty(), row.leap) << row.year;
        EXPECT_EQ(Date::fromYmd(row.year, 3, 1).daysSince(Date::fromYmd(row.year, 2, 28)), row.leap ? 2 : 1);
    }
}

TEST(Date, GermanTextParsing)
{
    struct Row {
        const char* text;
        const char* key;  // expected key form; blanks for an empty date
    };
    // Blanks around the text and single-digit days are accepted. The year needs four digits, so
    // "24.12.26" is refused and no century is guessed; days that do not exist, other separators
    // and signs give an empty date too.
    const Row rows[] = {
        {"24.12.2026", "20261224"}, {" 1.2.2024 ", "20240201"}, {"29.02.2024", "20240229"},
        {"29.02.2023", "        "}, {"31.04.2026", "        "}, {"00.01.2026", "        "},
        {"12.13.2026", "        "}, {"24.12.26", "        "},   {"24/12/2026", "        "},
        {"  .  .    ", "        "}, {"", "        "},           {"ab.cd.efgh", "        "},
        {"1.1.20261", "        "},  {"-1.01.2026", "        "}, {"24..12.2026", "        "},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Date::fromGerman(row.text).toKey(), row.key) << row.text;
}

TEST(Date, KeyForm)
{
    const auto date = Date::fromKey("20240229");
    ASSERT_TRUE(date.ok());
    EXPECT_EQ(date->toGerman(), "29.02.2024");
    // A blank or empty key is a valid empty date, not an error, unlike the malformed keys below.
    EXPECT_TRUE(Date::fromKey("        ")->isEmpty());
    EXPECT_TRUE(Date::fromKey("")->isEmpty());
    EXPECT_FALSE(Date::fromKey("20230229").ok());
    EXPECT_FALSE(Date::fromKey("2024022").ok());
    EXPECT_FALSE(Date::fromKey("2024-2-1").ok());
}

TEST(Date, ArithmeticAndWeekday)
{
    const Date d = Date::fromYmd(2024, 2, 28);
    EXPECT_EQ(d.addDays(1).toKey(), "20240229");
    EXPECT_EQ(d.addDays(2).toKey(), "20240301");
    // 28 February is day 59 of the year, so 59 days back is the last day of the year before.
    EXPECT_EQ(d.addDays(-59).toKey(), "20231231");
    // 366 days and not 365, because 29 February 2024 lies in between.
    EXPECT_EQ(d.addDays(366).toKey(), "20250228");
    // Weekdays count from Sunday as 1, so Thursday is 5; 0 is left for the empty date.
    EXPECT_EQ(Date::fromYmd(2026, 12, 24).dayOfWeek(), 5);  // Thursday
    EXPECT_EQ(Date::fromYmd(2000, 1, 2).dayOfWeek(), 1);    // Sunday
    EXPECT_EQ(Date::fromYmd(1, 1, 1).addDays(-1).isEmpty(), true);
    EXPECT_EQ(Date::fromYmd(9999, 12, 31).addDays(1).isEmpty(), true);
    EXPECT_EQ(Date::fromJulianDay(Date::fromYmd(1970, 1, 1).julianDay()).toKey(), "19700101");
}

TEST(Date, EveryDayOfFourCenturiesRoundTrips)
{
    Date d = Date::fromYmd(1900, 1, 1);
    // 400 years have 400 * 365 + 97 = 146097 days. Stepping one day at a time must therefore end
    // exactly on 1 January 2300.
    for (int i = 0; i < 146097; ++i, d = d.addDays(1)) {
        const Date back = Date::fromYmd(d.year(), d.month(), d.day());
        ASSERT_EQ(back, d) << d.toKey();
    }
    EXPECT_EQ(d.toKey(), "23000101");
}
