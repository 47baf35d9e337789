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

// Read-only shared mapping of the first bytes of a file (Env::mapShared); unmapped when it ends.
class FileView {
public:
    FileView() = default;
    FileView(Env& env, const std::uint8_t* data, std::size_t size) : m_env(&env), m_data(data), m_size(size) {}
    ~FileView();
    FileView(FileView&& other) noexcept;
    FileView& operator=(FileView&& other) noexcept;
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;

    const std::uint8_t* data() const { return m_data; }

private:
    void reset();

    Env* m_env = nullptr;
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};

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
    Result<FileView> mapShared(std::size_t size) const;

private:
    Env* m_env = nullptr;
    int m_fd = -1;
    std::string m_path;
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
