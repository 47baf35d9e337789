// Page codec of CDX tag trees.
#include "platform/dbf/cdx_node_codec.h"

#include "platform/dbf/byte_order.h"

#include <bit>
#include <cassert>
#include <cstring>

namespace platform::dbf {
namespace {

// Turns the sorted entries of a tag tree node into a 512-byte page and back. A leaf is compressed:
// a key drops the bytes it shares with the key before it and its trailing pads, and a fixed-size
// word per entry holds the record number and both counts. Sizing and packing take these counts
// from the same helpers, so the sizes agree with the bytes written. decode() checks a page while
// expanding it and, when the packing equals our own, leaves a copy in the node. encodeChanged()
// reuses that copy through repack(), relying on the node's record of what changed since.
Error corrupt(std::uint32_t offset, const char* what)
{
    return makeError(ErrorCode::Corruption, std::string("index page damaged: ") + what,
                     "page at byte " + std::to_string(offset));
}

// Entries must rise strictly by (key, record number).
bool inOrder(const CdxNode& node)
{
    // Key bytes compare as unsigned values, and equal keys need rising record numbers: "AB" 5 then
    // "AB" 9 passes, "AB" 5 twice fails. A node with no entry or one is in order.
    for (std::size_t i = 1; i < node.count(); ++i) {
        const int c = std::memcmp(node.key(i - 1).data(), node.key(i).data(), node.keyLength);
        if (c > 0 || (c == 0 && node.recnos[i - 1] >= node.recnos[i]))
            return false;
    }
    return true;
}

// The nb bytes of leaf entry i as one word; the bytes read past the entry, where eight fit in the
// page, fall outside every field's mask.
std::uint64_t leafEntry(const std::uint8_t* page, std::size_t i, std::size_t nb)
{
    const std::uint8_t* entry = page + 24 + i * nb;
    if (entry + 8 <= page + kCdxPageSize)
        return bytes::le64(entry);
    // Near the page end an eight-byte read would run past it, so the entry is put together from
    // its top byte down. With three-byte entries, entry 160 starts at 504 and is still read as a
    // word; entry 161 starts at 507 and comes here.
    std::uint64_t v = 0;
    for (std::size_t b = nb; b-- > 0;)
        v = (v << 8) | entry[b];
    return v;
}

std::uint32_t maxRecnoOf(const CdxNode& node)
{
    // An empty node gives 0, for which entrySize() still keeps one record bit.
    std::uint32_t most = 0;
    for (std::uint32_t r : node.recnos)
        most = std::max(most, r);
    return most;
}

// Eight key bytes as one word, and how many of its first (lowSameBytes) or last (highSameBytes)
// bytes in memory are zero in a difference of two such words.
std::uint64_t word(const char* bytes)
{
    std::uint64_t w;
    // Copying allows any alignment: keys lie back to back, so a word may start at any address.
    std::memcpy(&w, bytes, sizeof w);
    return w;
}
int lowSameBytes(std::uint64_t diff)
{
    // The first byte in memory is the lowest of the word on a little-endian machine and the
    // highest on a big-endian one, so the zero bits are counted from opposite ends.
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(diff) / 8;
    else
        return std::countl_zero(diff) / 8;
}
int highSameBytes(std::uint64_t diff)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::countl_zero(diff) / 8;
    else
        return std::countr_zero(diff) / 8;
}

} // namespace

// Either count can be as large as the key, so its field must hold keyLength itself: length 10
// needs 4 bits, length 16 already 5.
CdxNodeCodec::CdxNodeCodec(std::uint16_t keyLength, char padByte)
    : m_keyLength(keyLength), m_pad(padByte), m_countBits(std::bit_width(unsigned(keyLength)))
{
}

