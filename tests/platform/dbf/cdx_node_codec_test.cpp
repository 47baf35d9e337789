/*
 * Checks the packing of CDX index pages, tag headers and key bytes by turning values into bytes
 * and back, and by comparing both with fixed bytes or with a slower exact answer. Nodes are built
 * through insert, with entries in key order, then pass through encode and decode of 512-byte
 * pages. The randomised tests edit one node over thousands of steps, where each step starts from
 * the state the last one left. Fixed seeds make a failing step come back on the next run. Other
 * pages are laid out or damaged by hand, to reach forms the encoder may not write itself.
 */
#include "cdx_whole_packing.h"

#include "platform/dbf/cdx_node_codec.h"
#include "platform/dbf/cdx_tag_header.h"
#include "platform/dbf/key_encoder.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

using namespace platform;
using namespace platform::dbf;
using cdxtest::packsAsAWhole;

namespace {

// Spaces may stand between bytes, but the two digits of a byte must stand together and none may be
// left over: p moves on by two at a time, so a single last digit would carry it past the
// terminator.
std::vector<std::uint8_t> hex(const char* text)
{
    std::vector<std::uint8_t> out;
    for (const char* p = text; *p;) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        out.push_back(static_cast<std::uint8_t>(std::stoul(std::string(p, 2), nullptr, 16)));
        p += 2;
    }
    return out;
}

// Each entry goes in at the end, at index count(), so nothing sorts here: callers must list the
// keys in index order.
CdxNode leafOf(std::uint16_t keyLength, const std::vector<std::pair<std::string, std::uint32_t>>& entries)
{
    CdxNode n;
    n.offset = 0x200;
    n.keyLength = keyLength;
    for (const auto& [key, recno] : entries)
        n.insert(n.count(), key, recno);
    return n;
}

} // namespace

TEST(CdxNodeCodec, DecodesTheDocumentedThreeKeyLeaf)
{
    std::uint8_t page[512] = {};
    // The widths 6, 5 and 5 fill one 16-bit entry, low byte first: record number in the low bits,
    // then dup, then trail. The first entry, 0x8002, gives record 2, dup 0 and trail 16, which
    // leaves 20 - 16 = 4 key bytes for ABEL. D2 01 is the free space: 512 - 24 header bytes - 6
    // entry bytes - 16 key bytes = 466.
    const auto head = hex("03 00 03 00 FF FF FF FF FF FF FF FF D2 01 3F 00 00 00 1F 1F 06 05 05 02 02 80 01 70 03 70");
    std::memcpy(page, head.data(), head.size());
    // Key bytes grow down from the end of the page, so the first key, ABEL, lies last. Only 16
    // bytes are copied, without the literal's terminator.
    const char keys[] = "ZANDERM\x9ALLER" "ABEL";
    std::memcpy(page + 512 - 16, keys, 16);
    auto node = CdxNodeCodec(20, ' ').decode(page, 0xE00);
    ASSERT_TRUE(node.ok()) << node.error().message;
    ASSERT_EQ(node->count(), 3u);
    EXPECT_TRUE(node->leaf && node->root);
    // The blanks cut off as trail must come back, so the keys are compared at their full 20 bytes.
    EXPECT_EQ(node->key(0), KeyEncoder::characterKey("ABEL", 20));
    EXPECT_EQ(node->key(1), KeyEncoder::characterKey("M\x9ALLER", 20));
    EXPECT_EQ(node->key(2), KeyEncoder::characterKey("ZANDER", 20));
    EXPECT_EQ(node->recnos, (std::vector<std::uint32_t>{2, 1, 3}));

    // Comparing the whole page also covers the free space count, the masks and the zero bytes
    // between entries and keys.
    std::uint8_t again[512];
    CdxNodeCodec(20, ' ').encode(*node, again);
    EXPECT_EQ(std::memcmp(again, page, 512), 0);
}

