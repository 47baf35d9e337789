/*
 * Pins down the results of the calendar and clock helpers with fixed dates and times. The longer
 * lists are tables of input and expected result walked in a loop, where a failing row prints its
 * input and the loop goes on to the next one. A default-built Date counts as "no date" and must
 * come back empty or as empty text. One check depends on the real clock, so it reads the time
 * itself and allows a tolerance.
 */
#include "libs/date_functions.h"

#include <gtest/gtest.h>

using lorm00::Date;

namespace {

Date d(int y, int m, int day)
{
    return Date::fromYmd(y, m, day);
}

} // namespace

// The target day is taken from the starting date and cut to the length of the target month only.
// 29 February 2024 plus 13 months is 29 March 2025, although the way there passes a February of 28
// days; plus 12 months it is cut to 28 February 2025. An empty date stays empty.
TEST(AddMonth, EachStepEndsOnTheLastDayOfAShorterMonth)
{
    struct Case {
        Date from;
        long months;
        Date expected;
    } const cases[] = {
        {d(2024, 1, 31), 1, d(2024, 2, 29)},  {d(2023, 1, 31), 1, d(2023, 2, 28)},
        {d(2024, 3, 31), -1, d(2024, 2, 29)}, {d(2024, 2, 29), 12, d(2025, 2, 28)},
        {d(2024, 2, 29), 13, d(2025, 3, 29)}, {d(2024, 5, 31), -15, d(2023, 2, 28)},
        {d(2024, 5, 15), 0, d(2024, 5, 15)},  {d(2024, 2, 29), 0, d(2024, 2, 29)},
        {d(2024, 2, 29), 24, d(2026, 2, 28)}, {d(2024, 12, 31), 1, d(2025, 1, 31)},
        {d(2024, 1, 15), -1, d(2023, 12, 15)}, {Date(), 1, Date()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lorm00::AddMonth(c.from, c.months), c.expected) << c.from.toGerman() << " + " << c.months;
}

TEST(MonthAndQuarter, BeginningsEndsAndLengths)
{
    EXPECT_EQ(lorm00::EoM(d(2024, 2, 3)), d(2024, 2, 29));
    EXPECT_EQ(lorm00::LenoMon(d(2024, 2, 29)), 29);
    EXPECT_EQ(lorm00::LenoMon(d(2023, 2, 1)), 28);
    EXPECT_EQ(lorm00::LenoMon(d(2023, 4, 30)), 30);
    EXPECT_EQ(lorm00::BoM(d(2024, 5, 15)), d(2024, 5, 1));
    // May lies in the second quarter, April to June, so its bounds are 1 April and 30 June.
    EXPECT_EQ(lorm00::BoQ(d(2024, 5, 15)), d(2024, 4, 1));
    EXPECT_EQ(lorm00::EoQ(d(2024, 5, 15)), d(2024, 6, 30));
    EXPECT_EQ(lorm00::EoQ(d(2024, 11, 1)), d(2024, 12, 31));
    EXPECT_EQ(lorm00::NoQ(d(2024, 5, 15)), 2);
    EXPECT_EQ(lorm00::NoQ(d(2024, 12, 31)), 4);
    EXPECT_EQ(lorm00::BoY(d(2024, 5, 15)), d(2024, 1, 1));
    EXPECT_EQ(lorm00::EoY(d(2024, 5, 15)), d(2024, 12, 31));
}

TEST(IsLeap, GregorianRule)
{
    // 1900 divides by 100 but not by 400 and is a common year; 2000 divides by 400 and is a leap
    // year.
    EXPECT_FALSE(lorm00::IsLeap(1900));
    EXPECT_TRUE(lorm00::IsLeap(2000));
    EXPECT_TRUE(lorm00::IsLeap(2024));
    EXPECT_FALSE(lorm00::IsLeap(2023));
}

// ISO weeks: week 1 is the week that holds the year's first Thursday. So 31 December 2018, a Monday
// whose week holds Thursday 3 January 2019, lies in week 1 (of 2019), not in a week 53 of 2018.
TEST(Week, IsoWeeksOfTheYear)
{
    struct Case {
        Date date;
        int week;
    } const cases[] = {
        {d(2019, 1, 1), 1},   {d(2019, 1, 6), 1},   {d(2019, 1, 7), 2},    // 1 January a Tuesday
        {d(2016, 1, 1), 53},  {d(2016, 1, 3), 53},  {d(2016, 1, 4), 1},    // 1 January a Friday
        {d(2021, 1, 1), 53},  {d(2021, 1, 3), 53},  {d(2020, 12, 31), 53},
        {d(2018, 12, 30), 52}, {d(2018, 12, 31), 1},                       // its week holds 3 January 2019
        {d(2024, 12, 29), 52}, {d(2024, 12, 31), 1},
        {d(2026, 1, 1), 1},   {d(2026, 12, 31), 53}, {d(2024, 6, 15), 24},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lorm00::Week(c.date), c.week) << c.date.toGerman();
}

TEST(WoM, DaysBeforeTheFirstMondayAreWeekOne)
{
    EXPECT_EQ(lorm00::WoM(d(2024, 7, 1)), 1);
    EXPECT_EQ(lorm00::WoM(d(2024, 7, 7)), 1);
    EXPECT_EQ(lorm00::WoM(d(2024, 7, 8)), 2);
    EXPECT_EQ(lorm00::WoM(d(2024, 7, 31)), 5);
    // 1 September 2024 is a Sunday and makes up week 1 alone. Each Monday then starts a new week:
    // the 2nd week 2, the 9th, 16th and 23rd weeks 3 to 5, and the 30th week 6.
    EXPECT_EQ(lorm00::WoM(d(2024, 9, 1)), 1);
    EXPECT_EQ(lorm00::WoM(d(2024, 9, 2)), 2);
    EXPECT_EQ(lorm00::WoM(d(2024, 9, 30)), 6);
    for (int day = 1; day <= 31; ++day)  // January 2024 starts on a Monday
        EXPECT_LE(lorm00::WoM(d(2024, 1, day)), 5);
}

TEST(Names, WeekdaysAndMonthsFromTheirBeginning)
{
    EXPECT_EQ(lorm00::C2DoW("MO"), 1);
    EXPECT_EQ(lorm00::C2DoW("sonntag"), 7);
    EXPECT_EQ(lorm00::C2DoW("Mi"), 3);
    // The text has to be a beginning of the name, not the other way round: "Montags" is longer
    // than "Montag" and gives 0.
    EXPECT_EQ(lorm00::C2DoW("Montags"), 0);
    EXPECT_EQ(lorm00::C2DoW("Funday"), 0);
    // An empty text is a beginning of any name, so the first weekday matches.
    EXPECT_EQ(lorm00::C2DoW(""), 1);
    EXPECT_EQ(lorm00::C2Mon("DEZ"), 12);
    EXPECT_EQ(lorm00::C2Mon("mär"), 3);
    // "Ju" fits both Juni and Juli; the earlier month wins.
    EXPECT_EQ(lorm00::C2Mon("Ju"), 6);
    EXPECT_EQ(lorm00::C2Mon("x"), 0);
}

TEST(DMY, WrittenOutGermanDate)
{
    EXPECT_EQ(lorm00::DMY(d(2024, 3, 5)), "5. März 2024");
    EXPECT_EQ(lorm00::DMY(d(2024, 12, 24)), "24. Dezember 2024");
    EXPECT_EQ(lorm00::DMY(Date()), "");
}

TEST(Times, TextsAndSeconds)
{
    // The refused texts (-1) are all shorter than eight characters. Otherwise the parts are summed
    // without a range check: "25:99:99" is 90000 + 5940 + 99 = 96039. Letters count as 0, blanks
    // before a digit are skipped, and a fourth part is ignored.
    struct ToSec {
        const char* text;
        long seconds;
    } const toSec[] = {
        {"12:30", -1}, {"12::30", -1}, {"aa:bb:cc", 0}, {"01:02:03:04", 3723}, {"25:99:99", 96039},
        {"00:00:00", 0}, {"23:59:59", 86399}, {" 1: 2: 3", 3723}, {"", -1},
    };
    for (const auto& c : toSec)
        EXPECT_EQ(lorm00::Time2Sec(c.text), c.seconds) << c.text;
    // Seconds wrap around the day of 86400, and whole days, 0 included, read "24:00:00" instead of
    // "00:00:00". So -1 is one second before midnight, and 90000 leaves 3600, "01:00:00".
    struct ToTime {
        long seconds;
        const char* text;
    } const toTime[] = {
        {0, "24:00:00"}, {86400, "24:00:00"}, {-86400, "24:00:00"}, {-1, "23:59:59"},
        {3661, "01:01:01"}, {86399, "23:59:59"}, {90000, "01:00:00"},
    };
    for (const auto& c : toTime)
        EXPECT_EQ(lorm00::Sec2Time(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(lorm00::AddSec("23:59:59", 2), "00:00:01");
    EXPECT_EQ(lorm00::AddSec("12:00", 2), "");
}

TEST(DiffSec, DifferenceOrTheCurrentTime)
{
    EXPECT_EQ(lorm00::DiffSec(std::string("10:00:00"), std::string("09:30:00")), 1800);
    EXPECT_EQ(lorm00::DiffSec(std::string("09:30:00"), std::string("10:00:00")), -1800);
    EXPECT_EQ(lorm00::DiffSec(std::nullopt, std::nullopt), 0);
    // Digits count up to the first other character: "0x" is 0 seconds and "1x" is 1 hour, so 36000
    // - 3600 remain.
    EXPECT_EQ(lorm00::DiffSec(std::string("10:00:0x"), std::string("1x:00:00")), 36000 - 3600);
    const double now = lorm00::secondsOfTheDay();
    // "9:30:00" lacks its leading zero and is replaced by the current time, not read as half past
    // nine.
    const double againstNow = lorm00::DiffSec(std::string("10:00:00"), std::string("9:30:00"));
    // The clock is read twice, once here and once inside DiffSec; two seconds cover the gap
    // between the readings.
    EXPECT_NEAR(againstNow, 36000 - now, 2.0);
}
