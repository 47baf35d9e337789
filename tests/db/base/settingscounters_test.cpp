/*
 * Checks the number counters kept in the single settings record. A counter field holds the last
 * number issued; drawing locks the record, adds one, stores the result and returns it. When a
 * number is refused, because it is taken, too large or the lock is denied, the field must stay as
 * it was. The last fixture test draws from several processes at once to show that the lock keeps
 * numbers distinct.
 */
#include "db/base/settingscounters.h"

#include "db/base/datafolder.h"

#include "db/base/dbsysdbf.h"
#include "db/documents/dbruriverw_vo.h"
#include "platform/dbf/table.h"
#include "stress_size.h"
#include "system_fixture.h"

#include <fstream>
#include <set>

using platform::dataserver::FieldValue;

namespace {

// Needs exactly one settings record for the counters, plus the invoice register, which invoice
// numbers are checked against.
class Counters : public telv::test::SystemTableFixture {
protected:
    Counters()
    {
        createFromSchema(dbSysDBF_VO::schema(), 1);
        checkTables({&dbRuriVerw_VO::schema()});
    }

    // Opens the settings afresh, so it reads the stored value and not one held by another object.
    FieldValue stored(const char* field)
    {
        dbSYSdbf settings;
        return settings.FIELDGET(QString::fromLatin1(field));
    }

    // Locks, writes, commits and unlocks, so that the counter under test can take the lock itself
    // afterwards.
    void store(const char* field, const FieldValue& value)
    {
        dbSYSdbf settings;
        ASSERT_TRUE(settings.RLOCK());
        ASSERT_FALSE(settings.FIELDPUT(QString::fromLatin1(field), value).isNil());
        ASSERT_TRUE(settings.Commit());
        ASSERT_TRUE(settings.UNlock());
    }

    void addInvoice(const std::string& number)
    {
        dbRuriVerwFile invoices;
        // A new record can be written straight after append without RLOCK; UNlock gives it free at
        // the end.
        ASSERT_TRUE(invoices.append());
        ASSERT_FALSE(invoices.FIELDPUT("I_RECHNUM", QString::fromStdString(number)).isNil());
        ASSERT_TRUE(invoices.Commit());
        ASSERT_TRUE(invoices.UNlock());
    }

    // The invoice register opened on its file with its own index.
    struct dbRuriVerwFile : DBGRUNDSERVER {
        dbRuriVerwFile() : DBGRUNDSERVER(db::dataFile(QStringLiteral("RECHVERW.DBF")), {}, {}, {}) {}
    };
};

} // namespace

TEST_F(Counters, ABlankRecordIssuesOneOfEachAsTheFirstNumber)
{
    // A blank counter counts as 0, so the first number is 1. Text counters are filled to nine
    // digits, while the order number is a plain number in S_N5.
    EXPECT_EQ(SettingsCounters::invoiceNumber(), QStringLiteral("000000001"));
    EXPECT_EQ(SettingsCounters::deliveryNoteNumber(), QStringLiteral("000000001"));
    EXPECT_EQ(SettingsCounters::orderNumber(), 1.0);
    EXPECT_EQ(SettingsCounters::articleId(), 1);
    EXPECT_EQ(stored("S_STR1").toText(), QStringLiteral("000000001"));
    EXPECT_EQ(stored("S_N5").toNumber(), 1.0);
}

TEST_F(Counters, ACounterSetByHandIsTheLastNumberIssued)
{
    store("S_STR1", QStringLiteral("000000041"));
    // The stored 41 is taken as already used: the draws give 42 and then 43.
    EXPECT_EQ(SettingsCounters::invoiceNumber(), QStringLiteral("000000042"));
    EXPECT_EQ(SettingsCounters::invoiceNumber(), QStringLiteral("000000043"));
}

