/*
 * Runs seeks, scopes, skips, packing and filters over one small table with five tags and checks
 * which records are reached, and in what order. The fixture builds the same six records for each
 * test, so the expected numbers can be worked out from its append lines. Orders keep their scope
 * between calls, so a scope set on an order also limits later walks and seeks through the same tag
 * until it is cleared. By name the records run 3, 1, 4, 2, 6, 5, with records 1 and 4 sharing
 * MEIER.
 */
#include "cdx_test_table.h"

#include "platform/dbf/table_maintenance.h"

using namespace cdxtest;

namespace {

// Record numbers follow the order of the appends, and the tests depend on them: a new record
// belongs at the end. The doubled name, amount and date are there on purpose, so that first and
// last matches differ.
class CdxOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        t = std::make_unique<IndexedTable>(folder);
        t->append({"Meier", 10, "20240105", true, 1});      // 1
        t->append({"Meierhof", -2.5, "", false, 2});        // 2
        t->append({"Abel", 10, "20230101", true, 3});       // 3
        t->append({"Meier", 7, "20240105", false, 4});      // 4
        t->append({"Zander", 1000, "20250630", true, 5});   // 5
        t->append({"M\x81ller", 0, "", true, 6});           // 6
        t->tag("NAME", "UPPER(NAME)");
        t->tag("NAME-DC", "UPPER(NAME)", true);
        t->tag("BETRAG", "BETRAG");
        t->tag("DATUM", "DATUM");
        t->tag("AKTIV", "AKTIV");
    }
    // The result of findTag is dereferenced unchecked, so tag must be one of the names SetUp
    // creates.
    CdxOrder& order(const char* tag) { return *t->index->orderOf(*t->index->findTag(tag)); }
    // Record number reached and whether it was found.
    std::pair<std::uint32_t, bool> seek(const char* tag, const std::string& text, bool soft = false,
                                        bool last = false)
    {
        CdxOrder& o = order(tag);
        // The text becomes a key by the tag's own type, so "10" is searched as a number in BETRAG
        // but would be plain characters in NAME.
        auto key = KeyEncoder::fromText(text, o.tag()->keyType());
        EXPECT_TRUE(key.ok());
        auto found = t->table->seek(o, *key, soft, last);
        EXPECT_TRUE(found.ok()) << describe(found);
        // Record numbers start at 1, so 0 can stand for the end of the table. A soft seek may land
        // on a record and still report false.
        return {t->table->eof() ? 0 : t->table->recno(), found.ok() && *found};
    }

    // Declared before t, so the folder is destroyed after it and still exists while the table
    // closes.
    telv::test::TempDataFolder folder;
    std::unique_ptr<IndexedTable> t;
};

using Hit = std::pair<std::uint32_t, bool>;

} // namespace

