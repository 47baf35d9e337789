// A changed leaf is packed again only from the first entry the change touched. Whatever packed the
// leaf before (this program, another program, another station, a write that failed), every leaf
// written must hold the bytes a whole new packing of its entries gives, and the trees must hold
// the entries the changes leave.
#include "cdx_test_table.h"
#include "fault_env.h"
#include "station_processes.h"
#include "stress_size.h"

#include "platform/dbf/byte_order.h"
#include "platform/dbf/cdx_tag_header.h"
#include "platform/dbf/table_check.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstring>
#include <random>
#include <set>
#include <sys/mman.h>

using namespace cdxtest;
using telv::test::FaultEnv;

// Named, not anonymous: the names stay apart from the other tests' in a unity batch.
namespace cdx_packed_leaf {

using Entry = std::pair<std::string, std::uint32_t>;

const std::uint8_t* pageAt(const std::string& bytes, std::uint32_t offset)
{
    return reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset;
}

// The entries of a tag's tree read straight from the file bytes, in key order. Every leaf that
// differs from the same page in `unchanged` (all leaves when it is empty) must be exactly the page
// a whole new packing of its entries gives.
testing::AssertionResult readTree(const std::string& bytes, const std::string& unchanged, std::uint32_t headerOffset,
                                  const CdxNodeCodec& codec, std::vector<Entry>& entries, int* depth = nullptr)
{
    entries.clear();
    auto header = CdxTagHeader::decode(pageAt(bytes, headerOffset), headerOffset);
    if (!header)
        return testing::AssertionFailure() << header.error().message;
    std::vector<std::pair<std::uint32_t, int>> pending{{header->root, 1}};
    int deepest = 0;
    while (!pending.empty()) {
        const auto [offset, level] = pending.back();
        pending.pop_back();
        if (std::uint64_t(offset) + kCdxPageSize > bytes.size() || level > 32)
            return testing::AssertionFailure() << "page out of range at byte " << offset;
        auto node = codec.decode(pageAt(bytes, offset), offset);
        if (!node)
            return testing::AssertionFailure() << node.error().message << " at byte " << offset;
        if (!node->leaf) {
            for (std::size_t i = node->count(); i-- > 0;)
                pending.emplace_back(node->children[i], level + 1);
            continue;
        }
        deepest = std::max(deepest, level);
        const bool written = unchanged.size() < std::size_t(offset) + kCdxPageSize ||
                             std::memcmp(pageAt(unchanged, offset), pageAt(bytes, offset), kCdxPageSize) != 0;
        std::uint8_t whole[kCdxPageSize];
        codec.encode(*node, whole);
        if (written && std::memcmp(whole, pageAt(bytes, offset), kCdxPageSize) != 0) {
            std::size_t at = 0;
            while (whole[at] == pageAt(bytes, offset)[at])
                ++at;
            return testing::AssertionFailure() << "leaf at byte " << offset << " differs from a whole packing at "
                                               << at;
        }
        for (std::size_t i = 0; i < node->count(); ++i)
            entries.emplace_back(node->key(i), node->recnos[i]);
    }
    if (depth)
        *depth = deepest;
    return testing::AssertionSuccess();
}

// Ways another program may pack a leaf that our reader takes: trails short of all the pads, dups
// short of all the bytes shared with the key before or reaching into its pads, a dup on the first
// entry, entries wider than needed, garbage between entries and keys.
enum Stray : unsigned { kTrail = 1, kShortDup = 2, kLongDup = 4, kFirstDup = 8, kWider = 16, kGarbage = 32, kAll = 63 };

// Packs a leaf with strays of the given kinds, each entry's with some chance, as far as the page
// has room (a shorter trail or dup costs bytes, a dup into the pads before saves some). The
// entries decode the same; no strays: our own packing.
std::vector<std::uint8_t> packForeign(const CdxNode& node, const CdxNodeCodec& codec, std::mt19937& random,
                                      unsigned kinds)
{
    const std::size_t length = codec.keyLength();
    const char pad = codec.padByte();
    const int countBits = std::bit_width(unsigned(length));
    const auto chance = [&] { return random() % 4 == 0; };
    const auto pick = [&](std::size_t low, std::size_t high) { return low + random() % (high - low + 1); };
    std::uint32_t most = 1;
    for (std::uint32_t r : node.recnos)
        most = std::max(most, r);
    std::size_t nb = 1;
    while (8 * int(nb) - 2 * countBits < int(std::bit_width(most)))
        ++nb;
    // Ours first: every pad a trail, dup up to the other key's pads.
    std::vector<std::size_t> dups(node.count()), trails(node.count()), shared(node.count());
    std::size_t keyBytes = 0;
    for (std::size_t i = 0; i < node.count(); ++i) {
        const std::string_view k = node.key(i);
        while (trails[i] < length && k[length - 1 - trails[i]] == pad)
            ++trails[i];
        if (i > 0)
            while (shared[i] < length && node.key(i - 1)[shared[i]] == k[shared[i]])
                ++shared[i];
        dups[i] = i == 0 ? 0 : std::min({shared[i], length - trails[i], length - trails[i - 1]});
        keyBytes += length - dups[i] - trails[i];
    }
    std::size_t room = CdxNodeCodec::kLeafSpace - nb * node.count() - keyBytes;
    for (std::size_t i = 1; i < node.count(); ++i) {
        if (!chance())
            continue;
        std::size_t trail = trails[i], dup = dups[i];
        const std::size_t longest = std::min(shared[i], length - trail);
        const unsigned each = kinds & (kTrail | kShortDup | kLongDup);
        unsigned kind = 0;
        while (each && !(kind & each))
            kind = 1u << random() % 3;
        switch (kind) {
        case kTrail:
            if (trail > 0)
                trail = pick(0, trail - 1);
            break;
        case kShortDup:
            if (dup > 0)
                dup = pick(0, dup - 1);
            break;
        case kLongDup:
            if (longest > dup)
                dup = pick(dup + 1, longest);
        }
        const std::size_t before = length - dups[i] - trails[i], after = length - dup - trail;
        if (after > before + room)
            continue;
        room = room + before - after;
        trails[i] = trail;
        dups[i] = dup;
    }
    if (kinds & kWider && nb < 8 && node.count() <= room) {
        ++nb;
        room -= node.count();
    }
    keyBytes = CdxNodeCodec::kLeafSpace - nb * node.count() - room;
    const int recBits = 8 * int(nb) - 2 * countBits;
    std::vector<std::uint8_t> page(kCdxPageSize, kinds & kGarbage ? 0xA5 : 0);
    bytes::putLe16(page.data(), (node.root ? 1u : 0u) | 2u);
    bytes::putLe16(page.data() + 2, std::uint32_t(node.count()));
    bytes::putLe32(page.data() + 4, node.left);
    bytes::putLe32(page.data() + 8, node.right);
    bytes::putLe16(page.data() + 12, std::uint32_t(CdxNodeCodec::kLeafSpace - nb * node.count() - keyBytes));
    bytes::putLe32(page.data() + 14, recBits >= 32 ? 0xFFFFFFFFu : (1u << recBits) - 1);
    page[18] = page[19] = std::uint8_t((1u << countBits) - 1);
    page[20] = std::uint8_t(recBits);
    page[21] = page[22] = std::uint8_t(countBits);
    page[23] = std::uint8_t(nb);
    std::size_t pos = kCdxPageSize;
    for (std::size_t i = 0; i < node.count(); ++i) {
        const std::size_t n = length - dups[i] - trails[i];
        pos -= n;
        std::memcpy(page.data() + pos, node.key(i).data() + dups[i], n);
        // Readers take the first key whole, whatever its dup says.
        const std::uint64_t dupField = i == 0 && kinds & kFirstDup ? pick(1, (1u << countBits) - 1) : dups[i];
        std::uint64_t v = node.recnos[i] | dupField << recBits | std::uint64_t(trails[i]) << (recBits + countBits);
        for (std::size_t b = 0; b < nb; ++b, v >>= 8)
            page[24 + i * nb + b] = std::uint8_t(v);
    }
    return page;
}

struct TagPlace {
    std::string name;
    std::uint32_t headerOffset;
    CdxNodeCodec codec;
};

std::vector<TagPlace> placesOf(CdxIndex& index)
{
    std::vector<TagPlace> places;
    for (const auto& tag : index.tagList())
        places.push_back({tag->name(), tag->headerOffset(), tag->tree().codec()});
    return places;
}

// Packs every leaf of the tags anew as packForeign() does, leaf after leaf with the next of `strays`.
void packEveryLeafForeign(std::string& bytes, const std::vector<TagPlace>& places, const std::vector<unsigned>& strays,
                          std::mt19937& random)
{
    std::size_t leaves = 0;
    for (const TagPlace& place : places) {
        std::vector<std::uint32_t> pending{CdxTagHeader::decode(pageAt(bytes, place.headerOffset), 0)->root};
        while (!pending.empty()) {
            const std::uint32_t offset = pending.back();
            pending.pop_back();
            auto node = place.codec.decode(pageAt(bytes, offset), offset);
            ASSERT_TRUE(node.ok()) << node.error().message;
            if (!node->leaf) {
                pending.insert(pending.end(), node->children.begin(), node->children.end());
                continue;
            }
            const unsigned stray = strays[leaves++ % strays.size()];
            const std::vector<std::uint8_t> page = packForeign(*node, place.codec, random, stray);
            auto back = place.codec.decode(page.data(), offset);
            ASSERT_TRUE(back.ok()) << back.error().message;
            ASSERT_EQ(back->keys, node->keys);
            ASSERT_EQ(back->recnos, node->recnos);
            if (stray == 0) {  // the packer's own check: no stray is our packing
                std::uint8_t ours[kCdxPageSize];
                place.codec.encode(*node, ours);
                ASSERT_EQ(std::memcmp(ours, page.data(), kCdxPageSize), 0) << "leaf at byte " << offset;
            }
            std::memcpy(bytes.data() + offset, page.data(), kCdxPageSize);
        }
    }
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Names that share long beginnings, with pads inside and characters below the blank.
std::string someName(std::mt19937& random)
{
    static const char* const stems[] = {"MEIER", "MEIER  LUDWIG", "MEIER!", "MEIER\x1F", "M", "MAIER", "SCHMIDT", ""};
    std::string name = stems[random() % std::size(stems)];
    if (random() % 3)
        name += " " + std::to_string(random() % 40);
    return name;
}

double someNumber(std::mt19937& random)
{
    static const double values[] = {0, 1, -1, 0.5, 1e7, 123456.75, -99999.99, 256, 65536};
    return random() % 2 ? values[random() % std::size(values)] : double(random() % 500);
}

// The tags' entries as the table's records make them.
std::map<std::string, std::vector<Entry>> expectedEntries(Table& table)
{
    std::map<std::string, std::vector<Entry>> expected;
    const std::uint32_t count = *table.recordCount();
    for (std::uint32_t r = 1; r <= count; ++r) {
        EXPECT_TRUE(table.goTo(r).ok());
        expected["NAME"].emplace_back(KeyEncoder::characterKey(*table.getText("NAME"), 20), r);
        expected["NR"].emplace_back(KeyEncoder::numberKey(table.getNumber("NR")->value_or(0)), r);
    }
    for (auto& [tag, entries] : expected)
        std::sort(entries.begin(), entries.end());
    return expected;
}

// Every tag as the records make it, every leaf written since `unchanged` a whole packing.
void expectTreesOf(Table& table, const std::string& cdxPath, const std::vector<TagPlace>& places,
                   const std::string& unchanged)
{
    const auto expected = expectedEntries(table);
    const std::string bytes = readAll(cdxPath);
    for (const TagPlace& place : places) {
        SCOPED_TRACE(place.name);
        std::vector<Entry> entries;
        ASSERT_TRUE(readTree(bytes, unchanged, place.headerOffset, place.codec, entries));
        ASSERT_TRUE(entries == expected.at(place.name)) << entries.size() << " entries";
    }
}

class CdxPackedLeafTest : public ::testing::Test {
protected:
    // A table of `rows` records with tags NAME (character, pad blank) and NR (number, pad zero),
    // closed again; `places` tells where the tags are.
    void makeTable(std::uint32_t rows)
    {
        IndexedTable t(folder);
        // Tags first: leaves split by inserts keep room for strays.
        t.tag("NAME", "NAME");
        t.tag("NR", "NR");
        std::mt19937 random(rows);
        for (std::uint32_t i = 0; i < rows; ++i)
            t.append({someName(random), 0, "", true, someNumber(random)});
        dbfPath = t.dbfPath;
        cdxPath = t.cdxPath;
        places = placesOf(*t.index);
    }
    CdxIndex& indexOf(Table& table) { return dynamic_cast<CdxIndex&>(*table.index()); }
    // Writes the free list's head as the NR tree page named (see the test), then appends until
    // a split stops; every append reported done must be in the tree.
    void expectFreeListRefused(std::uint32_t rows, bool interiorOnThePath);
    // Gives record `recno` (0: a new one) new random keys, not committed yet.
    void stage(Table& table, std::uint32_t recno, std::mt19937& random)
    {
        ASSERT_TRUE(recno == 0 ? table.append().ok() : table.goTo(recno).ok() && table.lockRecord().ok());
        ASSERT_TRUE(table.putText("NAME", someName(random)).ok());
        ASSERT_TRUE(table.putNumber("NR", someNumber(random)).ok());
    }
    void change(Table& table, std::uint32_t recno, std::mt19937& random)
    {
        stage(table, recno, random);
        Status s = table.commit();
        ASSERT_TRUE(s.ok()) << describe(s);
        ASSERT_TRUE(table.unlockAll().ok());
    }

    telv::test::TempDataFolder folder;
    std::string dbfPath, cdxPath;
    std::vector<TagPlace> places;
};

// Keys with bytes below the pad byte and pads inside, record numbers across every entry-size
// step; trees grown to several levels, emptied leaf by leaf down to an empty root and grown again.
// The cache is dropped now and then, so that leaves come back from their pages too.
TEST_F(CdxPackedLeafTest, EveryLeafWrittenIsAWholePackingThroughLongRandomChanges)
{
    IndexedTable t(folder);
    t.tag("NAME", "NAME");
    t.tag("NR", "NR");
    CdxFile& file = t.index->file();
    struct Kind {
        const char* tag;
        std::string alphabet;  // the pad byte first
    };
    const Kind kinds[] = {{"NAME", std::string(" !A\x01\x1F\xFF", 6)}, {"NR", std::string("\0\x01 \x80\xFF", 5)}};
    constexpr std::uint32_t kEdges[] = {0x3F, 0xFF, 0x3FFF, 0xFFFF, 0xFFFFF, 0x3FFFFF, 0xFFFFFF, 0x3FFFFFFF, 0xFFFFFFFE};
    const std::size_t most = telv::test::stressSize(5000u, 3000u);
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.tag);
        CdxTag* tag = t.index->findTag(kind.tag);
        CdxTree& tree = tag->tree();
        const std::size_t length = tree.codec().keyLength();
        std::mt19937 random(length);
        std::set<Entry> model;
        const auto newKey = [&] {
            std::string key(length, kind.alphabet[0]);
            std::size_t from = 0;
            if (!model.empty() && random() % 2) {  // a beginning shared with a key there is
                auto it = model.begin();
                std::advance(it, random() % model.size());
                from = random() % (length + 1);
                key.replace(0, from, it->first, 0, from);
            }
            for (std::size_t j = from, used = from + random() % (length - from + 1); j < used; ++j)
                key[j] = kind.alphabet[random() % kind.alphabet.size()];
            return key;
        };
        const auto newRecno = [&]() -> std::uint32_t {
            if (random() % 40)
                return 1 + random() % 3000;
            const std::uint32_t edge = kEdges[random() % std::size(kEdges)];
            return std::uint32_t(std::clamp<std::uint64_t>(std::uint64_t(edge) - 2 + random() % 5, 1, 0xFFFFFFFE));
        };
        int deepest = 0, batches = 0;
        // Grow, empty, grow again.
        for (const std::size_t target : {most, std::size_t(0), most / 10}) {
            while (model.size() != target) {
                const bool grow = model.size() < target;
                ASSERT_TRUE(file.lock().ok());
                for (int op = 1 + random() % 12; op-- > 0;) {
                    if (model.empty() || (grow ? random() % 4 != 0 : random() % 4 == 0)) {
                        const Entry e{newKey(), newRecno()};
                        ASSERT_TRUE(tree.insert(e.first, e.second).ok());
                        model.insert(e);
                        continue;
                    }
                    // One entry, or a run of them: the leaves they fill empty and leave the tree.
                    auto it = model.begin();
                    std::advance(it, random() % model.size());
                    for (int run = !grow && random() % 20 == 0 ? 60 : 1; run-- > 0 && it != model.end();) {
                        auto removed = tree.remove(it->first, it->second);
                        ASSERT_TRUE(removed.ok() && *removed) << describe(removed);
                        it = model.erase(it);
                    }
                }
                Status s = file.unlock();
                ASSERT_TRUE(s.ok()) << describe(s);
                if (++batches % 23 == 0)
                    file.discard();
                std::vector<Entry> entries;
                int depth = 0;
                ASSERT_TRUE(readTree(readAll(t.cdxPath), {}, tag->headerOffset(), tree.codec(), entries, &depth))
                    << "batch " << batches;
                ASSERT_TRUE(std::equal(entries.begin(), entries.end(), model.begin(), model.end()))
                    << "batch " << batches << ": " << entries.size() << " entries, " << model.size() << " expected";
                deepest = std::max(deepest, depth);
            }
        }
        EXPECT_GE(deepest, 3);
    }
}

