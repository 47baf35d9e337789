/*
 * Puts a tag's tree through bulk building, scattered key moves, complete emptying and new growth.
 * Each test changes records through the table, so the commits maintain the index, and then has
 * CdxChecker examine the result. All but the page reuse test also compare a tag with what
 * index_dump reads from the file. depthOf() shows that a tree really has the levels a test is
 * meant to exercise.
 */
#include "cdx_test_table.h"
#include "stress_size.h"

#include <algorithm>
#include <fstream>
#include <random>

using namespace cdxtest;

namespace {

class CdxTreeTest : public ::testing::Test {
protected:
    // Each test gets a new fixture and so its own folder, which outlives the table declared in the
    // test body.
    telv::test::TempDataFolder folder;
};

std::string nameFor(std::uint32_t i)
{
    // 7919 shares no factor with 100000, so the numbers 1 to 100000 give distinct names in
    // scattered order: 100 gives 791900, cut to 91900, and the name K091900-2.
    char text[32];
    std::snprintf(text, sizeof text, "K%06u-%u", (i * 7919u) % 100000u, i % 7);
    return text;
}

// Levels of a tag's tree, counted from its root down to a leaf.
int depthOf(IndexedTable& t, const std::string& tagName)
{
    CdxTag* tag = t.index->findTag(tagName);
    CdxFile& file = t.index->file();
    EXPECT_TRUE(file.lock().ok());
    std::uint32_t offset = (*file.header(tag->headerOffset()))->root;
    int depth = 1;
    for (;;) {
        auto n = file.node(offset, tag->tree().codec());
        // A node that cannot be read ends the count as a leaf does, so the depth is then only that
        // reached so far.
        if (!n.ok() || (*n)->leaf)
            break;
        offset = (*n)->children.front();
        ++depth;
    }
    EXPECT_TRUE(file.unlock().ok());
    return depth;
}

void expectSameAsIndexDump(IndexedTable& t, const std::string& tag, const char* type, KeyType keyType)
{
    // entries() has released the file lock again before index_dump opens the file.
    const auto ours = dumpForm(t.entries(tag), keyType);
    const auto dump = indexDump(t.cdxPath, tag, type);
    ASSERT_EQ(dump.size(), ours.size());
    // Compared as a bool, so that a mismatch does not print two lists of many thousand entries.
    EXPECT_TRUE(dump == ours) << "index_dump differs for tag " << tag;
}

} // namespace

TEST_F(CdxTreeTest, HundredThousandKeysMakeSeveralLevelsThatStayConsistentThroughChanges)
{
    OpenOptions exclusive;
    // In an exclusive table the changes below go without the lockRecord() that the shared tests
    // call before put().
    exclusive.exclusive = true;
    IndexedTable t(folder, exclusive);
    // Three levels either way; the full hundred thousand in the normal build only.
    constexpr std::uint32_t kCount = telv::test::stressSize(100000u, 8000u);
    for (std::uint32_t i = 1; i <= kCount; ++i)
        t.append({nameFor(i), double(i % 1000) - 500.25, "", i % 2 == 0, double(i)});
    // The rows exist already, so both tags are built from a full table; the changes after that
    // reach the trees key by key.
    t.tag("NAME", "NAME");
    t.tag("NR", "NR");
    EXPECT_GE(depthOf(t, "NAME"), 3);
    ASSERT_TRUE(t.check().ok()) << describe(t.check());
    expectSameAsIndexDump(t, "NAME", "char", KeyType::Character);
    expectSameAsIndexDump(t, "NR", "num", KeyType::Numeric);

    // Changes that move keys far through the tree, emptying and splitting leaves.
    std::mt19937 random(42);
    for (std::uint32_t i = 0; i < kCount / 33; ++i) {
        const std::uint32_t recno = 1 + random() % kCount;
        ASSERT_TRUE(t.table->goTo(recno).ok());
        t.put({nameFor(random() % kCount + 1), 0, "", true, double(random() % 5000)});
    }
    // A whole run of neighbouring keys moves away: leaves empty and leave the tree.
    for (std::uint32_t recno = kCount / 5; recno < kCount / 5 + kCount / 50; ++recno) {
        ASSERT_TRUE(t.table->goTo(recno).ok());
        // Both new keys lie beyond all others, so the run gathers at the end of both orders. With
        // 100000 rows these are records 20000 to 21999.
        t.put({"ZZZ" + nameFor(recno), 0, "", true, 1e7 + recno});
    }
    // Negative numbers go in front of every other NR key, while the added B puts a name right
    // behind the one it copies.
    for (std::uint32_t i = 1; i <= kCount / 20; ++i)
        t.append({nameFor(i) + "B", -1, "", false, -double(i)});
    ASSERT_TRUE(t.check().ok()) << describe(t.check());
    expectSameAsIndexDump(t, "NAME", "char", KeyType::Character);
    expectSameAsIndexDump(t, "NR", "num", KeyType::Numeric);
    const auto walked = t.walk("NR");
    EXPECT_EQ(walked.size(), kCount + kCount / 20);
}