TEST(CdxNodeCodec, LeavesRoundTripForKeyLengthsAndRecordNumbers)
{
    struct Case {
        std::uint16_t keyLength;
        char pad;
        std::uint32_t maxRecno;
    };
    // Key length sets the width of the dup and trail counts, and the highest record number sets
    // the bits needed beside them, so the cases range from tiny entries to a full 32-bit number.
    const Case cases[] = {{1, '\0', 3}, {8, '\0', 1000}, {10, ' ', 70000}, {20, ' ', 1u << 24},
                          {40, ' ', 0xFFFFFFFF}, {240, ' ', 5000000}};
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyLength);
        CdxNodeCodec codec(c.keyLength, c.pad);
        std::vector<std::pair<std::string, std::uint32_t>> entries;
        for (int i = 0; i < 60; ++i) {
            std::string key(c.keyLength, c.pad);
            // Zero used bytes gives a key of pads alone. With only three letters, neighbours often
            // share a prefix, which brings the dup counts into play.
            const std::size_t used = random() % (c.keyLength + 1);
            for (std::size_t j = 0; j < used; ++j)
                key[j] = static_cast<char>('A' + random() % 3);
            entries.emplace_back(key, i == 5 ? c.maxRecno : 1 + random() % c.maxRecno);
        }
        // Sorting pairs orders equal keys by record number. Length 1 allows just 4 keys with 3
        // record numbers, 12 distinct pairs from 60 draws, so repeats are sure to occur and have
        // to go.
        std::sort(entries.begin(), entries.end());
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        CdxNode node;
        node.offset = 0x400;
        node.keyLength = c.keyLength;
        for (const auto& [key, recno] : entries) {
            node.insert(node.count(), key, recno);
            // Fills the leaf until one entry is too many, then takes that one out, so longer keys
            // are tested on a nearly full page.
            if (!codec.fits(node)) {
                node.erase(node.count() - 1);
                break;
            }
        }
        std::uint8_t page[512];
        codec.encode(node, page);
        auto decoded = codec.decode(page, 0x400);
        ASSERT_TRUE(decoded.ok()) << decoded.error().message;
        EXPECT_EQ(decoded->keys, node.keys);
        EXPECT_EQ(decoded->recnos, node.recnos);
        // The three bit widths must fill the entry's bytes exactly, as 6 + 5 + 5 = 8 * 2 does in
        // the three-key leaf above.
        EXPECT_EQ(page[20] + page[21] + page[22], 8 * page[23]);
    }
}

// fits() answers most changes from a bound kept by the node's edits; it must give the exact answer
// whatever the keys do to their neighbours' packing.
TEST(CdxNodeCodec, FitsGivesTheExactAnswerThroughInsertsErasesAndEncodes)
{
    for (const char pad : {' ', '\0'}) {
        CdxNodeCodec codec(12, pad);
        std::mt19937 random(11);
        CdxNode node;
        node.offset = 0x400;
        node.keyLength = 12;
        std::uint8_t page[512];
        std::uint32_t recno = 1;
        for (int step = 0; step < 20000; ++step) {
            std::size_t i = 0;
            if (node.count() > 0 && random() % 3 == 0) {
                node.erase(random() % node.count());
            } else {
                // Two letters and lengths from 0 to 12 give many equal keys and long shared
                // prefixes, so one insert or erase often changes how the following key packs.
                std::string key(12, pad);
                for (std::size_t j = 0, used = random() % 13; j < used; ++j)
                    key[j] = static_cast<char>('A' + random() % 2);
                // Passing over equal keys puts the new entry behind them. As recno only grows,
                // equal keys stay in record order, and the factor 977 soon calls for wider
                // entries.
                while (i < node.count() && node.key(i) <= key)
                    ++i;
                node.insert(i, key, recno++ * 977);
            }
            // The bound is cleared on a copy, so leafBytes has to count afresh while node keeps
            // the bound its edits have built up, which is what fits() is asked about next.
            CdxNode exact = node;
            exact.packedKeysBound = CdxNode::kUnknownSize;
            const bool fits = codec.leafBytes(exact) <= CdxNodeCodec::kLeafSpace;
            ASSERT_EQ(codec.fits(node), fits) << "step " << step;
            // The entry just inserted at i comes out again, so the next step starts from a leaf
            // that can be packed.
            if (!fits)
                node.erase(i);
            // Packing at about one step in four lets fits() meet both a leaf packed just before
            // and one with several edits since.
            if (random() % 4 == 0)
                codec.encode(node, page);
        }
    }
}

