// Every index page a change writes, through the table, after a failed write and from two stations
// at once, is the page a whole packing of what it holds gives.
#include "cdx_test_table.h"
#include "cdx_whole_packing.h"

#include "platform/dbf/byte_order.h"
#include "platform/dbf/cdx_file.h"
#include "platform/dbf/table_check.h"

#include "fault_env.h"
#include "station_processes.h"
#include "stress_size.h"

#include <atomic>
#include <random>
#include <set>
#include <sys/mman.h>

using namespace cdxtest;
using telv::test::FaultEnv;

namespace {

// Rounds of changes; fewer under the sanitizers.
constexpr int kRounds = telv::test::stressSize(12, 4);
constexpr int kFailedWrites = telv::test::stressSize(60, 18);

// Walks the tree of one tag in the file's bytes and packs every page it reaches anew.
::testing::AssertionResult treePagesAreWholePackings(const std::string& file, std::uint32_t headerOffset,
                                                     const CdxNodeCodec& codec, int& leaves)
{
    std::vector<std::uint32_t> pending = {bytes::le32(file.data() + headerOffset)};
    std::set<std::uint32_t> seen;
    while (!pending.empty()) {
        const std::uint32_t offset = pending.back();
        pending.pop_back();
        if (std::size_t(offset) + kCdxPageSize > file.size() || !seen.insert(offset).second)
            return ::testing::AssertionFailure() << "page " << offset << " out of the file or reached twice";
        const auto* page = reinterpret_cast<const std::uint8_t*>(file.data() + offset);
        auto node = codec.decode(page, offset);
        if (!node)
            return ::testing::AssertionFailure() << node.error().message << " at " << offset;
        if (auto same = equalsWholePacking(codec, *node, page); !same)
            return same << " in the page at " << offset;
        if (node->leaf)
            ++leaves;
        else
            pending.insert(pending.end(), node->children.begin(), node->children.end());
    }
    return ::testing::AssertionSuccess();
}

// The tag directory and every tag of the index, as the file holds them now.
::testing::AssertionResult pagesAreWholePackings(const std::string& cdxPath, CdxIndex& index)
{
    const std::string file = readAll(cdxPath);
    int leaves = 0;
    if (auto r = treePagesAreWholePackings(file, 0, CdxNodeCodec(CdxFile::kDirectoryKeyLength, ' '), leaves); !r)
        return r << " (tag directory)";
    auto tags = index.tags();
    if (!tags)
        return ::testing::AssertionFailure() << describe(tags);
    for (const TagInfo& info : *tags) {
        CdxTag* tag = index.findTag(info.name);
        if (auto r = treePagesAreWholePackings(file, tag->headerOffset(), tag->tree().codec(), leaves); !r)
            return r << " (tag " << info.name << ")";
    }
    return ::testing::AssertionSuccess();
}

// Tags of key lengths 1 to 240, blank-padded and zero-padded, ascending and descending.
void addTags(IndexedTable& t)
{
    t.tag("NAME", "UPPER(NAME)");
    t.tag("NR", "NR");
    t.tag("NRAB", "NR", true);
    t.tag("DATUM", "DATUM");
    t.tag("AKTIV", "AKTIV");
    t.tag("KURZ", "LEFT(NAME,3)");
    std::string longKey = "NAME";
    for (int i = 1; i < 12; ++i)
        longKey += "+NAME";
    t.tag("LANG", longKey);  // 240 bytes
}

// Values that make keys share long starts, end in blanks, repeat, and record numbers of any width.
struct RowMaker {
    std::mt19937 random;
    Row next()
    {
        static const char* const kStarts[] = {"", "A", "AB", "ABC", "M", "MEIER", "MEYER", " X", "ZZZZZZZZZZZZZZZZZZ"};
        Row row;
        row.name = kStarts[random() % std::size(kStarts)];
        if (random() % 2)
            row.name += std::to_string(random() % 40);
        const double numbers[] = {0, -1, 9999999, 0.25, double(random() % 100), -double(random() % 1000)};
        row.betrag = double(random() % 1000) / 4;
        row.nr = numbers[random() % std::size(numbers)];
        if (random() % 3)
            row.datum = "2024" + std::string(random() % 2 ? "01" : "12") + std::to_string(10 + random() % 18);
        if (random() % 3)
            row.aktiv = random() % 2 == 0;
        return row;
    }
};

// Appends and changes the rows of one table; each commit writes the changed leaves. Returns the
// first error, empty when all went well.
std::string changeRows(Table& t, RowMaker& rows, int changes)
{
    for (int i = 0; i < changes; ++i) {
        const Row row = rows.next();
        auto counted = t.records().recordCount();
        const std::uint32_t count = counted ? *counted : 0;
        for (Status s : {count == 0 || rows.random() % 3 == 0 ? t.append() : t.goTo(1 + rows.random() % count),
                         t.lockRecord(), t.putText("NAME", row.name), t.putNumber("BETRAG", row.betrag),
                         t.putDate("DATUM", row.datum), t.putLogical("AKTIV", row.aktiv), t.putNumber("NR", row.nr),
                         t.commit(), t.unlockAll()})
            if (!s)
                return "change " + std::to_string(i) + ": " + describe(s);
    }
    return {};
}

// A closed table with every tag, after `changes` appends and changes; its table and index paths.
std::pair<std::string, std::string> filledTable(const telv::test::TempDataFolder& folder, unsigned seed, int changes)
{
    IndexedTable t(folder);
    addTags(t);
    RowMaker rows{std::mt19937(seed)};
    EXPECT_EQ(changeRows(*t.table, rows, changes), "");
    return {t.dbfPath, t.cdxPath};
}

void expectIndexSound(const std::string& dbf, const std::string& cdx, CdxIndex& index)
{
    EXPECT_TRUE(pagesAreWholePackings(cdx, index));
    Status checked = CdxChecker::check(index);
    EXPECT_TRUE(checked.ok()) << describe(checked);
    Status table = TableCheck::run(dbf);
    EXPECT_TRUE(table.ok()) << describe(table);
}

} // namespace

