// An open file of the driver: positioned reads and writes and byte-range locks on one descriptor,
// every call through the file's Env.
#pragma once

#include "platform/dbf/env.h"
#include "platform/dbf/lock_scheme.h"
#include "platform/runtime/result.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::dbf {

class File {
public:
    using Mode = Env::OpenMode;

    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    static Result<File> open(Env& env, const std::string& path, Mode mode);

    bool isOpen() const { return m_fd >= 0; }
    const std::string& path() const { return m_path; }
    Env& env() const { return *m_env; }

    // Reads up to `size` bytes at `offset`; fewer only at the end of the file.
    Result<std::size_t> readAt(std::uint64_t offset, void* data, std::size_t size) const;
    // Reads exactly `size` bytes; Corruption when the file ends before.
    Status readExact(std::uint64_t offset, void* data, std::size_t size, std::string_view what) const;
    // readExact() by system call even where the file is mapped: for passes over a whole file,
    // every page of which would otherwise stay in this process's memory.
    Status readBulk(std::uint64_t offset, void* data, std::size_t size, std::string_view what) const;
    Status writeAt(std::uint64_t offset, const void* data, std::size_t size);
    Result<std::uint64_t> size() const;
    Status truncate(std::uint64_t size);
    Status sync();
    // Closing the descriptor ends every lock taken through it.
    void close();

    // Byte-range locks of this descriptor (open-file-description locks: two descriptors of one
    // process conflict like two processes). Locked when held elsewhere.
    Status tryLock(LockRange range, LockKind kind);
    // Retries for up to timeoutMs.
    Status lock(LockRange range, LockKind kind, int timeoutMs);
    Status unlock(LockRange range);
    Result<bool> heldElsewhere(LockRange range, LockKind kind);
    Status tryLockWholeFile(LockKind kind);
    // Whether another descriptor holds a flock() on this file.
    Result<bool> wholeFileLockedElsewhere();
    // Whether `path` names this open file (same device and inode).
    Result<bool> isAt(const std::string& path) const;
    // mappingSeesAllWrites() for this file; `openedForWriting` as it was opened.
    Result<bool> mappingSeesAllWrites(bool openedForWriting) const;
    // Maps the file shared, for writing too when `writable`. From then on the reads and writes
    // that lie inside the bytes known to be in the file copy through the mapping instead of making
    // system calls; the others (growing the file, past its known end) still make them. Only where
    // mappingSeesAllWrites() holds, and only for files that no process shortens while they are
    // mapped: a touched page past the end ends the process with SIGBUS.
    Status map(bool writable);
    // The mapping from byte 0, or null.
    const std::uint8_t* mapped() const { return m_map; }
    // Whether writeAt() of these bytes copies through the mapping (a kill can stop such a copy
    // half-way, a write call it cannot).
    bool writesThroughMapping(std::uint64_t offset, std::size_t size) const
    {
        return m_mapWritable && inMapping(offset, size);
    }

private:
    // Whether [offset, offset + size) may be copied through the mapping; grows it to the known end.
    bool inMapping(std::uint64_t offset, std::size_t size) const;
    Result<std::size_t> readCall(std::uint64_t offset, void* data, std::size_t size) const;
    Status exactly(const Result<std::size_t>& read, std::uint64_t offset, std::size_t size, std::string_view what) const;
    void noteEnd(std::uint64_t end) const;
    void unmap() const;

    Env* m_env = nullptr;
    int m_fd = -1;
    std::string m_path;
    // The mapping: its length, and how much of it is known to lie inside the file. Mutable, as
    // reads learn where the file ends.
    mutable std::uint8_t* m_map = nullptr;
    mutable std::size_t m_mapSize = 0;
    mutable std::uint64_t m_knownEnd = 0;
    bool m_mapWritable = false;
};

// A held byte-range lock, released when the object ends.
class ScopedLock {
public:
    ScopedLock() = default;
    ~ScopedLock();
    ScopedLock(ScopedLock&& other) noexcept;
    ScopedLock& operator=(ScopedLock&& other) noexcept;
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

    // Takes the lock, waiting for up to timeoutMs (0: one try). Requires: `file` outlives the lock.
    static Result<ScopedLock> take(File& file, LockRange range, LockKind kind, int timeoutMs);

    bool held() const { return m_file != nullptr; }
    Status release();

private:
    ScopedLock(File& file, LockRange range) : m_file(&file), m_range(range) {}

    File* m_file = nullptr;
    LockRange m_range;
};

bool fileExists(const std::string& path);

} // namespace platform::dbf
