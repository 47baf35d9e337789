/*
 * Computes movable feast days of a year. Kinds 1 to 6 are fixed distances from Easter Sunday,
 * found with Gauss's formula; kinds 7 and 8 are counted by weekday from a fixed date. Years
 * outside 1699 to 2200 and other kinds give a default Date.
 */
#include "util/celebrate.h"

using platform::runtime::Date;

namespace {

constexpr int kSunday = 1;
constexpr int kWednesday = 4;

struct CenturyConstants {
    int m;
    int n;
};

// Gauss's constants. 1699 and 2200 lie outside the tabled centuries; they take the constants of their
// own centuries (1600s: 22/2, 2200s: 25/0), which give their true Easter Sundays (19 April 1699,
// 6 April 2200).
CenturyConstants constantsFor(int year)
{
    if (year < 1700)
        return {22, 2};
    if (year < 1800)
        return {23, 3};
    if (year < 1900)
        return {23, 4};
    if (year < 2100)
        return {24, 5};
    if (year < 2200)
        return {24, 6};
    return {25, 0};
}

Date easterSunday(int year)
{
    const auto [M, N] = constantsFor(year);
    const int a = year % 19;
    const int b = year % 4;
    const int c = year % 7;
    const int d = (19 * a + M) % 30;
    const int e = (2 * b + 4 * c + 6 * d + N) % 7;
    // Counted in March days: 2024 has d = 4 and e = 5, so 31 March. 2025 has d = 23 and e = 6,
    // which makes 51 and becomes 20 April below.
    int day = 22 + d + e;
    int month = 3;
    if (day > 31) {
        month = 4;
        day = d + e - 9;
        // Gauss's two exceptions, each a week earlier: 1981 gives 26 and becomes 19 April, 1954
        // gives 25 with d = 28 and a = 16 and becomes 18 April.
        if (day == 26)
            day = 19;
        else if (day == 25 && d == 28 && a > 10)
            day = 18;
    }
    return MakeDate(year, month, day);
}

Date firstOnOrAfter(Date start, int weekday)
{
    while (start.dayOfWeek() != weekday)
        start = start.addDays(1);
    return start;
}

} // namespace

Date Celebrate(std::optional<int> year, std::optional<int> kind)
{
    const int y = year.value_or(Date::today().year());
    const int k = kind.value_or(1);
    if (y < 1699 || y > 2200)
        return {};
    // In order: Easter Sunday, Good Friday, the Monday before Ash Wednesday, Ascension, Whit
    // Sunday, Corpus Christi.
    static constexpr int kEasterDistance[] = {0, -2, -48, 39, 49, 60};
    if (k >= 1 && k <= 6)
        return easterSunday(y).addDays(kEasterDistance[k - 1]);
    // The second Sunday in May, 12 May in 2024.
    if (k == 7)
        return firstOnOrAfter(MakeDate(y, 5, 1), kSunday).addDays(7);
    // The Wednesday from 16 to 22 November: in 2024 the first one is 6 November, the result 20
    // November.
    if (k == 8)
        return firstOnOrAfter(MakeDate(y, 11, 2), kWednesday).addDays(14);
    return {};
}

Date MakeDate(std::optional<int> year, std::optional<int> month, std::optional<int> day)
{
    // Read once, so that month and day left out come from the same day even around midnight.
    const Date today = Date::today();
    return MakeDateOfParts(static_cast<std::uint16_t>(year.value_or(today.year())),
                      static_cast<std::uint16_t>(month.value_or(today.month())),
                      static_cast<std::uint16_t>(day.value_or(today.day())));
}

Date MakeDateOfParts(std::uint16_t year, std::uint16_t month, std::uint16_t day)
{
    if (year < 1000 || year > 9999)
        return {};
    return Date::fromYmd(year, month, day);
}
