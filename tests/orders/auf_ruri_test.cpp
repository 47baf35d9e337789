// The calculation object's calls: mode pairs, wrong calls, and recomputing an unchanged document
// without a single lock or write.
#include "calculation_fixture.h"
#include "db/documents/dbauft_art.h"
#include "db/documents/dbmiet_auf.h"
#include "db/documents/dbruri_art.h"
#include "db/documents/dbruriverw.h"
#include "fault_env.h"
#include "orders/auf_ruri.h"

namespace {

const QString kAuftrag = QStringLiteral("000000007");

class CalculationCalls : public telv::test::CalculationFixture {
protected:
    // An order of two priced positions with different tax rates and, between them, a "###" row
    // whose figures are all zero.
    void order()
    {
        addOrder(kAuftrag, {{"A_KUNNAME", "Müller"}});
        addOrderPosition(kAuftrag, {"A", 1.25, 3.33, 19});
        addOrderPosition(kAuftrag, {"###", 0, 0, 0});
        addOrderPosition(kAuftrag, {"B", 3, 0.03, 7});
    }

    // Runs `calculation` while another station holds every table of the documents locked: a lock
    // taken would ask "Nochmal versuchen?" after paused retries. The writes the run made.
    int writesWhileLocked(const std::function<void()>& calculation)
    {
        dbMiet_Auf heads;
        dbAuft_Art orderPositions;
        dbRURIVerw invoices;
        dbRuri_Art invoicePositions;
        // All four tables must really be locked, or the absence of pauses below would prove
        // nothing.
        EXPECT_TRUE(heads.FLOCK() && orderPositions.FLOCK() && invoices.FLOCK() && invoicePositions.FLOCK());
        m_pauses = 0;
        // Starts counting only after the tables are opened and locked, so that just the
        // calculation's own changes are counted.
        const telv::test::ChangeCounter disk;
        calculation();
        const int writes = disk.changes();
        // A refused lock would be retried after a pause, so zero pauses mean that the run asked
        // for no lock these tables refuse.
        EXPECT_EQ(m_pauses, 0);
        return writes;
    }
};

TEST_F(CalculationCalls, AWrongPairOrAnEmptyNumberIsAWrongCall)
{
    order();
    const QString title = QStringLiteral("INFO");
    const QString text = QStringLiteral("Falscher Aufruf!!.\r\nEs erfolgt keine Vorbuchung.");
    // The first four rows have a wrong mode pair. The last two use pairs that are valid elsewhere
    // in these tests and fail because of the number alone: nine blanks count as empty, too.
    const std::tuple<QString, const char*, const char*> calls[] = {
        {kAuftrag, "A", "N"}, {kAuftrag, "N", "R"}, {kAuftrag, "", ""}, {kAuftrag, "AR", "R"},
        {QString(), "A", "R"}, {QStringLiteral("         "), "R", "N"},
    };
    for (const auto& [nummer, first, second] : calls) {
        m_messages.expectBox(title, text);
        const telv::test::ChangeCounter disk;
        const AUF_RURI calculation(nummer, QString::fromLatin1(first), QString::fromLatin1(second));
        EXPECT_EQ(disk.changes(), 0);
        EXPECT_TRUE(calculation.FEHLER()) << first << second;
        EXPECT_FALSE(calculation.warned());
        EXPECT_EQ(calculation.RECHNUMM(), QString());
        m_messages.verify();
    }
    // After all six calls the order still has no total and the settings field S_STR1 is still
    // blank.
    EXPECT_EQ(orderField(kAuftrag, "A_BRU_ANGE").toNumber(), 0.0);
    EXPECT_EQ(settingValue("S_STR1").toText().trimmed(), QString());
}

TEST_F(CalculationCalls, AnUnchangedDocumentIsRecomputedWithoutLockOrWrite)
{
    order();
    // The first run may write, as it fills in the totals; only the repeat must find nothing to
    // change.
    EXPECT_FALSE(AUF_RURI(kAuftrag, QStringLiteral("A"), QStringLiteral("R")).FEHLER());
    EXPECT_EQ(
        writesWhileLocked([] { EXPECT_FALSE(AUF_RURI(kAuftrag, QStringLiteral("A"), QStringLiteral("R")).FEHLER()); }),
        0);

    const AUF_RURI made(kAuftrag, QStringLiteral("R"), QStringLiteral("N"));
    ASSERT_FALSE(made.FEHLER());
    // The new invoice's first totals changed nothing either: it carries the order's totals.
    EXPECT_EQ(invoiceField(made.RECHNUMM(), "I_BRU_RURI").toNumber(), orderField(kAuftrag, "A_BRU_ANGE").toNumber());
    // The invoice is recomputed under its own number, with R for both modes.
    EXPECT_EQ(writesWhileLocked(
                  [&] { EXPECT_FALSE(AUF_RURI(made.RECHNUMM(), QStringLiteral("R"), QStringLiteral("R")).FEHLER()); }),
              0);
}

TEST_F(CalculationCalls, AChangedPositionIsWrittenWithItsTotals)
{
    order();
    EXPECT_FALSE(AUF_RURI(kAuftrag, QStringLiteral("A"), QStringLiteral("R")).FEHLER());
    changeOrderPosition(kAuftrag, {{"A_ANZAHL", 2.0}});
    {
        // Created after the position was changed, so that edit is not counted as a write of the
        // calculation.
        const telv::test::ChangeCounter disk;
        EXPECT_FALSE(AUF_RURI(kAuftrag, QStringLiteral("A"), QStringLiteral("R")).FEHLER());
        EXPECT_GT(disk.changes(), 0);
    }
    EXPECT_EQ(orderPositions(kAuftrag, "A_LEER4").front().toNumber(), 6.66);
    // The first position is now 2 * 3.33 = 6.66 and the last 3 * 0.03 = 0.09, together 6.75. Tax
    // is rounded for each rate: 19 percent of 6.66 is 1.27 and 7 percent of 0.09 is 0.01, which
    // makes 8.03. Rounding only the final sum, 8.0217, would give 8.02.
    EXPECT_EQ(orderField(kAuftrag, "A_BRU_ANGE").toNumber(), 8.03);
}

} // namespace