// A leaf page as another program may pack it: each entry's dup and trail counts as given.
std::vector<std::uint8_t> packedBy(std::uint16_t keyLength, const std::vector<std::string>& keys,
                                   const std::vector<std::size_t>& dups, const std::vector<std::size_t>& trails,
                                   std::size_t entrySize)
{
    std::vector<std::uint8_t> page(512, 0);
    // The counts need enough bits for the key length itself: 10 takes 4 bits, so a 2-byte entry
    // leaves 16 - 8 = 8 bits for the record number and a 3-byte entry leaves 16.
    const int countBits = std::bit_width(unsigned(keyLength));
    const int recBits = int(8 * entrySize) - 2 * countBits;
    page[0] = 3;
    page[2] = static_cast<std::uint8_t>(keys.size());
    std::memset(page.data() + 4, 0xFF, 8);
    page[18] = page[19] = static_cast<std::uint8_t>((1u << countBits) - 1);
    page[20] = static_cast<std::uint8_t>(recBits);
    page[21] = page[22] = static_cast<std::uint8_t>(countBits);
    page[23] = static_cast<std::uint8_t>(entrySize);
    std::size_t pos = 512;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The entry still records dups[0] as given; only the stored bytes ignore it. That is how a
        // first entry can claim a dup of 3 and yet hold its key whole.
        const std::size_t dup = i == 0 ? 0 : dups[i];  // readers take the first key whole
        const std::size_t n = keyLength - dup - trails[i];
        pos -= n;
        std::memcpy(page.data() + pos, keys[i].data() + dup, n);
        // Record numbers run from 1 in key order. With 8 record bits and 4 count bits, the second
        // entry with dup 2 and trail 5 becomes 0x5202, stored as 02 52.
        std::uint64_t v = (i + 1) | std::uint64_t(dups[i]) << recBits | std::uint64_t(trails[i]) << (recBits + countBits);
        for (std::size_t b = 0; b < entrySize; ++b, v >>= 8)
            page[24 + i * entrySize + b] = static_cast<std::uint8_t>(v);
    }
    return page;
}

// A change packs again only the entries it touched and moves the others; the page must still be
// exactly the one a whole new packing gives, whichever way the leaf came to be.
TEST(CdxNodeCodec, AChangedLeafPacksToTheBytesOfAWholeNewPacking)
{
    // The second key shares four characters with the first, but two of them are the first key's
    // padding. Our own packing thus takes dup 2 and stores three bytes, while a dup of 4 stores
    // just the X. Both must decode to the same key.
    const std::vector<std::string> keys = {"AB        ", "AB  X     ", "ABC       ", "B         "};
    struct Source {
        const char* what;
        std::vector<std::uint8_t> page;  // empty: built by inserts
    };
    // The odd forms hold the same four keys and record numbers, so only the packing differs. In
    // the short trail case the last key has trail 7 in place of 9 and stores B with two blanks.
    const Source sources[] = {
        {"built by inserts", {}},
        {"our own packing", packedBy(10, keys, {0, 2, 2, 0}, {8, 5, 7, 9}, 2)},
        {"dup into the pads before", packedBy(10, keys, {0, 4, 2, 0}, {8, 5, 7, 9}, 2)},
        {"trail not counted whole", packedBy(10, keys, {0, 2, 2, 0}, {8, 5, 7, 7}, 2)},
        {"first entry with a dup", packedBy(10, keys, {3, 2, 2, 0}, {8, 5, 7, 9}, 2)},
        {"entries wider than needed", packedBy(10, keys, {0, 2, 2, 0}, {8, 5, 7, 9}, 3)},
    };
    CdxNodeCodec codec(10, ' ');
    for (const Source& source : sources) {
        SCOPED_TRACE(source.what);
        CdxNode node;
        if (source.page.empty()) {
            node = leafOf(10, {{keys[0], 1}, {keys[1], 2}, {keys[2], 3}, {keys[3], 4}});
        } else {
            auto decoded = codec.decode(source.page.data(), 0x200);
            ASSERT_TRUE(decoded.ok()) << decoded.error().message;
            node = std::move(decoded.value());
        }
        // First a change past every entry: the entries before it stay as the page holds them.
        node.insert(node.count(), "CCCCCCCCCC", 5);
        ASSERT_TRUE(packsAsAWhole(codec, node));
        std::mt19937 random(5);
        std::uint32_t recno = 6;
        for (int step = 0; step < 3000; ++step) {
            const unsigned what = random() % 8;
            // With more than 8 entries the split index stays inside the leaf: 9 entries give 4 to
            // 6. The tail is thrown away, so the node simply loses its upper part. A smaller leaf
            // falls through to a plain erase.
            if (what == 0 && node.count() > 8) {
                CdxNode tail;
                tail.keyLength = 10;
                node.moveTail(node.count() / 2 + random() % 3, tail);
            } else if (what < 3 && node.count() > 1) {
                node.erase(random() % node.count());
            } else {
                // Blanks may fall inside the key as well as at its end, so neighbours keep meeting
                // the rule that a dup stops at the previous key's padding.
                std::string key(10, ' ');
                for (std::size_t j = 0, used = random() % 11; j < used; ++j)
                    key[j] = static_cast<char>(random() % 5 == 0 ? ' ' : 'A' + random() % 3);
                std::size_t i = 0;
                while (i < node.count() && node.key(i) <= key)
                    ++i;
                // Now and then a record number that needs wider entries.
                node.insert(i, key, step % 700 == 699 ? 0x7FFFFu + recno : recno);
                // Counts on even if the insert is taken back below. The jump at steps 699, 1399
                // and so on needs 20 bits, which with two 4-bit counts makes 4-byte entries, so
                // every entry has to change its width.
                ++recno;
                if (!codec.fits(node))
                    node.erase(i);
            }
            // Mostly one change between two packings, now and then several.
            if (random() % 3 != 0) {
                ASSERT_TRUE(packsAsAWhole(codec, node)) << "step " << step;
            }
            // Going on with the decoded node lets later edits start from a page read back, not
            // only from one long-lived node.
            if (step % 50 == 0) {
                std::uint8_t page[512];
                codec.encodeChanged(node, page);
                auto back = codec.decode(page, 0x200);
                ASSERT_TRUE(back.ok());
                ASSERT_EQ(back->keys, node.keys);
                node = std::move(back.value());
            }
        }
    }
}

