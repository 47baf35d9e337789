/*
 * Builds small customer tables, puts index tags on them and compares the order in which records
 * are reached with an order worked out from the rows alone. Rows are appended in list order, so
 * record numbers are positions counted from 1, and expected walks are written as lists of those
 * numbers. Several tests also hold the entries read through the index against an index dump of the
 * same file, so that a reading error shared by walk and entries still shows. Tests that change a
 * record go to it and lock it first, then run the structure check again.
 */
#include "cdx_test_table.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <random>

using namespace cdxtest;

namespace {

// cp850: ü 0x81, Ü 0x9A, ä 0x84, Ä 0x8E, ö 0x94, ß 0xE1
const std::vector<Row> kRows = {
    {"M\x81ller", 1234.5, "20240229", true, 1},
    {"Abel", -1, "", false, 2},
    {"\x84rger", 0.01, "19991231", std::nullopt, 3},
    {"M\x9ALLER", -1234.5, "20000101", true, 4},
    {"Zander", 0, "", true, 5},
    {"abel", 10, "20240229", false, 6},
    {"Stra\xE1""e", -0.5, "18991231", true, 7},
    {"\x8E""rger", 99999.99, "20240228", false, 8},
};

class CdxIndexTest : public ::testing::Test {
protected:
    // GoogleTest constructs the fixture anew for each test, so every test has a folder object of
    // its own.
    telv::test::TempDataFolder folder;
};

// Gives the record numbers in the order a tag over these rows should have. The sort is stable and
// starts from 1, 2, 3, so records with equal keys stay in ascending record order, which is the tie
// rule the ascending tags are held to.
std::vector<std::uint32_t> sortedRecnos(const std::vector<Row>& rows,
                                        const std::function<bool(const Row&, const Row&)>& less)
{
    std::vector<std::uint32_t> order(rows.size());
    std::iota(order.begin(), order.end(), 1u);
    // Record numbers start at 1 and the vector at 0, hence the a - 1 and b - 1.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return less(rows[a - 1], rows[b - 1]); });
    return order;
}

std::string upper850(const std::string& s) { return runtime::upper(s, runtime::CodePage::Cp850); }
// An empty date counts as day 0 and so sorts before every real date. For the eight rows DATUM
// gives 2, 5, 7, 3, 4, 8, 1, 6: the two empty dates first, the two equal ones of 20240229 last.
// Any other text must be a valid date key, as the result is dereferenced unchecked.
int julian(const std::string& d) { return d.empty() ? 0 : runtime::Date::fromKey(d)->julianDay(); }

} // namespace

