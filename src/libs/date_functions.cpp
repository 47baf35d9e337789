/*
 * Calendar arithmetic on Date values and clock arithmetic on hh:mm:ss texts. The functions build
 * on one another: EoQ ends in EoM, WoM starts from BoM, and AddSec joins Time2Sec and Sec2Time.
 * Those that look a month up in a table test for the empty date first, because its month could not
 * serve as an index. Whether a day exists is found out by building the date and checking for an
 * empty result.
 */
#include "libs/date_functions.h"

#include "libs/system_functions.h"
#include "platform/runtime/codepage.h"
#include "platform/runtime/comparison.h"
#include "platform/runtime/number_format.h"
#include "util/celebrate.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace lorm00 {

namespace {

// dayOfWeek() counts from Sunday as 1, unlike kWeekdays, where Monday comes first.
constexpr int kMonday = 2;
constexpr int kThursday = 5;

constexpr std::array<const char*, 12> kMonths{"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// Monday first, as the German date form counts them.
constexpr std::array<const char*, 7> kWeekdays{"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                               "Freitag", "Samstag",  "Sonntag"};
// Indexed by month - 1: May, index 4, gives 4 here and 6 in the table of last months.
constexpr int kFirstMonthOfQuarter[] = {1, 1, 1, 4, 4, 4, 7, 7, 7, 10, 10, 10};
constexpr int kLastMonthOfQuarter[] = {3, 3, 3, 6, 6, 6, 9, 9, 9, 12, 12, 12};

bool exists(int year, int month, int day)
{
    return !MakeDateOfParts(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                       static_cast<std::uint16_t>(day))
                .isEmpty();
}

// A Monday is returned as it is; otherwise at most six steps follow. The test for empty keeps an
// empty date from looping.
Date firstMondayFrom(Date d)
{
    while (!d.isEmpty() && d.dayOfWeek() != kMonday)
        d = d.addDays(1);
    return d;
}

// The names compared as the runtime's upper case of Windows-1252 does it, the text being a prefix.
int findName(const std::string& text, const char* const* names, std::size_t count)
{
    using platform::runtime::CodePage;
    const auto wanted = platform::runtime::fromUtf8(text, CodePage::Cp1252);
    // Text that cannot be expressed in Windows-1252 matches no name.
    if (!wanted)
        return 0;
    const std::string upperWanted = platform::runtime::upper(*wanted, CodePage::Cp1252);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string name =
            platform::runtime::upper(*platform::runtime::fromUtf8(names[i], CodePage::Cp1252), CodePage::Cp1252);
        // The first match in table order wins, so "Ju" gives 6 for Juni, not 7 for Juli.
        if (platform::runtime::compareText(name, upperWanted, false) == 0)
            return static_cast<int>(i + 1);
    }
    return 0;
}

} // namespace

Date AddMonth(Date d, long n)
{
    if (d.isEmpty())
        return {};
    const int startDay = d.day();
    int month = d.month();
    // Whole years are added at once and the loop does the rest. Division truncates towards zero,
    // so -14 becomes -1 year and -2 months.
    int year = d.year() + static_cast<int>(n / 12);
    // Decides the result when no months remain: 29 February plus 12 months gives the 28th.
    int day = exists(year, month, startDay) ? startDay : 28;
    for (long r = n % 12; r != 0; r += r > 0 ? -1 : 1) {
        month += r > 0 ? 1 : -1;
        if (month == 13) {
            month = 1;
            ++year;
        } else if (month == 0) {
            month = 12;
            --year;
        }
        // Goes back to the original day each month before shortening again. 31 January plus 2
        // passes through the end of February and still gives 31 March, not the 28th.
        day = std::max(day, startDay);
        while (day > 1 && !exists(year, month, day))
            --day;
    }
    return MakeDateOfParts(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                      static_cast<std::uint16_t>(day));
}

Date BoM(Date d)
{
    return d.isEmpty() ? Date() : MakeDate(d.year(), d.month(), 1);
}

Date BoQ(Date d)
{
    return d.isEmpty() ? Date() : MakeDate(d.year(), kFirstMonthOfQuarter[d.month() - 1], 1);
}

Date BoY(Date d)
{
    return d.isEmpty() ? Date() : MakeDate(d.year(), 1, 1);
}

Date EoM(Date d)
{
    if (d.isEmpty())
        return {};
    // Every month has a 28th, so the search for the last day can start there and takes at most
    // three steps.
    Date last = MakeDate(d.year(), d.month(), 28);
    while (last.addDays(1).month() == d.month())
        last = last.addDays(1);
    return last;
}

Date EoQ(Date d)
{
    return d.isEmpty() ? Date() : EoM(MakeDate(d.year(), kLastMonthOfQuarter[d.month() - 1], 1));
}

Date EoY(Date d)
{
    return d.isEmpty() ? Date() : MakeDate(d.year(), 12, 31);
}

bool IsLeap(int year)
{
    // The day after 28 February still lies in February only in a leap year.
    const Date feb28 = MakeDateOfParts(static_cast<std::uint16_t>(year), 2, 28);
    return !feb28.isEmpty() && feb28.addDays(1).month() == 2;
}

int LenoMon(Date d)
{
    return EoM(d).day();
}

int NoQ(Date d)
{
    // Integer division groups the months by three: May gives 4 / 3 + 1 = 2.
    return d.isEmpty() ? 0 : (d.month() - 1) / 3 + 1;
}

int Week(Date d)
{
    if (d.isEmpty())
        return 0;
    // The Thursday of d's Monday-to-Sunday week decides the year the week belongs to.
    const int isoWeekday = d.dayOfWeek() == 1 ? 7 : d.dayOfWeek() - 1;
    // Monday moves 3 days forward, Sunday 3 days back. Tuesday 31.12.2024 leads to Thursday
    // 02.01.2025, hence week 1.
    const Date thursday = d.addDays(kThursday - 1 - isoWeekday);
    return static_cast<int>(thursday.daysSince(BoY(thursday)) / 7) + 1;
}

int WoM(Date d)
{
    if (d.isEmpty())
        return 0;
    const Date firstMonday = firstMondayFrom(BoM(d));
    if (d < firstMonday)
        return 1;
    // Days before the first Monday form week 1 unless the month starts on a Monday. With the first
    // Monday on the 3rd, the 10th gives 7 / 7 + 2 = 3.
    return static_cast<int>(d.daysSince(firstMonday) / 7) + (firstMonday.day() == 1 ? 1 : 2);
}

int C2DoW(const std::string& name)
{
    // Returns 1 for Monday to 7 for Sunday, and 0 for no match; the numbers differ from those of
    // dayOfWeek().
    return findName(name, kWeekdays.data(), kWeekdays.size());
}

int C2Mon(const std::string& name)
{
    return findName(name, kMonths.data(), kMonths.size());
}

std::string DMY(Date d)
{
    if (d.isEmpty())
        return {};
    return std::to_string(d.day()) + ". " + kMonths[static_cast<std::size_t>(d.month() - 1)] + " " +
           std::to_string(d.year());
}

long Time2Sec(const std::string& time)
{
    double total = 0;
    // All three parts are required, and a missing one gives -1. "01:02:03" adds up to (1 * 60 + 2)
    // * 60 + 3 = 3723. The parts are not checked against 59.
    for (long part = 1; part <= 3; ++part) {
        const std::string field = Token(time, part, ':');
        if (field.empty())
            return -1;
        total = total * 60 + platform::runtime::parseNumberPrefix(field);
    }
    return static_cast<long>(std::trunc(total));
}

std::string Sec2Time(long seconds)
{
    constexpr long kDay = 86400;
    // Wraps into one day: -1 becomes 86399, shown as 23:59:59. A remainder of 0 is then shown as
    // 24:00:00, not 00:00:00.
    long s = seconds < 0 ? kDay - (-(seconds % kDay)) : seconds % kDay;
    if (s == 0)
        s = kDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", s / 3600, s % 3600 / 60, s % 60);
    return text;
}

std::string AddSec(const std::string& time, long seconds)
{
    const long s = Time2Sec(time);
    // The -1 of an unreadable time must be caught here, or Sec2Time() would turn it into a
    // valid-looking time.
    return s == -1 ? std::string() : Sec2Time(s + seconds);
}

double DiffSec(const std::optional<std::string>& t1, const std::optional<std::string>& t2)
{
    if (!t1 && !t2)
        return 0;
    const auto seconds = [](const std::optional<std::string>& t) {
        // A missing time, or one that is not 8 characters long, stands for the current time of
        // day.
        return t && t->size() == 8 ? static_cast<double>(Time2Sec(*t)) : secondsOfTheDay();
    };
    const double s1 = seconds(t1);
    const double s2 = seconds(t2);
    // An 8-character text that Time2Sec() rejects makes the whole difference 0.
    return s1 == -1 || s2 == -1 ? 0 : s1 - s2;
}

double secondsOfTheDay()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Cuts to hundredths without rounding: 837 milliseconds count as 0.83 seconds.
    const auto centis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + static_cast<double>(centis) / 100.0;
}

} // namespace lorm00