// Leaves packed by another program in every way our reader takes (and some exactly as we pack
// them, a change keeping their first entries as they stand), then changed through the table:
// records moving through both trees, appends splitting leaves.
TEST_F(CdxPackedLeafTest, LeavesPackedByAnotherProgramAreWrittenAsAWholePackingAfterTheirFirstChange)
{
    makeTable(telv::test::stressSize(2000u, 900u));
    std::string foreign = readAll(cdxPath);
    std::mt19937 random(7);
    packEveryLeafForeign(foreign, places, {0, kTrail, kShortDup, kLongDup, kFirstDup, kWider, kGarbage, kAll}, random);
    writeFile(cdxPath, foreign);
    auto table = Table::open(dbfPath);
    ASSERT_TRUE(table.ok()) << describe(table);
    Table& t = **table;
    ASSERT_TRUE(CdxChecker::check(indexOf(t)).ok());
    const int steps = telv::test::stressSize(400, 120);
    for (int step = 0; step < steps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        change(t, step % 5 == 4 ? 0 : 1 + std::uint32_t(random() % *t.recordCount()), random);
        expectTreesOf(t, cdxPath, places, foreign);
        if (HasFatalFailure())
            return;
    }
    Status checked = CdxChecker::check(indexOf(t));
    EXPECT_TRUE(checked.ok()) << describe(checked);
    const auto expected = expectedEntries(t);
    EXPECT_TRUE(indexDump(cdxPath, "NAME", "char") == dumpForm(expected.at("NAME"), KeyType::Character));
    EXPECT_TRUE(indexDump(cdxPath, "NR", "num") == dumpForm(expected.at("NR"), KeyType::Numeric));
    table->reset();
    EXPECT_TRUE(TableCheck::run(dbfPath).ok());
}

