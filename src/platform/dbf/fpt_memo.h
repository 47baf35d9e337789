// A FoxPro FPT memo file.
//
// Header (first 512 bytes, integers big-endian):
//   off size meaning
//   0   4    next free block (where the next new memo goes)
//   6   2    block size in bytes (64 for new files)
// Block b starts at b * blockSize; a memo is 8 header bytes + data in consecutive blocks:
//   0   4    type (1 = text)
//   4   4    data length
// Invariants:
//   1. Allocation re-reads the header under the memo lock (byte 0 of the FPT), writes the data,
//      then the new next-free value; a crash in between only leaves unused blocks.
//   2. A memo that needs no more blocks than it occupies is overwritten in place; a bigger one
//      goes to new blocks and the old ones are abandoned (no free list; pack reclaims them).
//   3. An empty memo has no block (pointer 0).
#pragma once

#include "platform/dbf/file.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::dbf {

class FptMemo {
public:
    static constexpr std::uint32_t kHeaderSize = 512;
    static constexpr std::uint32_t kDefaultBlockSize = 64;

    static Status create(const std::string& path, std::uint32_t blockSize = kDefaultBlockSize);
    static Result<FptMemo> open(const std::string& path, bool readOnly, int lockTimeoutMs);

    std::uint32_t blockSize() const { return m_blockSize; }
    const std::string& path() const { return m_file.path(); }

    // The memo at `block`; "" for block 0. Corruption when the block lies past the end.
    Result<std::string> read(std::uint32_t block) const;
    // Stores `data` replacing the memo at `oldBlock` (0 = none); returns the block to point to.
    Result<std::uint32_t> write(std::uint32_t oldBlock, std::string_view data);
    // Back to an empty memo file.
    Status reset();
    Status sync() { return m_file.sync(); }

private:
    FptMemo(File file, std::uint32_t blockSize, int lockTimeoutMs);
    Result<std::uint32_t> blocksUsedAt(std::uint32_t block) const;
    std::uint32_t blocksFor(std::size_t dataSize) const;

    File m_file;
    std::uint32_t m_blockSize;
    int m_lockTimeoutMs;
};

} // namespace platform::dbf
