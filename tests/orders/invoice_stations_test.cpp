// Four stations make invoices from four orders at the same time: every invoice gets its own number,
// the numbers have no gap, and each invoice holds all positions of its order and the right totals.
#include "calculation_fixture.h"
#include "orders/auf_ruri.h"
#include "station_launch.h"
#include "stress_size.h"

#include <map>
#include <set>

namespace {

using platform::dataserver::FieldValue;

// Multiplied by kStations this gives both the count and the highest invoice number checked below.
constexpr int kInvoicesPerStation = telv::test::stressSize(10, 2);
constexpr int kStations = 4;

class InvoiceStations : public telv::test::CalculationFixture {
protected:
    // Pads 100 + station to nine digits, so station 0 works on "000000100" and station 3 on
    // "000000103". The checks use it again to get from a station back to its order.
    static QString orderNumber(int station) { return QStringLiteral("%1").arg(100 + station, 9, 10, QLatin1Char('0')); }

    // Order k has 10 + 7k positions over three rates and a text line.
    void addOrders()
    {
        const double rates[] = {19, 7, 10.7};
        for (int station = 0; station < kStations; ++station) {
            const QString auftrag = orderNumber(station);
            addOrder(auftrag, {{"A_KUNNAME", "Station"}});
            // Gives 10, 17, 24 and 31 positions.
            for (int p = 0; p < 10 + 7 * station; ++p) {
                const std::string artNr = p == 3 ? "### Text" : "P" + std::to_string(p);
                // Quantities cycle through 1, 1.25, 1.5 and 1.75. For station 1 and p = 2 the line
                // is 1.5 at 0.99 + 2.74 + 1 = 4.73 with rate 10.7. Adding the station gives the
                // same article another price in each order, so a line that lands in the wrong
                // invoice shows.
                addOrderPosition(auftrag, {artNr.c_str(), 1.0 + p % 4 * 0.25, 0.99 + p * 1.37 + station, rates[p % 3]});
            }
            ASSERT_FALSE(AUF_RURI(auftrag, QStringLiteral("A"), QStringLiteral("R")).FEHLER());
        }
    }
};

TEST_F(InvoiceStations, FourStationsMakeInvoicesAtOnceWithoutGapsOrMissingPositions)
{
    addOrders();
    telv::test::StationLaunch stations(QStringLiteral(INVOICE_STATION), m_folder.withSeparator(), kInvoicesPerStation);
    // Started in station order, because the index into the outputs is taken as the station below.
    for (int station = 0; station < kStations; ++station)
        stations.start(orderNumber(station));
    // Numbers are zero-padded to one width, so the map's text order is also their numeric order.
    std::map<QString, int> madeBy;  // invoice number -> station
    const std::vector<telv::test::StationOutput> outputs = stations.run();
    for (int station = 0; station < int(outputs.size()); ++station) {
        const telv::test::StationOutput& output = outputs[std::size_t(station)];
        EXPECT_EQ(output.exitCode, 0);
        // A station waiting for another's lock may be asked whether to go on trying; nothing else.
        for (const QString& message : output.retried)
            EXPECT_EQ(message, QStringLiteral("Datensatz konnte nicht gesperrt werden."));
        EXPECT_EQ(output.steps.size(), kInvoicesPerStation) << output.steps.join(QLatin1Char('\n')).toStdString();
        for (const QString& line : output.steps) {
            EXPECT_TRUE(line.endsWith(QLatin1String(" 0"))) << line.toStdString();
            // The text before the first blank is the number. emplace reports false when another
            // step already had it. A "-" would enter as a key too and sort before the digits,
            // failing the check of the first number.
            EXPECT_TRUE(madeBy.emplace(line.section(QLatin1Char(' '), 0, 0), station).second) << line.toStdString();
        }
    }
    // N different numbers with 1 as the lowest and N as the highest leave no gap. Must be fatal,
    // since begin() is read next.
    ASSERT_EQ(madeBy.size(), std::size_t(kStations * kInvoicesPerStation));
    EXPECT_EQ(madeBy.begin()->first, QStringLiteral("000000001"));
    EXPECT_EQ(madeBy.rbegin()->first,
              QStringLiteral("%1").arg(kStations * kInvoicesPerStation, 9, 10, QLatin1Char('0')));
    EXPECT_EQ(settingValue("S_STR1").toText(), madeBy.rbegin()->first);

    for (const auto& [rechnum, station] : madeBy) {
        SCOPED_TRACE(rechnum.toStdString());
        const QString auftrag = orderNumber(station);
        EXPECT_EQ(invoiceField(rechnum, "I_AUFTRAG").toText(), auftrag);
        // Whole lists are compared, so a missing, additional or reordered position fails.
        EXPECT_EQ(invoicePositions(rechnum, "A_ART_NR"), orderPositions(auftrag, "A_ART_NR"));
        EXPECT_EQ(invoicePositions(rechnum, "A_END_PR"), orderPositions(auftrag, "A_LEER4"));
        // Only the first pair names its type and the others are deduced from it, so whichever
        // comes first needs std::pair.
        for (const auto& [invoiceName, orderName] : {std::pair{"I_BRU_RURI", "A_BRU_ANGE"},
                                                     {"I_NET_RURI", "A_NET_ANGE"},
                                                     {"I_1_NETTO", "A_1_NETTO"},
                                                     {"I_S2_MWST", "A_S2_MWST"},
                                                     {"I_3_MWST", "A_3_MWST"}})
            EXPECT_EQ(invoiceField(rechnum, invoiceName), orderField(auftrag, orderName)) << invoiceName;
    }
}

} // namespace