inline std::size_t CdxNodeCodec::trailOf(std::string_view key) const
{
    // Eight bytes at a time: keys are mostly blanks at the end.
    const std::uint64_t pads = 0x0101010101010101ull * static_cast<unsigned char>(m_pad);
    std::size_t end = key.size();
    for (; end >= 8; end -= 8) {
        // For "SMITH" in a ten-byte key padded with blanks, the last eight bytes are "ITH" and
        // five blanks; the difference has five zero bytes at its end, so the trail is 5 after one
        // comparison.
        if (const std::uint64_t diff = word(key.data() + end - 8) ^ pads)
            return key.size() - end + std::size_t(highSameBytes(diff));
    }
    // Fewer than eight bytes are left here. A key of nothing but pads gets a trail of its full
    // length.
    while (end > 0 && key[end - 1] == m_pad)
        --end;
    return key.size() - end;
}

inline std::size_t CdxNodeCodec::dupOf(std::string_view previous, std::size_t previousTrail,
                                       std::string_view key, std::size_t trail) const
{
    // Stopping at both trails keeps dup + trail within the key and dup out of the previous key's
    // pads. After "AB" with three pads, a key of "AB", two pads and "C" gets dup 2, although four
    // bytes agree; its two pads are stored as key bytes.
    const std::size_t limit = std::min(key.size() - trail, previous.size() - previousTrail);
    std::size_t dup = 0;
    for (; dup + 8 <= limit; dup += 8) {
        if (const std::uint64_t diff = word(previous.data() + dup) ^ word(key.data() + dup))
            return dup + std::size_t(lowSameBytes(diff));
    }
    while (dup < limit && previous[dup] == key[dup])
        ++dup;
    return dup;
}

std::size_t CdxNodeCodec::entrySize(std::uint32_t maxRecno) const
{
    const int needed = std::max(1, int(std::bit_width(maxRecno)));
    // The record number gets what the two counts leave. With key length 10 the counts take 8 bits,
    // so record numbers up to 65535 fit in three bytes (16 bits) and 65536 needs four.
    for (int nb = 1; nb <= 8; ++nb)
        if (8 * nb - 2 * m_countBits >= needed)
            return std::size_t(nb);
    // Eight bytes leave at least 32 record bits even beside two 16-bit counts, so the loop has
    // returned by then.
    return 8;
}

bool CdxNodeCodec::LeafSizer::tryAdd(std::string_view key, std::uint32_t recno)
{
    const std::size_t trail = m_codec.trailOf(key);
    const std::size_t dup = m_count == 0 ? 0 : m_codec.dupOf(m_previous, m_previousTrail, key, trail);
    const std::size_t keyBytes = m_keyBytes + (key.size() - dup - trail);
    const std::uint32_t maxRecno = std::max(recno, m_maxRecno);
    // A larger record number can widen the words of all entries, so the whole array is priced
    // again: with key length 10, 100 entries up to record 65535 take 300 bytes, but adding record
    // 65536 makes it 101 * 4 = 404.
    if (m_count > 0 && (m_count + 1) * m_codec.entrySize(maxRecno) + keyBytes > kLeafSpace)
        return false;
    // State changes only once the key is accepted, so after a refusal the caller can clear() and
    // offer the same key again. clear() may leave the old m_previous in place, because a count of
    // 0 keeps it from being read.
    ++m_count;
    m_keyBytes = keyBytes;
    m_maxRecno = maxRecno;
    m_previous = key;
    m_previousTrail = trail;
    return true;
}

template <typename F>
void CdxNodeCodec::forEachPacked(const CdxNode& node, F&& f, std::size_t from, std::size_t to,
                                 std::size_t previousTrail) const
{
    // Entry `from` shares bytes with the key before it, which is therefore fetched though f is not
    // called for it. From 0 the empty view is not compared, as the first entry has dup 0.
    std::string_view previous = from > 0 ? node.key(from - 1) : std::string_view();
    for (std::size_t i = from; i < to; ++i) {
        const std::string_view k = node.key(i);
        const std::size_t trail = trailOf(k);
        const std::size_t dup = i == 0 ? 0 : dupOf(previous, previousTrail, k, trail);
        f(i, k, dup, trail);
        previous = k;
        previousTrail = trail;
    }
}

