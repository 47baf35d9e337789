// Reads and writes the 512-byte interior and leaf pages of one CDX tag.
//
// Interior page                         Leaf page
//   0  LE16 attribute (1 root)            0  LE16 attribute (2 leaf, 3 root leaf)
//   2  LE16 number of keys                2  LE16 number of keys
//   4  LE32 left sibling                  4  LE32 left sibling  (0xFFFFFFFF = none)
//   8  LE32 right sibling                 8  LE32 right sibling
//  12  entries: key, BE32 record,        12  LE16 free bytes
//      BE32 child offset                 14  LE32 record mask, 18 dup mask, 19 trail mask
//                                        20  record bits, 21 dup bits, 22 trail bits, 23 entry size
//                                        24  entries (LE, record | dup | trail), growing up;
//                                            key bytes growing down from 511
// Invariants of what we write:
//   1. recBits + dupBits + trailBits = 8 * entry size; dup/trail bits = bit length of keyLength.
//   2. The first key of a node has dup 0; dup never reaches into the previous key's pad bytes,
//      so that readers which do not keep those bytes decode the same keys.
#pragma once

#include "platform/dbf/cdx_node.h"
#include "platform/runtime/result.h"

#include <cstdint>

namespace platform::dbf {

class CdxNodeCodec {
public:
    CdxNodeCodec(std::uint16_t keyLength, char padByte);

    std::uint16_t keyLength() const { return m_keyLength; }
    char padByte() const { return m_pad; }
    // Most entries an interior page holds.
    std::size_t interiorCapacity() const { return 500 / (m_keyLength + 8u); }

    // Decodes a page read from `offset`; Corruption when counts, sizes or bit fields are impossible.
    Result<CdxNode> decode(const std::uint8_t* page, std::uint32_t offset) const;
    // Whether the node fits in one page.
    bool fits(const CdxNode& node) const;
    // Bytes a leaf needs for its entries and keys (at most 488 to fit).
    std::size_t leafBytes(const CdxNode& node) const;
    // Writes the page; requires fits(node).
    void encode(const CdxNode& node, std::uint8_t* page) const;
    // The same bytes, packing again only the leaf entries changed since the node's last
    // encodeChanged() (CdxNode::packedFrom): a change mostly moves one entry of a full leaf.
    void encodeChanged(const CdxNode& node, std::uint8_t* page) const;

    // Running size of a leaf being filled key by key (the tag build packs leaves with it).
    class LeafSizer {
    public:
        explicit LeafSizer(const CdxNodeCodec& codec) : m_codec(codec) {}
        // Adds the key after the ones added so far when the leaf still fits; an empty leaf always
        // takes it. `key` must stay valid until the next call.
        bool tryAdd(std::string_view key, std::uint32_t recno);
        void clear() { m_count = 0; m_keyBytes = 0; m_maxRecno = 0; }

    private:
        const CdxNodeCodec& m_codec;
        std::size_t m_count = 0;
        std::size_t m_keyBytes = 0;
        std::uint32_t m_maxRecno = 0;
        std::string_view m_previous;
        std::size_t m_previousTrail = 0;
    };

    static constexpr std::size_t kLeafSpace = 488;

private:
    std::size_t trailOf(std::string_view key) const;
    std::size_t dupOf(std::string_view previous, std::size_t previousTrail, std::string_view key,
                      std::size_t trail) const;
    std::size_t entrySize(std::uint32_t maxRecno) const;
    // Calls f(index, key, dup, trail) for the leaf entries [from, to) as they are packed;
    // `previousTrail` is the trail of the entry before `from`.
    template <typename F>
    void forEachPacked(const CdxNode& node, F&& f, std::size_t from, std::size_t to, std::size_t previousTrail) const;
    // Packs the leaf entries [from, to) into `page` with entry size `nb`, their keys below `pos`;
    // returns where the last key begins.
    std::size_t packEntries(const CdxNode& node, std::uint8_t* page, std::size_t nb, std::size_t from, std::size_t to,
                            std::size_t pos, std::size_t previousTrail) const;
    // Clears the bytes between the entries and the keys, which begin at `pos`, and writes the head.
    void finishLeaf(const CdxNode& node, std::uint8_t* page, std::size_t nb, std::size_t pos) const;
    // The leaf page again from the node's last one (CdxNode::packed), as far as no change reached.
    void repack(const CdxNode& node, std::uint8_t* page, std::size_t nb) const;
    struct PackedEntry {
        std::size_t bytes;  // of its key on the page
        std::size_t trail;
    };
    // Entry i of a leaf page packed by us with entry size nb.
    PackedEntry packedEntry(const std::uint8_t* page, std::size_t i, std::size_t nb) const;

    std::uint16_t m_keyLength;
    char m_pad;
    int m_countBits;  // dup bits = trail bits
};

} // namespace platform::dbf
