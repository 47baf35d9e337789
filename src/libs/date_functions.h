// Calendar and clock functions of the older utility library. Dates are the runtime's dates; times of
// day are texts "hh:mm:ss"; the German date form and German month and weekday names apply.
#pragma once

#include "platform/runtime/date.h"

#include <optional>
#include <string>

namespace lorm00 {

using platform::runtime::Date;

// d moved by n calendar months; each step ends on the month's last day when the starting day is
// missing in it (31 January + 1 month = last day of February).
Date AddMonth(Date d, long n);
Date BoM(Date d);
Date BoQ(Date d);
Date BoY(Date d);
Date EoM(Date d);
Date EoQ(Date d);
Date EoY(Date d);
bool IsLeap(int year);
int LenoMon(Date d);
int NoQ(Date d);
// The ISO 8601 week of the year: week 1 holds the year's first Thursday; days before it belong to the
// last week of the previous year, days after the last week to week 1 of the next.
int Week(Date d);
// The week of the month: the days before the month's first Monday are week 1, each Monday starts
// the next.
int WoM(Date d);
// 1 (Monday) to 7 (Sunday) for the first weekday whose name begins with the text; 0 when none does.
int C2DoW(const std::string& name);
// 1 to 12 for the first month whose name begins with the text; 0 when none does.
int C2Mon(const std::string& name);
// "5. März 2024".
std::string DMY(Date d);

// Seconds of the day of "hh:mm:ss"; -1 when one of the three parts is missing or empty.
long Time2Sec(const std::string& time);
// "hh:mm:ss" of a count of seconds, wrapping at midnight, which is "24:00:00".
std::string Sec2Time(long seconds);
// The time moved by n seconds across midnight; empty text when the time cannot be read.
std::string AddSec(const std::string& time, long seconds);
// Seconds of t1 minus seconds of t2. A side given as nullopt, or as a text of other than eight
// characters, stands for the current time of day; 0 when both are missing or either cannot be read.
double DiffSec(const std::optional<std::string>& t1, const std::optional<std::string>& t2);
// Seconds of the current time of day, with hundredths.
double secondsOfTheDay();

} // namespace lorm00
