#include "dunning/mahnabfrage.h"

#include "db/documents/dbruriverw.h"

#include "dunning_fixture.h"
#include "platform/dbf/table.h"
#include "platform/gui/message_service.h"
#include "stress_size.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <thread>
#include <utility>

namespace {

using platform::dataserver::FieldValue;
using telv::test::day;

constexpr int kInvoices = telv::test::stressSize(60, 8);
constexpr int kStations = 3;
constexpr const char* kStationDay = "09.06.2025";

class DunningStations : public telv::test::DunningFixture {};

// Passes every interaction on to the scripted service; at each box it first notes whether another
// station could take, without waiting, the locks a writer of entries or invoices needs.
class LocksAtBoxes : public platform::gui::MessageService {
public:
    LocksAtBoxes(platform::gui::MessageService& scripted, std::vector<std::string> tables)
        : m_scripted(scripted), m_tables(std::move(tables)), m_previous(install(this))
    {
    }
    ~LocksAtBoxes() override { install(m_previous); }

    std::vector<bool> free;

    platform::gui::MessageAnswer showBox(const platform::gui::MessageBoxRequest& box) override
    {
        free.push_back(std::all_of(m_tables.begin(), m_tables.end(), [](const std::string& path) {
            auto table = platform::dbf::Table::open(path, {.lockTimeoutMs = 0, .indexLockTimeoutMs = 0});
            return table && (*table)->lockFile() && (*table)->beginBatch() && (*table)->endBatch() &&
                   (*table)->unlockFile();
        }));
        return m_scripted.showBox(box);
    }
    QString chooseFile(const platform::gui::FileChooserRequest& request) override
    {
        return m_scripted.chooseFile(request);
    }
    platform::Status openWithDesktop(const QString& path) override { return m_scripted.openWithDesktop(path); }
    int runModal(QDialog& dialog) override { return m_scripted.runModal(dialog); }

private:
    platform::gui::MessageService& m_scripted;
    std::vector<std::string> m_tables;
    platform::gui::MessageService* m_previous;
};

TEST_F(DunningStations, RunningAtOnceTheyMakeEachEntryOnceWithItsOwnNumber)
{
    writeSettings(true, false, 200);
    std::vector<std::string> numbers;
    std::vector<std::string> dates;
    for (int i = 0; i < kInvoices; ++i) {
        numbers.push_back(QStringLiteral("%1").arg(200 + i, 9, 10, QLatin1Char('0')).toStdString());
        // 60 days old and older: every letter is overdue, but a run takes the reminder only.
        dates.push_back(day(kStationDay).addDays(-60 - i).toGerman());
    }
    for (int i = 0; i < kInvoices; ++i)
        addInvoice({.number = numbers[i].c_str(), .date = dates[i].c_str()});

    ASSERT_TRUE(inStations(kStations, [](int) {
        MAHNABFRAGE run(true, {}, day(kStationDay));
        return true;
    }));

    const std::vector<std::string> made = entries();
    EXPECT_EQ(made.size(), std::size_t(kInvoices));
    EXPECT_EQ(std::set<std::string>(made.begin(), made.end()).size(), made.size());
    std::vector<std::string> ids = entryNumbers();
    std::sort(ids.begin(), ids.end());
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(ids[i], QStringLiteral("%1").arg(i + 1, 9, 10, QLatin1Char('0')).toStdString());
    for (int i = 0; i < kInvoices; ++i) {
        EXPECT_EQ(entriesOf(numbers[i].c_str()), (std::vector<std::string>{"M0 Erinnerung 09.06.2025 19.06.2025 ''"}))
            << numbers[i];
        EXPECT_EQ(stamps(numbers[i].c_str()), (std::array<std::string, 5>{kStationDay, "", "", "", ""})) << numbers[i];
    }
}

// Another station pays or cancels an invoice that a run has found due, while the run, in the middle
// of a batch, waits for the invoice's lock: the run reads the invoice again and leaves it undunned.
TEST_F(DunningStations, AnInvoicePaidOrCancelledWhileARunWaitsForItIsNotDunned)
{
    struct Case {
        const char* what;
        std::function<void(dbRURIVerw&)> change;
    };
    const std::vector<Case> cases = {
        {"paid",
         [](dbRURIVerw& paid) {
             paid.I_ZAHLT.assign(119.0);
             paid.I_DIFF.assign(0.0);
             paid.I_R_BUCH.assign(day(kStationDay));
         }},
        {"cancelled", [](dbRURIVerw& cancelled) { cancelled.I_LEER7.assign(day(kStationDay)); }},
    };
    writeSettings(true, false, 200);
    int invoice = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string taken = QStringLiteral("%1").arg(++invoice, 9, 10, QLatin1Char('0')).toStdString();
        const std::string changed = QStringLiteral("%1").arg(++invoice, 9, 10, QLatin1Char('0')).toStdString();
        addInvoice({.number = taken.c_str(), .date = "01.04.2025"});
        addInvoice({.number = changed.c_str(), .date = "02.04.2025"});
        dbRURIVerw station;
        ASSERT_TRUE(station.SETORDER(QStringLiteral("I03")) && station.SEEK(FieldValue(QString::fromStdString(changed)))
                    && station.RLOCK());
        bool changedMeanwhile = false;
        m_onPause = [&] {
            if (std::exchange(changedMeanwhile, true))
                return;
            c.change(station);
            EXPECT_TRUE(station.Commit() && station.UNlock());
        };
        expectSummary(1, 0, 0, 0, 0);
        MAHNABFRAGE run(true, {}, day(kStationDay));
        m_messages.verify();
        m_onPause = nullptr;
        station.Close();
        EXPECT_TRUE(changedMeanwhile) << "the run waited for the lock";
        EXPECT_EQ(entriesOf(taken.c_str()).size(), 1u);
        EXPECT_TRUE(entriesOf(changed.c_str()).empty());
        EXPECT_EQ(stamps(changed.c_str()), (std::array<std::string, 5>{}));
    }
}

