#include "dunning/mahnabfrage.h"

#include "dunning_fixture.h"
#include "stress_size.h"

#include <algorithm>
#include <set>

namespace {

using telv::test::day;

constexpr int kInvoices = telv::test::stressSize(60, 8);
constexpr int kStations = 3;
constexpr const char* kStationDay = "09.06.2025";

class DunningStations : public telv::test::DunningFixture {};

TEST_F(DunningStations, RunningAtOnceTheyMakeEachEntryOnceWithItsOwnNumber)
{
    writeSettings(true, false, 200);
    std::vector<std::string> numbers;
    std::vector<std::string> dates;
    for (int i = 0; i < kInvoices; ++i) {
        numbers.push_back(QStringLiteral("%1").arg(200 + i, 9, 10, QLatin1Char('0')).toStdString());
        // 60 days old and older: every letter is overdue, but a run takes the reminder only.
        dates.push_back(day(kStationDay).addDays(-60 - i).toGerman());
    }
    for (int i = 0; i < kInvoices; ++i)
        addInvoice({.number = numbers[i].c_str(), .date = dates[i].c_str()});

    ASSERT_TRUE(inStations(kStations, [](int) {
        MAHNABFRAGE run(true, {}, day(kStationDay));
        return true;
    }));

    const std::vector<std::string> made = entries();
    EXPECT_EQ(made.size(), std::size_t(kInvoices));
    EXPECT_EQ(std::set<std::string>(made.begin(), made.end()).size(), made.size());
    std::vector<std::string> ids = entryNumbers();
    std::sort(ids.begin(), ids.end());
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], QStringLiteral("%1").arg(i + 1, 9, 10, QLatin1Char('0')).toStdString());
    for (int i = 0; i < kInvoices; ++i) {
        EXPECT_EQ(entriesOf(numbers[i].c_str()), (std::vector<std::string>{"M0 Erinnerung 09.06.2025 19.06.2025 ''"}))
            << numbers[i];
        EXPECT_EQ(stamps(numbers[i].c_str()), (std::array<std::string, 5>{kStationDay, "", "", "", ""})) << numbers[i];
    }
}

} // namespace