TEST_F(CdxOrderTest, SeeksFindExactSoftPartialAndLastKeys)
{
    struct Case {
        const char* tag;
        const char* key;
        bool soft;
        bool last;
        Hit expected;
    };
    // BETRAG runs 2, 6, 4, 1, 3, 5, so a soft seek for 5 lands on the 7 in record 4. Equal keys
    // are reached in record order, except in the descending tag, where record 4 comes before 1 and
    // the last MEIER is therefore record 1.
    const Case cases[] = {
        {"NAME", "MEIER", false, false, {1, true}},          // partial: MEIER, MEIER, MEIERHOF
        {"NAME", "MEIER", false, true, {2, true}},           // last of the partial matches
        {"NAME", "MEIER ", false, true, {4, true}},          // blank makes it a whole word
        {"NAME", "M\x9A", false, false, {6, true}},          // umlaut
        {"NAME", "MEYER", false, false, {0, false}},
        {"NAME", "MEYER", true, false, {6, false}},          // soft: next greater key (0x9A > 'E')
        {"NAME", "ZZZ", true, false, {0, false}},            // soft past the end
        {"NAME", "", false, false, {3, true}},               // empty key matches the first
        {"NAME-DC", "MEIER", false, false, {2, true}},       // descending: MEIERHOF comes first
        {"NAME-DC", "MEIER", false, true, {1, true}},
        {"NAME-DC", "MEYER", true, false, {2, false}},       // soft: next key in descending order
        {"NAME-DC", "AAA", true, false, {0, false}},
        {"BETRAG", "10", false, false, {1, true}},
        {"BETRAG", "10", false, true, {3, true}},
        {"BETRAG", "-2.5", false, false, {2, true}},
        {"BETRAG", "5", true, false, {4, false}},
        {"BETRAG", "10.5", false, false, {0, false}},
        {"DATUM", "20240105", false, false, {1, true}},
        {"DATUM", "", false, false, {2, true}},              // empty date
        {"DATUM", "20240101", true, false, {1, false}},
        {"AKTIV", "F", false, false, {2, true}},
        {"AKTIV", "T", false, true, {6, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.key);
        EXPECT_EQ(seek(c.tag, c.key, c.soft, c.last), c.expected);
    }
}

TEST_F(CdxOrderTest, SeekPassesOverHiddenDeletedRecords)
{
    ASSERT_TRUE(t->table->goTo(1).ok());
    ASSERT_TRUE(t->table->lockRecord().ok());
    ASSERT_TRUE(t->table->deleteRecord().ok());
    ASSERT_TRUE(t->table->unlockAll().ok());
    t->table->setDeletedHidden(true);
    // The first match, record 1, is now hidden, so the seek must go on to the next equal key and
    // still report a hit.
    EXPECT_EQ(seek("NAME", "MEIER"), (Hit{4, true}));
    EXPECT_EQ(seek("BETRAG", "10"), (Hit{3, true}));
    ASSERT_TRUE(t->table->goTo(3).ok());
    ASSERT_TRUE(t->table->lockRecord().ok());
    ASSERT_TRUE(t->table->deleteRecord().ok());
    ASSERT_TRUE(t->table->unlockAll().ok());
    // Both records with 10 are hidden now. The exact seek ends at no record, while the soft one
    // goes on to the 1000 in record 5 and reports no match.
    EXPECT_EQ(seek("BETRAG", "10"), (Hit{0, false}));
    EXPECT_EQ(seek("BETRAG", "10", true), (Hit{5, false}));
}

TEST_F(CdxOrderTest, ScopesLimitNavigationAndReadBack)
{
    CdxOrder& name = order("NAME");
    name.setScope(CdxOrder::Scope::Top, std::string("MEIER"));
    // A bound matches as a prefix, as a seek does: MÜLLER lies inside the bottom bound although it
    // is longer. In the same way the bottom bound MEIER further down still lets in MEIERHOF.
    name.setScope(CdxOrder::Scope::Bottom, std::string("M\x9A"));
    EXPECT_EQ(name.scope(CdxOrder::Scope::Top), std::optional<std::string>("MEIER"));
    EXPECT_EQ(t->walk("NAME"), (std::vector<std::uint32_t>{1, 4, 2, 6}));
    auto back = t->walkBack("NAME");
    EXPECT_EQ(back, (std::vector<std::uint32_t>{6, 2, 4, 1}));
    // ABEL is in the tag but lies before the top bound, so it counts as not found.
    EXPECT_EQ(seek("NAME", "ABEL"), (Hit{0, false}));
    EXPECT_EQ(seek("NAME", "A", true), (Hit{1, false}));  // soft seek before the scope: its first record
    name.setScope(CdxOrder::Scope::Bottom, std::string("MEIER"));
    EXPECT_EQ(t->walk("NAME"), (std::vector<std::uint32_t>{1, 4, 2}));
    name.setScope(CdxOrder::Scope::Top, std::nullopt);
    name.setScope(CdxOrder::Scope::Bottom, std::nullopt);
    EXPECT_EQ(t->walk("NAME").size(), 6u);

    // Top is the end where walking starts, so in a descending order it takes the greater key.
    // MEIERHOF comes first as a prefix match of MEIER.
    CdxOrder& descending = order("NAME-DC");
    descending.setScope(CdxOrder::Scope::Top, std::string("MEIER"));
    descending.setScope(CdxOrder::Scope::Bottom, std::string("ABEL"));
    EXPECT_EQ(t->walk("NAME-DC"), (std::vector<std::uint32_t>{2, 4, 1, 3}));

    CdxOrder& betrag = order("BETRAG");
    // Both ends belong to the scope: 0 and both 10s are walked, while -2.5 and 1000 stay out.
    betrag.setScope(CdxOrder::Scope::Top, KeyEncoder::numberKey(0));
    betrag.setScope(CdxOrder::Scope::Bottom, KeyEncoder::numberKey(10));
    EXPECT_EQ(t->walk("BETRAG"), (std::vector<std::uint32_t>{6, 4, 1, 3}));
}

TEST_F(CdxOrderTest, SkipFollowsKeysThatMovedAndAppendedRecords)
{
    EXPECT_EQ(t->walk("NAME"), (std::vector<std::uint32_t>{3, 1, 4, 2, 6, 5}));
    ASSERT_TRUE(t->table->goTo(3).ok());
    ASSERT_TRUE(t->table->lockRecord().ok());
    t->put({"Nagel", 10, "20230101", true, 3});
    // The current record moved behind MÜLLER; skipping goes on from its new place.
    ASSERT_TRUE(t->table->skip().ok());
    // The names now run 1, 4, 2, 6, 3, 5. From NAGEL one step leads to ZANDER; a skip from the old
    // place of ABEL would have reached record 1. Two steps back pass NAGEL and end on MÜLLER.
    EXPECT_EQ(t->table->recno(), 5u);
    ASSERT_TRUE(t->table->skip(-2).ok());
    EXPECT_EQ(t->table->recno(), 6u);
    t->append({"Adam", 1, "", true, 7});
    EXPECT_EQ(t->walk("NAME"), (std::vector<std::uint32_t>{7, 1, 4, 2, 6, 3, 5}));
    // A record this order has just reached moves: the next skip starts from its new key.
    ASSERT_TRUE(t->table->goTop().ok());
    ASSERT_EQ(t->table->recno(), 7u);
    ASSERT_TRUE(t->table->lockRecord().ok());
    t->put({"Otto", 1, "", true, 7});
    ASSERT_TRUE(t->table->skip().ok());
    EXPECT_EQ(t->table->recno(), 5u);  // OTTO, then ZANDER
    EXPECT_TRUE(t->check().ok()) << describe(t->check());
}

TEST_F(CdxOrderTest, PackRebuildsTheTagsWithNewRecordNumbers)
{
    t->table->setOrder(nullptr);
    ASSERT_TRUE(t->table->goTo(1).ok());
    ASSERT_TRUE(t->table->lockRecord().ok());
    ASSERT_TRUE(t->table->deleteRecord().ok());
    ASSERT_TRUE(t->table->unlockAll().ok());
    // Closes the fixture's table so that it can be opened exclusively. From here on the test works
    // on its own table, as the fixture's helpers use t->table.
    t->table.reset();
    OpenOptions exclusive;
    exclusive.exclusive = true;
    auto table = Table::open(t->dbfPath, exclusive);
    ASSERT_TRUE(table.ok());
    auto* idx = dynamic_cast<CdxIndex*>((*table)->index());
    ASSERT_NE(idx, nullptr);
    // The order in use goes on over the rebuilt tag.
    auto nameOrder = idx->order("NAME");
    ASSERT_TRUE(nameOrder.ok());
    (*table)->setOrder(*nameOrder);
    Status packed = TableMaintenance::pack(**table);
    ASSERT_TRUE(packed.ok()) << describe(packed);
    ASSERT_EQ(idx->tagList().size(), 5u);
    EXPECT_TRUE(CdxChecker::check(*idx).ok()) << describe(CdxChecker::check(*idx));
    auto infos = idx->tags();
    ASSERT_TRUE(infos.ok());
    // Six records less the deleted one leave five keys.
    EXPECT_EQ((*infos)[0].keys, 5u);
    std::vector<std::uint32_t> walked;
    // A failed move also ends the loop, and would show up as a list that is too short.
    for (Status moved = (*table)->goTop(); moved.ok() && !(*table)->eof(); moved = (*table)->skip())
        walked.push_back((*table)->recno());
    // Without record 1 the others move up by one, so MEIERHOF becomes 1, ABEL 2, MEIER 3, ZANDER 4
    // and MÜLLER 5.
    EXPECT_EQ(walked, (std::vector<std::uint32_t>{2, 3, 1, 5, 4}));  // ABEL, MEIER, MEIERHOF, MÜLLER, ZANDER
}

TEST_F(CdxOrderTest, FilterExpressionHidesRecordsInTagOrder)
{
    auto filter = KeyCompiler::compile("BETRAG >= 7 .AND. AKTIV", t->table->header());
    ASSERT_TRUE(filter.ok());
    // The filter holds its own share of the compiled condition, which therefore lives as long as
    // the filter does, and copies of the lambda need not copy the condition.
    auto condition = std::make_shared<CompiledKey>(std::move(filter.value()));
    t->table->setFilter([condition](const RecordBuffer& record) -> Result<bool> {
        auto v = condition->evaluate(record);
        // A failed evaluation is passed on as an error and not taken for a record that does not
        // match.
        if (!v)
            return v.error();
        return v->asLogic();
    });
    // Records 1, 3 and 5 pass. Record 4 has the 7 but is not AKTIV, and record 6 is AKTIV with an
    // amount of 0. Walking the descending tag backwards must give the same ascending list.
    EXPECT_EQ(t->walk("NAME"), (std::vector<std::uint32_t>{3, 1, 5}));
    EXPECT_EQ(t->walkBack("NAME-DC"), (std::vector<std::uint32_t>{3, 1, 5}));
    t->table->setFilter(nullptr);
    EXPECT_EQ(t->walk("NAME").size(), 6u);
}
