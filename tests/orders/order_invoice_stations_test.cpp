// Two stations show the same order in work and press "Neue Rechnung erzeugen" at the same moment:
// one of them makes the invoice and books its stock, the other is told that the order was invoiced
// meanwhile and makes nothing.
#include "order_fixture.h"

#include "db/master/dbbestand.h"

#include <QProcess>
#include <memory>

namespace {

class OrderInvoiceStations : public telv::test::OrderFixture {
protected:
    std::unique_ptr<QProcess> startStation(const QString& auftrag)
    {
        auto process = std::make_unique<QProcess>();
        process->setProgram(QStringLiteral(ORDER_INVOICE_STATION));
        process->setArguments({QString::fromStdString(folder.data().withSeparator()), auftrag, QStringLiteral("1")});
        process->start();
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    static double sold(double artId)
    {
        dbBESTAND stock;
        return stock.seekArticle(artId) ? stock.B_LA_IST.value().toNumber() : -1;
    }
};

} // namespace

TEST_F(OrderInvoiceStations, TheOrderShownOnTwoStationsIsInvoicedOnce)
{
    addCustomers({{QStringLiteral("00001"), QStringLiteral("Huber"), QStringLiteral("Anna")}});
    const QString auftrag = telv::test::orderNumber(2);
    addOrder(auftrag, {{"A_KUN_NR", "00001"}, {"A_KUNNAME", "Huber"}});
    addPosition(auftrag, 1, {{"A_ART_NR", "A-7"}, {"A_ART_ID", 7.0}, {"A_ANZAHL", 3.0}, {"A_PREIS", 10.0}});
    {
        dbBESTAND stock;
        ASSERT_TRUE(stock.findOrAppend(7));
        ASSERT_TRUE(stock.RLOCK());
        stock.B_LA_GRUND.assign(10.0);
        ASSERT_TRUE(stock.UNlock());
    }
    std::vector<std::unique_ptr<QProcess>> stations;
    for (int station = 0; station < 2; ++station)
        stations.push_back(startStation(auftrag));
    // Both show the order in work before either presses the button.
    for (auto& process : stations) {
        ASSERT_TRUE(process->waitForReadyRead(60000));
        ASSERT_EQ(process->readLine().trimmed(), "ready");
    }
    for (auto& process : stations) {
        process->write("go\n");
        EXPECT_TRUE(process->waitForBytesWritten(10000));
    }
    QString output;
    for (auto& process : stations) {
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitCode(), 0);
        output += QString::fromUtf8(process->readAllStandardOutput());
    }
    // Waiting for the other's lock may ask whether to go on trying; nothing else but the refusal.
    output.remove(QStringLiteral("BOX Achtung!|Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?\n"));
    const QString refused = QStringLiteral("BOX INFO!|Der Auftrag wurde inzwischen an einem anderen Arbeitsplatz "
                                           "abgerechnet.\r\nEs wurde keine neue Rechnung erstellt.\n");
    EXPECT_EQ(output.count(refused), 1) << output.toStdString();
    EXPECT_EQ(output.remove(refused), QStringLiteral("done\ndone\n"));
    const std::vector<telv::test::StoredRecord> invoices =
        stored(QStringLiteral("RECHVERW.DBF"), {QStringLiteral("I_RECHNUM"), QStringLiteral("I_AUFTRAG")});
    ASSERT_EQ(invoices.size(), 1u);
    EXPECT_EQ(invoices.front().value(QStringLiteral("I_AUFTRAG")), auftrag);
    EXPECT_EQ(sold(7), 3);
    EXPECT_EQ(orderField(auftrag, "A_STATUS").toText().trimmed(), "ABGELAUFEN");
}
