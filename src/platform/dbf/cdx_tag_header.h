// The 1024-byte header of a CDX tag; the file's first header describes the tag directory and holds
// the file's bookkeeping.
//
//   0  LE32 root node offset         12  LE16 key length      494  8  collation name (0 = machine)
//   4  LE32 free list head (file)    14  1    options          502  LE16 1 = descending
//   8  BE32 change counter (file)    15  1    signature 0x01   504  LE16 FOR position, 506 FOR length
//  24  LE32 repair mark (file; ours, 0 in other programs' files)  508  LE16 key position, 510 key length
//   512  expression pool: key text NUL, FOR text NUL
// The repair mark is set while a change is being written and stays set when writing it failed or
// the writer died: the trees may then be torn and are rebuilt from the table (cdx_file.h).
#pragma once

#include "platform/runtime/result.h"

#include <cstdint>
#include <string>

namespace platform::dbf {

inline constexpr std::uint32_t kCdxHeaderSize = 1024;

struct CdxTagHeader {
    enum Option : std::uint8_t {
        Unique = 0x01,
        NullPrefix = 0x02,  // keys of a nullable field carry a prefix byte
        HasFor = 0x08,
        Compact = 0x20,
        Compound = 0x40,
        Directory = 0x80,
    };

    // The file's bookkeeping in the first bytes of the file header, re-read at every index lock.
    struct State {
        static constexpr std::size_t kSize = 28;
        static constexpr std::size_t kRepairMarkAt = 24;  // the mark's 4 bytes end the bookkeeping
        std::uint32_t freeList = 0;  // 0 or 0xFFFFFFFF = empty
        std::uint32_t counter = 0;
        bool repairMark = false;

        static State decode(const std::uint8_t* bytes);  // kSize bytes from offset 0
        // Writes the fields into `bytes` (kSize bytes from offset 0), leaving the others.
        void encodeInto(std::uint8_t* bytes) const;
    };

    std::uint32_t root = 0;
    State state;                  // file header only
    std::uint16_t keyLength = 0;
    std::uint8_t options = Compact | Compound;
    bool descending = false;
    bool machineCollation = true;
    std::string keyExpression;
    std::string forExpression;

    bool unique() const { return options & Unique; }

    // Corruption when the signature, key length or expression pool make no sense.
    static Result<CdxTagHeader> decode(const std::uint8_t* bytes, std::uint32_t offset);
    void encode(std::uint8_t* bytes) const;  // 1024 bytes
};

} // namespace platform::dbf
