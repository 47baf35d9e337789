// A leaf packed again only where it changed must give the bytes of a whole new packing, for every
// key shape, every kind of edit and every page it was read from.
#include "cdx_whole_packing.h"

#include "platform/dbf/cdx_node_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <random>
#include <set>

using namespace platform;
using namespace platform::dbf;
using cdxtest::packsAsAWhole;

namespace {

struct KeyShape {
    std::uint16_t keyLength;
    char pad;
};

// Character keys pad with blanks, numeric and date keys with zero bytes.
std::vector<KeyShape> keyShapes()
{
    std::vector<KeyShape> shapes;
    for (std::uint16_t length : {1, 2, 3, 4, 7, 8, 9, 10, 15, 16, 17, 31, 32, 33, 64, 100, 127, 128, 200, 240})
        for (char pad : {' ', '\0'})
            shapes.push_back({length, pad});
    return shapes;
}

// Random keys and edits of one leaf, sorted as the tree keeps them.
class LeafEditor {
public:
    LeafEditor(KeyShape shape, unsigned seed) : m_shape(shape), m_codec(shape.keyLength, shape.pad), m_random(seed) {}

    const CdxNodeCodec& codec() const { return m_codec; }

    // Keys mostly of few distinct bytes, with blanks inside, bytes below the pad byte, all-pad keys
    // and keys that share a long start with one in the node.
    std::string key(const CdxNode& node)
    {
        const std::size_t length = m_shape.keyLength;
        std::string k(length, m_shape.pad);
        if (node.count() > 0 && m_random() % 3 == 0) {
            k = node.key(m_random() % node.count());
            if (m_random() % 4 != 0)
                k[m_random() % length] = byte();
            return k;
        }
        const unsigned form = m_random() % 8;
        const std::size_t used = form == 0 ? 0 : form == 1 ? length : m_random() % (length + 1);
        for (std::size_t j = 0; j < used; ++j)
            k[j] = byte();
        return k;
    }

    // Record numbers of rising order, now and then one that needs wider entries.
    std::uint32_t recno()
    {
        static constexpr std::uint32_t kWide[] = {0x100, 0x1000, 0x10000, 0x100000, 0x1000000, 0xFFFFFFFF};
        std::uint32_t r = m_random() % 40 == 0 ? kWide[m_random() % std::size(kWide)] - m_random() % 3 : ++m_next;
        while (!m_used.insert(r).second)
            r = ++m_next;
        return r;
    }

    // Where (key, recno) belongs in the node's order.
    static std::size_t place(const CdxNode& node, std::string_view key, std::uint32_t recno)
    {
        std::size_t i = 0;
        while (i < node.count() && (node.key(i) < key || (node.key(i) == key && node.recnos[i] < recno)))
            ++i;
        return i;
    }

    // One insert or erase that keeps the leaf within its page; false when none was made.
    bool edit(CdxNode& node)
    {
        const unsigned what = m_random() % 10;
        if (node.count() > 0 && what < 4) {
            const std::size_t i = what == 0 ? 0 : what == 1 ? node.count() - 1 : m_random() % node.count();
            m_used.erase(node.recnos[i]);
            node.erase(i);
            return true;
        }
        std::string k;
        std::uint32_t r = recno();
        if (what == 4 && node.count() > 0) {
            k = std::string(node.lastKey());  // the same key again, past every entry
            r = std::max(r, node.recnos.back() + 1);
            if (!m_used.insert(r).second)
                return false;
        } else {
            k = key(node);
        }
        const std::size_t i = place(node, k, r);
        if (i < node.count() && node.key(i) == k && node.recnos[i] == r)
            return false;
        CdxNode probe;
        probe.keyLength = node.keyLength;
        probe.keys = node.keys;
        probe.recnos = node.recnos;
        probe.insert(i, k, r);
        if (m_codec.leafBytes(probe) > CdxNodeCodec::kLeafSpace) {
            m_used.erase(r);
            return false;
        }
        node.insert(i, k, r);
        return true;
    }

    unsigned roll(unsigned n) { return m_random() % n; }

private:
    char byte()
    {
        static constexpr char kBytes[] = {'A', 'B', 'A', 'B', 'C', '\x01', '\xFF', ' ', '\0', '\x1F'};
        return kBytes[m_random() % std::size(kBytes)];
    }

