// Steps and seeks from a leaf read under an earlier lock, and walks without the index lock while
// the mapped change counter stands: another station's committed change between two steps is never
// missed.
#include "cdx_test_table.h"
#include "fault_env.h"
#include "platform/dbf/byte_order.h"

#include <csignal>
#include <functional>
#include <sys/vfs.h>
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

bool deleteRecord(Table& t, std::uint32_t recno)
{
    return t.goTo(recno) && t.lockRecord() && t.deleteRecord() && t.commit() && t.unlockAll();
}

double nr(Table& t)
{
    return t.getNumber("NR")->value_or(-1);
}

// Walks the NR order step by step from the top to the first NR of at least `target`, so that its
// leaf is cached and the next steps come from it.
void walkNrOrderTo(Table& t, double target)
{
    auto order = t.index()->order("NR");
    ASSERT_TRUE(order.ok());
    t.setOrder(*order);
    ASSERT_TRUE(t.goTop().ok());
    while (!t.eof() && nr(t) < target)
        ASSERT_TRUE(t.skip().ok());
}

// NR 10, 20, .. in one leaf of the tag NR, or in several for more records.
std::string makeNrTable(const telv::test::TempDataFolder& folder, std::uint32_t records = kRecords)
{
    IndexedTable t(folder);
    t.tag("NR", "NR");
    for (std::uint32_t i = 1; i <= records; ++i)
        t.append({"N", 0, "", std::nullopt, double(10 * i)});
    return t.dbfPath;
}

CdxFile& indexFile(Table& t)
{
    return static_cast<CdxIndex*>(t.index())->file();
}

bool onLocalFileSystem(const std::string& path)
{
    struct statfs fs {};
    return ::statfs(path.c_str(), &fs) == 0 && mappingSeesAllWrites(std::uint32_t(fs.f_type), true);
}

// A station whose file system maps no file: its walks take the index lock every time.
class MapRefusingEnv : public telv::test::FaultEnv {
public:
    Result<std::uint8_t*> mapShared(int, std::size_t, bool, const std::string& path) override
    {
        return makeError(ErrorCode::IoError, "cannot map file", path);
    }
};

// Runs `between` once, right before this station's next lock.
class LockHookEnv : public telv::test::FaultEnv {
public:
    std::function<void()> between;

    Status tryLock(int fd, LockRange range, LockKind kind, const std::string& path) override
    {
        if (auto run = std::exchange(between, nullptr))
            run();
        return FaultEnv::tryLock(fd, range, kind, path);
    }
};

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
        const std::string dbf = makeNrTable(folder);
        auto opened = Table::open(dbf);
        ASSERT_TRUE(opened.ok()) << describe(opened);
        Table& t = **opened;
        ASSERT_NO_FATAL_FAILURE(walkNrOrderTo(t, 50));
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
    const std::string dbf = makeNrTable(folder);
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

TEST(CdxLeafCache, OnlyLocalFileSystemsGiveAMappingThatSeesEveryWrite)
{
    const struct {
        std::uint64_t type;
        const char* name;
        bool forWriting;  // the mapping's file when opened for writing ...
        bool forReading;  // ... and when opened read-only
    } cases[] = {
        {0xEF53, "ext4", true, true},           {0x58465342, "xfs", true, true},
        {0x9123683E, "btrfs", true, true},      {0x01021994, "tmpfs", true, true},
        {0xF2F52010, "f2fs", true, true},       {0x2FC12FC1, "zfs", true, true},
        {0x794C7630, "overlayfs", true, false}, {0x6969, "nfs", false, false},
        {0x517B, "smb", false, false},          {0xFF534D42, "cifs", false, false},
        {0xFE534D42, "smb2", false, false},     {0x65735546, "fuse", false, false},
        {0x01021997, "9p", false, false},       {0x00C36400, "ceph", false, false},
        {0x01161970, "gfs2", false, false},     {0x7461636F, "ocfs2", false, false},
        {0, "unknown", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mappingSeesAllWrites(c.type, true), c.forWriting) << c.name;
        EXPECT_EQ(mappingSeesAllWrites(c.type, false), c.forReading) << c.name << ", read-only";
    }
}

