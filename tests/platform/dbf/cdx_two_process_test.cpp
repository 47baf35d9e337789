#include "cdx_test_table.h"

#include <atomic>
#include <random>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace cdxtest;

namespace {

constexpr std::uint32_t kAppends = 1500;

struct Opened {
    std::unique_ptr<Table> table;
    CdxIndex* index = nullptr;
};

// The table opens its structural index itself.
Opened openShared(const std::string& dbf)
{
    Opened o;
    auto table = Table::open(dbf);
    if (!table || (*table)->indexError())
        return o;
    o.table = std::move(table.value());
    o.index = static_cast<CdxIndex*>(o.table->index());
    return o;
}

struct Shared {
    std::atomic<std::uint32_t> committed{0};    // last NR whose append is complete
    std::atomic<std::uint32_t> readerRounds{0}; // rounds of seeks the reader has done
};

// Appends records NR 1..kAppends and renames earlier ones; publishes the last committed NR. Every
// 50 appends it lets the reader do a few rounds, so that both really run side by side.
int writer(const std::string& dbf, Shared* shared)
{
    Opened o = openShared(dbf);
    if (!o.table)
        return 2;
    Table& t = *o.table;
    for (std::uint32_t i = 1; i <= kAppends; ++i) {
        if (!t.append() || !t.putText("NAME", "N" + std::to_string(i)) || !t.putNumber("NR", double(i)) ||
            !t.commit() || !t.unlockAll())
            return 3;
        shared->committed.store(i);
        if (i % 50 == 0) {
            const std::uint32_t target = shared->readerRounds.load() + 5;
            for (int wait = 0; wait < 2000 && shared->readerRounds.load() < target; ++wait)
                ::usleep(1000);
        }
        if (i % 5 == 0) {
            const std::uint32_t other = i / 2;
            if (!t.goTo(other) || !t.lockRecord() || !t.putText("NAME", "R" + std::to_string(i)) || !t.commit() ||
                !t.unlockAll())
                return 4;
        }
    }
    return 0;
}

} // namespace

TEST(CdxTwoProcess, ReaderSeesEveryCommittedKeyWithItsRecordWhileAWriterWorks)
{
    telv::test::TempDataFolder folder;
    std::string dbf;
    {
        IndexedTable t(folder);
        t.tag("NR", "NR");
        t.tag("NAME", "UPPER(NAME)");
        dbf = t.dbfPath;
    }
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* shared = new (memory) Shared;

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(writer(dbf, shared));

    Opened o = openShared(dbf);
    ASSERT_TRUE(o.table && o.index);
    Table& t = *o.table;
    CdxOrder& nr = *o.index->orderOf(*o.index->findTag("NR"));
    std::mt19937 random(3);
    int seeks = 0, walks = 0, rounds = 0;
    for (bool done = false; !done;) {
        int status = 0;
        done = ::waitpid(child, &status, WNOHANG) == child;
        if (done) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;
        }
        const std::uint32_t k = shared->committed.load();
        if (k == 0)
            continue;
        shared->readerRounds.fetch_add(1);
        for (std::uint32_t wanted : {k, 1 + std::uint32_t(random() % k)}) {
            auto found = t.seek(nr, KeyEncoder::numberKey(wanted), false, false);
            ASSERT_TRUE(found.ok()) << describe(found);
            ASSERT_TRUE(*found) << "committed NR " << wanted << " not found";
            ASSERT_EQ(*t.getNumber("NR"), std::optional<double>(wanted));
            ++seeks;
        }
        if (++rounds % 10 == 0) {
            ++walks;
            // Skip through the whole order: every committed NR once, in order, each with its
            // record. A record being appended shows up under its blank key until its fields are
            // written (append adds a blank record), so NRs above k are passed over.
            t.setOrder(&nr);
            std::uint32_t expected = 1;
            Status moved = t.goTop();
            for (; moved.ok() && !t.eof(); moved = t.skip()) {
                ASSERT_LE(t.recno(), *t.recordCount());
                const double value = t.getNumber("NR")->value_or(0);
                if (value > k || value == 0)
                    continue;
                ASSERT_EQ(value, double(expected));
                ++expected;
            }
            ASSERT_TRUE(moved.ok()) << describe(moved);
            EXPECT_EQ(expected, k + 1);
        }
    }
    EXPECT_GT(seeks, 100);
    EXPECT_GE(walks, 10);
    // After the writer: everything consistent.
    EXPECT_TRUE(CdxChecker::check(*o.index).ok()) << describe(CdxChecker::check(*o.index));
    EXPECT_EQ(*t.recordCount(), kAppends);
    ::munmap(memory, sizeof(Shared));
}
