// A step whose entry or stamp cannot be written leaves neither behind, is reported once at the end
// of the run and is not counted; the next run takes it.
#include "dunning/mahnabfrage.h"

#include "db/documents/dbruriverw.h"
#include "db/settings/dbmahnung.h"
#include "dunning_fixture.h"
#include "fault_env.h"
#include "util/global_store.h"

#include <filesystem>

namespace {

using platform::dataserver::FieldValue;
using platform::gui::MessageAnswer;
using telv::test::day;

constexpr const char* kToday = "09.06.2025";

class DunningFailures : public telv::test::DunningFixture {
protected:
    DunningFailures()
    {
        writeSettings(true, false, 120);
        addInvoice({.number = "000000101", .date = "22.05.2025"});
    }

    telv::test::FaultEnv m_disk;
    platform::dbf::DefaultEnvScope m_diskInPlace{m_disk};

    void run() { MAHNABFRAGE dunning(true, {}, day(kToday)); }
    void expectFailure(const QString& retryQuestion)
    {
        m_messages.expectBox(QStringLiteral("Achtung!"), retryQuestion + QStringLiteral("\r\nNochmal versuchen?"),
                             MessageAnswer::No);
    }
    void expectReport()
    {
        m_messages.expectBox(QStringLiteral("ACHTUNG!"),
                             QStringLiteral("Diese Mahneinträge konnten nicht angelegt werden:\r\n"
                                            "Rechnung 000000101: Erinnerung\r\n\r\n"
                                            "Sie werden beim nächsten Mahnlauf erneut geprüft."));
    }
    void expectNothingLeft()
    {
        EXPECT_TRUE(entries().empty());
        EXPECT_EQ(stamps("000000101"), (std::array<std::string, 5>{}));
    }
    // The next run makes the step.
    void expectTakenLater()
    {
        expectSummary(1, 0, 0, 0, 0);
        run();
        EXPECT_EQ(entriesOf("000000101"), (std::vector<std::string>{"M0 Erinnerung 09.06.2025 19.06.2025 ''"}));
    }
};

TEST_F(DunningFailures, AnInvoiceLockedElsewhereIsReportedAndOnlyCommittedEntriesAreCounted)
{
    addInvoice({.number = "000000102", .date = "23.05.2025"});
    dbRURIVerw station;
    ASSERT_TRUE(station.SETORDER(QStringLiteral("I03")) && station.SEEK(FieldValue("000000101")) && station.RLOCK());
    expectFailure(QStringLiteral("Datensatz konnte nicht gesperrt werden."));
    expectSummary(1, 0, 0, 0, 0);
    expectReport();
    run();
    m_messages.verify();
    station.UNlock();
    station.Close();
    EXPECT_TRUE(entriesOf("000000101").empty());
    EXPECT_EQ(stamps("000000101"), (std::array<std::string, 5>{}));
    EXPECT_EQ(entriesOf("000000102").size(), 1u);
    expectTakenLater();
}

TEST_F(DunningFailures, AnEntryThatCannotBeAppendedLeavesTheInvoiceUnstamped)
{
    dbMahnung station;
    ASSERT_TRUE(station.FLOCK());
    expectFailure(QStringLiteral("Datei konnte nicht gesperrt werden."));
    expectReport();
    run();
    m_messages.verify();
    station.UNlock();
    station.Close();
    expectNothingLeft();
    expectTakenLater();
}

TEST_F(DunningFailures, AStampThatCannotBeWrittenTakesTheCommittedEntryBack)
{
    using Step = telv::test::FaultEnv::Step;
    // The writes of committing one stamp of an invoice.
    int stampWrites = 0;
    {
        dbRURIVerw invoices;
        ASSERT_TRUE(invoices.GoTop() && invoices.RLOCK());
        invoices.I_MAHN_2.assign(day(kToday));
        m_disk.clear();
        ASSERT_TRUE(invoices.Commit());
        stampWrites = m_disk.count(Step::Change);
        invoices.I_MAHN_2.assign(platform::runtime::Date());
        ASSERT_TRUE(invoices.Commit() && invoices.UNlock());
        invoices.Close();
    }
    // The same run on a copy of the folder counts its writes; the stamp is its last commit.
    telv::test::TempDataFolder copy;
    for (const auto& file : std::filesystem::directory_iterator(m_folder.path()))
        std::filesystem::copy_file(file.path(), copy.path() / file.path().filename());
    SETGLOBAL("DBF", platform::runtime::Value::text(copy.withSeparator()));
    expectSummary(1, 0, 0, 0, 0);
    m_disk.clear();
    run();
    const int runWrites = m_disk.count(Step::Change);
    SETGLOBAL("DBF", platform::runtime::Value::text(m_folder.withSeparator()));

    m_disk.inject(Step::Change, runWrites - stampWrites + 1, telv::test::FaultEnv::Action::FailOnwards);
    m_onPause = [this] {
        if (m_pauses == 3)
            m_disk.clear();
    };
    expectFailure(QStringLiteral("Datensatz konnte nicht geschrieben werden."));
    expectReport();
    run();
    m_messages.verify();
    EXPECT_NE(readFile("ERROR_DBF.LOG").find("MAHNABFRAGE:STAMPINVOICE"), std::string::npos);
    expectNothingLeft();
    expectTakenLater();
}

} // namespace
