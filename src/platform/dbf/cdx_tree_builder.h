// Writes a whole tag tree bottom-up from sorted keys: full leaves, then full interior levels.
#pragma once

#include "platform/dbf/cdx_file.h"
#include "platform/dbf/cdx_key_sorter.h"
#include "platform/dbf/cdx_node_codec.h"
#include "platform/dbf/large_buffer.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <vector>

namespace platform::dbf {

class CdxTreeBuilder {
public:
    // Plans the pages of a tree of the sorted `keys`, which must outlive the builder.
    CdxTreeBuilder(const CdxNodeCodec& codec, const CdxKeySorter& keys);

    std::uint32_t pageCount() const { return m_pages; }
    // Encodes the tree for pageCount() consecutive pages from byte `base` into `pages`; returns
    // the root node's offset. Touches no file, so several trees can be encoded at once.
    std::uint32_t encode(std::uint32_t base, LargeVector<std::uint8_t>& pages) const;

    // Requires: file locked and writable; keys sorted. Writes the pages at the end of the file
    // and returns the root node's offset.
    static Result<std::uint32_t> build(CdxFile& file, const CdxNodeCodec& codec, const CdxKeySorter& keys);

private:
    CdxNodeCodec m_codec;
    const CdxKeySorter& m_keys;
    std::vector<std::size_t> m_leafStarts{0};
    std::uint32_t m_pages = 0;
};

} // namespace platform::dbf
