// A calendar date as the tables and expressions see it: possibly empty, German display form
// "dd.mm.yyyy", storage and key form "YYYYMMDD" (eight blanks when empty).
#pragma once

#include "platform/runtime/result.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::runtime {

class Date {
public:
    static constexpr int kKeyLength = 8;

    Date() = default;  // the empty date

    // Gregorian calendar, years 1 to 9999; an impossible date gives the empty date.
    static Date fromYmd(int year, int month, int day);
    static Date fromJulianDay(std::int32_t julianDay);
    static Date today();

    // "dd.mm.yyyy" (day and month may have one digit, blanks around are ignored). Blank text, a
    // blank template "  .  .    " and anything malformed or impossible give the empty date.
    static Date fromGerman(std::string_view text);

    // "YYYYMMDD": blanks give the empty date; anything else that is not a real date is an error.
    static Result<Date> fromKey(std::string_view text);

    bool isEmpty() const { return m_julianDay == 0; }
    std::int32_t julianDay() const { return m_julianDay; }
    int year() const;   // 0 for the empty date, as are month() and day()
    int month() const;
    int day() const;
    int dayOfWeek() const;  // 1 = Sunday .. 7 = Saturday; 0 for the empty date

    // Day arithmetic; the empty date stays empty, a result outside years 1..9999 is empty.
    Date addDays(std::int64_t days) const;
    std::int64_t daysSince(Date other) const { return std::int64_t(m_julianDay) - other.m_julianDay; }

    std::string toGerman() const;  // "  .  .    " when empty
    std::string toKey() const;     // eight blanks when empty
    void writeKey(char* out) const;  // the key form into out[0..7]

    // The empty date sorts before every date.
    friend auto operator<=>(Date, Date) = default;

private:
    explicit Date(std::int32_t julianDay) : m_julianDay(julianDay) {}

    std::int32_t m_julianDay = 0;
};

} // namespace platform::runtime