TEST(CdxWrittenPages, AppendsAndChangesThroughTheTableWriteWholePackings)
{
    telv::test::TempDataFolder folder;
    IndexedTable t(folder);
    addTags(t);
    RowMaker rows{std::mt19937(23)};
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(changeRows(*t.table, rows, 250), "");
        expectIndexSound(t.dbfPath, t.cdxPath, *t.index);
        if (HasFailure())
            return;
    }
    for (const char* tag : {"NAME", "KURZ", "LANG"})
        EXPECT_EQ(indexDump(t.cdxPath, tag, "char"), dumpForm(t.entries(tag), KeyType::Character)) << tag;
    for (const char* tag : {"NR", "NRAB"})
        EXPECT_EQ(indexDump(t.cdxPath, tag, "num"), dumpForm(t.entries(tag), KeyType::Numeric)) << tag;
}

// A write of the index that fails drops what the station held; the retry and every change after
// it must still write each leaf as a whole packing would.
TEST(CdxWrittenPages, ChangesAfterAFailedIndexWriteWriteWholePackings)
{
    telv::test::TempDataFolder folder;
    const auto [dbf, cdx] = filledTable(folder, 5, 400);
    FaultEnv env;
    auto opened = Table::open(dbf, OpenOptions{.env = &env});
    ASSERT_TRUE(opened.ok()) << describe(opened);
    Table& t = **opened;
    auto* index = static_cast<CdxIndex*>(t.index());
    RowMaker rows{std::mt19937(6)};
    int failed = 0;
    for (int round = 0; round < kFailedWrites; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const Row row = rows.next();
        ASSERT_TRUE(t.goTo(1 + rows.random() % 100).ok());
        ASSERT_TRUE(t.lockRecord().ok());
        ASSERT_TRUE(t.putText("NAME", row.name).ok());
        ASSERT_TRUE(t.putNumber("NR", row.nr).ok());
        env.inject(FaultEnv::Step::Write, 1 + round % 6, FaultEnv::Action::Fail, ".cdx");
        if (!t.commit()) {
            ++failed;
            env.clear();
            Status retried = t.commit();
            ASSERT_TRUE(retried.ok()) << describe(retried);
        }
        env.clear();
        ASSERT_TRUE(t.unlockAll().ok());
        ASSERT_EQ(changeRows(t, rows, 5), "");
        ASSERT_TRUE(pagesAreWholePackings(cdx, *index));
    }
    EXPECT_GT(failed, kFailedWrites / 2);
    expectIndexSound(dbf, cdx, *index);
}

