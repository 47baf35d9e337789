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
//   1. Allocation re-reads the header under the memo lock (lock_scheme.h), writes the data at the
//      next free block, then the new next-free value; a crash in between only leaves unused blocks.
//   2. A memo is never overwritten: a changed memo goes to new blocks and the old ones are
//      abandoned (no free list; pack reclaims them). The record that points at a memo is written
//      after it, so until then the record and its old memos stay together, intact.
//   3. An empty memo has no block (pointer 0).
#pragma once

#include "platform/dbf/file.h"
#include "platform/runtime/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::dbf {

// Codec of the header's fields.
struct FptHeader {
    static constexpr std::uint32_t kSize = 512;
    static constexpr std::uint32_t kDefaultBlockSize = 64;

    std::uint32_t nextFree = 0;
    std::uint32_t blockSize = kDefaultBlockSize;

    // From the first 8 bytes; Corruption for a block size of 0.
    static Result<FptHeader> decode(const unsigned char* bytes, const std::string& path);
    // The whole 512-byte header.
    std::string encode() const;
    // The first block after the header.
    std::uint32_t firstBlock() const { return (kSize + blockSize - 1) / blockSize; }
};

class FptMemo {
public:
    // Writes an empty memo file at `path`, which must not exist.
    static Status create(Env& env, const std::string& path, std::uint32_t blockSize = FptHeader::kDefaultBlockSize);
    static Result<FptMemo> open(Env& env, const std::string& path, bool readOnly, int lockTimeoutMs);

    std::uint32_t blockSize() const { return m_blockSize; }
    const std::string& path() const { return m_file.path(); }

    // The memo at `block`; "" for block 0. Corruption when the block lies past the end.
    Result<std::string> read(std::uint32_t block) const;
    // Stores `data` in new blocks (invariant 2) and returns the first; 0 for empty data.
    Result<std::uint32_t> write(std::string_view data);
    Status sync() { return m_file.sync(); }

    // Memos stored one after another in a memo file that nobody else uses yet (the new memo file
    // beside a table being rewritten): their blocks go out in large writes, and the next free
    // block once, at finish(). Until then the file's header does not count them.
    class Appender {
    public:
        explicit Appender(FptMemo& memo) : m_memo(memo) {}
        // The first block of `data` (0 for empty data), as write() would give it.
        Result<std::uint32_t> add(std::string_view data);
        Status finish();

    private:
        Status flush();

        FptMemo& m_memo;
        std::uint64_t m_next = 0;  // block of the next memo; 0 until the header was read
        std::uint64_t m_bufferStart = 0;
        std::string m_buffer;
    };

private:
    FptMemo(File file, std::uint32_t blockSize, int lockTimeoutMs);
    std::uint32_t blocksFor(std::size_t dataSize) const;

    File m_file;
    std::uint32_t m_blockSize;
    int m_lockTimeoutMs;
};

} // namespace platform::dbf