TEST_F(Counters, AnInvoiceNumberTheRegisterHoldsIsRefusedAndTheCounterStays)
{
    store("S_STR1", QStringLiteral("000000041"));
    // 42 is the next number after 41 and is already in the register. The draw returns nothing and
    // the counter stays at 41 instead of skipping to 43.
    addInvoice("000000042");
    m_messages.expectBox(QStringLiteral("ACHTUNG!!!"), QStringLiteral("Rechnungsnummer schon vorhanden!\r\n"
                                                                      "Ändern Sie die Einstellung der Rechnungsnummer."));
    EXPECT_EQ(SettingsCounters::invoiceNumber(), std::nullopt);
    EXPECT_EQ(stored("S_STR1").toText(), QStringLiteral("000000041"));
}

TEST_F(Counters, NoNumberPastTheLargestOfNineDigits)
{
    // One more would be 1000000000, which has ten digits and does not fit the counter.
    store("S_LIEFER", QStringLiteral("999999999"));
    EXPECT_EQ(SettingsCounters::deliveryNoteNumber(), std::nullopt);
    EXPECT_EQ(stored("S_LIEFER").toText(), QStringLiteral("999999999"));
}

TEST_F(Counters, ARefusedLockIssuesNothing)
{
    // This object keeps the record locked, and the retry question is answered "No", so the draw
    // gives up. An order number of 0.0 means that none was issued.
    dbSYSdbf holder;
    ASSERT_TRUE(holder.RLOCK());
    m_messages.expectBox(QStringLiteral("Achtung!"), QStringLiteral("Datensatz konnte nicht gesperrt werden.\r\nNochmal versuchen?"),
                         platform::gui::MessageAnswer::No);
    EXPECT_EQ(SettingsCounters::orderNumber(), 0.0);
    holder.UNlock();
    EXPECT_EQ(stored("S_N5").toNumber(), 0.0);
}

TEST_F(Counters, FourStationsDrawingAtOnceGetDistinctNumbersWithoutGaps)
{
    constexpr int kStations = 4;
    constexpr int kDraws = telv::test::stressSize(250, 50);
    std::vector<pid_t> children;
    for (int station = 0; station < kStations; ++station) {
        // Each child writes to its own file, because after the fork its memory is no longer shared
        // with the test.
        const std::string file = m_folder.file("drawn" + std::to_string(station)).string();
        children.push_back(startProcess([file] {
            // Closed when the lambda returns; the child then ends with _exit, which would not
            // flush a stream still open.
            std::ofstream out(file);
            for (int i = 0; i < kDraws; ++i) {
                const auto number = SettingsCounters::invoiceNumber();
                if (!number)
                    return 1;
                out << number->toStdString() << "\n";
            }
            return 0;
        }));
    }
    // The files are complete only after the children have ended, so wait for all of them before
    // reading.
    for (const pid_t child : children)
        EXPECT_EQ(finish(child), 0);
    std::set<int> drawn;
    int count = 0;
    for (int station = 0; station < kStations; ++station) {
        std::ifstream in(m_folder.file("drawn" + std::to_string(station)));
        for (std::string line; std::getline(in, line); ++count)
            drawn.insert(std::stoi(line));
    }
    // As many distinct numbers as lines means no duplicates; with 1 as the smallest and the total
    // as the largest there can be no gap either. At 250 draws each that is 1 to 1000, and the
    // counter ends at "000001000".
    EXPECT_EQ(count, kStations * kDraws);
    ASSERT_EQ(drawn.size(), std::size_t(kStations * kDraws));
    EXPECT_EQ(*drawn.begin(), 1);
    EXPECT_EQ(*drawn.rbegin(), kStations * kDraws);
    EXPECT_EQ(stored("S_STR1").toText(), QStringLiteral("%1").arg(kStations * kDraws, 9, 10, QLatin1Char('0')));
}

TEST(TextCounter, ReadsTheNumberItsDigitsSpell)
{
    // Blanks around the digits do not count, and a field of blanks alone gives 0.
    EXPECT_EQ(SettingsCounters::textCounterValue(QStringLiteral("         ")), 0);
    EXPECT_EQ(SettingsCounters::textCounterValue(QStringLiteral("000000041")), 41);
    EXPECT_EQ(SettingsCounters::textCounterValue(QStringLiteral("  41     ")), 41);
    EXPECT_EQ(SettingsCounters::nineDigits(42), QStringLiteral("000000042"));
}