TEST(CdxNodeCodec, InteriorEntriesAreBigEndian)
{
    CdxNodeCodec codec(20, ' ');
    CdxNode n;
    n.leaf = false;
    n.keyLength = 20;
    n.insert(0, KeyEncoder::characterKey("MEIER", 20), 17, 0x3A00);
    std::uint8_t page[512];
    codec.encode(n, page);
    // Interior entries start at byte 12, so the 20 key bytes end at 32, where record 17 and the
    // child offset follow with the high byte first, unlike the leaf entries.
    EXPECT_EQ(std::vector<std::uint8_t>(page + 32, page + 40), hex("00 00 00 11 00 00 3A 00"));
    EXPECT_EQ(page[0], 0);
    auto decoded = codec.decode(page, 0x200);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->children, (std::vector<std::uint32_t>{0x3A00}));
}

TEST(CdxNodeCodec, DuplicateCountNeverReachesIntoThePreviousKeysPadding)
{
    CdxNodeCodec codec(10, ' ');
    const CdxNode n = leafOf(10, {{"AB        ", 1}, {"AB  X     ", 2}});
    std::uint8_t page[512];
    codec.encode(n, page);
    // Entries are 2 bytes here, so the second starts at byte 26. Its dup lies above the record
    // bits and is 4 bits wide for a key length of 10, hence the mask 0xF.
    const std::uint32_t second = page[24 + 2] | page[24 + 3] << 8;
    const int recBits = page[20];
    EXPECT_EQ((second >> recBits) & 0xF, 2u);
}

