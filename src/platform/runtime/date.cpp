// Calendar arithmetic over Julian day numbers (day 0 is reserved for the empty date).
#include "platform/runtime/date.h"

#include <ctime>

namespace platform::runtime {
namespace {

// These bounds limit fromJulianDay and addDays. A valid day number is therefore never 0, the value
// that marks the empty date.
constexpr std::int32_t kFirstDay = 1721426;  // 0001-01-01
constexpr std::int32_t kLastDay = 5373484;   // 9999-12-31

bool isLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// month must be 1 to 12, since it indexes the table unchecked.
int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

struct Ymd {
    int year;
    int month;
    int day;
};

// Expects the day number of a real date; callers test for the empty date first. Day 2451545 gives
// n = 68, i = 99, j = 11 and from these 2000-01-01.
Ymd civil(std::int32_t julianDay)
{
    // Fliegel and Van Flandern's inverse of the Julian day number.
    std::int64_t l = std::int64_t(julianDay) + 68569;
    const std::int64_t n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    const std::int64_t i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const std::int64_t j = 80 * l / 2447;
    const std::int64_t day = l - 2447 * j / 80;
    // The calculation lets the year begin in March, so the leap day comes last: j = 1 is March, 11
    // January, 12 February. l is 1 for the last two and moves them into the following year.
    l = j / 11;
    const std::int64_t month = j + 2 - 12 * l;
    const std::int64_t year = 100 * (n - 49) + i + l;
    return {int(year), int(month), int(day)};
}

// Parses exactly the digits of text; false when it is empty or holds anything else.
bool parseDigits(std::string_view text, int& value)
{
    // There is no overflow check; callers pass at most four digits.
    if (text.empty())
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// Pads with zeros on the left, 7 in width 2 gives "07", and writes no terminator. Digits beyond
// the width are dropped.
void writeDigits(char* out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}

} // namespace

Date Date::fromYmd(int year, int month, int day)
{
    // The month is tested before daysInMonth uses it as an index, so the order of the conditions
    // matters.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return Date();
    // a is 1 for January and February, which count as months 10 and 11 of the previous year. For
    // 2000-01-01: a = 1, y = 6799, m = 10, and jd = 2451545, the number civil turns back.
    const std::int64_t a = (14 - month) / 12;
    const std::int64_t y = std::int64_t(year) + 4800 - a;
    const std::int64_t m = month + 12 * a - 3;
    const std::int64_t jd = day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
    return Date(static_cast<std::int32_t>(jd));
}

Date Date::fromJulianDay(std::int32_t julianDay)
{
    return julianDay >= kFirstDay && julianDay <= kLastDay ? Date(julianDay) : Date();
}

Date Date::today()
{
    const std::time_t now = std::time(nullptr);
    // Starts zeroed, so if the conversion to local time failed, day 0 would make fromYmd return
    // the empty date.
    std::tm local{};
    localtime_r(&now, &local);
    return fromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

Date Date::fromGerman(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const auto firstDot = text.find('.');
    if (firstDot == std::string_view::npos)
        return Date();
    const auto secondDot = text.find('.', firstDot + 1);
    if (secondDot == std::string_view::npos)
        return Date();
    const std::string_view dayText = text.substr(0, firstDot);
    const std::string_view monthText = text.substr(firstDot + 1, secondDot - firstDot - 1);
    const std::string_view yearText = text.substr(secondDot + 1);
    int day = 0;
    int month = 0;
    int year = 0;
    // The lengths are tested before the digits are parsed. A third dot lands in yearText and fails
    // on its length; the blank template fails because dayText is empty.
    if (dayText.size() > 2 || monthText.size() > 2 || yearText.size() != 4 || !parseDigits(dayText, day) ||
        !parseDigits(monthText, month) || !parseDigits(yearText, year))
        return Date();
    return fromYmd(year, month, day);
}

Result<Date> Date::fromKey(std::string_view text)
{
    // Covers the empty text and up to eight blanks; a longer run of blanks fails the length test
    // below.
    if (text.find_first_not_of(' ') == std::string_view::npos && text.size() <= std::size_t(kKeyLength))
        return Date();
    int year = 0;
    int month = 0;
    int day = 0;
    // The length test must come first: substr throws when its start lies past the end of a short
    // text.
    if (text.size() != std::size_t(kKeyLength) || !parseDigits(text.substr(0, 4), year) ||
        !parseDigits(text.substr(4, 2), month) || !parseDigits(text.substr(6, 2), day))
        return makeError(ErrorCode::InvalidArgument, "Ungültiges Datum", std::string(text));
    const Date date = fromYmd(year, month, day);
    if (date.isEmpty())
        return makeError(ErrorCode::InvalidArgument, "Ungültiges Datum", std::string(text));
    return date;
}

int Date::year() const
{
    return isEmpty() ? 0 : civil(m_julianDay).year;
}

int Date::month() const
{
    return isEmpty() ? 0 : civil(m_julianDay).month;
}

int Date::day() const
{
    return isEmpty() ? 0 : civil(m_julianDay).day;
}

// Day 2451545 gives 2451546 % 7 = 6 and so 7, a Saturday.
int Date::dayOfWeek() const
{
    // Julian day 0 was a Monday.
    return isEmpty() ? 0 : int((m_julianDay + 1) % 7) + 1;
}

Date Date::addDays(std::int64_t days) const
{
    // Limiting days first keeps the addition below from overflowing. No step between two valid
    // dates is larger than kLastDay.
    if (isEmpty() || days < -std::int64_t(kLastDay) || days > std::int64_t(kLastDay))
        return Date();
    const std::int64_t result = m_julianDay + days;
    return result >= kFirstDay && result <= kLastDay ? Date(std::int32_t(result)) : Date();
}

std::string Date::toGerman() const
{
    if (isEmpty())
        return "  .  .    ";
    const Ymd d = civil(m_julianDay);
    // The digits overwrite the letters at 0, 3 and 6; the dots of the template remain.
    std::string text = "dd.mm.yyyy";
    writeDigits(&text[0], d.day, 2);
    writeDigits(&text[3], d.month, 2);
    writeDigits(&text[6], d.year, 4);
    return text;
}

std::string Date::toKey() const
{
    std::string key(kKeyLength, ' ');
    writeKey(key.data());
    return key;
}

// Year first with fixed widths makes bytewise order equal date order, and blanks sort before
// digits as the empty date does before the others. No terminator is written.
void Date::writeKey(char* out) const
{
    if (isEmpty()) {
        for (int i = 0; i < kKeyLength; ++i)
            out[i] = ' ';
        return;
    }
    const Ymd d = civil(m_julianDay);
    writeDigits(out, d.year, 4);
    writeDigits(out + 4, d.month, 2);
    writeDigits(out + 6, d.day, 2);
}

} // namespace platform::runtime