// Two stations change the keys of the same records, so each packs leaves the other has just
// rewritten; each must read the other's pages anew and write whole packings.
TEST(CdxWrittenPages, TwoStationsChangingTheSameLeavesWriteWholePackings)
{
    telv::test::TempDataFolder folder;
    const auto paths = filledTable(folder, 9, 300);
    const std::string& dbf = paths.first;
    // Both stations start changing at once.
    void* memory = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memory, MAP_FAILED);
    auto* ready = new (memory) std::atomic<int>(0);
    telv::test::expectStationsDone(telv::test::startStations(2, [&](int number) {
        auto opened = Table::open(dbf);
        if (!opened || (*opened)->indexError())
            return 2;
        ready->fetch_add(1);
        while (ready->load() < 2)
            ::usleep(100);
        int committed = 0;
        RowMaker rows{std::mt19937(100 + unsigned(number))};
        // Only the first records: the stations keep meeting in the same leaves. A record the
        // other station holds is left for the next one.
        Table& t = **opened;
        for (int i = 0; i < 300; ++i) {
            const Row row = rows.next();
            if (!t.goTo(1 + rows.random() % 60))
                return 3;
            if (Status locked = t.lockRecord(); !locked) {
                if (locked.error().code != ErrorCode::Locked)
                    return 4;
                continue;
            }
            if (!t.putText("NAME", row.name) || !t.putNumber("NR", row.nr) || !t.putDate("DATUM", row.datum) ||
                !t.commit() || !t.unlockAll())
                return 5;
            ++committed;
        }
        return committed > 150 ? 0 : 6;
    }));
    ::munmap(memory, sizeof(std::atomic<int>));
    auto opened = Table::open(dbf);
    ASSERT_TRUE(opened.ok()) << describe(opened);
    expectIndexSound(dbf, paths.second, *static_cast<CdxIndex*>((*opened)->index()));
}

// Tags made one by one in no order: each adds an entry to a leaf of the tag directory read back
// from the file, until the directory splits.
TEST(CdxWrittenPages, TagsAddedOneByOneWriteTheTagDirectoryAsWholePackings)
{
    telv::test::TempDataFolder folder;
    IndexedTable t(folder);
    RowMaker rows{std::mt19937(3)};
    ASSERT_EQ(changeRows(*t.table, rows, 20), "");
    std::vector<std::string> names;
    std::set<std::string> made;
    while (names.size() < 70) {
        std::string name(1 + rows.random() % 10, 'K');  // names of any length up to ten
        for (char& c : name)
            c = static_cast<char>('A' + rows.random() % 26);
        if (made.insert(name).second)
            names.push_back(name);
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        t.tag(name, i % 2 ? "NR" : "UPPER(NAME)");
        ASSERT_TRUE(pagesAreWholePackings(t.cdxPath, *t.index)) << name;
    }
    ASSERT_EQ(changeRows(*t.table, rows, 20), "");
    expectIndexSound(t.dbfPath, t.cdxPath, *t.index);
    const std::string file = readAll(t.cdxPath);
    int directoryLeaves = 0;
    ASSERT_TRUE(treePagesAreWholePackings(file, 0, CdxNodeCodec(CdxFile::kDirectoryKeyLength, ' '), directoryLeaves));
    EXPECT_GT(directoryLeaves, 1);
}