TEST(CdxNodeCodec, DamagedPagesAreCorruptionNotACrash)
{
    CdxNodeCodec codec(20, ' ');
    const CdxNode n = leafOf(20, {{KeyEncoder::characterKey("ABEL", 20), 1}, {KeyEncoder::characterKey("ZOE", 20), 2}});
    std::uint8_t good[512];
    codec.encode(n, good);
    struct Damage {
        const char* what;
        std::function<void(std::uint8_t*)> apply;
    };
    // Each change breaks one rule. A count of 0x1FF means 511 entries, far more than a page holds;
    // 30 record bits no longer add up to the entry size; setting the top five bits of the first
    // entry makes its trail 31 on a 20-byte key; 200 interior entries of 28 bytes would need 5600
    // bytes.
    const Damage damages[] = {
        {"count too large", [](std::uint8_t* p) { p[2] = 0xFF; p[3] = 0x01; }},
        {"entry size zero", [](std::uint8_t* p) { p[23] = 0; }},
        {"bit widths disagree", [](std::uint8_t* p) { p[20] = 30; }},
        {"trail beyond key", [](std::uint8_t* p) { p[24 + 1] |= 0xF8; p[24 + 2] |= 0xFF; }},
        {"unknown attribute", [](std::uint8_t* p) { p[1] = 0x80; }},
        {"interior overflow", [](std::uint8_t* p) { p[0] = 0; p[2] = 200; }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::uint8_t page[512];
        // A new copy for each case keeps one damage from hiding behind another.
        std::memcpy(page, good, 512);
        d.apply(page);
        auto decoded = codec.decode(page, 0x600);
        ASSERT_FALSE(decoded.ok());
        EXPECT_EQ(decoded.error().code, ErrorCode::Corruption);
    }
}

TEST(CdxTagHeader, RoundTripsAndRefusesBadKeyLengths)
{
    CdxTagHeader h;
    h.root = 0xE00;
    h.keyLength = 20;
    h.options = 0x60 | CdxTagHeader::Unique | CdxTagHeader::HasFor;
    h.descending = true;
    h.keyExpression = "UPPER(NAME)";
    h.forExpression = "BETRAG>0";
    std::uint8_t bytes[1024];
    h.encode(bytes);
    // The two flags add 0x09 to 0x60.
    EXPECT_EQ(bytes[14], 0x69);
    // The key expression has 11 characters, and one byte more makes 12.
    EXPECT_EQ(bytes[504] | bytes[505] << 8, 12);
    auto back = CdxTagHeader::decode(bytes, 0xA00);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->keyExpression, "UPPER(NAME)");
    EXPECT_EQ(back->forExpression, "BETRAG>0");
    EXPECT_TRUE(back->descending && back->unique());
    // Byte 12 is the low byte of the key length. 240 is the longest key the leaf test above uses,
    // and 241 must be refused.
    bytes[12] = 241;
    EXPECT_EQ(CdxTagHeader::decode(bytes, 0xA00).error().code, ErrorCode::Corruption);
}

TEST(KeyEncoder, NumbersAndDatesUseTheSortableDoubleForm)
{
    struct Case {
        double value;
        const char* bytes;
    };
    // The bytes are the IEEE double with the high byte first. From zero up the sign bit is
    // flipped, so 1 goes from 3F F0 to BF F0; below zero all bits are inverted, so -1 goes from BF
    // F0 to 40 0F FF. Negative zero must give the key of zero, or equal values would sort apart.
    const Case cases[] = {
        {0, "80 00 00 00 00 00 00 00"},       {-0.0, "80 00 00 00 00 00 00 00"},
        {1, "BF F0 00 00 00 00 00 00"},       {10, "C0 24 00 00 00 00 00 00"},
        {1234.5, "C0 93 4A 00 00 00 00 00"},  {-1, "40 0F FF FF FF FF FF FF"},
        {-1234.5, "3F 6C B5 FF FF FF FF FF"}, {0.01, "BF 84 7A E1 47 AE 14 7B"},
        {2451544, "C1 42 B4 2C 00 00 00 00"}, {2460370, "C1 42 C5 69 00 00 00 00"},
    };
    for (const Case& c : cases) {
        const std::string key = KeyEncoder::numberKey(c.value);
        EXPECT_EQ(std::vector<std::uint8_t>(key.begin(), key.end()), hex(c.bytes)) << c.value;
        EXPECT_EQ(KeyEncoder::numberFromKey(key), c.value == 0 ? 0.0 : c.value);
    }
    // A date is keyed as its day number, 2460370 for 29 February 2024. The empty date takes the
    // key of 0 and so sorts before real dates.
    EXPECT_EQ(*KeyEncoder::fromText("20240229", KeyType::Date), KeyEncoder::numberKey(2460370));
    EXPECT_EQ(*KeyEncoder::fromText("", KeyType::Date), KeyEncoder::numberKey(0));
    EXPECT_EQ(KeyEncoder::toText(KeyEncoder::numberKey(2460370), KeyType::Date), "20240229");
    EXPECT_FALSE(KeyEncoder::fromText("2024-02-29", KeyType::Date).ok());
    EXPECT_FALSE(KeyEncoder::fromText("12a", KeyType::Numeric).ok());
    EXPECT_EQ(*KeyEncoder::fromText(" -12.5 ", KeyType::Numeric), KeyEncoder::numberKey(-12.5));
    // The list must stay ascending, as only neighbours are compared. std::string compares bytes as
    // unsigned, the same order the index needs.
    std::vector<double> values = {-1e9, -1234.5, -1, -0.01, 0, 0.01, 1, 10, 1234.5, 1e9};
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_LT(KeyEncoder::numberKey(values[i - 1]), KeyEncoder::numberKey(values[i]));
}
