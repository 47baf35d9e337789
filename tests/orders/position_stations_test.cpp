// Two stations add positions to one order at the same time: every position gets a number of its
// own, and together they are 1 to n without a gap.
#include "order_fixture.h"
#include "station_launch.h"
#include "stress_size.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

constexpr int kPositionsPerStation = telv::test::stressSize(40, 6);
constexpr int kStations = 2;

using PositionStations = telv::test::OrderFixture;

} // namespace

TEST_F(PositionStations, TwoStationsAddingToOneOrderGetDistinctNumbers)
{
    const QString auftrag = telv::test::orderNumber(5);
    addOrder(auftrag);
    addPosition(auftrag, 1);
    telv::test::StationLaunch stations(QStringLiteral(POSITION_STATION), folder.data().withSeparator(),
                                       kPositionsPerStation);
    for (int station = 0; station < kStations; ++station)
        stations.start(auftrag);
    std::set<int> numbers{1};
    for (const telv::test::StationOutput& station : stations.run()) {
        EXPECT_EQ(station.exitCode, 0);
        EXPECT_EQ(station.steps.size(), kPositionsPerStation) << station.steps.join(QLatin1Char('\n')).toStdString();
        for (const QString& line : station.steps)
            EXPECT_TRUE(numbers.insert(line.toInt()).second) << "number given twice: " << line.toStdString();
    }
    std::vector<int> stored = positionNumbers(auftrag);
    std::sort(stored.begin(), stored.end());
    std::vector<int> expected(kStations * kPositionsPerStation + 1);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(stored, expected);
}
