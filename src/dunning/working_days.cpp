/*
 * Moves a date forward to a working day. next() steps day by day and asks isHoliday(), which looks
 * the date up in the sorted list that holidays() builds once per year from the holiday table and
 * the feasts around Easter and then keeps in m_years.
 */
#include "dunning/working_days.h"

#include "db/base/datafolder.h"
#include "db/master/dbfeier.h"
#include "platform/dbf/file_finder.h"
#include "util/celebrate.h"

#include <algorithm>

namespace dunning {
namespace {

using platform::runtime::Date;

constexpr int kSunday = 1;
constexpr int kSaturday = 7;

// Celebrate's kinds of the feasts counted here.
constexpr int kEasterSunday = 1;
constexpr int kGoodFriday = 2;
constexpr int kAscensionDay = 4;
constexpr int kWhitSunday = 5;

std::vector<Date> tableHolidays(int year)
{
    const QString file = db::dataFile(QString::fromStdString(dbFeier_VO::schema().fileName));
    if (!platform::dbf::FileFinder::find(file.toStdString()))
        return {};
    dbFeier feier;
    std::vector<Date> dates = feier.holidays(year);
    feier.Close();
    return dates;
}

} // namespace

Date WorkingDays::next(Date date)
{
    // Good Friday 2024, 29 March, passes Saturday, Easter Sunday and Easter Monday and ends on
    // Tuesday, 2 April, unless the table lists that day too.
    while (!date.isEmpty()
           && (date.dayOfWeek() == kSaturday || date.dayOfWeek() == kSunday || isHoliday(date)))
        date = date.addDays(1);
    return date;
}

bool WorkingDays::isHoliday(Date date)
{
    const std::vector<Date>& dates = holidays(date.year());
    return std::binary_search(dates.begin(), dates.end(), date);
}

const std::vector<Date>& WorkingDays::holidays(int year)
{
    const auto known = m_years.find(year);
    if (known != m_years.end())
        return known->second;
    std::vector<Date> dates = tableHolidays(year);
    const Date easter = Celebrate(year, kEasterSunday);
    if (!easter.isEmpty()) {
        const Date whitSunday = Celebrate(year, kWhitSunday);
        for (const Date feast : {easter, easter.addDays(1), whitSunday, whitSunday.addDays(1),
                                 Celebrate(year, kGoodFriday), Celebrate(year, kAscensionDay)})
            dates.push_back(feast);
    }
    // unique drops only neighbouring duplicates, and isHoliday() searches by halves, so both need
    // the sort first.
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    // A map entry keeps its address when other years are added, so references handed out earlier
    // stay valid.
    return m_years.emplace(year, std::move(dates)).first->second;
}

} // namespace dunning
