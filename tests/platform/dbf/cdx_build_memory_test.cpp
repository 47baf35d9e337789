// Tag builds whose keys do not fit their memory sort them in runs through temporary files: the
// index they write is the one an in-memory build writes, and a failing temporary file fails the
// build without harm.
#include "cdx_test_table.h"
#include "fault_env.h"
#include "stress_size.h"

#include <filesystem>
#include <random>

using namespace cdxtest;
using telv::test::FaultEnv;

namespace {

constexpr std::size_t kTinyMemory = 16 << 10;  // a few dozen keys per run
// Passed as the filter of an injected fault, so that steps on the table and index files neither
// fail nor count.
const char* const kRunFile = "(keys of an index build)";

// One tag for each way a build can differ: plain, unique, filtered by a condition, and descending
// over a joined key.
const std::vector<TagDefinition> kTags = {
    {"NAME", "UPPER(NAME)", "", false, false},
    {"EINZELN", "UPPER(NAME)", "", false, true},
    {"POSITIV", "NR", "BETRAG>0", false, false},
    {"ABWAERTS", "UPPER(NAME)+DTOS(DATUM)", "", true, false},
};

// Few distinct names, so that equal keys lie in many runs; some records deleted.
void fill(IndexedTable& t, std::uint32_t count)
{
    // The seed is fixed because two tables filled by separate calls must hold the same records;
    // otherwise their index files could not be compared byte by byte.
    std::mt19937 random(46);
    // The inner cast to int matters: random() % 7 is unsigned, and taking 3 from 0 would wrap to a
    // huge number instead of giving -3. The values run from -3 to 3.
    for (std::uint32_t i = 1; i <= count; ++i)
        t.append({"Kunde " + std::to_string(random() % 40), double(int(random() % 7) - 3),
                  "2024010" + std::to_string(1 + random() % 9), true, double(random() % 500)});
    for (std::uint32_t r = 5; r <= count; r += 5) {
        // A failed ASSERT leaves only this function; the calling test goes on with a partly filled
        // table.
        ASSERT_TRUE(t.table->goTo(r).ok());
        ASSERT_TRUE(t.table->lockRecord().ok());
        ASSERT_TRUE(t.table->deleteRecord().ok());
        ASSERT_TRUE(t.table->unlockAll().ok());
    }
}

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The index built in runs is, byte for byte and walked, the one built in memory.
void expectSameIndex(IndexedTable& inRuns, IndexedTable& inMemory, const std::vector<TagDefinition>& tags)
{
    // The bytes decide whether the files are the same; the comparisons by tag below show which tag
    // differs when they are not.
    EXPECT_EQ(fileBytes(inRuns.cdxPath), fileBytes(inMemory.cdxPath));
    for (const TagDefinition& tag : tags) {
        SCOPED_TRACE(tag.name);
        EXPECT_EQ(inRuns.entries(tag.name), inMemory.entries(tag.name));
        EXPECT_EQ(inRuns.walk(tag.name), inMemory.walk(tag.name));
    }
    // Two files can be equal and both wrong, so the structure is checked as well. One check is
    // enough where the bytes match.
    EXPECT_TRUE(inRuns.check().ok()) << describe(inRuns.check());
}

} // namespace

TEST(CdxBuildMemory, KeysSortedInRunsGiveTheIndexOfAnInMemoryBuild)
{
    constexpr std::uint32_t kRecords = 3000;
    telv::test::TempDataFolder inMemoryFolder;
    IndexedTable inMemory(inMemoryFolder, OpenOptions{.exclusive = true});
    fill(inMemory, kRecords);
    ASSERT_TRUE(inMemory.index->createTags(kTags).ok());

    FaultEnv counting;
    // With 0 as the step nothing fails, and the build below has to succeed. The call is made for
    // its filter, so that count() covers the writes of the key file.
    counting.inject(FaultEnv::Step::Write, 0, FaultEnv::Action::Fail, kRunFile);
    telv::test::TempDataFolder inRunsFolder;
    IndexedTable inRuns(inRunsFolder, OpenOptions{.exclusive = true, .env = &counting});
    fill(inRuns, kRecords);
    inRuns.index->setBuildMemory(kTinyMemory);
    ASSERT_TRUE(inRuns.index->createTags(kTags).ok());
    // Four tags are built, so more than four writes mean that at least one tag wrote its keys in
    // several pieces.
    EXPECT_GT(counting.count(FaultEnv::Step::Write), 4) << "keys spilled in runs";

    expectSameIndex(inRuns, inMemory, kTags);
    // The names run from "Kunde 0" to "Kunde 39", and a unique tag keeps one entry for each,
    // however many runs a name was met in.
    EXPECT_EQ(inRuns.entries("EINZELN").size(), 40u);
}

