/*
 * Overwrites chosen bytes of a sound index file and requires that the damage is reported, that a
 * refused index is not written to, and that the table can still be read in record order. The
 * fixture builds a table of 600 records with one tag, notes where its pages lie and keeps the
 * bytes of the index. Each case patches a fresh copy of those bytes, writes it over the index file
 * and opens the table anew. Depending on the test, the damage is then met by the checker, by
 * navigation and appends, by a page split, or by a re-index or pack.
 */
#include "cdx_test_table.h"

#include "platform/dbf/table_check.h"
#include "platform/dbf/table_maintenance.h"

#include <fstream>
#include <iterator>

using namespace cdxtest;

namespace {

// Truncating matters when the new image is shorter than the file on disk, as in the case of a cut
// file: old bytes past its end would otherwise survive.
void writeAll(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Lowest byte first, as the file header, the tag headers, the sibling links and the free list hold
// their page offsets: 0x10000000 is stored as 00 00 00 10.
void putLe32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// Highest byte first, as interior entries hold their child pointers: 0x7FFFFE00 is stored as 7F FF
// FE 00.
void putBe32(std::string& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + 3 - std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// Byte offsets into the index file. They hold for every damaged copy, since each is made from the
// same sound bytes.
struct Layout {
    std::uint32_t tagHeader;  // of tag NR
    std::uint32_t root;       // interior root of tag NR
    std::uint32_t firstLeaf;
};

} // namespace

class CdxDamageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Local to SetUp(), so the table is closed before a test opens it again by its path; the
        // folder is a member and keeps the files until the test ends.
        IndexedTable t(folder);
        // Enough records that the tag's root is an interior page. The child pointer cases and
        // children.front() below rely on it.
        for (std::uint32_t i = 1; i <= 600; ++i)
            t.append({"N" + std::to_string(i), double(i), "", true, double(i)});
        t.tag("NR", "NR");
        dbfPath = t.dbfPath;
        cdxPath = t.cdxPath;
        CdxTag* tag = t.index->findTag("NR");
        // Pages are read straight from the index file here, so the lock is held over the header
        // and node reads and given back after them.
        ASSERT_TRUE(t.index->file().lock().ok());
        layout.tagHeader = tag->headerOffset();
        layout.root = (*t.index->file().header(tag->headerOffset()))->root;
        layout.firstLeaf = (*t.index->file().node(layout.root, tag->tree().codec()))->children.front();
        ASSERT_TRUE(t.index->file().unlock().ok());
        pristine = readAll(cdxPath);
    }
    // Writes the index file as `damage` makes it from the sound one.
    void damageIndex(const std::function<void(std::string&, const Layout&)>& damage)
    {
        // Patching a copy keeps the damages from adding up over the cases of a test.
        std::string bytes = pristine;
        damage(bytes, layout);
        writeAll(cdxPath, bytes);
    }

    telv::test::TempDataFolder folder;
    std::string dbfPath, cdxPath, pristine;
    Layout layout{};
};

