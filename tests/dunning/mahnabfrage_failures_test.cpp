// A step whose entry or stamp cannot be written leaves neither behind, is reported once at the end
// of the run and is not counted; the next run takes it. A run killed at any write leaves each
// letter once after the next run.
#include "dunning/mahnabfrage.h"

#include "db/documents/dbruriverw.h"
#include "db/settings/dbmahnung.h"
#include "dunning_fixture.h"
#include "fault_env.h"
#include "platform/dbf/table.h"
#include "patient_user.h"
#include "util/global_store.h"

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::dataserver::FieldValue;
using platform::gui::MessageAnswer;
using telv::test::day;

constexpr const char* kToday = "09.06.2025";

// Each test starts with invoice 000000101 of 22.05.2025, 18 days old on the day of the run.
// Working days are switched off, so the deadline is plain addition: ten days after 09.06.2025 is
// 19.06.2025.
class DunningFailures : public telv::test::DunningFixture {
protected:
    DunningFailures()
    {
        writeSettings(true, false, 120);
        addInvoice({.number = "000000101", .date = "22.05.2025"});
    }

    // The scope below refers to this object, so it must be declared after it and is destroyed
    // first. Both exist before the constructor body runs, which is why tests call clear() before
    // they count writes; clear() also lifts an injected fault.
    telv::test::FaultEnv m_disk;
    platform::dbf::DefaultEnvScope m_diskInPlace{m_disk};

    // The run takes place within the lifetime of this local object, so it is over, boxes included,
    // when the function returns.
    void run() { MAHNABFRAGE dunning(true, {}, day(kToday)); }
    void expectFailure(const QString& retryQuestion)
    {
        // The answer No ends the attempts, so the run gives the step up and goes on to its report.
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
        // No entry and five blank dates: the value-initialised array holds five empty strings.
        EXPECT_TRUE(entries().empty());
        EXPECT_EQ(stamps("000000101"), (std::array<std::string, 5>{}));
    }
    // The next run makes the step.
    void expectTakenLater()
    {
        // One reminder is also right after the test with two invoices, because 000000102 got its
        // entry in the first run and is not due again.
        expectSummary(1, 0, 0, 0, 0);
        run();
        EXPECT_EQ(entriesOf("000000101"), (std::vector<std::string>{"M0 Erinnerung 09.06.2025 19.06.2025 ''"}));
    }
};

// The second table object plays another station that holds the record lock on 000000101. The
// summary still comes and counts 1, for 000000102 alone. The lock is released before the next run,
// which could not stamp the invoice otherwise.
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

// A lock on the whole entry table stops the append before the invoice is touched. Nothing is made,
// so the report is expected without a summary.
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