TEST(CdxLeafCache, WithoutTheIndexLockTheNextStepAndSeekSeeAnotherStationsChange)
{
    const struct {
        const char* what;
        std::function<bool(Table&)> change;  // committed by the other station while this one is at NR 50
        double afterStep;                    // NR the next step reaches
        double sought;                       // a seek of this NR ...
        bool found;                          // ... finds it, else lands on the next visible record
    } cases[] = {
        {"a record appended in the leaf", [](Table& t) { return appendNr(t, 55); }, 55, 55, true},
        {"a key moved inside the leaf", [](Table& t) { return changeNr(t, 2, 57); }, 57, 57, true},
        {"the next key moved away", [](Table& t) { return changeNr(t, 6, 505); }, 70, 60, false},
        {"the next record deleted", [](Table& t) { return deleteRecord(t, 6); }, 70, 60, false},
    };
    for (const bool mapping : {true, false}) {
        for (const auto& c : cases) {
            for (const bool seek : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (seek ? ", seek" : ", step") +
                             (mapping ? "" : ", mapping refused"));
                telv::test::TempDataFolder folder;
                const std::string dbf = makeNrTable(folder);
                telv::test::FaultEnv mapped;
                MapRefusingEnv refusing;
                telv::test::FaultEnv& env = mapping ? mapped : refusing;
                auto opened = Table::open(dbf, OpenOptions{.deletedHidden = true, .env = &env});
                ASSERT_TRUE(opened.ok()) << describe(opened);
                Table& t = **opened;
                const bool unlocked = mapping && onLocalFileSystem(dbf);
                EXPECT_EQ(indexFile(t).counterMapped(), unlocked);
                ASSERT_NO_FATAL_FAILURE(walkNrOrderTo(t, 50));
                ASSERT_EQ(nr(t), 50);
                // Steps inside the cached leaf: without any lock while nothing changed.
                env.clear();
                ASSERT_TRUE(t.skip(1).ok());
                ASSERT_TRUE(t.skip(-1).ok());
                ASSERT_EQ(nr(t), 50);
                EXPECT_EQ(env.count(telv::test::FaultEnv::Step::Lock) == 0, unlocked);

                inOtherProcess(dbf, c.change);
                if (seek) {
                    auto found = t.seek(*t.order(), KeyEncoder::numberKey(c.sought), false, false);
                    ASSERT_TRUE(found.ok()) << describe(found);
                    EXPECT_EQ(*found, c.found);
                    EXPECT_TRUE(!c.found || nr(t) == c.sought) << "NR " << nr(t);
                } else {
                    Status moved = t.skip();
                    ASSERT_TRUE(moved.ok()) << describe(moved);
                    EXPECT_EQ(nr(t), c.afterStep);
                }
            }
        }
    }
}

TEST(CdxLeafCache, AWalkThatMeetsAnotherStationsChangeOnItsWayRunsAgainUnderTheLock)
{
    telv::test::TempDataFolder folder;
    const std::string dbf = makeNrTable(folder, 600);  // NR 10 .. 6000 in several leaves under one root
    LockHookEnv env;
    auto opened = Table::open(dbf, OpenOptions{.env = &env});
    ASSERT_TRUE(opened.ok()) << describe(opened);
    Table& t = **opened;
    if (!indexFile(t).counterMapped())
        GTEST_SKIP() << "the test folder is not on a local file system";
    auto order = t.index()->order("NR");
    ASSERT_TRUE(order.ok());
    t.setOrder(*order);
    ASSERT_TRUE(t.goTop().ok());  // the root and the first leaf are cached now
    // The seek starts without the lock on the cached root; the leaf it leads to must come from
    // disk, and right before that lock the other station empties the leaves there (their pages go
    // onto the free list) by moving NR 3000 .. 4500 to the front.
    env.between = [&] {
        inOtherProcess(dbf, [](Table& other) {
            for (std::uint32_t recno = 300; recno <= 450; ++recno)
                if (!changeNr(other, recno, recno - 299))
                    return false;
            return true;
        });
    };
    env.clear();
    auto found = (*order)->seek(KeyEncoder::numberKey(4000), false, false);
    ASSERT_TRUE(found.ok()) << describe(found);
    EXPECT_FALSE(found->found);
    EXPECT_EQ(env.count(telv::test::FaultEnv::Step::Lock), 2) << "the lock that met the change, then the walk again";
    EXPECT_FALSE(indexFile(t).walkOutdated());
    std::vector<double> walked;
    Status moved = t.goTop();
    for (; moved.ok() && !t.eof(); moved = t.skip())
        walked.push_back(nr(t));
    ASSERT_TRUE(moved.ok()) << describe(moved);
    EXPECT_EQ(walked.size(), 600u);
    EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end()));
}