    KeyShape m_shape;
    CdxNodeCodec m_codec;
    std::mt19937 m_random;
    std::uint32_t m_next = 0;
    std::set<std::uint32_t> m_used;
};

// A page of the same entries as another program may pack them: dup counts that stop short or
// reach into the pads of the key before, trail counts that leave pads on the page, wider entries
// and wider count fields. Every reader decodes it to the same keys.
std::vector<std::uint8_t> foreignPage(const CdxNode& node, char pad, std::mt19937& random)
{
    const std::size_t length = node.keyLength;
    const int countBits = std::bit_width(unsigned(length)) + int(random() % 2);
    std::uint32_t most = 0;
    for (std::uint32_t r : node.recnos)
        most = std::max(most, r);
    std::size_t nb = 1;
    while (int(8 * nb) - 2 * countBits < std::max(1, int(std::bit_width(most))))
        ++nb;
    nb = std::min<std::size_t>(8, nb + random() % 2);
    const int recBits = int(8 * nb) - 2 * countBits;
    std::vector<std::uint8_t> page(kCdxPageSize, 0);
    page[0] = 3;
    page[2] = static_cast<std::uint8_t>(node.count());
    page[3] = static_cast<std::uint8_t>(node.count() >> 8);
    std::memset(page.data() + 4, 0xFF, 8);
    page[20] = static_cast<std::uint8_t>(recBits);
    page[21] = page[22] = static_cast<std::uint8_t>(countBits);
    page[23] = static_cast<std::uint8_t>(nb);
    std::size_t pos = kCdxPageSize;
    for (std::size_t i = 0; i < node.count(); ++i) {
        const std::string_view k = node.key(i);
        std::size_t trail = 0;
        while (trail < length && k[length - 1 - trail] == pad)
            ++trail;
        trail -= random() % (trail + 1);
        std::size_t same = 0;
        if (i > 0)
            while (same < length - trail && node.key(i - 1)[same] == k[same])
                ++same;
        const std::size_t dup = i == 0 ? 0 : same - random() % (same + 1);
        const std::size_t n = length - dup - trail;
        if (pos < 24 + node.count() * nb + n)
            return {};  // does not fit this way
        pos -= n;
        std::memcpy(page.data() + pos, k.data() + dup, n);
        std::uint64_t v = node.recnos[i] | std::uint64_t(dup) << recBits | std::uint64_t(trail) << (recBits + countBits);
        for (std::size_t b = 0; b < nb; ++b, v >>= 8)
            page[24 + i * nb + b] = static_cast<std::uint8_t>(v);
    }
    // Readers take the keys from the entries alone; some writers count the free bytes otherwise.
    const std::size_t free = random() % 4 == 0 ? random() % 489 : pos - (24 + node.count() * nb);
    page[12] = static_cast<std::uint8_t>(free);
    page[13] = static_cast<std::uint8_t>(free >> 8);
    return page;
}

} // namespace

// Inserts at either end and in between, erases of the first and last entry, entries that widen
// and narrow again, leaves filled to the last byte, several edits between two packings, splits
// followed by inserts, copies edited apart, and pages read back.
TEST(CdxChangedLeaf, PacksToTheBytesOfAWholePackingForEveryKeyShapeAndEdit)
{
    int fullLeaves = 0, singleEdits = 0, keptOnRead = 0;
    for (const KeyShape& shape : keyShapes()) {
        SCOPED_TRACE("key length " + std::to_string(shape.keyLength) + (shape.pad ? " blank" : " zero"));
        LeafEditor editor(shape, shape.keyLength * 2u + (shape.pad ? 1 : 0));
        const CdxNodeCodec& codec = editor.codec();
        CdxNode node;
        node.offset = 0x400;
        node.keyLength = shape.keyLength;
        for (int step = 0; step < 1500; ++step) {
            const unsigned what = editor.roll(20);
            if (what == 0 && node.count() > 2) {
                CdxNode tail;
                tail.keyLength = shape.keyLength;
                node.moveTail(1 + editor.roll(unsigned(node.count() - 1)), tail);
                if (editor.roll(2) == 0)
                    node = std::move(tail);  // go on with the new node
                for (int more = editor.roll(3); more > 0; --more)
                    editor.edit(node);
            } else if (what == 1) {
                CdxNode copy = node;  // a second node from the same packed page, edited apart
                if (editor.edit(copy) && editor.edit(node)) {
                    ASSERT_TRUE(packsAsAWhole(codec, copy)) << "copy, step " << step;
                }
            } else if (what == 2) {
                std::uint8_t page[kCdxPageSize];
                codec.encodeChanged(node, page);
                auto back = codec.decode(page, 0x400);
                ASSERT_TRUE(back.ok()) << back.error().message;
                ASSERT_EQ(back->keys, node.keys);
                ASSERT_EQ(back->recnos, node.recnos);
                EXPECT_FALSE(back->packed.empty()) << "our own page not taken as ours, step " << step;
                keptOnRead += !back->packed.empty();
                node = std::move(back.value());
            } else {
                editor.edit(node);
            }
            const bool single = node.packedEdits == 1 && !node.packed.empty();
            // Mostly one edit between two packings, now and then several.
            if (editor.roll(4) != 0) {
                singleEdits += single;
                fullLeaves += codec.leafBytes(node) == CdxNodeCodec::kLeafSpace;
                ASSERT_TRUE(packsAsAWhole(codec, node)) << "step " << step;
            }
        }
        // Down to nothing and up again.
        while (node.count() > 0) {
            node.erase(editor.roll(unsigned(node.count())));
            ASSERT_TRUE(packsAsAWhole(codec, node));
        }
        for (int i = 0; i < 40; ++i) {
            editor.edit(node);
            ASSERT_TRUE(packsAsAWhole(codec, node));
        }
    }
    EXPECT_GT(fullLeaves, 20);
    EXPECT_GT(singleEdits, 10000);
    EXPECT_GT(keptOnRead, 1000);
}