std::size_t CdxNodeCodec::leafBytes(const CdxNode& node) const
{
    // With key length 10, "SMITH" record 1 and "SMYTH" record 2 need 5 and 3 key bytes (the second
    // shares "SM") and two-byte entries: 2 * 2 + 8 = 12. The exact key size also replaces the
    // node's bound.
    std::size_t keyBytes = 0;
    forEachPacked(
        node, [&](std::size_t, std::string_view k, std::size_t dup, std::size_t trail) { keyBytes += k.size() - dup - trail; },
        0, node.count(), 0);
    node.packedKeysBound = keyBytes;
    return node.count() * entrySize(maxRecnoOf(node)) + keyBytes;
}

bool CdxNodeCodec::fits(const CdxNode& node) const
{
    if (!node.leaf)
        return node.count() <= interiorCapacity();
    // Most changes add a key or two to a leaf with room to spare: the bound answers without
    // packing every key again.
    if (node.packedKeysBound != CdxNode::kUnknownSize &&
        node.count() * entrySize(maxRecnoOf(node)) + node.packedKeysBound <= kLeafSpace)
        return true;
    // The bound may be too high after changes, so exceeding it does not prove that the leaf is
    // full. The exact count decides and tightens the bound for the next call.
    return leafBytes(node) <= kLeafSpace;
}

void CdxNodeCodec::encode(const CdxNode& node, std::uint8_t* page) const
{
    assert(node.leaf ? leafBytes(node) <= kLeafSpace : fits(node));  // exactly, not by the bound
    if (node.leaf) {
        // The page may hold old bytes: keys are packed down from its end first, and finishLeaf()
        // then clears the gap below them, whose upper edge packEntries() returns.
        const std::size_t nb = entrySize(maxRecnoOf(node));
        finishLeaf(node, page, nb, packEntries(node, page, nb, 0, node.count(), kCdxPageSize, 0));
        return;
    }
    std::memset(page, 0, kCdxPageSize);
    bytes::putLe16(page, node.root ? 1u : 0u);
    bytes::putLe16(page + 2, static_cast<std::uint32_t>(node.count()));
    bytes::putLe32(page + 4, node.left);
    bytes::putLe32(page + 8, node.right);
    // Interior entries are stored whole with a fixed stride, and their numbers are big-endian,
    // unlike the head. Key length 10 gives 18 bytes an entry and room for 27.
    for (std::size_t i = 0; i < node.count(); ++i) {
        std::uint8_t* e = page + 12 + i * (m_keyLength + 8u);
        std::memcpy(e, node.key(i).data(), m_keyLength);
        bytes::putBe32(e + m_keyLength, node.recnos[i]);
        bytes::putBe32(e + m_keyLength + 4, node.children[i]);
    }
}

void CdxNodeCodec::encodeChanged(const CdxNode& node, std::uint8_t* page) const
{
    if (!node.leaf) {
        encode(node, page);
        return;
    }
    assert(leafBytes(node) <= kLeafSpace);
    const std::size_t nb = entrySize(maxRecnoOf(node));
    // The old page helps only while entries keep their size, since another size moves and
    // re-divides every word. repack() also subtracts packedFrom from the old count, so it must not
    // exceed it.
    if (!node.packed.empty() && node.packed[23] == nb && node.packedFrom <= bytes::le16(node.packed.data() + 2))
        repack(node, page, nb);
    else
        finishLeaf(node, page, nb, packEntries(node, page, nb, 0, node.count(), kCdxPageSize, 0));
    // The node now matches this page, so tracking starts over: packedFrom at count() means that no
    // entry has changed. Sibling links and the root flag need no tracking, as finishLeaf() writes
    // them each time.
    node.packed.assign(page, page + kCdxPageSize);
    node.packedFrom = node.count();
    node.packedEdits = 0;
}

