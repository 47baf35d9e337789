// A page next to the whole packing of the node it holds: a leaf packed again only where it changed,
// and every page a change writes, must give exactly those bytes.
#pragma once

#include "platform/dbf/cdx_node_codec.h"

#include <gtest/gtest.h>

#include <cstring>

namespace cdxtest {

inline ::testing::AssertionResult equalsWholePacking(const platform::dbf::CdxNodeCodec& codec,
                                                     const platform::dbf::CdxNode& node, const std::uint8_t* page)
{
    using platform::dbf::kCdxPageSize;
    std::uint8_t whole[kCdxPageSize];
    platform::dbf::CdxNode fresh = node;  // encode() notes the packed size in the node it packs
    codec.encode(fresh, whole);
    for (std::size_t b = 0; b < kCdxPageSize; ++b)
        if (page[b] != whole[b])
            return ::testing::AssertionFailure() << "byte " << b << " is " << int(page[b]) << ", a whole packing "
                                                 << int(whole[b]) << " (" << (node.leaf ? "leaf" : "interior") << ", "
                                                 << node.count() << " entries)";
    return ::testing::AssertionSuccess();
}

// encodeChanged() into a buffer that keeps nothing from before, next to a whole packing.
inline ::testing::AssertionResult packsAsAWhole(const platform::dbf::CdxNodeCodec& codec,
                                                const platform::dbf::CdxNode& node)
{
    std::uint8_t changed[platform::dbf::kCdxPageSize];
    std::memset(changed, 0xA5, sizeof changed);
    codec.encodeChanged(node, changed);
    return equalsWholePacking(codec, node, changed);
}

} // namespace cdxtest