TEST_F(CdxDamageTest, DamagedIndexIsReportedNeverWrittenAndTheTableStaysUsable)
{
    const std::size_t entry0 = 12;  // first interior entry of the root: key 8, recno 4, child 4
    struct Case {
        const char* what;
        std::function<void(std::string&, const Layout&)> damage;
    };
    // The child pointer lies 12 + 8 + 4 = 24 bytes into the root page. Each bad pointer breaks one
    // rule alone: 0x7FFFFE00 is a multiple of 512 but far past the end of the file, while the
    // first leaf plus 3 is inside the file but not on a page start.
    const Case cases[] = {
        {"leaf count too large", [](std::string& b, const Layout& l) { b[l.firstLeaf + 2] = char(0xF0); }},
        {"keys out of order", [](std::string& b, const Layout& l) { b[l.firstLeaf + 511] = char(0xFF); }},
        {"child pointer out of range",
         [&](std::string& b, const Layout& l) { putBe32(b, l.root + entry0 + 12, 0x7FFFFE00); }},
        {"child pointer not page aligned",
         [&](std::string& b, const Layout& l) { putBe32(b, l.root + entry0 + 12, l.firstLeaf + 3); }},
        {"child pointer loops to the root",
         [&](std::string& b, const Layout& l) { putBe32(b, l.root + entry0 + 12, l.root); }},
        {"sibling loops to itself", [](std::string& b, const Layout& l) { putLe32(b, l.firstLeaf + 8, l.firstLeaf); }},
        {"root pointer out of range", [](std::string& b, const Layout& l) { putLe32(b, l.tagHeader, 0x10000000); }},
        {"key length zero", [](std::string& b, const Layout& l) { b[l.tagHeader + 12] = 0; }},
        {"key length wrong for numbers", [](std::string& b, const Layout& l) { b[l.tagHeader + 12] = 9; }},
        {"truncated file", [](std::string& b, const Layout& l) { b.resize(l.root + 100); }},
        {"directory entry out of range", [](std::string& b, const Layout&) {
             // The directory's root leaf is at 1024; its only entry's record number is the header offset.
             b[1024 + 24] = char(0xFF);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        damageIndex(c.damage);
        const std::string bytes = readAll(cdxPath);

        // The table is opened without its index, so that damage found on opening the index is kept
        // as the fault and the table is still there for the record order steps at the end.
        auto table = Table::openWithoutIndex(dbfPath);
        ASSERT_TRUE(table.ok());
        auto index = CdxIndex::open((*table)->env(), cdxPath, (*table)->records());
        std::optional<Error> fault;
        if (!index.ok()) {
            fault = index.error();
        } else {
            // The raw pointer is taken before the move hands the index over to the table; it stays
            // usable while the table keeps that index.
            CdxIndex* idx = index->get();
            (*table)->attachIndex(std::move(index.value()));
            Status checked = CdxChecker::check(*idx);
            ASSERT_FALSE(checked.ok());
            fault = checked.error();
            // Once found, navigation and maintenance refuse the damaged index and never write to it.
            if (auto order = idx->order("NR"); order.ok()) {
                (*table)->setOrder(*order);
                // The result is not asserted, as moving may fail at once or later. The limit of
                // 2000 steps, well above the 600 records, ends the walk if a damaged link leads in
                // a circle.
                Status moved = (*table)->goTop();
                for (int i = 0; moved.ok() && !(*table)->eof() && i < 2000; ++i)
                    moved = (*table)->skip();
            }
            // An append the index refuses is taken back.
            const std::uint32_t before = *(*table)->recordCount();
            EXPECT_EQ((*table)->append().error().code, ErrorCode::Corruption);
            EXPECT_EQ(*(*table)->recordCount(), before);
            (void)(*table)->putNumber("NR", 5);
            (void)(*table)->commit();
            (void)(*table)->unlockAll();
            (*table)->setOrder(nullptr);
        }
        // Set on both paths: by a failed open, or by the check, which must fail when the open did
        // not.
        EXPECT_TRUE(fault->code == ErrorCode::Corruption || fault->code == ErrorCode::Unsupported)
            << fault->message;
        const std::string after = readAll(cdxPath);
        // Compared inside EXPECT_TRUE so that a failure does not print two whole binary files.
        EXPECT_TRUE(after == bytes) << "the damaged index was written to";
        // Record order still works.
        ASSERT_TRUE((*table)->goTop().ok());
        EXPECT_EQ((*table)->recno(), 1u);
        ASSERT_TRUE((*table)->goBottom().ok());
        // Still 600 in each case, which also shows that no refused append of an earlier case
        // stayed in the table.
        EXPECT_EQ((*table)->recno(), 600u);
    }
}

// A split takes its new page off the free list; a damaged list may name a page of the very path
// being changed.
TEST_F(CdxDamageTest, AFreeListNamingAPageInUseStopsTheSplitThatMeetsIt)
{
    // The head of the free list is the four bytes at offset 4 of the index file.
    const auto freeHead = [](std::string& b, std::uint32_t page) { putLe32(b, 4, page); };
    struct Case {
        const char* what;
        std::function<void(std::string&, const Layout&)> damage;
    };
    const Case cases[] = {
        {"the leaf being split", [&](std::string& b, const Layout& l) { freeHead(b, l.firstLeaf); }},
        {"the root above it, second on the list",
         [&](std::string& b, const Layout& l) {
             // The size is taken before the file grows, as it is the offset of the page about to
             // be added. The list then runs from the head to this zeroed page and on to the root,
             // so the first page taken is a good one and the root comes second.
             const auto page = std::uint32_t(b.size());
             b.append(512, '\0');
             putLe32(b, page, l.root);
             freeHead(b, page);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        damageIndex(c.damage);
        auto table = Table::open(dbfPath);
        ASSERT_TRUE(table.ok());
        std::uint32_t done = 0;
        // An append that splits no page needs none from the free list and may succeed, so records
        // are added until one is refused.
        const Status written = appendUntilRefused(**table, "NR", 0, 400, done);
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().code, ErrorCode::Corruption);
        // Refused as a page in use, or sooner, as a tree page that cannot be on a free list.
        EXPECT_NE(written.error().message.find("free page list"), std::string::npos) << describe(written.error());
    }
}

TEST_F(CdxDamageTest, ReindexRebuildsADamagedFile)
{
    damageIndex([](std::string& b, const Layout& l) { putLe32(b, l.firstLeaf + 8, l.firstLeaf); });
    auto table = Table::open(dbfPath, OpenOptions{.exclusive = true});
    ASSERT_TRUE(table.ok());
    // The same object is checked before and after the re-index, which therefore has to rebuild the
    // index in place and keep this pointer valid.
    auto* index = dynamic_cast<CdxIndex*>((*table)->index());
    ASSERT_NE(index, nullptr);
    EXPECT_FALSE(CdxChecker::check(*index).ok());
    ASSERT_TRUE(TableMaintenance::reindex(**table).ok());
    EXPECT_TRUE(CdxChecker::check(*index).ok());
    // The tag's definition must come through the rebuild; an empty index would pass the check too.
    EXPECT_EQ(index->tagList().size(), 1u);
}

// The pages outside the tag trees: the free list and the tag headers the directory must name.
TEST_F(CdxDamageTest, FreeListAndLostTagsAreFoundByTheCheck)
{
    struct Case {
        const char* what;
        const char* fault;
        std::function<void(std::string&, const Layout&)> damage;
    };
    const auto freeHead = [](std::string& b, std::uint32_t page) { putLe32(b, 4, page); };
    // Adds a free page whose first four bytes name the next one. A next of 1 stands for the page
    // itself, whose offset the caller cannot know beforehand; 1 is no multiple of 512 and so is
    // never a real page.
    const auto extraPage = [](std::string& b, std::uint32_t next) {
        const auto page = std::uint32_t(b.size());
        b.append(512, '\0');
        putLe32(b, page, next == 1 ? page : next);
        return page;
    };
    // Each case names a part of the message, because the error code is the same for all and would
    // not show which fault was found. Clearing the byte at 1024 + 2 sets the directory's entry
    // count from 1 to 0 and leaves the tag's own pages in the file.
    const Case cases[] = {
        {"a page of the tree on the free list", "free list and in use",
         [&](std::string& b, const Layout& l) { freeHead(b, l.firstLeaf); }},
        {"a free page pointing at a page of the tree", "free list and in use",
         [&](std::string& b, const Layout& l) { freeHead(b, extraPage(b, l.root)); }},
        {"a free list that loops", "loops", [&](std::string& b, const Layout&) { freeHead(b, extraPage(b, 1)); }},
        {"a free list that leaves the file", "out of the file",
         [&](std::string& b, const Layout&) { freeHead(b, 0x7FFFFE00); }},
        {"a directory that lost its tag", "outside the tag directory",
         [](std::string& b, const Layout&) { b[1024 + 2] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        damageIndex(c.damage);
        Status checked = TableCheck::run(dbfPath);
        ASSERT_FALSE(checked.ok());
        EXPECT_EQ(checked.error().code, ErrorCode::Corruption);
        EXPECT_NE(checked.error().message.find(c.fault), std::string::npos) << describe(checked.error());
    }
    // The sound bytes pass the same check on the same table, so the faults above came from the
    // damage alone.
    writeAll(cdxPath, pristine);
    EXPECT_TRUE(TableCheck::run(dbfPath).ok());
}

// A directory that lists no tag while the tag's header is still in the file: a re-index or pack
// would build the index with the tags the directory names, none, and lose the tag for good.
TEST_F(CdxDamageTest, ReindexAndPackRefuseADirectoryThatLostItsTags)
{
    damageIndex([](std::string& b, const Layout&) { b[1024 + 2] = 0; });
    const std::string tableBytes = readAll(dbfPath);
    auto table = Table::open(dbfPath, OpenOptions{.exclusive = true});
    ASSERT_TRUE(table.ok()) << describe(table);
    ASSERT_TRUE((*table)->goTo(1).ok());
    // Gives pack a record to remove: the count of 600 below then shows that it refused before it
    // touched the table.
    ASSERT_TRUE((*table)->deleteRecord().ok());
    // Read after the delete, so that the comparison covers only what the re-index and the pack do.
    const std::string damaged = readAll(cdxPath);
    for (const char* what : {"reindex", "pack"}) {
        SCOPED_TRACE(what);
        // Made a std::string because comparing two char pointers would compare addresses and not
        // the words.
        const Status done = std::string(what) == "reindex" ? TableMaintenance::reindex(**table)
                                                           : TableMaintenance::pack(**table);
        ASSERT_FALSE(done.ok());
        EXPECT_EQ(done.error().code, ErrorCode::Corruption);
        EXPECT_NE(done.error().message.find("outside the tag directory"), std::string::npos) << describe(done);
        EXPECT_EQ(readAll(cdxPath), damaged);
        EXPECT_EQ(*(*table)->recordCount(), 600u);
    }
    // Closes the table, which is open exclusively, before the check opens it by its path.
    table->reset();
    const Status checked = TableCheck::run(dbfPath);
    ASSERT_FALSE(checked.ok());
    EXPECT_NE(checked.error().message.find("outside the tag directory"), std::string::npos) << describe(checked);
}
