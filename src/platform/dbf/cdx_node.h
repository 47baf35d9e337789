// One decoded node (512-byte page) of a CDX tag tree, interior or leaf.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dbf {

inline constexpr std::uint32_t kCdxPageSize = 512;
inline constexpr std::uint32_t kCdxNoPage = 0xFFFFFFFF;

// Entries are sorted by (key bytes, record number). An interior entry holds the greatest
// (key, record number) of its child's subtree and the child's page offset.
struct CdxNode {
    std::uint32_t offset = 0;  // byte offset of the page in the file
    bool leaf = true;
    bool root = false;
    std::uint32_t left = kCdxNoPage;
    std::uint32_t right = kCdxNoPage;
    std::uint16_t keyLength = 0;
    std::string keys;                    // count() keys of keyLength bytes, back to back
    std::vector<std::uint32_t> recnos;
    std::vector<std::uint32_t> children; // interior nodes only
    // A leaf's keys and record numbers change only through insert(), erase() and moveTail(), which
    // keep this an upper bound of the bytes its keys take packed on the page (CdxNodeCodec::fits);
    // the codec sets it exactly whenever it packs them.
    static constexpr std::size_t kUnknownSize = std::size_t(-1);
    mutable std::size_t packedKeysBound = kUnknownSize;
    // The leaf page as CdxNodeCodec::encodeChanged() last packed it (empty before); the entries
    // before packedFrom are unchanged since, and so are their packed bytes. packedEdits counts
    // the inserts and erases since (2: two or more); packedEditInserted tells which the one was.
    mutable std::vector<std::uint8_t> packed;
    mutable std::size_t packedFrom = 0;
    mutable int packedEdits = 0;
    mutable bool packedEditInserted = false;

    std::size_t count() const { return recnos.size(); }
    std::string_view key(std::size_t i) const
    {
        return std::string_view(keys).substr(i * keyLength, keyLength);
    }
    std::string_view lastKey() const { return key(count() - 1); }

    void insert(std::size_t i, std::string_view key, std::uint32_t recno, std::uint32_t child = 0);
    void erase(std::size_t i);
    // Moves entries [from, count) into the empty node `tail`.
    void moveTail(std::size_t from, CdxNode& tail);

private:
    void notePackedEdit(std::size_t i, bool inserted);
};

} // namespace platform::dbf