TEST_F(CdxTreeTest, RemovingEveryKeyLeavesAnEmptyRootLeafThatGrowsAgain)
{
    IndexedTable t(folder);
    for (std::uint32_t i = 1; i <= 3000; ++i)
        t.append({nameFor(i), 1, "", true, double(i)});
    // The condition lets a record leave or rejoin the tag through BETRAG alone, while its key NR
    // stays the same.
    t.tag("POS", "NR", false, false, "BETRAG>0");
    EXPECT_GE(depthOf(t, "POS"), 2);
    for (std::uint32_t recno = 1; recno <= 3000; ++recno) {
        ASSERT_TRUE(t.table->goTo(recno).ok());
        ASSERT_TRUE(t.table->lockRecord().ok());
        t.put({nameFor(recno), 0, "", true, double(recno)});
    }
    EXPECT_TRUE(t.entries("POS").empty());
    // Depth 1 means that the root is itself a leaf again.
    EXPECT_EQ(depthOf(t, "POS"), 1);
    ASSERT_TRUE(t.check().ok()) << describe(t.check());
    // Keys return from the highest down, so each insert goes in front of all keys present.
    for (std::uint32_t recno = 3000; recno >= 1; --recno) {
        ASSERT_TRUE(t.table->goTo(recno).ok());
        ASSERT_TRUE(t.table->lockRecord().ok());
        t.put({nameFor(recno), 2, "", true, double(recno)});
    }
    EXPECT_EQ(t.entries("POS").size(), 3000u);
    ASSERT_TRUE(t.check().ok()) << describe(t.check());
    expectSameAsIndexDump(t, "POS", "num", KeyType::Numeric);
}

TEST_F(CdxTreeTest, FreedPagesAreReused)
{
    IndexedTable t(folder);
    for (std::uint32_t i = 1; i <= 2000; ++i)
        t.append({nameFor(i), 1, "", true, double(i)});
    t.tag("POS", "NR", false, false, "BETRAG>0");
    for (int round = 0; round < 3; ++round) {
        for (std::uint32_t recno = 1; recno <= 2000; ++recno) {
            ASSERT_TRUE(t.table->goTo(recno).ok());
            ASSERT_TRUE(t.table->lockRecord().ok());
            t.put({nameFor(recno), round % 2 ? 1.0 : 0.0, "", true, double(recno)});
        }
    }
    // Rounds 0 and 2 take all records out and round 1 puts them back, so the tag is empty here.
    // Filling it once more must manage with the pages already in the file.
    const auto size = std::filesystem::file_size(t.cdxPath);
    for (std::uint32_t recno = 1; recno <= 2000; ++recno) {
        ASSERT_TRUE(t.table->goTo(recno).ok());
        ASSERT_TRUE(t.table->lockRecord().ok());
        t.put({nameFor(recno), 1, "", true, double(recno)});
    }
    EXPECT_EQ(std::filesystem::file_size(t.cdxPath), size);
    ASSERT_TRUE(t.check().ok()) << describe(t.check());
}

TEST_F(CdxTreeTest, EmptyTagsGrowThroughAppendsAndRenames)
{
    IndexedTable t(folder);
    t.tag("NR", "NR");
    t.tag("NAME", "UPPER(NAME)");
    for (std::uint32_t i = 1; i <= 1500; ++i) {
        t.append({"N" + std::to_string(i), 0, "", true, double(i)});
        if (i % 5 == 0) {
            ASSERT_TRUE(t.table->goTo(i / 2).ok());
            ASSERT_TRUE(t.table->lockRecord().ok());
            // NR is written back as the record's own number, so only NAME moves: at i = 10 record
            // 5 becomes R10. The walk below can therefore expect records 1 to 1500 in sequence.
            t.put({"R" + std::to_string(i), 0, "", true, double(i / 2)});
        }
    }
    ASSERT_TRUE(t.check().ok()) << describe(t.check());
    const auto walked = t.walk("NR");
    ASSERT_EQ(walked.size(), 1500u);
    for (std::uint32_t i = 0; i < walked.size(); ++i)
        ASSERT_EQ(walked[i], i + 1);
    expectSameAsIndexDump(t, "NAME", "char", KeyType::Character);
}