// A run writes in batches that keep locks other stations wait for; a box in the middle of a run
// (here a level that is missing, met after a step was taken) keeps none of them.
TEST_F(DunningStations, WhileARunShowsABoxOtherStationsMayWriteEntriesAndInvoices)
{
    writeSettings(true, false, 200);
    writeLevels({{"M0", 14}, {"M1", 28, false}, {"M3", 56}});
    addInvoice({.number = "000000081", .date = "05.05.2025"});
    addInvoice({.number = "000000082", .date = "02.06.2025", .stamps = {"06.06.2025"}});
    LocksAtBoxes boxes(m_messages, {m_folder.file("MAHNUNG.DBF").string(), m_folder.file("RECHVERW.DBF").string()});
    m_messages.expectBox(QStringLiteral("Falsche ART"), QStringLiteral("M2"));
    expectSummary(1, 0, 0, 0, 0);
    MAHNABFRAGE run(true, {}, day(kStationDay));
    m_messages.verify();
    EXPECT_EQ(boxes.free, (std::vector<bool>{true, true}));
    EXPECT_EQ(entriesOf("000000081").size(), 1u);
}

// A long run gives up its locks between two batches long enough for a station that waits for one
// to take it: another station's change of an indexed invoice field is written while the run goes
// on, not after it.
TEST_F(DunningStations, AStationWaitingForALockGetsItsTurnBetweenTwoBatches)
{
    constexpr int kDue = 2000;
    writeSettings(true, false, 200);
    for (int i = 0; i < kDue; ++i) {
        const std::string number = QStringLiteral("%1").arg(3000 + i, 9, 10, QLatin1Char('0')).toStdString();
        const std::string date = day(kStationDay).addDays(-60 - i % 100).toGerman();
        addInvoice({.number = number.c_str(), .date = date.c_str()});
    }
    // Beyond the run's range, so the run never locks it.
    addInvoice({.number = "000009999", .date = day(kStationDay).addDays(-1000).toGerman().c_str()});
    const std::string entries = m_folder.file("MAHNUNG.DBF").string();
    const auto entriesMade = [&entries]() -> std::uint32_t {
        auto table = platform::dbf::Table::openWithoutIndex(entries, {.readOnly = true});
        auto count = table ? (*table)->recordCount() : platform::Result<std::uint32_t>(table.error());
        return count ? *count : 0;
    };
    std::atomic<bool> done{false};
    bool changed = false;
    std::uint32_t madeMeanwhile = 0;
    std::thread station([&] {
        // Once the run has made its first entry, it holds the invoice index lock a change waits for.
        while (!done && entriesMade() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto invoices = platform::dbf::Table::open(m_folder.file("RECHVERW.DBF").string(),
                                                   {.lockTimeoutMs = 60000, .indexLockTimeoutMs = 60000});
        const std::uint32_t far = kDue + 1;
        changed = invoices && (*invoices)->goTo(far) && (*invoices)->lockRecord(far)
                  && (*invoices)->putDate("I_RURI_DAT", day(kStationDay).addDays(-999).toKey()) && (*invoices)->commit()
                  && (*invoices)->unlockRecord(far);
        madeMeanwhile = entriesMade();
    });
    expectSummary(kDue, 0, 0, 0, 0);
    {
        MAHNABFRAGE run(true, {}, day(kStationDay));
    }
    done = true;
    station.join();
    m_messages.verify();
    EXPECT_TRUE(changed);
    EXPECT_LT(madeMeanwhile, std::uint32_t(kDue)) << "the station's change came only after the run";
}

} // namespace
