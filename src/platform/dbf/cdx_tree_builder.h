// Writes a whole tag tree bottom-up from sorted keys: full leaves, then full interior levels.
#pragma once

#include "platform/dbf/cdx_file.h"
#include "platform/dbf/cdx_key_sorter.h"
#include "platform/dbf/cdx_node_codec.h"
#include "platform/runtime/result.h"

namespace platform::dbf {

class CdxTreeBuilder {
public:
    // Requires: file locked and writable; keys sorted. Writes the pages at the end of the file
    // and returns the root node's offset.
    static Result<std::uint32_t> build(CdxFile& file, const CdxNodeCodec& codec, const CdxKeySorter& keys);
};

} // namespace platform::dbf
