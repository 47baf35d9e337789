// Two stations add positions to one order at the same time: every position gets a number of its
// own, and together they are 1 to n without a gap.
#include "order_fixture.h"

#include <QProcess>
#include <algorithm>
#include <memory>
#include <numeric>
#include <set>

namespace {

#ifdef TELV_SANITIZE_BUILD
constexpr int kPositionsPerStation = 6;
#else
constexpr int kPositionsPerStation = 40;
#endif
constexpr int kStations = 2;

class PositionStations : public telv::test::OrderFixture {
protected:
    std::unique_ptr<QProcess> startStation(const QString& auftrag)
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral(POSITION_STATION));
        process->setArguments({QString::fromStdString(folder.data().withSeparator()), auftrag,
                               QString::number(kPositionsPerStation)});
        process->start();
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
};

} // namespace

TEST_F(PositionStations, TwoStationsAddingToOneOrderGetDistinctNumbers)
{
    const QString auftrag = telv::test::orderNumber(5);
    addOrder(auftrag);
    addPosition(auftrag, 1);
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int station = 0; station < kStations; ++station)
        stations.push_back(startStation(auftrag));
    for (auto& process : stations) {
        process->write("go\n");
        EXPECT_TRUE(process->waitForBytesWritten(10000));
    }
    std::set<int> numbers{1};
    for (auto& process : stations) {
        ASSERT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitCode(), 0);
        QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A station waiting for the other's lock may be asked whether to go on trying; nothing else.
        lines.removeIf([](const QString& line) {
            return line.startsWith(QLatin1String("BOX Achtung!|")) || line == QLatin1String("Nochmal versuchen?");
        });
        EXPECT_EQ(lines.size(), kPositionsPerStation) << lines.join(QLatin1Char('\n')).toStdString();
        for (const QString& line : lines)
            EXPECT_TRUE(numbers.insert(line.toInt()).second) << "number given twice: " << line.toStdString();
    }
    std::vector<int> stored = positionNumbers(auftrag);
    std::sort(stored.begin(), stored.end());
    std::vector<int> expected(kStations * kPositionsPerStation + 1);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(stored, expected);
}
