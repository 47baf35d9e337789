// Tags built in one pass over the records (new tag, re-index, pack) hold exactly the entries that
// inserting the records one by one gives, for the awkward key sets.
#include "cdx_test_table.h"
#include "platform/dbf/table_maintenance.h"

#include <random>

using namespace cdxtest;

namespace {

using Entries = std::vector<std::pair<std::string, std::uint32_t>>;

// One key set with the tag to build over it. rows is a function, so the records are made only when
// the case runs; a deleteEvery of 0 deletes nothing and also skips the pack.
struct BuildCase {
    const char* what;
    TagDefinition tag;
    std::function<std::vector<Row>()> rows;
    std::uint32_t deleteEvery = 0;  // deletes every n-th record before the build
};

// The generator is seeded with the number of rows, so a case gets the same records in every run
// and a failure can be repeated.
std::vector<Row> many(std::size_t n, const std::function<Row(std::size_t, std::mt19937&)>& make)
{
    std::mt19937 random(static_cast<unsigned>(n));
    std::vector<Row> rows;
    for (std::size_t i = 0; i < n; ++i)
        rows.push_back(make(i, random));
    return rows;
}

// With only three letters keys repeat often: six letters give 729 suffixes for 1500 rows. Equal
// keys are what makes the order by record number matter.
std::string suffix(std::mt19937& random, std::size_t length)
{
    std::string s;
    for (std::size_t i = 0; i < length; ++i)
        s.push_back(static_cast<char>('A' + random() % 3));
    return s;
}

// The keys' bytes from both ends of the range: 0x01, 0xFE and 0xFF around blanks.
std::string edgeBytes(std::mt19937& random)
{
    // A list of characters and not a string literal, so there is no closing zero byte and sizeof
    // is exactly the five choices.
    static const char kBytes[] = {'\x01', '\xFE', '\xFF', ' ', 'A'};
    std::string s;
    for (std::size_t i = 0; i < 10; ++i)
        s.push_back(kBytes[random() % sizeof kBytes]);
    return s;
}

// Record numbers start at 1, so n = 3 deletes 3, 6, 9 and so on. The test of n in the condition
// matters: with 0 the loop would never advance.
void deleteEvery(IndexedTable& t, std::uint32_t n, std::uint32_t count)
{
    for (std::uint32_t r = n; n && r <= count; r += n) {
        ASSERT_TRUE(t.table->goTo(r).ok());
        ASSERT_TRUE(t.table->lockRecord().ok());
        ASSERT_TRUE(t.table->deleteRecord().ok());
        ASSERT_TRUE(t.table->unlockAll().ok());
    }
}

// The entries come in ascending order of key and then record number, for a descending tag too;
// walking that tag gives the exact reverse, equal keys included. The strict comparison also rules
// out duplicate entries. std::string compares bytes as unsigned, so 0xFF sorts after the letters.
void expectSortedAndWalked(IndexedTable& t, const std::string& name, const Entries& entries, bool descending)
{
    for (std::size_t i = 1; i < entries.size(); ++i)
        ASSERT_TRUE(entries[i - 1] < entries[i]) << "entry " << i << " out of order";
    std::vector<std::uint32_t> recnos;
    for (const auto& e : entries)
        recnos.push_back(e.second);
    if (descending)
        std::reverse(recnos.begin(), recnos.end());
    EXPECT_EQ(t.walk(name), recnos);
    std::reverse(recnos.begin(), recnos.end());
    EXPECT_EQ(t.walkBack(name), recnos);
}

} // namespace

