// Steps and seeks from a leaf read under an earlier lock: another station's committed change
// between two steps is never missed.
#include "cdx_test_table.h"

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace cdxtest;

namespace {

constexpr std::uint32_t kRecords = 20;  // NR 10, 20, .. 200: one leaf of the NR tag

// Runs `change` on a table of its own in another process and waits for it.
void inOtherProcess(const std::string& dbf, const std::function<bool(Table&)>& change)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto table = Table::open(dbf);
        ::_exit(table && !(*table)->indexError() && change(**table) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "other station failed: " << status;
}

bool appendNr(Table& t, double nr)
{
    return t.append() && t.putNumber("NR", nr) && t.commit() && t.unlockAll();
}

bool changeNr(Table& t, std::uint32_t recno, double nr)
{
    return t.goTo(recno) && t.lockRecord() && t.putNumber("NR", nr) && t.commit() && t.unlockAll();
}

struct Case {
    const char* what;
    std::function<bool(Table&)> change;  // what the other station commits
    int step;                            // then this station skips by step from NR 50 ...
    double expected;                     // ... and lands on this NR
};

} // namespace

TEST(CdxLeafCache, StepAfterAnotherStationsChangeInTheSameLeafSeesIt)
{
    const std::vector<Case> cases = {
        {"a record appended just after", [](Table& t) { return appendNr(t, 55); }, 1, 55},
        {"a record appended just before", [](Table& t) { return appendNr(t, 45); }, -1, 45},
        {"the next record moved away", [](Table& t) { return changeNr(t, 6, 5); }, 1, 70},
        {"the previous record moved away", [](Table& t) { return changeNr(t, 4, 500); }, -1, 30},
        {"an earlier record moved in after", [](Table& t) { return changeNr(t, 1, 52); }, 1, 52},
        {"the next record moved in before", [](Table& t) { return changeNr(t, 6, 48); }, -1, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        telv::test::TempDataFolder folder;
        std::string dbf;
        {
            IndexedTable t(folder);
            t.tag("NR", "NR");
            for (std::uint32_t i = 1; i <= kRecords; ++i)
                t.append({"N", 0, "", std::nullopt, double(10 * i)});
            dbf = t.dbfPath;
        }
        auto opened = Table::open(dbf);
        ASSERT_TRUE(opened.ok()) << describe(opened);
        Table& t = **opened;
        auto order = t.index()->order("NR");
        ASSERT_TRUE(order.ok());
        t.setOrder(*order);
        // Walk to NR 50 step by step, so that the leaf is cached and the steps come from it.
        ASSERT_TRUE(t.goTop().ok());
        while (!t.eof() && t.getNumber("NR")->value_or(0) < 50)
            ASSERT_TRUE(t.skip().ok());
        ASSERT_EQ(*t.getNumber("NR"), std::optional<double>(50));

        inOtherProcess(dbf, c.change);
        Status moved = t.skip(c.step);
        ASSERT_TRUE(moved.ok()) << describe(moved);
        EXPECT_EQ(*t.getNumber("NR"), std::optional<double>(c.expected));
    }
}

TEST(CdxLeafCache, SeekAndFullWalkAfterAnotherStationsAppendsFindEveryRecord)
{
    telv::test::TempDataFolder folder;
    std::string dbf;
    {
        IndexedTable t(folder);
        t.tag("NR", "NR");
        for (std::uint32_t i = 1; i <= kRecords; ++i)
            t.append({"N", 0, "", std::nullopt, double(10 * i)});
        dbf = t.dbfPath;
    }
    auto opened = Table::open(dbf);
    ASSERT_TRUE(opened.ok()) << describe(opened);
    Table& t = **opened;
    auto order = t.index()->order("NR");
    ASSERT_TRUE(order.ok());
    std::vector<double> expected;
    for (std::uint32_t i = 1; i <= kRecords; ++i)
        expected.push_back(10.0 * i);
    // Rounds of: another station appends a few keys spread over the order (splitting the leaf
    // soon), then this station seeks each of them and walks the whole order.
    for (int round = 1; round <= 8; ++round) {
        std::vector<double> added;
        for (int k = 0; k < 12; ++k)
            added.push_back(round + 10.0 * (k * 7 % kRecords));  // between the first records' keys
        inOtherProcess(dbf, [&](Table& other) {
            for (double nr : added)
                if (!appendNr(other, nr))
                    return false;
            return true;
        });
        for (double nr : added) {
            auto found = t.seek(**order, KeyEncoder::numberKey(nr), false, false);
            ASSERT_TRUE(found.ok()) << describe(found);
            EXPECT_TRUE(*found) << "NR " << nr << " committed by the other station, not found";
        }
        expected.insert(expected.end(), added.begin(), added.end());
        std::sort(expected.begin(), expected.end());
        std::vector<double> walked;
        t.setOrder(*order);
        Status moved = t.goTop();
        for (; moved.ok() && !t.eof(); moved = t.skip())
            walked.push_back(t.getNumber("NR")->value_or(-1));
        ASSERT_TRUE(moved.ok()) << describe(moved);
        EXPECT_EQ(walked, expected) << "round " << round;
    }
}