CdxNodeCodec::PackedEntry CdxNodeCodec::packedEntry(const std::uint8_t* page, std::size_t i, std::size_t nb) const
{
    const std::uint64_t v = leafEntry(page, i, nb);
    const int recBits = int(8 * nb) - 2 * m_countBits;
    const std::uint64_t countMask = (std::uint64_t(1) << m_countBits) - 1;
    const auto trail = std::size_t((v >> (recBits + m_countBits)) & countMask);
    return {m_keyLength - std::size_t((v >> recBits) & countMask) - trail, trail};
}

// The entries before the first changed one keep their words and key bytes. After a single insert
// or erase, so do the entries past the changed one's neighbour: they move by one slot, and their
// keys by what the packed bytes of the entries between changed.
void CdxNodeCodec::repack(const CdxNode& node, std::uint8_t* page, std::size_t nb) const
{
    const std::uint8_t* old = node.packed.data();
    const std::size_t oldCount = bytes::le16(old + 2);
    // The free byte count tells where the old keys begin: with 100 free bytes and 80 entries of
    // three bytes, the keys take 488 - 100 - 240 = 148 bytes and begin at 364.
    const std::size_t oldPos = kCdxPageSize - (kLeafSpace - bytes::le16(old + 12) - oldCount * nb);
    const std::size_t from = node.packedFrom;
    // Where the key of entry `from` begins, counted from the nearer end of the keys.
    std::size_t pos = kCdxPageSize;
    // Key sizes must be summed entry by entry, so the shorter side is walked: down from the page
    // end over the entries before `from`, or up from the lowest key over the rest.
    if (from <= oldCount - from) {
        for (std::size_t i = 0; i < from; ++i)
            pos -= packedEntry(old, i, nb).bytes;
    } else {
        pos = oldPos;
        for (std::size_t i = from; i < oldCount; ++i)
            pos += packedEntry(old, i, nb).bytes;
    }
    std::memcpy(page + 24, old + 24, from * nb);
    std::memcpy(page + pos, old + pos, kCdxPageSize - pos);

    std::size_t stop = node.count(), movedFrom = oldCount;
    // An insert at 5 packs new entries 5 and 6, the latter because its dup now refers to another
    // key; old entries from 6 on move to 7. An erase at 5 packs old entry 6 as 5, and old entries
    // from 7 on move to 6. After several edits everything from the first change is packed again.
    if (node.packedEdits == 1) {
        const bool inserted = node.packedEditInserted;
        stop = std::min(node.count(), from + (inserted ? 2 : 1));
        movedFrom = std::min(oldCount, from + (inserted ? 1 : 2));
    }
    std::size_t movedTop = pos;
    // The old keys that can be moved as a block lie between oldPos and movedTop, below those of
    // the replaced entries.
    for (std::size_t i = from; i < movedFrom; ++i)
        movedTop -= packedEntry(old, i, nb).bytes;
    // The entry before `from` is unchanged, so its trail is read from the old page instead of
    // being counted again.
    const std::size_t previousTrail = from > 0 ? packedEntry(old, from - 1, nb).trail : 0;
    pos = packEntries(node, page, nb, from, stop, pos, previousTrail);
    const std::size_t moved = oldCount - movedFrom;
    assert(moved == node.count() - stop);
    // This must follow packEntries(), whose eight-byte writes may spill into the slots after the
    // last packed entry.
    std::memcpy(page + 24 + stop * nb, old + 24 + movedFrom * nb, moved * nb);
    pos -= movedTop - oldPos;
    std::memcpy(page + pos, old + oldPos, movedTop - oldPos);
    finishLeaf(node, page, nb, pos);
}

