// Working days: due dates and payment deadlines of the dunning run move forward off Saturdays,
// Sundays and public holidays. The holidays of a year are the fixed dates of the holiday table
// "Feier.DBF" and the feasts around Easter: Good Friday, Easter Sunday and Monday, Ascension Day,
// Whit Sunday and Whit Monday.
#pragma once

#include "platform/runtime/date.h"

#include <map>
#include <vector>

namespace dunning {

class WorkingDays {
public:
    // The first date from `date` on that is neither a Saturday nor a Sunday nor a holiday of its own
    // year, so a shift across the year end meets the new year's holidays. The empty date stays empty.
    platform::runtime::Date next(platform::runtime::Date date);

    // The holidays of `year` in date order, each once. Built on the first question about the year
    // and kept for the life of the object; the table's records are read once per year asked about.
    // Without a holiday table in the data folder only the feasts around Easter count (a new data
    // folder has none); the years the Easter rule covers are 1699 to 2200.
    const std::vector<platform::runtime::Date>& holidays(int year);

private:
    bool isHoliday(platform::runtime::Date date);

    std::map<int, std::vector<platform::runtime::Date>> m_years;
};

} // namespace dunning