// Two stations change records whose keys lie in the same leaves. A station's packed leaf must
// never outlive the other's change: after every change of its own each station looks at the file
// under the index lock, and at the end the trees hold what the records say.
TEST_F(CdxPackedLeafTest, TwoStationsChangingTheSameLeavesNeverWriteAnOutdatedPacking)
{
    constexpr std::uint32_t kRows = 300;
    makeTable(kRows);
    std::string foreign = readAll(cdxPath);
    std::mt19937 random(11);
    packEveryLeafForeign(foreign, places, {0, kAll}, random);
    writeFile(cdxPath, foreign);
    const int steps = telv::test::stressSize(150, 50);
    // The stations take turns, so that every change of one meets the other's pages in its cache.
    auto* turn = static_cast<std::atomic<int>*>(
        ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(turn, MAP_FAILED);
    new (turn) std::atomic<int>(0);
    const auto pids = telv::test::startStations(2, [&](int number) {
        auto table = Table::open(dbfPath);
        if (!table.ok())
            return 2;
        std::mt19937 own(std::uint32_t(100 + number));
        CdxFile& file = indexOf(**table).file();
        for (int step = 0; step < steps; ++step) {
            const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (turn->load() != 2 * step + number)
                if (std::chrono::steady_clock::now() > waitUntil)
                    return 6;
            // Each station its own records: even and odd record numbers.
            change(**table, 1 + 2 * std::uint32_t(own() % (kRows / 2)) + std::uint32_t(number), own);
            ++*turn;
            if (::testing::Test::HasFailure() || !file.lock().ok())
                return 3;
            const std::string bytes = readAll(cdxPath);
            for (const TagPlace& place : places) {
                std::vector<Entry> entries;
                if (auto read = readTree(bytes, foreign, place.headerOffset, place.codec, entries); !read) {
                    std::fprintf(stderr, "station %d, step %d, tag %s: %s\n", number, step, place.name.c_str(),
                                 read.message());
                    return 4;
                }
            }
            if (!file.unlock().ok())
                return 5;
        }
        return 0;
    });
    telv::test::expectStationsDone(pids);
    ::munmap(turn, sizeof(std::atomic<int>));
    auto table = Table::open(dbfPath);
    ASSERT_TRUE(table.ok());
    expectTreesOf(**table, cdxPath, places, foreign);
    Status checked = CdxChecker::check(indexOf(**table));
    EXPECT_TRUE(checked.ok()) << describe(checked);
}

// A flush that fails at any of its writes takes the change back and drops every cached page, the
// leaves' packed images with them; the change tried again must write whole packings of the leaves
// as the file holds them, not as the failed flush left them in memory.
TEST_F(CdxPackedLeafTest, AChangeWhoseFlushFailsIsPackedAnewWhenTriedAgain)
{
    makeTable(telv::test::stressSize(600u, 300u));
    const std::string built = readAll(cdxPath);
    FaultEnv env;
    auto table = Table::open(dbfPath, OpenOptions{.env = &env});
    ASSERT_TRUE(table.ok());
    Table& t = **table;
    std::mt19937 random(3);
    int failed = 0;
    const int rounds = telv::test::stressSize(120, 40);
    for (int round = 0; round < rounds; ++round) {
        // Every write of a flush in turn: the mark, the pages, the tag headers, the mark cleared.
        const int write = 1 + round / 2 % 6;
        for (const FaultEnv::Action action : {FaultEnv::Action::Fail, FaultEnv::Action::FailOnwards}) {
            SCOPED_TRACE("write " + std::to_string(write) + (action == FaultEnv::Action::Fail ? "" : " onwards"));
            // Appends split leaves now and then; changes move keys.
            stage(t, round % 3 == 0 ? 0 : 1 + std::uint32_t(random() % *t.recordCount()), random);
            env.inject(FaultEnv::Step::Write, write, action, ".cdx");
            Status committed = t.commit();
            env.clear();
            if (!committed.ok()) {
                ++failed;
                expectTreesOf(t, cdxPath, places, built);
                ASSERT_TRUE(t.commit().ok());
            }
            ASSERT_TRUE(t.unlockAll().ok());
            expectTreesOf(t, cdxPath, places, built);
            if (HasFatalFailure())
                return;
        }
    }
    EXPECT_GT(failed, rounds);
    Status checked = CdxChecker::check(indexOf(t));
    EXPECT_TRUE(checked.ok()) << describe(checked);
}

// A writer killed before any write of its change's flush, or half-way through copying a page
// into the mapping: the next station repairs what needs it, and the trees hold the records with
// every leaf written a whole packing.
TEST_F(CdxPackedLeafTest, AWriterKilledDuringAFlushOfForeignLeavesLeavesTreesThatMatchTheRecords)
{
    makeTable(400);
    std::string foreign = readAll(cdxPath);
    std::mt19937 random(13);
    packEveryLeafForeign(foreign, places, {0, kAll, kShortDup}, random);
    writeFile(cdxPath, foreign);
    constexpr int kWriters = 14;
    const auto check = [&] {
        auto table = Table::open(dbfPath);
        ASSERT_TRUE(table.ok()) << describe(table);
        CdxIndex& index = indexOf(**table);
        ASSERT_TRUE(index.lock().ok());
        ASSERT_TRUE(index.file().unlock().ok());
        expectTreesOf(**table, cdxPath, places, foreign);
    };
    const int killed = telv::test::runWriters(
        [&](int number) {
            if (number > 0)
                check();
            return number < kWriters && !HasFatalFailure();
        },
        [&](int number) {
            // Writes of the index file in turn: the mark, the pages, the tag headers, the mark cleared.
            FaultEnv env;
            env.inject(FaultEnv::Step::Write, 1 + number / 2, number % 2 ? FaultEnv::Action::Tear : FaultEnv::Action::Kill,
                       ".cdx");
            auto table = Table::open(dbfPath, OpenOptions{.env = &env});
            if (!table.ok())
                return 2;
            std::mt19937 own{std::uint32_t(number)};
            for (int i = 0; i < 3; ++i)
                change(**table, 1 + std::uint32_t(own() % 400), own);
            return ::testing::Test::HasFailure() ? 3 : 0;
        });
    EXPECT_GT(killed, kWriters / 2);
    EXPECT_TRUE(TableCheck::run(dbfPath).ok());
}

// A damaged free list may name a page of the tree: a leaf away from the path a split takes (it
// would be written over while the tree still points at it), or an interior page on the path whose
// first bytes read as a page offset (the split holds its node). Either stops the split.
TEST_F(CdxPackedLeafTest, AFreeListNamingATreePageStopsTheSplitBeforeItIsWrittenOver)
{
    struct Case {
        const char* what;
        std::uint32_t rows;  // NR 1..rows
        bool interiorOnThePath;
    };
    for (const Case& c : {Case{"a leaf away from the path", 600, false},
                          Case{"an interior page on the path", telv::test::stressSize(6000u, 4000u), true}}) {
        SCOPED_TRACE(c.what);
        expectFreeListRefused(c.rows, c.interiorOnThePath);
        if (HasFatalFailure())
            return;
    }
}

void CdxPackedLeafTest::expectFreeListRefused(std::uint32_t rows, bool interiorOnThePath)
{
    telv::test::TempDataFolder own;
    std::uint32_t named = 0;
    std::size_t fileSize = 0;
    {
        IndexedTable t(own);
        for (std::uint32_t i = 1; i <= rows; ++i)
            t.append({"N", 0, "", true, double(i)});
        t.tag("NR", "NR");
        dbfPath = t.dbfPath;
        cdxPath = t.cdxPath;
        places = placesOf(*t.index);
        CdxTag* tag = t.index->findTag("NR");
        CdxFile& file = t.index->file();
        ASSERT_TRUE(file.lock().ok());
        auto root = file.node((*file.header(tag->headerOffset()))->root, tag->tree().codec());
        ASSERT_TRUE(root.ok() && !(*root)->leaf);
        named = interiorOnThePath ? (*root)->children.front() : (*root)->children.back();
        auto page = file.node(named, tag->tree().codec());
        ASSERT_TRUE(page.ok());
        ASSERT_EQ((*page)->leaf, !interiorOnThePath);
        // Attribute 0 and the count read as the next free page: the file must reach past it.
        fileSize = std::size_t((*page)->count()) * 65536 + kCdxPageSize;
        ASSERT_TRUE(file.unlock().ok());
    }
    std::string damaged = readAll(cdxPath);
    bytes::putLe32(damaged.data() + 4, named);  // the free list's head
    if (interiorOnThePath)
        damaged.resize(std::max(damaged.size(), fileSize), '\0');
    writeFile(cdxPath, damaged);
    auto table = Table::open(dbfPath);
    ASSERT_TRUE(table.ok());
    // Keys at the front split the first leaf, far from the last.
    std::uint32_t done = rows;
    const Status written = appendUntilRefused(**table, "NR", 0, 400, done);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, ErrorCode::Corruption) << describe(written);
    if (interiorOnThePath) {
        EXPECT_NE(written.error().message.find("in use"), std::string::npos) << describe(written);
    }
    // Every append reported done is in the tree, and no page serves twice; the record whose
    // commit failed stays out of the damaged index.
    table->reset();
    auto records = Table::openWithoutIndex(dbfPath);
    ASSERT_TRUE(records.ok());
    std::vector<Entry> expected = expectedEntries(**records).at("NR");
    std::erase_if(expected, [done](const Entry& e) { return e.second > done; });
    std::vector<Entry> entries;
    ASSERT_TRUE(readTree(readAll(cdxPath), damaged, places[0].headerOffset, places[0].codec, entries));
    EXPECT_EQ(entries.size(), expected.size());
    EXPECT_TRUE(entries == expected);
}

} // namespace cdx_packed_leaf
