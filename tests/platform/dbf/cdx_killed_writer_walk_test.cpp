// Several stations walk, seek and estimate places in a tag without pause while writer after writer
// appends, moves keys and deletes and is killed at a random write, often in the middle of its index
// flush. Every walk meets each record whose key never changes once, in order, and every append
// committed before it began; nothing crashes; a file left marked for repair is repaired by the
// next station that may write.
#include "cdx_test_table.h"
#include "fault_env.h"
#include "platform/dbf/cdx_position.h"
#include "platform/dbf/table_maintenance.h"
#include "station_processes.h"
#include "stress_size.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <random>
#include <sys/mman.h>
#include <unistd.h>

using namespace cdxtest;

namespace {

constexpr std::uint32_t kStaying = 600;  // records 1..kStaying: NR 2 * recno, never changed
constexpr std::uint32_t kMoving = 150;   // the next records: odd keys that move all the time
constexpr std::uint32_t kAppendedKeys = 4 * kStaying + 101;  // above every other key
constexpr std::uint32_t kMaxAppends = 8000;
constexpr int kWriters = telv::test::stressSize(150, 12);
constexpr int kReaders = 3;              // the last one opens read-only

struct Board {
    std::atomic<bool> stop{false};
    std::atomic<int> failures{0};
    std::atomic<int> walks{0};
    // Appended records keep their keys: kAppendedKeys + 2 * n for the n-th, taken before its
    // append and published with its record number once committed (0 until then, or for ever when
    // its writer died).
    std::atomic<std::uint32_t> appendsTaken{0};
    std::atomic<std::uint32_t> committedRecno[kMaxAppends]{};
    char firstFailure[512]{};
};

// The appends committed so far: record number by append number, 0 for none.
std::vector<std::uint32_t> committedAppends(const Board* board)
{
    std::vector<std::uint32_t> recnos(board->appendsTaken.load());
    for (std::size_t n = 0; n < recnos.size(); ++n)
        recnos[n] = board->committedRecno[n].load();
    return recnos;
}

void fail(Board* board, const std::string& what)
{
    if (board->failures.fetch_add(1) == 0)
        std::snprintf(board->firstFailure, sizeof board->firstFailure, "%s", what.c_str());
}

std::uint32_t oddKey(std::mt19937& random)
{
    return 2 * (random() % (2 * kStaying)) + 1;
}

// One writer: appends, moves and deletes until it has done `operations` or the fault kills it.
int writer(const std::string& dbf, unsigned seed, Board* board)
{
    telv::test::FaultEnv env;
    auto opened = Table::open(dbf, OpenOptions{.env = &env});
    if (!opened || (*opened)->indexError())
        return 2;
    Table& t = **opened;
    // The other stations have the table open.
    if (TableMaintenance::pack(t).ok() || TableMaintenance::reindex(t).ok())
        return 3;
    std::mt19937 random(seed);
    env.inject(telv::test::FaultEnv::Step::Write, 1 + int(random() % 400), telv::test::FaultEnv::Action::Kill);
    for (int op = 0; op < 120; ++op) {
        const std::uint32_t moving = kStaying + 1 + random() % kMoving;
        std::optional<std::uint32_t> appended;
        Status s = success();
        switch (random() % 4) {
        case 0:
            appended = board->appendsTaken.load();
            if (*appended + 1 >= kMaxAppends)
                return 0;
            board->appendsTaken.store(*appended + 1);
            s = t.append();
            if (s)
                s = t.putNumber("NR", kAppendedKeys + 2.0 * *appended);
            break;
        case 1:
            s = t.goTo(moving);
            if (s)
                s = t.lockRecord();
            if (s)
                s = random() % 2 ? t.deleteRecord() : t.recall();
            break;
        default:
            s = t.goTo(moving);
            if (s)
                s = t.lockRecord();
            if (s)
                s = t.putNumber("NR", oddKey(random));
        }
        if (s)
            s = t.commit();
        if (s)
            s = t.unlockAll();
        if (!s)
            return 4;
        if (appended)
            board->committedRecno[*appended].store(t.recno());
    }
    return 0;
}

// A station that may not write meets a file marked for repair with an error until another repairs it.
bool waitsForRepair(Table& t)
{
    return t.readOnly() && static_cast<CdxIndex*>(t.index())->file().repairNeeded();
}

// Walks the whole order one way: the staying records each once, in order, each with its own key.
void checkWalk(Table& t, bool forwards, Board* board, const std::string& who)
{
    const std::vector<std::uint32_t> committed = committedAppends(board);
    std::size_t appendsMet = 0;
    std::uint32_t expected = forwards ? 1 : kStaying;
    Status moved = forwards ? t.goTop() : t.goBottom();
    for (; moved.ok() && !t.eof() && !t.bof(); moved = t.skip(forwards ? 1 : -1)) {
        const std::uint32_t recno = t.recno();
        const double nr = t.getNumber("NR")->value_or(-1);
        if (nr >= kAppendedKeys) {
            const std::size_t n = std::size_t(nr - kAppendedKeys) / 2;
            appendsMet += n < committed.size() && committed[n] == recno;
        }
        if (recno > kStaying)
            continue;
        if (recno != expected || nr != 2.0 * recno)
            return fail(board, who + (forwards ? " forwards" : " backwards") + ": record " + std::to_string(recno) +
                                   " (NR " + std::to_string(nr) + ") where record " + std::to_string(expected) +
                                   " was due");
        expected += forwards ? 1 : -1;
    }
    if (!moved.ok() && !waitsForRepair(t))
        return fail(board, who + ": walk failed: " + describe(moved));
    if (!moved.ok())
        return;
    if (expected != (forwards ? kStaying + 1 : 0))
        return fail(board, who + (forwards ? " forwards" : " backwards") + ": walk ended before record " +
                               std::to_string(expected));
    const std::size_t due = committed.size() - std::size_t(std::count(committed.begin(), committed.end(), 0u));
    if (appendsMet != due)
        fail(board, who + (forwards ? " forwards" : " backwards") + ": met " + std::to_string(appendsMet) + " of " +
                        std::to_string(due) + " committed appends");
}

void checkSeeks(Table& t, CdxOrder& order, CdxIndex& index, std::mt19937& random, Board* board, const std::string& who)
{
    for (int s = 0; s < 10; ++s) {
        const std::uint32_t recno = 1 + random() % kStaying;
        auto found = t.seek(order, KeyEncoder::numberKey(2.0 * recno), false, random() % 2);
        if (!found.ok() && waitsForRepair(t))
            return;
        if (!found.ok() || !*found || t.recno() != recno)
            return fail(board, who + ": seek of record " + std::to_string(recno) + " reached " +
                                   std::to_string(t.recno()) + " " + describe(found));
        const std::vector<std::uint32_t> committed = committedAppends(board);
        const auto last = std::find_if(committed.rbegin(), committed.rend(), [](std::uint32_t r) { return r != 0; });
        if (last != committed.rend()) {
            const double key = kAppendedKeys + 2.0 * double(committed.rend() - last - 1);
            auto latest = t.seek(order, KeyEncoder::numberKey(key), false, false);
            if (!latest.ok() && waitsForRepair(t))
                return;
            if (!latest.ok() || !*latest || t.recno() != *last)
                return fail(board, who + ": the last committed append, record " + std::to_string(*last) +
                                       ", not found: " + describe(latest));
        }
        auto place = cdxRelativePosition(order, index, t.recno(), t.record());
        if (!place.ok() && !waitsForRepair(t))
            return fail(board, who + ": place estimate failed: " + describe(place));
        auto at = cdxRecordAt(order, index, double(random() % 1000) / 1000.0);
        if (!at.ok() && !waitsForRepair(t))
            return fail(board, who + ": estimate failed: " + describe(at));
    }
}

int reader(const std::string& dbf, int number, Board* board)
{
    const bool readOnly = number == kReaders - 1;
    const std::string who = "station " + std::to_string(number) + (readOnly ? " (read-only)" : "");
    auto opened = Table::open(dbf, OpenOptions{.readOnly = readOnly});
    if (!opened || (*opened)->indexError()) {
        fail(board, who + ": open failed");
        return 1;
    }
    Table& t = **opened;
    auto& index = *static_cast<CdxIndex*>(t.index());
    if (!index.file().counterMapped())
        fail(board, who + ": walks take the index lock");
    CdxOrder& order = *index.orderOf(*index.findTag("NR"));
    std::mt19937 random(100 + number);
    while (!board->stop.load() && board->failures.load() == 0) {
        if (readOnly && index.file().repairNeeded()) {
            // Read-only, it cannot repair: it waits for a station that can.
            (void)index.file().lock();
            index.file().discard();
            ::usleep(1000);
            continue;
        }
        t.setOrder(&order);
        checkWalk(t, true, board, who);
        checkWalk(t, false, board, who);
        checkSeeks(t, order, index, random, board, who);
        board->walks.fetch_add(1);
    }
    return 0;
}

} // namespace

