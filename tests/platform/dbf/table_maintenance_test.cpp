// Whole-table work on a table of many records: what it costs in writes, and what it tells of its
// progress.
#include "platform/dbf/table.h"
#include "platform/dbf/table_maintenance.h"

#include "fault_env.h"
#include "temp_data_folder.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::dbf;
using telv::test::FaultEnv;

namespace {

// Fills a table through single commits, then runs pack and reindex on it through an exclusive
// handle whose writes go through a FaultEnv. The environment serves as a counter here: the tests
// bound the writes of a pack, then check records, memos and tags against the rule by which the
// table was filled. A second test collects the progress calls and checks that they rise to the
// whole.
constexpr int kRecords = 3000;

class TableMaintenanceTest : public ::testing::Test {
protected:
    // KUNDEN with two tags and kRecords records; every third deleted, every seventh with a memo.
    void SetUp() override
    {
        path = folder.file("KUNDEN.DBF").string();
        ASSERT_TRUE(TableMaintenance::create(path, {{"NAME", 'C', 20, 0}, {"NOTIZ", 'M', 10, 0}}, CreateOptions{},
                                             {{"NAME", "NAME", ""}, {"NAMEAB", "NAME", "", true}})
                        .ok());
        // Opened without `env`, so the writes that fill the table stay out of the counts.
        auto t = Table::open(path);
        ASSERT_TRUE(t.ok());
        for (int i = 0; i < kRecords; ++i) {
            ASSERT_TRUE((*t)->append().ok());
            ASSERT_TRUE((*t)->putText("NAME", "N" + std::to_string(i)).ok());
            if (i % 7 == 0) {
                ASSERT_TRUE((*t)->putMemo("NOTIZ", "Notiz " + std::to_string(i)).ok());
            }
            // Record numbers start at 1 but i at 0, so the first record is deleted. Multiples of
            // 21 have a memo and are deleted, so pack has to drop memos as well.
            if (i % 3 == 0) {
                ASSERT_TRUE((*t)->deleteRecord().ok());
            }
            ASSERT_TRUE((*t)->commit().ok());
            ASSERT_TRUE((*t)->unlockAll().ok());
        }
    }

    // Returns null after a failed open, so callers check the pointer before they use it.
    std::unique_ptr<Table> openExclusive()
    {
        auto t = Table::open(path, OpenOptions{.exclusive = true, .env = &env});
        EXPECT_TRUE(t.ok());
        return t.ok() ? std::move(*t) : nullptr;
    }

    telv::test::TempDataFolder folder;
    std::string path;
    FaultEnv env;
};

// What a piece of work told of its progress: never back, and at the end all of it.
struct ToldProgress {
    std::vector<std::pair<std::uint64_t, std::uint64_t>> told;
    // The callback keeps a pointer to this object, which must stay in place until the work is
    // done.
    WorkProgress callback()
    {
        return [this](std::uint64_t done, std::uint64_t whole) { told.emplace_back(done, whole); };
    }
    void expectSteadyToTheEnd() const
    {
        // Stops here when nothing was told, as told.back() below needs an entry.
        ASSERT_FALSE(told.empty());
        for (std::size_t i = 1; i < told.size(); ++i) {
            EXPECT_GE(told[i].first, told[i - 1].first) << i;
            EXPECT_LE(told[i].first, told[i].second) << i;
        }
        EXPECT_EQ(told.back().first, told.back().second);
    }
};

} // namespace

TEST_F(TableMaintenanceTest, PackWritesRecordsAndMemosInBlocksAndTheCountOnce)
{
    auto t = openExclusive();
    ASSERT_TRUE(t);
    // With number 0 no write is made to fail, as the pack must succeed; the call only picks the
    // file whose writes are counted.
    env.inject(FaultEnv::Step::Write, 0, FaultEnv::Action::Fail, ".dbf");
    ASSERT_TRUE(TableMaintenance::pack(*t).ok());
    EXPECT_LE(env.count(FaultEnv::Step::Write), 10);
    env.inject(FaultEnv::Step::Write, 0, FaultEnv::Action::Fail, ".fpt");
    // The old handle must go before the next open: an assignment alone would open the table
    // exclusively while it is still in use.
    t.reset();
    t = openExclusive();
    ASSERT_TRUE(TableMaintenance::pack(*t).ok());
    EXPECT_LE(env.count(FaultEnv::Step::Write), 10);

    // The live records in their order, each with its memo, and in both tags.
    EXPECT_EQ(*t->recordCount(), std::uint32_t(kRecords - (kRecords + 2) / 3));
    int recno = 0;
    for (int i = 0; i < kRecords; ++i) {
        if (i % 3 == 0)
            continue;
        // Live records move up without gaps: i = 1, 2, 4 become records 1, 2, 3.
        ASSERT_TRUE(t->goTo(std::uint32_t(++recno)).ok());
        EXPECT_EQ(*t->getText("NAME"), "N" + std::to_string(i) + std::string(19 - std::to_string(i).size(), ' '));
        EXPECT_EQ(*t->getMemo("NOTIZ"), i % 7 == 0 ? "Notiz " + std::to_string(i) : "") << i;
    }
    ASSERT_NE(t->index(), nullptr);
    auto tags = t->index()->tags();
    ASSERT_TRUE(tags.ok());
    ASSERT_EQ(tags->size(), 2u);
    for (const TagInfo& tag : *tags)
        EXPECT_EQ(tag.keys, *t->recordCount()) << tag.name;
}

TEST_F(TableMaintenanceTest, PackAndReindexTellTheirProgressUpToTheWhole)
{
    auto t = openExclusive();
    ASSERT_TRUE(t);
    ToldProgress packed;
    ASSERT_TRUE(TableMaintenance::packWithProgress(*t, packed.callback()).ok());
    packed.expectSteadyToTheEnd();
    ToldProgress indexed;
    ASSERT_TRUE(TableMaintenance::reindexWithProgress(*t, indexed.callback()).ok());
    indexed.expectSteadyToTheEnd();
    // The whole is the number of records left after the pack, 2000, and not that number times the
    // two tags.
    EXPECT_EQ(indexed.told.back().second, *t->recordCount());
}
