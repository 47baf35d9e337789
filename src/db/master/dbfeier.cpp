/*
 * Turns the stored days and months into the holiday dates of one year, reading the whole table
 * from the top. A call moves the record pointer and leaves it at the end.
 */
#include "db/master/dbfeier.h"

#include "db/base/datafolder.h"

#include <algorithm>

dbFeier::dbFeier(std::optional<bool> share, std::optional<bool> readOnly, const QString& driver, Where at)
    : dbFeier_VO(db::dataFile(QString::fromStdString(schema().fileName)), share, readOnly, driver, at)
{
}

std::vector<platform::runtime::Date> dbFeier::holidays(int year)
{
    std::vector<platform::runtime::Date> dates;
    if (!Used() || !GoTop())
        return dates;
    // Day "1 " and month "5 " with the year 2024 become "1.5.2024".
    const QString yearText = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    while (!EoF()) {
        // A day or month typed with one digit is stored with a trailing blank.
        const QString day = TAG.value().toText().trimmed();
        if (!day.isEmpty()) {
            const QString month = MONAT.value().toText().trimmed();
            const QString text = day + QLatin1Char('.') + month + QLatin1Char('.') + yearText;
            const auto date = platform::runtime::Date::fromGerman(text.toStdString());
            // Text that is no date is skipped, so one bad record does not spoil the list.
            if (!date.isEmpty())
                dates.push_back(date);
        }
        Skip(1);
    }
    std::sort(dates.begin(), dates.end());
    // unique drops only neighbouring duplicates, so the sort has to come first.
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}
