// Two stations book payments on two invoices and add positions to one invoice at the same time:
// every payment counts, and every position gets a number of its own.
#include "invoice_fixture.h"

#include <QProcess>
#include <algorithm>
#include <memory>
#include <numeric>
#include <set>

namespace {

#ifdef TELV_SANITIZE_BUILD
constexpr int kSteps = 6;
#else
constexpr int kSteps = 40;
#endif
constexpr int kStations = 2;

class RegisterStations : public telv::test::InvoiceFixture {
protected:
    std::unique_ptr<QProcess> startStation(const QString& rechnum)
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral(REGISTER_STATION));
        process->setArguments({QString::fromStdString(folder.data().withSeparator()), rechnum, QString::number(kSteps)});
        process->start();
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
};

} // namespace

TEST_F(RegisterStations, PaymentsAddUpAndPositionNumbersStayDistinct)
{
    using telv::test::invoiceNumber;
    for (int n : {1, 2, 3})
        addInvoice(invoiceNumber(n), {{"I_BRU_RURI", 500.0}});
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int station = 0; station < kStations; ++station)
        stations.push_back(startStation(invoiceNumber(3)));
    for (auto& process : stations) {
        process->write("go\n");
        EXPECT_TRUE(process->waitForBytesWritten(10000));
    }
    std::set<int> numbers;
    for (auto& process : stations) {
        ASSERT_TRUE(process->waitForFinished(300000));
        EXPECT_EQ(process->exitCode(), 0);
        QStringList lines = QString::fromUtf8(process->readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // A station waiting for the other's lock may be asked whether to go on trying; nothing else.
        lines.removeIf([](const QString& line) {
            return line.startsWith(QLatin1String("BOX Achtung!|")) || line == QLatin1String("Nochmal versuchen?");
        });
        EXPECT_EQ(lines.size(), kSteps) << lines.join(QLatin1Char('\n')).toStdString();
        for (const QString& line : lines)
            EXPECT_TRUE(numbers.insert(line.toInt()).second) << "number given twice or step failed: " << line.toStdString();
    }
    const double each = double(kStations * kSteps / 2);
    for (int n : {1, 2}) {
        EXPECT_DOUBLE_EQ(invoiceField(invoiceNumber(n), "I_ZAHLT").toNumber(), each) << n;
        EXPECT_DOUBLE_EQ(invoiceField(invoiceNumber(n), "I_DIFF").toNumber(), 500.0 - each) << n;
    }
    std::vector<int> stored = invoicePositionNumbers(invoiceNumber(3));
    std::sort(stored.begin(), stored.end());
    std::vector<int> expected(kStations * kSteps);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(stored, expected);
}