TEST_F(CdxIndexTest, KeyTypesSortLikeTheirValuesAndReadTheSameInIndexDump)
{
    IndexedTable t(folder);
    for (const Row& row : kRows)
        t.append(row);
    t.tag("NAME", "UPPER(NAME)");
    t.tag("BETRAG", "BETRAG");
    t.tag("DATUM", "DATUM");
    t.tag("AKTIV", "AKTIV");

    // The dump is told only "char" or "num", while type is the finer key type that dumpForm needs:
    // dates are dumped as numbers, logicals as characters.
    struct Case {
        const char* tag;
        const char* dumpType;
        KeyType type;
        std::function<bool(const Row&, const Row&)> less;
    };
    const std::vector<Case> cases = {
        {"NAME", "char", KeyType::Character,
         [](const Row& a, const Row& b) {
             // The bytes are compared unsigned. Where char is signed, 0x8E would count as negative
             // and put the umlaut names before ABEL instead of after ZANDER.
             const std::string x = upper850(a.name), y = upper850(b.name);
             return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                                 [](char p, char q) { return (unsigned char)p < (unsigned char)q; });
         }},
        {"BETRAG", "num", KeyType::Numeric, [](const Row& a, const Row& b) { return a.betrag < b.betrag; }},
        {"DATUM", "num", KeyType::Date, [](const Row& a, const Row& b) { return julian(a.datum) < julian(b.datum); }},
        {"AKTIV", "char", KeyType::Logical,
         [](const Row& a, const Row& b) { return a.aktiv.value_or(false) < b.aktiv.value_or(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const auto expected = sortedRecnos(kRows, c.less);
        EXPECT_EQ(t.walk(c.tag), expected);
        // Reversing the backward walk must give the forward one exactly, so going back also has to
        // meet equal keys in descending record order.
        auto back = t.walkBack(c.tag);
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(back, expected);
        {
            const auto dump = indexDump(t.cdxPath, c.tag, c.dumpType);
            EXPECT_EQ(dump.size(), kRows.size());
            EXPECT_EQ(dump, dumpForm(t.entries(c.tag), c.type));
        }
    }
    EXPECT_TRUE(t.check().ok()) << describe(t.check());

    auto infos = t.index->tags();
    ASSERT_TRUE(infos.ok());
    ASSERT_EQ(infos->size(), 4u);
    EXPECT_EQ((*infos)[0].name, "NAME");
    EXPECT_EQ((*infos)[0].key, "UPPER(NAME)");
    EXPECT_EQ((*infos)[3].name, "AKTIV");
    EXPECT_EQ((*infos)[1].keys, kRows.size());
}

TEST_F(CdxIndexTest, TagsReopenInCreationOrderAndSelectByNameIgnoringCase)
{
    {
        // The inner block ends the table object's life before the file is opened again, so what
        // follows is read by new objects.
        IndexedTable t(folder);
        for (const Row& row : kRows)
            t.append(row);
        t.tag("ZETA", "NAME");
        t.tag("ALPHA", "BETRAG", true);
        t.tag("MID", "NR", false, false, "BETRAG>0");
    }
    auto table = Table::openWithoutIndex(folder.file("kunden.DBF").string());
    ASSERT_TRUE(table.ok());
    // The table is opened without its index, and the index is then opened by hand on the table's
    // environment and records; table must therefore outlive it here.
    auto index = CdxIndex::open((*table)->env(), (*table)->structuralIndexPath(), (*table)->records());
    ASSERT_TRUE(index.ok()) << describe(index);
    ASSERT_EQ((*index)->tagList().size(), 3u);
    // tagAt counts from 1, so with three tags 4 yields null. The names are not in alphabetical
    // order, which tells creation order from sorted order.
    EXPECT_EQ((*index)->tagAt(1)->name(), "ZETA");
    EXPECT_EQ((*index)->tagAt(2)->name(), "ALPHA");
    EXPECT_TRUE((*index)->tagAt(2)->descending());
    EXPECT_EQ((*index)->tagAt(3)->forExpression(), "BETRAG>0");
    EXPECT_EQ((*index)->findTag("alpha"), (*index)->tagAt(2));
    EXPECT_EQ((*index)->findTag("nope"), nullptr);
    EXPECT_EQ((*index)->tagAt(4), nullptr);
    EXPECT_EQ((*index)->order("none").error().code, ErrorCode::NotFound);
}

TEST_F(CdxIndexTest, DescendingTagReadsBackwards)
{
    IndexedTable t(folder);
    for (const Row& row : kRows)
        t.append(row);
    t.tag("BETRAG", "BETRAG");
    t.tag("BETRAG-DC", "BETRAG", true);
    // All amounts differ, so the descending walk is the plain reverse: 8, 1, 6, 3, 5, 7, 2, 4,
    // from 99999.99 down to -1234.5.
    auto ascending = t.walk("BETRAG");
    std::reverse(ascending.begin(), ascending.end());
    // Equal keys keep record order inside the ascending tree, so only distinct values compare.
    EXPECT_EQ(t.walk("BETRAG-DC"), ascending);
    EXPECT_EQ(indexDump(t.cdxPath, "BETRAG-DC", "num"), dumpForm(t.entries("BETRAG-DC"), KeyType::Numeric));
    EXPECT_TRUE(t.check().ok());
}

TEST_F(CdxIndexTest, UniqueTagKeepsTheFirstRecordOfAKey)
{
    IndexedTable t(folder);
    t.append({"Meier", 1, "", true, 1});
    t.append({"MEIER", 2, "", true, 2});
    t.append({"Abel", 3, "", true, 3});
    // The tag is built over existing rows: records 1 and 2 share the key MEIER and only 1 goes in,
    // after ABEL of record 3.
    t.tag("U", "UPPER(NAME)", false, true);
    EXPECT_EQ(t.walk("U"), (std::vector<std::uint32_t>{3, 1}));
    // Later appends follow the same rule: record 4 also has the key MEIER and stays out, while
    // ZANDER is new and enters.
    t.append({"meier", 4, "", true, 4});
    t.append({"Zander", 5, "", true, 5});
    EXPECT_EQ(t.walk("U"), (std::vector<std::uint32_t>{3, 1, 5}));
    EXPECT_TRUE(t.check().ok()) << describe(t.check());
    // Changing the stored record does not bring another record of that key into the tag.
    ASSERT_TRUE(t.table->goTo(1).ok());
    ASSERT_TRUE(t.table->lockRecord().ok());
    t.put({"Otto", 1, "", true, 1});
    EXPECT_EQ(t.walk("U"), (std::vector<std::uint32_t>{3, 1, 5}));
    // The walk is 3, 1, 5 both before and after the change, because OTTO sorts between ABEL and
    // ZANDER just as MEIER did. Only the stored key shows that the entry was replaced.
    EXPECT_EQ(t.entries("U")[1].first.substr(0, 4), "OTTO");
    EXPECT_TRUE(t.check().ok()) << describe(t.check());
}

TEST_F(CdxIndexTest, ForTagHoldsOnlyRecordsThatPassTheCondition)
{
    IndexedTable t(folder);
    for (const Row& row : kRows)
        t.append(row);
    t.tag("POS", "NR", false, false, "BETRAG>0");
    EXPECT_EQ(t.walk("POS"), (std::vector<std::uint32_t>{1, 3, 6, 8}));
    ASSERT_TRUE(t.table->goTo(2).ok());
    ASSERT_TRUE(t.table->lockRecord().ok());
    // NR, the key, stays the same in both changes; only the condition's result flips. Record 2
    // goes from -1 to 5 and enters, record 6 from 10 to -10 and leaves.
    t.put({"Abel", 5, "", false, 2});
    ASSERT_TRUE(t.table->goTo(6).ok());
    ASSERT_TRUE(t.table->lockRecord().ok());
    t.put({"abel", -10, "", false, 6});
    EXPECT_EQ(t.walk("POS"), (std::vector<std::uint32_t>{1, 2, 3, 8}));
    EXPECT_TRUE(t.check().ok()) << describe(t.check());
    EXPECT_EQ(indexDump(t.cdxPath, "POS", "num"), dumpForm(t.entries("POS"), KeyType::Numeric));
}

TEST_F(CdxIndexTest, DeletedRecordsStayInTagsAndAreHiddenWhenAsked)
{
    IndexedTable t(folder);
    for (const Row& row : kRows)
        t.append(row);
    t.tag("NR", "NR");
    ASSERT_TRUE(t.table->goTo(3).ok());
    ASSERT_TRUE(t.table->lockRecord().ok());
    ASSERT_TRUE(t.table->deleteRecord().ok());
    ASSERT_TRUE(t.table->unlockAll().ok());
    // Deleting only marks record 3: its entry remains, and the walk still meets it until hiding is
    // switched on, which needs no change to the tag.
    EXPECT_EQ(t.entries("NR").size(), kRows.size());
    EXPECT_EQ(t.walk("NR").size(), kRows.size());
    t.table->setDeletedHidden(true);
    EXPECT_EQ(t.walk("NR"), (std::vector<std::uint32_t>{1, 2, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(t.check().ok());
}

TEST_F(CdxIndexTest, TagsBuiltFromExpressionTextsOfTheExpressionLanguage)
{
    IndexedTable t(folder);
    for (const Row& row : kRows)
        t.append(row);
    // A second index file over the same records, filled by createTag from rows that already exist.
    auto index = CdxIndex::create(t.table->env(), folder.file("REAL.cdx").string(), t.table->records());
    ASSERT_TRUE(index.ok());
    const TagDefinition tags[] = {
        {"K01", "Upper(_FIELD->NAME)", "", false, false},
        {"K02", "DToS(DATUM)+Str(NR,8)", "", false, false},
        {"K03", "BETRAG", "BETRAG > 0 .AND. AKTIV", true, false},
        {"K04", "DATUM", "", false, false},
    };
    for (const auto& tag : tags) {
        Status s = (*index)->createTag(tag);
        ASSERT_TRUE(s.ok()) << describe(s);
    }
    EXPECT_EQ((*index)->findTag("K01")->keyLength(), 20);
    // 8 characters of DToS plus 8 of Str(NR,8).
    EXPECT_EQ((*index)->findTag("K02")->keyLength(), 16);
    EXPECT_EQ((*index)->findTag("K03")->keyType(), KeyType::Numeric);
    EXPECT_EQ((*index)->findTag("K04")->keyType(), KeyType::Date);
    Status checked = CdxChecker::check(**index);
    EXPECT_TRUE(checked.ok()) << describe(checked);
    // Ownership moves to the table, so index must not be used after this. The pointer is fetched
    // back from the table and put into t.index for the steps below.
    t.table->attachIndex(std::move(index.value()));
    CdxIndex* idx = static_cast<CdxIndex*>(t.table->index());
    t.index = idx;
    // Records 1, 3, 6 and 8 have a positive amount, but 6 and 8 are false and 3 has no logical
    // value, which does not pass as true.
    EXPECT_EQ(t.walk("K03"), (std::vector<std::uint32_t>{1}));
    // string_view compares char as unsigned bytes, giving the same order as the explicit casts in
    // the first test. The temporary strings last until the comparison is done.
    EXPECT_EQ(t.walk("K01"), sortedRecnos(kRows, [](const Row& a, const Row& b) {
                  return std::string_view(upper850(a.name)) < std::string_view(upper850(b.name));
              }));
    EXPECT_EQ(indexDump(folder.file("REAL.cdx").string(), "K02", "char"), dumpForm(t.entries("K02"), KeyType::Character));
    // Appended after the index was attached, so record 9 gets into K03 through the table's own
    // index upkeep.
    t.append({"Neu", 5, "20240101", true, 9});
    EXPECT_EQ(t.walk("K03"), (std::vector<std::uint32_t>{1, 9}));  // descending: 1234.5, 5
    EXPECT_TRUE(t.check().ok()) << describe(t.check());
}
