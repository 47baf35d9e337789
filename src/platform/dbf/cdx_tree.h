// The B-tree of one CDX tag: search, walk, insert and remove entries (key bytes, record number).
// Entries are kept in ascending (key, record number) order; a descending tag only reads backwards.
//
// Every operation requires the file's index lock (CdxFile::lock) held by the caller. Damaged pages
// give Corruption; a change that fails leaves its pages unwritten (the caller discards them).
#pragma once

#include "platform/dbf/cdx_file.h"
#include "platform/dbf/cdx_node_codec.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dbf {

// One entry of a tag, with where it was last found (a hint, checked before use).
struct CdxPosition {
    std::string key;
    std::uint32_t recno = 0;
    std::uint32_t leaf = kCdxNoPage;
    std::size_t index = 0;

    bool atEnd() const { return leaf == kCdxNoPage; }
};

class CdxTree {
public:
    // Record number that sorts after every real one (upper bounds).
    static constexpr std::uint64_t kAfterAll = 0x100000000ULL;

    CdxTree(CdxFile& file, std::uint32_t headerOffset, std::uint16_t keyLength, char padByte);

    const CdxNodeCodec& codec() const { return m_codec; }
    std::uint32_t headerOffset() const { return m_headerOffset; }

    // First entry whose (first key.size() key bytes, record number) >= (key, recno); atEnd() if none.
    Result<CdxPosition> lowerBound(std::string_view key, std::uint64_t recno);
    Result<CdxPosition> first();
    Result<CdxPosition> last();
    // Neighbours of an entry; from a position whose entry has gone, the entries around its place.
    Result<CdxPosition> next(const CdxPosition& from);
    Result<CdxPosition> previous(const CdxPosition& from);

    // Adds the entry; no effect when it is already there.
    Status insert(std::string_view key, std::uint32_t recno);
    // Removes the entry; false when it was not there.
    Result<bool> remove(std::string_view key, std::uint32_t recno);
    // Whether any entry has exactly this key.
    Result<bool> containsKey(std::string_view key);
    // Number of entries (walks the leaf level).
    Result<std::uint64_t> count();
    // Adds the page of every node to `pages`, caching none; Corruption for a page met twice.
    Status collectPages(std::set<std::uint32_t>& pages);

private:
    // A node of a descent, its page and the entry taken there; the node stays valid for the
    // operation (cdx_file.h rule 5).
    struct Step {
        CdxNode* node;
        std::uint32_t offset;
        std::size_t index;
    };
    Result<CdxNode*> node(std::uint32_t offset) { return m_file.node(offset, m_codec); }
    Result<std::uint32_t> rootOffset();
    // Path from the root to the leaf where (key, recno) is or belongs; returns that leaf.
    Result<CdxNode*> descend(std::string_view key, std::uint64_t recno, std::vector<Step>& path);
    Result<CdxPosition> edge(bool wantLast);
    Result<CdxPosition> positionAt(CdxNode* leaf, std::size_t index);
    Result<CdxNode*> sibling(const CdxNode& from, bool right);
    bool hintValid(const CdxPosition& p);
    Result<std::uint32_t> newPage(const std::vector<Step>& path, std::uint32_t alsoInUse);
    Status splitAndPropagate(std::vector<Step>& path);
    Status fixParents(std::vector<Step>& path, std::size_t level);
    Status unlinkAndFree(CdxNode& n);

    CdxFile& m_file;
    std::uint32_t m_headerOffset;
    CdxNodeCodec m_codec;
    std::vector<Step> m_path;  // of the last descent, kept for its capacity
};

} // namespace platform::dbf