TEST(CdxLeafCache, AStationWalkingWithoutTheLockSeesEveryChangeHoweverOpenedAndWhereverTheCounterStands)
{
    const struct {
        const char* what;
        std::uint32_t counter;  // the file's change counter to begin with
        bool readOnly;          // how the walking station opens the table
        bool sameProcess;       // the changes come from a second table object of this process
    } cases[] = {
        {"another process", 7, false, false},
        {"the counter wrapping around", 0xFFFFFFFE, false, false},
        {"a walking station opened read-only", 0xFFFFFFFF, true, false},
        {"a second table of this process", 0xFFFFFFFE, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        telv::test::TempDataFolder folder;
        const std::string dbf = makeNrTable(folder);
        {
            std::fstream cdx(folder.file("KUNDEN.cdx"), std::ios::in | std::ios::out | std::ios::binary);
            std::uint8_t counter[4];
            bytes::putBe32(counter, c.counter);
            cdx.seekp(8).write(reinterpret_cast<const char*>(counter), 4);
            ASSERT_TRUE(cdx.good());
        }
        auto opened = Table::open(dbf, OpenOptions{.readOnly = c.readOnly});
        ASSERT_TRUE(opened.ok()) << describe(opened);
        Table& t = **opened;
        EXPECT_EQ(indexFile(t).counterMapped(), onLocalFileSystem(dbf));
        std::unique_ptr<Table> second;
        if (c.sameProcess) {
            auto other = Table::open(dbf);
            ASSERT_TRUE(other.ok()) << describe(other);
            second = std::move(other.value());
        }
        for (int round = 1; round <= 4; ++round) {
            SCOPED_TRACE(round);
            ASSERT_NO_FATAL_FAILURE(walkNrOrderTo(t, 10.0 * round));
            const double added = 10.0 * round + 5;
            if (second)
                ASSERT_TRUE(appendNr(*second, added));
            else
                inOtherProcess(dbf, [&](Table& other) { return appendNr(other, added); });
            ASSERT_TRUE(t.skip().ok());
            EXPECT_EQ(nr(t), added);
            ASSERT_TRUE(t.skip(-1).ok());
            auto found = t.seek(*t.order(), KeyEncoder::numberKey(added), false, true);
            ASSERT_TRUE(found.ok()) << describe(found);
            EXPECT_TRUE(*found);
        }
        const std::string cdx = readAll(folder.file("KUNDEN.cdx").string());
        EXPECT_LT(bytes::be32(reinterpret_cast<const std::uint8_t*>(cdx.data() + 8)) - c.counter, 100u)
            << "the counter moved on from where it began";
    }
}

// Dies (like kill -9) at its first write to the index file once the repair mark is on disk: after
// the bookkeeping, before the first page.
class DieInIndexFlushEnv : public telv::test::FaultEnv {
public:
    Status write(int fd, std::uint64_t offset, const void* data, std::size_t size, const std::string& path) override
    {
        dieOnceMarked(path);
        return FaultEnv::write(fd, offset, data, size, path);
    }
    Status writeMapped(std::uint8_t* to, const void* from, std::size_t size, const std::string& path) override
    {
        dieOnceMarked(path);
        return FaultEnv::writeMapped(to, from, size, path);
    }

private:
    static void dieOnceMarked(const std::string& path)
    {
        if (path.ends_with(".cdx") && readAll(path)[24] != 0)
            ::raise(SIGKILL);
    }
};

namespace {

// Walks the NR order to NR 40 and one step on, to record 5, whose key another station has meanwhile
// written to the table (155) but not yet to the index: the step reaches it by its old key.
void reachARecordByItsOldKey(Table& t, const std::string& dbf)
{
    ASSERT_NO_FATAL_FAILURE(walkNrOrderTo(t, 40));
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        auto other = Table::openWithoutIndex(dbf);
        ::_exit(other && changeNr(**other, 5, 155) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(t.skip().ok());
    ASSERT_EQ(t.recno(), 5u);
    ASSERT_EQ(nr(t), 155);
}

} // namespace

TEST(CdxLeafCache, AStepAfterARepairGoesOnFromTheEntryReachedNotFromTheRecordsNewKey)
{
    for (const bool mapping : {true, false}) {
        SCOPED_TRACE(mapping ? "mapped" : "mapping refused");
        telv::test::TempDataFolder folder;
        const std::string dbf = makeNrTable(folder);
        telv::test::FaultEnv mapped;
        MapRefusingEnv refusing;
        telv::test::FaultEnv& env = mapping ? mapped : refusing;
        auto opened = Table::open(dbf, OpenOptions{.env = &env});
        ASSERT_TRUE(opened.ok()) << describe(opened);
        Table& t = **opened;
        ASSERT_NO_FATAL_FAILURE(reachARecordByItsOldKey(t, dbf));
        int status = 0;
        // A station dies in the middle of its index flush: the file is marked for repair.
        const pid_t dying = ::fork();
        ASSERT_GE(dying, 0);
        if (dying == 0) {
            DieInIndexFlushEnv env;
            auto other = Table::open(dbf, OpenOptions{.env = &env});
            ::_exit(other && changeNr(**other, 10, 105) ? 0 : 1);
        }
        ASSERT_EQ(::waitpid(dying, &status, 0), dying);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        ASSERT_TRUE(readAll(folder.file("KUNDEN.cdx").string())[24] != 0) << "no repair mark";
        // This station repairs the index at its next step and goes on after NR 50.
        Status moved = t.skip();
        ASSERT_TRUE(moved.ok()) << describe(moved);
        EXPECT_EQ(nr(t), 60);
        ASSERT_TRUE(t.skip(-1).ok());
        EXPECT_EQ(nr(t), 40);
    }
}

TEST(CdxLeafCache, AStepRunAgainUnderTheLockGoesOnFromTheEntryReachedBefore)
{
    telv::test::TempDataFolder folder;
    const std::string dbf = makeNrTable(folder);
    LockHookEnv env;
    auto opened = Table::open(dbf, OpenOptions{.env = &env});
    ASSERT_TRUE(opened.ok()) << describe(opened);
    Table& t = **opened;
    if (!indexFile(t).counterMapped())
        GTEST_SKIP() << "the test folder is not on a local file system";
    ASSERT_NO_FATAL_FAILURE(reachARecordByItsOldKey(t, dbf));
    // The leaf of that entry leaves the cache (as a trimmed cache's leaves do), and another
    // station's change meets the next step at the lock it takes to read the leaf again.
    CdxFile& file = indexFile(t);
    file.discard();
    ASSERT_TRUE(file.lock().ok());
    ASSERT_TRUE(file.unlock().ok());
    env.between = [&] { inOtherProcess(dbf, [](Table& other) { return changeNr(other, 20, 205); }); };
    env.clear();
    Status moved = t.skip();
    ASSERT_TRUE(moved.ok()) << describe(moved);
    EXPECT_EQ(env.count(telv::test::FaultEnv::Step::Lock), 2) << "the lock that met the change, then the step again";
    EXPECT_EQ(nr(t), 60);
}