// The fault has to hit the stamp after its entry is committed. Its position is found by counting:
// first the writes of one stamp, then those of a whole run on a copy. If a run took 20 writes and
// a stamp 3, the stamp would be writes 18 to 20 and the fault would start at 20 - 3 + 1 = 18.
TEST_F(DunningFailures, AStampThatCannotBeWrittenTakesTheCommittedEntryBack)
{
    using Step = telv::test::FaultEnv::Step;
    // The writes of committing one stamp of an invoice.
    int stampWrites = 0;
    {
        dbRURIVerw invoices;
        ASSERT_TRUE(invoices.GoTop() && invoices.RLOCK());
        // Another step's date stands in for the reminder's stamp; it is blanked again below, so
        // the invoice is still without stamps when the run starts.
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
    // Counting on a copy leaves m_folder as it was, so the run with the fault starts from the same
    // records and makes the same writes up to the fault.
    for (const auto& file : std::filesystem::directory_iterator(m_folder.path()))
        std::filesystem::copy_file(file.path(), copy.path() / file.path().filename());
    // The global "DBF" names the folder the tables are opened in; it must point back to m_folder
    // before the run with the fault.
    SETGLOBAL("DBF", platform::runtime::Value::text(copy.withSeparator()));
    expectSummary(1, 0, 0, 0, 0);
    m_disk.clear();
    run();
    const int runWrites = m_disk.count(Step::Change);
    SETGLOBAL("DBF", platform::runtime::Value::text(m_folder.withSeparator()));

    m_disk.inject(Step::Change, runWrites - stampWrites + 1, telv::test::FaultEnv::Action::FailOnwards);
    // Taking the entry back needs writes as well, so the disk has to work again by then: the fault
    // is lifted at the third pause.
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

// One complete run gives the number of writes. Then, for each write n, the folder is restored, a
// child process is killed at that write, and the parent runs the dunning again on what the child
// left behind.
TEST_F(DunningFailures, ARunKilledAtAnyWriteLeavesOneLetterPerStepOnceTheNextRunHasRun)
{
    using Step = telv::test::FaultEnv::Step;
    addInvoice({.number = "000000102", .date = "23.05.2025"});
    // The folder as it was before the run, and the writes of a whole run.
    const std::filesystem::path folder = m_folder.path();
    telv::test::TempDataFolder before;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        std::filesystem::copy_file(file.path(), before.path() / file.path().filename());
    // The folder is emptied before the copy, so files a run has added do not survive into the next
    // round.
    const auto restore = [&] {
        for (const auto& file : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(file.path());
        for (const auto& file : std::filesystem::directory_iterator(before.path()))
            std::filesystem::copy_file(file.path(), folder / file.path().filename());
    };
    expectSummary(2, 0, 0, 0, 0);
    m_disk.clear();
    run();
    m_messages.verify();
    const int runWrites = m_disk.count(Step::Change);
    ASSERT_GT(runWrites, 4);

    int killed = 0;
    for (int n = 1; n <= runWrites; ++n) {
        restore();
        // The run is killed in a child process, so the test itself lives on; parent and child
        // share the files on disk but not memory.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            telv::test::PatientUser user;
            platform::gui::MessageService::install(&user);
            m_disk.inject(Step::Change, n, telv::test::FaultEnv::Action::Kill);
            run();
            // _exit skips the destructors, so the child does not tear down the fixture and the
            // temporary folders the parent still uses.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that ended normally never reached write n, so there is no broken run to recover
        // from.
        if (!WIFSIGNALED(status))
            continue;
        ++killed;
        // The station starts again and runs the dunning once more.
        m_disk.clear();
        {
            telv::test::PatientUser user;
            platform::gui::MessageService* previous = platform::gui::MessageService::install(&user);
            run();
            platform::gui::MessageService::install(previous);
        }
        // Whether the kill came before the entry, between entry and stamp or after both, the
        // result must be the same: one entry and one reminder date for each invoice.
        for (const char* number : {"000000101", "000000102"}) {
            EXPECT_EQ(entriesOf(number), (std::vector<std::string>{"M0 Erinnerung 09.06.2025 19.06.2025 ''"}))
                << number << " after a kill at write " << n << " of " << runWrites;
            EXPECT_EQ(stamps(number), (std::array<std::string, 5>{kToday, "", "", "", ""}))
                << number << " after a kill at write " << n << " of " << runWrites;
        }
    }
    // Without this the test would pass with nothing checked if the injected kills never took
    // effect.
    EXPECT_GT(killed, 2);
}

// A write that fails in the middle of a run's batch asks whether to try again. While the box waits,
// other stations open both tables, walk their indexes and append invoices; trying again then
// finishes the run with one entry per invoice, numbered without a gap.
TEST_F(DunningFailures, AFailedWriteInABatchAsksWithoutKeepingItsIndexesLocked)
{
    using Step = telv::test::FaultEnv::Step;
    addInvoice({.number = "000000102", .date = "23.05.2025"});
    addInvoice({.number = "000000103", .date = "24.05.2025"});
    const std::filesystem::path folder = m_folder.path();
    telv::test::TempDataFolder before;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        std::filesystem::copy_file(file.path(), before.path() / file.path().filename());
    expectSummary(3, 0, 0, 0, 0);
    m_disk.clear();
    run();
    m_messages.verify();
    const int runWrites = m_disk.count(Step::Change);

    // Declared outside the loop because the callback below captures it by reference and names the
    // current write in `kept`.
    int n = 0;
    int asked = 0;
    std::vector<std::string> kept;
    // The callback runs while the box is open, the moment at which the run must not hold its index
    // locks. Boxes without Yes and No, such as the summary, are ignored.
    telv::test::PatientUser user([&](const platform::gui::MessageBoxRequest& box) {
        if (box.buttons != platform::gui::MessageButtons::YesNo)
            return;
        ++asked;
        for (const char* name : {"MAHNUNG.DBF", "RECHVERW.DBF"}) {
            // With both timeouts at zero a lock still held fails at once instead of being waited
            // for. The standard environment bypasses m_disk, whose writes are failing at this
            // moment.
            auto table = platform::dbf::Table::open(
                m_folder.file(name).string(),
                {.lockTimeoutMs = 0, .indexLockTimeoutMs = 0, .env = &platform::dbf::Env::standard()});
            if (!(table && (*table)->goTop() && (*table)->beginBatch() && (*table)->endBatch()))
                kept.push_back(name + (" at write " + std::to_string(n)));
        }
        m_disk.clear();  // the disk works again when the user tries again
    });
    // The user is a local object, so the service installed before is kept here and put back after
    // the loop.
    platform::gui::MessageService* previous = platform::gui::MessageService::install(&user);
    for (n = 1; n <= runWrites; ++n) {
        for (const auto& file : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(file.path());
        for (const auto& file : std::filesystem::directory_iterator(before.path()))
            std::filesystem::copy_file(file.path(), folder / file.path().filename());
        m_disk.inject(Step::Change, n, telv::test::FaultEnv::Action::FailOnwards);
        run();
        m_disk.clear();
        // Numbers 1 to 3 without a gap show that a failed attempt neither uses up a number nor
        // leaves a second entry.
        EXPECT_EQ(entryNumbers(), (std::vector<std::string>{"000000001", "000000002", "000000003"})) << n;
        for (const char* number : {"000000101", "000000102", "000000103"})
            EXPECT_EQ(entriesOf(number).size(), 1u) << number << " after a failed write " << n;
    }
    platform::gui::MessageService::install(previous);
    // Guards against faults that never lead to a question: if a run took 20 writes, at least 11 of
    // the rounds would have to ask.
    EXPECT_GT(asked, runWrites / 2);
    EXPECT_EQ(kept, std::vector<std::string>{});
}
} // namespace
