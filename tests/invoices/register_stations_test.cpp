// Two stations book payments on two invoices and add positions to one invoice at the same time:
// every payment counts, and every position gets a number of its own.
#include "invoice_fixture.h"
#include "station_launch.h"
#include "stress_size.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace {

// Must be even: each station pays on invoices 1 and 2 by turns, so 7 steps would split 4 to 3 and
// the equal totals expected below would not hold.
constexpr int kSteps = telv::test::stressSize(40, 6);
constexpr int kStations = 2;

using RegisterStations = telv::test::InvoiceFixture;

} // namespace

TEST_F(RegisterStations, PaymentsAddUpAndPositionNumbersStayDistinct)
{
    using telv::test::invoiceNumber;
    for (int n : {1, 2, 3})
        addInvoice(invoiceNumber(n), {{"I_BRU_RURI", 500.0}});
    telv::test::StationLaunch stations(QStringLiteral(REGISTER_STATION), folder.data().withSeparator(), kSteps);
    for (int station = 0; station < kStations; ++station)
        stations.start(invoiceNumber(3));
    std::set<int> numbers;
    for (const telv::test::StationOutput& station : stations.run()) {
        EXPECT_EQ(station.exitCode, 0);
        EXPECT_EQ(station.steps.size(), kSteps) << station.steps.join(QLatin1Char('\n')).toStdString();
        // One set takes the numbers of both stations, so a number given out twice fails even when
        // the two came from different processes.
        for (const QString& line : station.steps)
            EXPECT_TRUE(numbers.insert(line.toInt()).second) << "number given twice or step failed: " << line.toStdString();
    }
    // With 40 steps, two stations make 80 payments of 1.00, 40 on each invoice, which leaves 460.
    const double each = double(kStations * kSteps / 2);
    for (int n : {1, 2}) {
        EXPECT_DOUBLE_EQ(invoiceField(invoiceNumber(n), "I_ZAHLT").toNumber(), each) << n;
        EXPECT_DOUBLE_EQ(invoiceField(invoiceNumber(n), "I_DIFF").toNumber(), 500.0 - each) << n;
    }
    // The stations interleave differently on each run, so the numbers are sorted first. They must
    // then run from 1 to 80 without a gap.
    std::vector<int> stored = invoicePositionNumbers(invoiceNumber(3));
    std::sort(stored.begin(), stored.end());
    std::vector<int> expected(kStations * kSteps);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(stored, expected);
}
