// Feast days whose date moves from year to year, and building dates from year, month and day.
#pragma once

#include "platform/runtime/date.h"

#include <cstdint>
#include <optional>

// Kinds: 1 Easter Sunday, 2 Good Friday, 3 Rose Monday, 4 Ascension Day, 5 Whit Sunday,
// 6 Corpus Christi, 7 Mother's Day, 8 Day of Repentance and Prayer. Without a year the current one,
// without a kind Easter Sunday. The empty date for a year outside 1699..2200 or another kind.
platform::runtime::Date Celebrate(std::optional<int> year = std::nullopt, std::optional<int> kind = std::nullopt);

// The date of year, month and day; a part not given is taken from today.
platform::runtime::Date MakeDate(std::optional<int> year = std::nullopt, std::optional<int> month = std::nullopt,
                                 std::optional<int> day = std::nullopt);

// The date of year, month and day; the empty date when the day does not exist or the year has not
// four digits.
platform::runtime::Date MakeDateOfParts(std::uint16_t year, std::uint16_t month, std::uint16_t day);