TEST(CdxKilledWriterWalk, StationsWalkingWithoutTheLockMeetEveryStayingRecordWhileWritersDie)
{
    telv::test::TempDataFolder folder;
    std::string dbf;
    {
        IndexedTable t(folder);
        t.tag("NR", "NR");
        for (std::uint32_t r = 1; r <= kStaying; ++r)
            t.append({"S", 0, "", std::nullopt, 2.0 * r});
        for (std::uint32_t r = 0; r < kMoving; ++r)
            t.append({"M", 0, "", std::nullopt, 2.0 * r + 1});
        dbf = t.dbfPath;
    }
    auto* board =
        static_cast<Board*>(::mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(board, MAP_FAILED);
    new (board) Board;
    const std::vector<pid_t> readers =
        telv::test::startStations(kReaders, [&](int number) { return reader(dbf, number, board); });
    const int killed = telv::test::runWriters(
        [&](int number) { return number < kWriters && board->failures.load() == 0; },
        [&](int number) { return writer(dbf, 1000 + unsigned(number), board); });
    board->stop.store(true);
    telv::test::expectStationsDone(readers);
    EXPECT_EQ(board->failures.load(), 0) << board->firstFailure;
    EXPECT_GT(killed, kWriters / 2);
    EXPECT_GE(board->walks.load(), kReaders);
    auto opened = Table::open(dbf);
    ASSERT_TRUE(opened.ok()) << describe(opened);
    auto* index = static_cast<CdxIndex*>((*opened)->index());
    EXPECT_TRUE(CdxChecker::check(*index).ok()) << describe(CdxChecker::check(*index));
    ::munmap(board, sizeof(Board));
}