std::size_t CdxNodeCodec::packEntries(const CdxNode& node, std::uint8_t* page, std::size_t nb, std::size_t from,
                                      std::size_t to, std::size_t pos, std::size_t previousTrail) const
{
    const int recBits = int(8 * nb) - 2 * m_countBits;
    forEachPacked(
        node,
        [&](std::size_t i, std::string_view k, std::size_t dup, std::size_t trail) {
            const std::size_t n = k.size() - dup - trail;
            pos -= n;
            std::memcpy(page + pos, k.data() + dup, n);
            // The counts sit above the record number. With key length 10 and three-byte entries,
            // record 7 with dup 2 and trail 5 becomes 0x520007.
            std::uint64_t v = node.recnos[i] | (std::uint64_t(dup) << recBits) |
                              (std::uint64_t(trail) << (recBits + m_countBits));
            std::uint8_t* entry = page + 24 + i * nb;
            // Eight bytes at once where they cannot reach a key written before: those past the
            // entry are written again or cleared afterwards.
            if (entry + 8 <= page + pos)
                bytes::putLe64(entry, v);
            else
                for (std::size_t b = 0; b < nb; ++b, v >>= 8)
                    entry[b] = static_cast<std::uint8_t>(v & 0xFF);
        },
        from, to, previousTrail);
    return pos;
}

void CdxNodeCodec::finishLeaf(const CdxNode& node, std::uint8_t* page, std::size_t nb, std::size_t pos) const
{
    const int recBits = int(8 * nb) - 2 * m_countBits;
    // The keys fill the page from pos to its end, so the bound is exact here.
    node.packedKeysBound = kCdxPageSize - pos;
    const std::size_t entriesEnd = 24 + node.count() * nb;
    // Needs a leaf that fits: otherwise pos lies below entriesEnd and the unsigned length wraps
    // around.
    std::memset(page + entriesEnd, 0, pos - entriesEnd);
    bytes::putLe16(page, node.root ? 3u : 2u);
    bytes::putLe16(page + 2, static_cast<std::uint32_t>(node.count()));
    bytes::putLe32(page + 4, node.left);
    bytes::putLe32(page + 8, node.right);
    bytes::putLe16(page + 12, static_cast<std::uint32_t>(kLeafSpace - (entriesEnd - 24) - (kCdxPageSize - pos)));
    // Shifting a 32-bit one by 32 or more is undefined, so wide record fields get a full mask.
    bytes::putLe32(page + 14, recBits >= 32 ? 0xFFFFFFFFu : (1u << recBits) - 1);
    page[18] = static_cast<std::uint8_t>((1u << m_countBits) - 1);
    page[19] = page[18];
    page[20] = static_cast<std::uint8_t>(recBits);
    page[21] = static_cast<std::uint8_t>(m_countBits);
    page[22] = static_cast<std::uint8_t>(m_countBits);
    page[23] = static_cast<std::uint8_t>(nb);
}