TEST(CdxBuildMemory, AFailingTemporaryFileFailsTheBuildAndLeavesTheIndexAsItWas)
{
    struct Case {
        const char* what;
        FaultEnv::Step step;
        int n;
        // A std::string, since the first case passes a path made on the spot, which a plain
        // pointer would outlive.
        std::string only;
    };
    const std::vector<Case> cases = {
        {"the file cannot be made", FaultEnv::Step::Write, 1, std::filesystem::temp_directory_path().string()},
        {"a run cannot be written", FaultEnv::Step::Write, 3, kRunFile},
        {"a run cannot be read back", FaultEnv::Step::Read, 2, kRunFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FaultEnv env;
        telv::test::TempDataFolder folder;
        IndexedTable t(folder, OpenOptions{.exclusive = true, .env = &env});
        fill(t, 1000);
        // An index with a tag already in it gives the failing build something to harm.
        t.tag("NR", "NR");
        t.index->setBuildMemory(kTinyMemory);

        // Set only after the table is filled and NR is built, so that the fault can hit nothing
        // but createTags().
        env.inject(c.step, c.n, FaultEnv::Action::Fail, c.only);
        Status failed = t.index->createTags(kTags);
        ASSERT_FALSE(failed.ok());
        EXPECT_EQ(failed.error().code, ErrorCode::IoError) << describe(failed);
        EXPECT_EQ(t.index->findTag("NAME"), nullptr);
        EXPECT_TRUE(t.check().ok()) << describe(t.check());

        env.clear();
        // The same open index must take the same tags once the fault is gone: a failed build may
        // leave no state behind that blocks the next.
        ASSERT_TRUE(t.index->createTags(kTags).ok());
        EXPECT_EQ(t.entries("NAME").size(), 1000u);  // deleted records keep their keys
        EXPECT_TRUE(t.check().ok()) << describe(t.check());
    }
}

// Keys of the longest and the shortest length, unique keys met in many runs, and tables of no, one
// and only deleted records, down to a share of memory that holds a single key.
TEST(CdxBuildMemory, EdgesOfKeysAndTablesGiveTheIndexOfAnInMemoryBuild)
{
    const std::vector<TagDefinition> tags = {
        {"LANG", "REPLICATE(UPPER(NAME),12)", "", false, false},
        {"LANGEIN", "REPLICATE(UPPER(NAME),12)", "", true, true},
        {"KURZ", "LEFT(NAME,1)", "", false, false},
        {"KURZEIN", "LEFT(NAME,1)", "", false, true},
    };
    struct Case {
        const char* what;
        std::uint32_t records;
        bool allDeleted;
        std::size_t memory;
    };
    const std::vector<Case> cases = {
        {"no record", 0, false, 1},
        {"one record", 1, false, 1},
        {"a key per run", telv::test::stressSize(300u, 40u), false, 1},
        {"only deleted records", 400, true, kTinyMemory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto build = [&](const telv::test::TempDataFolder& folder, std::size_t memory) {
            auto t = std::make_unique<IndexedTable>(folder, OpenOptions{.exclusive = true});
            // 7919 shares no factor with 1000, so the numbers repeat only after 1000 records and
            // the names here are distinct. Record 1 gives "B919", record 8 "B352": same first
            // letter, different name.
            for (std::uint32_t i = 1; i <= c.records; ++i)
                t->append({std::string(1, char('A' + i % 7)) + std::to_string(i * 7919 % 1000), 0, "", true, double(i)});
            for (std::uint32_t r = 1; c.allDeleted && r <= c.records; ++r) {
                // EXPECT and not ASSERT, because the lambda returns a value and ASSERT needs a
                // void function.
                EXPECT_TRUE(t->table->goTo(r).ok() && t->table->lockRecord().ok() && t->table->deleteRecord().ok()
                            && t->table->unlockAll().ok());
            }
            // A memory of 0 leaves the index at its default, which is the in-memory side of the
            // comparison.
            if (memory)
                t->index->setBuildMemory(memory);
            Status built = t->index->createTags(tags);
            EXPECT_TRUE(built.ok()) << describe(built);
            return t;
        };
        // Declared before the tables, so that the tables are destroyed first and their folders
        // after them.
        telv::test::TempDataFolder inMemoryFolder, inRunsFolder;
        auto inMemory = build(inMemoryFolder, 0);
        auto inRuns = build(inRunsFolder, c.memory);
        expectSameIndex(*inRuns, *inMemory, tags);
        // The first letters are A to G: no record gives 0 keys, one gives 1, and from seven on it
        // stays 7, deleted records included.
        EXPECT_EQ(inRuns->entries("KURZEIN").size(), std::min<std::uint32_t>(c.records, 7));
    }
}
