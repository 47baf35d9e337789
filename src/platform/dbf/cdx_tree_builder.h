// Writes a whole tag tree bottom-up from sorted keys: full leaves, then full interior levels. The
// keys are read twice, once to plan the pages and once to encode them, and the pages go out in
// chunks of bounded size, so a tree of any size needs little memory.
#pragma once

#include "platform/dbf/cdx_file.h"
#include "platform/dbf/cdx_key_runs.h"
#include "platform/dbf/cdx_node_codec.h"
#include "platform/dbf/large_buffer.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::dbf {

class CdxTreeBuilder {
public:
    // Takes consecutive pages starting at byte `offset`.
    using PageSink = std::function<Status(std::uint32_t offset, const std::uint8_t* pages, std::size_t size)>;

    // For the sorted `keys`, which must outlive the builder.
    CdxTreeBuilder(const CdxNodeCodec& codec, const CdxKeyRuns& keys) : m_codec(codec), m_keys(keys) {}

    // Plans the pages of the tree.
    Status plan();
    // Requires: plan() done.
    std::uint32_t pageCount() const { return m_pages; }
    // Encodes the tree for pageCount() consecutive pages from byte `base`, handing them to `sink`
    // in order; returns the root node's offset.
    Result<std::uint32_t> encode(std::uint32_t base, const PageSink& sink) const;

private:
    CdxNodeCodec m_codec;
    const CdxKeyRuns& m_keys;
    std::size_t m_keyCount = 0;
    std::vector<std::size_t> m_leafStarts{0};
    std::uint32_t m_pages = 0;
};

} // namespace platform::dbf
