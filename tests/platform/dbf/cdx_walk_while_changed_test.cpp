// One station walks and seeks a tag forwards and backwards while another appends, moves keys
// across leaves and deletes: every record whose key stays is met once, in order.
#include "cdx_test_table.h"
#include "platform/dbf/table_maintenance.h"

#include <atomic>
#include <random>
#include <set>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace cdxtest;

namespace {

constexpr std::uint32_t kMoving = 300;   // records 1..kMoving change their key all the time
constexpr std::uint32_t kStaying = 1200; // appended by the writer, keys never change

struct Progress {
    std::atomic<std::uint32_t> appended{0};
    std::atomic<bool> failed{false};
};

// Even keys stay, odd keys move: distinct even keys spread over the whole order.
std::vector<double> stayingKeys()
{
    std::vector<double> keys;
    for (std::uint32_t i = 0; i < kStaying; ++i)
        keys.push_back(2.0 * ((i * 7919) % 100000));
    std::mt19937 random(7);
    std::shuffle(keys.begin(), keys.end(), random);
    return keys;
}

int writer(const std::string& dbf, Progress* progress)
{
    auto opened = Table::open(dbf);
    if (!opened || (*opened)->indexError())
        return 2;
    Table& t = **opened;
    std::mt19937 random(11);
    const std::vector<double> keys = stayingKeys();
    for (std::uint32_t i = 0; i < kStaying; ++i) {
        if (!t.append() || !t.putNumber("NR", keys[i]) || !t.commit() || !t.unlockAll())
            return 3;
        progress->appended.store(i + 1);
        ::usleep(300);  // so that the other station's walks see many states
        for (int m = 0; m < 3; ++m) {
            const std::uint32_t recno = 1 + random() % kMoving;
            // Bunches of moving keys into one narrow range fill leaves there, moving them out merges.
            const double key = (random() % 4 == 0) ? 2.0 * (random() % 50) + 1 : 2.0 * (random() % 100000) + 1;
            if (!t.goTo(recno) || !t.lockRecord() || !t.putNumber("NR", key) || !t.commit())
                return 4;
            if (m == 0 && i % 10 == 0 && !t.deleteRecord())
                return 5;
            if (!t.unlockAll())
                return 6;
        }
    }
    return 0;
}

// The keys of the staying records appended before the walk began (`before` of them), as a walk
// in one direction meets them; fails on one met out of order. Records appended later may be met
// at the blank key of their append.
std::vector<double> walkStaying(Table& t, bool forwards, std::uint32_t before)
{
    std::vector<double> met;
    Status moved = forwards ? t.goTop() : t.goBottom();
    for (; moved.ok() && !t.eof() && !t.bof(); moved = t.skip(forwards ? 1 : -1)) {
        if (t.recno() <= kMoving || t.recno() > kMoving + before)
            continue;
        const double key = t.getNumber("NR")->value_or(-1);
        if (!met.empty()) {
            EXPECT_TRUE(forwards ? met.back() < key : met.back() > key) << key << " after " << met.back();
        }
        met.push_back(key);
    }
    EXPECT_TRUE(moved.ok()) << describe(moved);
    return met;
}

} // namespace

TEST(CdxWalkWhileChanged, WalksAndSeeksMeetEveryStayingRecordOnceInOrder)
{
    telv::test::TempDataFolder folder;
    std::string dbf;
    {
        IndexedTable t(folder);
        t.tag("NR", "NR");
        for (std::uint32_t i = 0; i < kMoving; ++i)
            t.append({"M", 0, "", std::nullopt, 2.0 * i + 1});
        dbf = t.dbfPath;
    }
    auto* progress = static_cast<Progress*>(
        ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(progress, MAP_FAILED);
    new (progress) Progress;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(writer(dbf, progress));

    auto opened = Table::open(dbf);
    ASSERT_TRUE(opened.ok()) << describe(opened);
    Table& t = **opened;
    auto order = t.index()->order("NR");
    ASSERT_TRUE(order.ok());
    t.setOrder(*order);
    const std::vector<double> keys = stayingKeys();
    // While the other station has the table open, work that needs it alone is refused.
    EXPECT_FALSE(TableMaintenance::reindex(t).ok());
    EXPECT_FALSE(TableMaintenance::pack(t).ok());
    EXPECT_FALSE(Table::open(dbf, OpenOptions{.exclusive = true}).ok());

    std::mt19937 random(3);
    for (bool last = false; !last;) {
        last = progress->appended.load() == kStaying;
        const std::uint32_t before = progress->appended.load();
        for (bool forwards : {true, false}) {
            std::vector<double> met = walkStaying(t, forwards, before);
            std::sort(met.begin(), met.end());
            std::vector<double> committed(keys.begin(), keys.begin() + before);
            std::sort(committed.begin(), committed.end());
            EXPECT_EQ(met, committed) << (forwards ? "forward" : "backward") << " walk of " << before;
        }
        for (int s = 0; s < 20 && before > 0; ++s) {
            const double key = keys[random() % before];
            auto found = t.seek(**order, KeyEncoder::numberKey(key), false, false);
            ASSERT_TRUE(found.ok()) << describe(found);
            ASSERT_TRUE(*found) << key << " committed, not found";
            // A step on and back again, over keys that move meanwhile, comes back to it.
            ASSERT_TRUE(t.skip(1).ok());
            Status moved = t.skip(-1);
            while (moved.ok() && !t.bof() && t.getNumber("NR")->value_or(-1) != key)
                moved = t.skip(-1);
            ASSERT_TRUE(moved.ok()) << describe(moved);
            EXPECT_EQ(t.getNumber("NR")->value_or(-1), key);
        }
        if (::testing::Test::HasFailure())
            break;
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer failed: " << status;
    ::munmap(progress, sizeof(Progress));
    EXPECT_TRUE(CdxChecker::check(*static_cast<CdxIndex*>(t.index())).ok());
}