Result<CdxNode> CdxNodeCodec::decode(const std::uint8_t* page, std::uint32_t offset) const
{
    CdxNode node;
    node.offset = offset;
    node.keyLength = m_keyLength;
    const std::uint16_t attr = bytes::le16(page);
    if (attr & ~0x07u)
        return corrupt(offset, "unknown node attribute");
    node.leaf = (attr & 2) != 0;
    node.root = (attr & 1) != 0;
    const std::size_t count = bytes::le16(page + 2);
    node.left = bytes::le32(page + 4);
    node.right = bytes::le32(page + 8);
    // Room for a few more entries: a change mostly inserts one into the node it has just read.
    node.keys.reserve((count + 4) * m_keyLength);
    node.recnos.reserve(count + 4);
    if (!node.leaf) {
        // Checked before the loop, which would otherwise read entries past the page end.
        if (count > interiorCapacity())
            return corrupt(offset, "too many keys in an interior node");
        node.children.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* e = page + 12 + i * (m_keyLength + 8u);
            node.keys.append(reinterpret_cast<const char*>(e), m_keyLength);
            node.recnos.push_back(bytes::be32(e + m_keyLength));
            node.children.push_back(bytes::be32(e + m_keyLength + 4));
        }
        if (!inOrder(node))
            return corrupt(offset, "keys out of order in an interior node");
        return node;
    }
    const std::size_t nb = page[23];
    const int recBits = page[20], dupBits = page[21], trailBits = page[22];
    // These limits keep the entry within one 64-bit word and the mask shifts below defined. Widths
    // other than our own are accepted, so pages packed differently can be read.
    if (nb < 1 || nb > 8 || std::size_t(recBits + dupBits + trailBits) != 8 * nb || recBits < 1 || recBits > 48 ||
        dupBits > 16 || trailBits > 16)
        return corrupt(offset, "bad leaf entry layout");
    if (count * nb > kLeafSpace)
        return corrupt(offset, "too many keys in a leaf");
    // The masks come from the bit widths; the mask fields stored in the head are not consulted.
    const std::uint64_t recMask = (std::uint64_t(1) << recBits) - 1;
    const std::uint64_t dupMask = (std::uint64_t(1) << dupBits) - 1;
    const std::uint64_t trailMask = (std::uint64_t(1) << trailBits) - 1;
    const std::size_t entriesEnd = 24 + count * nb;
    node.keys.resize(count * m_keyLength);
    node.recnos.resize(count);
    // Whether the page is packed exactly as encode() packs it; only then can a change keep the
    // entries before it as they are.
    bool packedAsOurs = recBits == int(8 * nb) - 2 * m_countBits && dupBits == m_countBits;
    std::size_t previousTrail = 0;
    std::size_t pos = kCdxPageSize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t v = leafEntry(page, i, nb);
        // The field may be up to 48 bits wide, while a record number has 32.
        if ((v & recMask) > 0xFFFFFFFFu)
            return corrupt(offset, "record number out of range in a leaf");
        const std::uint32_t recno = static_cast<std::uint32_t>(v & recMask);
        // The first key has nothing to share, so a stored count is ignored here; it does, however,
        // rule out reusing the page below.
        std::size_t dup = i == 0 ? 0 : std::size_t((v >> recBits) & dupMask);
        const std::size_t trail = std::size_t((v >> (recBits + dupBits)) & trailMask);
        if (dup + trail > m_keyLength)
            return corrupt(offset, "key length out of range in a leaf");
        const std::size_t n = m_keyLength - dup - trail;
        // Compared before subtracting, because pos is unsigned and would wrap around instead of
        // going negative.
        if (pos < entriesEnd + n)
            return corrupt(offset, "leaf keys overlap the entries");
        pos -= n;
        // A key shares its first dup bytes with the key before it.
        char* key = node.keys.data() + i * m_keyLength;
        // The previous key is already expanded with its pads, so a dup that reaches into them
        // decodes correctly too.
        if (dup > 0)
            std::memcpy(key, key - m_keyLength, dup);
        std::memcpy(key + dup, page + pos, n);
        std::memset(key + dup + n, m_pad, trail);
        node.recnos[i] = recno;
        if (packedAsOurs) {
            // Ours means that both counts are as large as they can be. "SMYTH" after "SMITH"
            // stored with dup 1 decodes well, but we would write dup 2, so such a page is not
            // reused.
            const std::size_t nonTrail = m_keyLength - trail;
            const std::size_t dupLimit = std::min(nonTrail, m_keyLength - previousTrail);
            packedAsOurs = (nonTrail == 0 || key[nonTrail - 1] != m_pad) &&
                           (i == 0 ? ((v >> recBits) & dupMask) == 0
                                   : dup <= dupLimit && (dup == dupLimit || key[dup] != (key - m_keyLength)[dup]));
        }
        previousTrail = trail;
    }
    if (!inOrder(node))
        return corrupt(offset, "keys out of order in a leaf");
    // The entry size must also be the one we would choose. If anything differs, `packed` stays
    // empty and the first encodeChanged() packs the whole leaf.
    if (packedAsOurs && nb == entrySize(maxRecnoOf(node))) {
        node.packed.assign(page, page + kCdxPageSize);
        node.packedFrom = count;
        node.packedKeysBound = kCdxPageSize - pos;
        // As encode() counts it: a change finds the end of the keys from it.
        bytes::putLe16(node.packed.data() + 12, static_cast<std::uint32_t>(kLeafSpace - count * nb - (kCdxPageSize - pos)));
    }
    return node;
}

} // namespace platform::dbf