// Pages another program packed in its own valid way: the keys read are the same, and the first
// change writes what a whole packing writes, whether the page was taken as ours or not.
TEST(CdxChangedLeaf, PagesPackedByAnotherProgramDecodeAndChangeAsAWholePacking)
{
    int foreign = 0;
    for (const KeyShape& shape : keyShapes()) {
        SCOPED_TRACE("key length " + std::to_string(shape.keyLength) + (shape.pad ? " blank" : " zero"));
        LeafEditor editor(shape, 1000u + shape.keyLength);
        const CdxNodeCodec& codec = editor.codec();
        std::mt19937 random(shape.keyLength);
        CdxNode node;
        node.keyLength = shape.keyLength;
        for (int round = 0; round < 150; ++round) {
            for (int edits = 1 + editor.roll(6); edits > 0; --edits)
                editor.edit(node);
            const std::vector<std::uint8_t> page = foreignPage(node, shape.pad, random);
            if (page.empty())
                continue;
            auto read = codec.decode(page.data(), 0x600);
            ASSERT_TRUE(read.ok()) << read.error().message << ", round " << round;
            ASSERT_EQ(read->keys, node.keys) << "round " << round;
            ASSERT_EQ(read->recnos, node.recnos);
            ++foreign;
            CdxNode changed = std::move(read.value());
            for (int tries = 0; tries < 50 && !editor.edit(changed); ++tries) {
            }
            ASSERT_TRUE(packsAsAWhole(codec, changed)) << "round " << round;
            editor.edit(changed);
            ASSERT_TRUE(packsAsAWhole(codec, changed)) << "round " << round;
        }
    }
    EXPECT_GT(foreign, 3000);
}

// A page whose bytes were changed anywhere either fails to decode or decodes to a node whose next
// packing is a whole packing: decode() keeps a page to pack from only when it is packed as ours.
TEST(CdxChangedLeaf, PagesWithChangedBytesNeverPackOtherwiseThanAWholePacking)
{
    int decoded = 0, kept = 0;
    for (const KeyShape& shape : keyShapes()) {
        SCOPED_TRACE("key length " + std::to_string(shape.keyLength) + (shape.pad ? " blank" : " zero"));
        LeafEditor editor(shape, 2000u + shape.keyLength);
        const CdxNodeCodec& codec = editor.codec();
        std::mt19937 random(shape.keyLength * 3u);
        CdxNode node;
        node.keyLength = shape.keyLength;
        for (int round = 0; round < 300; ++round) {
            for (int edits = 1 + editor.roll(4); edits > 0; --edits)
                editor.edit(node);
            std::uint8_t page[kCdxPageSize];
            codec.encodeChanged(node, page);
            const std::size_t entriesEnd = 24 + node.count() * page[23];
            for (int flips = 1 + random() % 3; flips > 0; --flips) {
                // Mostly where a reader looks: the entry layout, the entries and the keys.
                const unsigned where = random() % 4;
                const std::size_t at = where == 0   ? 14 + random() % 10
                                       : where == 1 ? 24 + random() % (entriesEnd - 23)
                                                    : kCdxPageSize - 1 - random() % (kCdxPageSize - entriesEnd);
                page[at] ^= static_cast<std::uint8_t>(1u << (random() % 8));
            }
            auto read = codec.decode(page, 0x800);
            if (!read || !read->leaf || codec.leafBytes(*read) > CdxNodeCodec::kLeafSpace)
                continue;
            ++decoded;
            kept += !read->packed.empty();
            ASSERT_TRUE(packsAsAWhole(codec, *read)) << "unchanged, round " << round;
            CdxNode changed = std::move(read.value());
            for (int tries = 0; tries < 50 && !editor.edit(changed); ++tries) {
            }
            ASSERT_TRUE(packsAsAWhole(codec, changed)) << "round " << round;
        }
    }
    EXPECT_GT(decoded, 3000);
    EXPECT_GT(kept, 500);
}

// The node a split moves entries into may be one emptied by erases since its page was read.
TEST(CdxChangedLeaf, EntriesMovedIntoANodeEmptiedByAnErasePackAsAWhole)
{
    const CdxNodeCodec codec(10, ' ');
    for (std::size_t erased : {1u, 2u, 3u}) {
        SCOPED_TRACE(std::to_string(erased) + " erased");
        CdxNode emptied;
        emptied.keyLength = 10;
        for (std::size_t i = 0; i < erased; ++i)
            emptied.insert(i, std::string(1, char('A' + i)) + "         ", std::uint32_t(i + 1));
        std::uint8_t page[kCdxPageSize];
        codec.encodeChanged(emptied, page);
        while (emptied.count() > 0)
            emptied.erase(0);
        CdxNode full;
        full.keyLength = 10;
        for (std::uint32_t r = 1; r <= 20; ++r)
            full.insert(full.count(), "KEY" + std::to_string(100 + r) + "    ", r);
        full.moveTail(8, emptied);
        EXPECT_TRUE(packsAsAWhole(codec, emptied));
        EXPECT_TRUE(packsAsAWhole(codec, full));
    }
}