// Each case fills two tables with the same rows: one has the tag from the start and grows it
// record by record, the other gets it afterwards in one pass. The entries of the first are the
// yardstick for the new tag, the re-index and, after renumbering, the pack.
TEST(CdxBuildCases, OnePassBuildAndReindexGiveTheEntriesOfInsertingOneByOne)
{
    constexpr std::size_t kMany = 1500;  // several leaves
    const std::vector<BuildCase> cases = {
        {"empty table", {"N", "NAME", "", false, false}, [] { return std::vector<Row>{}; }},
        {"one record", {"N", "UPPER(NAME)", "", false, false}, [] { return std::vector<Row>{{"Meier", 1, "", true, 1}}; }},
        {"all keys equal", {"N", "UPPER(NAME)", "", false, false},
         [] { return many(kMany, [](std::size_t i, std::mt19937&) { return Row{"Gleich", 1, "", true, double(i)}; }); }},
        {"key bytes from 0x01 to 0xFF", {"N", "NAME", "", false, false},
         [] { return many(kMany, [](std::size_t i, std::mt19937& r) { return Row{edgeBytes(r), 1, "", true, double(i)}; }); }},
        {"long keys sharing the first eight bytes", {"N", "NAME", "", false, false},
         [] { return many(kMany, [](std::size_t, std::mt19937& r) { return Row{"ABCDEFGH" + suffix(r, 6), 1, "", true, 0}; }); }},
        {"descending long keys", {"N", "NAME", "", true, false},
         [] { return many(kMany, [](std::size_t, std::mt19937& r) { return Row{"ABCDEFGH" + suffix(r, 6), 1, "", true, 0}; }); }},
        {"unique", {"N", "UPPER(NAME)", "", false, true},
         [] { return many(kMany, [](std::size_t, std::mt19937& r) { return Row{"ab" + suffix(r, 5), 1, "", true, 0}; }); }},
        {"FOR condition", {"N", "UPPER(NAME)", "BETRAG>0", false, false},
         [] {
             return many(kMany, [](std::size_t i, std::mt19937& r) {
                 // The amounts run from -3 to 3, so only the values 1 to 3, about three rows in
                 // seven, satisfy BETRAG>0 and enter the tag.
                 return Row{suffix(r, 4), double(int(r() % 7) - 3), "", true, double(i)};
             });
         }},
        {"numbers of both signs", {"N", "NR", "", false, false},
         [] {
             // The cast to int comes before the subtraction, since the generator's unsigned result
             // would wrap instead of going negative. The numbers reach from -9970000 to 9970000.
             return many(kMany, [](std::size_t, std::mt19937& r) { return Row{"", 0, "", true, double(int(r() % 20001) - 10000) * 997}; });
         }},
        {"dates with empty ones, deleted records", {"N", "DATUM", "", false, false},
         [] {
             return many(kMany, [](std::size_t i, std::mt19937& r) {
                 // Every fifth row has no date. The others are put together from month and day
                 // digits, for instance "20240" + "5" + "1" + "3" for 13 May 2024, and are valid
                 // dates throughout.
                 return Row{"", 0, i % 5 ? "20240" + std::to_string(1 + r() % 9) + "1" + std::to_string(r() % 9) : "",
                            std::nullopt, 0};
             });
         },
         3},
        {"text and date key, descending", {"N", "UPPER(NAME)+DTOS(DATUM)", "", true, false},
         [] {
             return many(kMany, [](std::size_t, std::mt19937& r) {
                 // Nine name prefixes and ten days give at most 90 different keys, so long runs of
                 // equal keys meet the descending order.
                 return Row{suffix(r, 2), 0, "2023061" + std::to_string(r() % 10), true, 0};
             });
         },
         7},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Row> rows = c.rows();
        const auto count = static_cast<std::uint32_t>(rows.size());

        telv::test::TempDataFolder insertedFolder;
        IndexedTable inserted(insertedFolder);
        // The tag is created while the table is still empty, so every append inserts its own
        // entry.
        inserted.tag(c.tag.name, c.tag.key, c.tag.descending, c.tag.unique, c.tag.forExpr);
        for (const Row& row : rows)
            inserted.append(row);
        deleteEvery(inserted, c.deleteEvery, count);
        const Entries expected = inserted.entries(c.tag.name);
        ASSERT_TRUE(inserted.check().ok()) << describe(inserted.check());

        telv::test::TempDataFolder builtFolder;
        // Opened exclusively, as this table is also re-indexed and packed below.
        IndexedTable built(builtFolder, OpenOptions{.exclusive = true});
        for (const Row& row : rows)
            built.append(row);
        deleteEvery(built, c.deleteEvery, count);
        // Built after the deletions: deleted records are only marked and keep their entries, so
        // the one pass has to include them to match.
        built.tag(c.tag.name, c.tag.key, c.tag.descending, c.tag.unique, c.tag.forExpr);
        built.tag("NR", "NR");  // a second tag for the re-index to build beside it
        EXPECT_EQ(built.entries(c.tag.name), expected);
        EXPECT_TRUE(built.check().ok()) << describe(built.check());

        ASSERT_TRUE(TableMaintenance::reindex(*built.table).ok());
        EXPECT_EQ(built.entries(c.tag.name), expected);
        // NR is neither unique nor conditional, so it holds one entry per record, deleted ones
        // included.
        EXPECT_EQ(built.entries("NR").size(), rows.size());
        EXPECT_TRUE(built.check().ok()) << describe(built.check());
        expectSortedAndWalked(built, c.tag.name, expected, c.tag.descending);

        // A pack builds from the kept records, read in runs around the deleted ones.
        if (c.deleteEvery == 0)
            continue;
        ASSERT_TRUE(TableMaintenance::pack(*built.table).ok());
        // Packing moves a kept record down by the number of deleted ones before it. With every
        // third deleted, record 4 becomes 3 and record 7 becomes 5. The order among kept records
        // does not change, so the list needs no new sort.
        Entries packed;
        for (const auto& [key, recno] : expected)
            if (recno % c.deleteEvery != 0)
                packed.emplace_back(key, recno - recno / c.deleteEvery);
        EXPECT_EQ(built.entries(c.tag.name), packed);
        EXPECT_TRUE(built.check().ok()) << describe(built.check());
    }
}
