// The file system as the driver sees it. Every read, write, flush, rename, removal and lock of the
// driver's files goes through one Env object: the standard one does the real calls (EINTR retried,
// errno mapped once); a test passes its own to make any of them fail, or to kill the process at it.
#pragma once

#include "platform/dbf/lock_scheme.h"
#include "platform/runtime/result.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::dbf {

class Env {
public:
    enum class OpenMode {
        ReadOnly,
        ReadWrite,
        CreateNew, // read-write, fails when the file exists
        Temporary, // read-write, an unnamed file in the folder `path`, gone when closed
    };

    virtual ~Env() = default;
    // The real file system; lives as long as the process.
    static Env& standard();
    // The file system of tables opened without one of their own: `env` when given, else the
    // process default, which is standard() unless a test put its own in place (DefaultEnvScope).
    static Env& chosen(Env* env);

    virtual Result<int> open(const std::string& path, OpenMode mode);
    virtual void close(int fd);
    // Up to `size` bytes at `offset`; fewer only at the end of the file.
    virtual Result<std::size_t> read(int fd, std::uint64_t offset, void* data, std::size_t size,
                                     const std::string& path);
    virtual Status write(int fd, std::uint64_t offset, const void* data, std::size_t size, const std::string& path);
    virtual Status truncate(int fd, std::uint64_t size, const std::string& path);
    virtual Status sync(int fd, const std::string& path);
    virtual Status rename(const std::string& from, const std::string& to);
    // Removing a file that is not there succeeds.
    virtual Status remove(const std::string& path);
    virtual Status syncFolderOf(const std::string& path);

    // Byte-range lock of this descriptor (open-file-description lock), without waiting. Locked
    // when another descriptor, of this process or another, holds a conflicting lock.
    virtual Status tryLock(int fd, LockRange range, LockKind kind, const std::string& path);
    virtual Status unlock(int fd, LockRange range, const std::string& path);
    virtual Result<bool> heldElsewhere(int fd, LockRange range, LockKind kind, const std::string& path);
    // flock() on the whole file, without waiting; Locked when held elsewhere. Does nothing on NFS
    // and SMB mounts (see lock_scheme.h).
    virtual Status tryLockWholeFile(int fd, LockKind kind, const std::string& path);
    // Whether any descriptor other than `fd` holds a flock() on the file (from /proc/locks).
    virtual Result<bool> wholeFileLockedElsewhere(int fd, const std::string& path);

    // The first `size` bytes of the file mapped shared, for writing too when `writable`: other
    // processes' writes show in it as they happen. An error where the file cannot be mapped.
    virtual Result<std::uint8_t*> mapShared(int fd, std::size_t size, bool writable, const std::string& path);
    virtual void unmap(std::uint8_t* data, std::size_t size);
    // Reads and writes of a mapped file (File::map): copies out of and into its mapping.
    virtual Status readMapped(const std::uint8_t* from, void* to, std::size_t size, const std::string& path);
    virtual Status writeMapped(std::uint8_t* to, const void* from, std::size_t size, const std::string& path);
    // Type of the file system holding the file (statfs f_type).
    virtual Result<std::uint64_t> fileSystemType(int fd, const std::string& path);
};

// Whether a shared mapping of a file on a file system of this type shows every process's writes
// at once: on local file systems, whose processes share the page cache of this machine. Not so on
// network and cluster file systems (NFS, SMB, FUSE, ...), whose clients cache pages each on their
// own and re-read only when a lock tells them to, nor on overlayfs for a file opened read-only
// (its mapping stays on the lower layer when a writer copies the file up). Unknown types count as
// not local.
bool mappingSeesAllWrites(std::uint64_t fileSystemType, bool openedForWriting);

// Makes `env` the process default for its lifetime: for tests whose tables are opened deep inside
// the program's classes. Not for concurrent use.
class DefaultEnvScope {
public:
    explicit DefaultEnvScope(Env& env);
    ~DefaultEnvScope();
    DefaultEnvScope(const DefaultEnvScope&) = delete;
    DefaultEnvScope& operator=(const DefaultEnvScope&) = delete;

private:
    Env* m_previous;
};

// Error for a failed system call, with errno's text.
Error systemError(const std::string& what, const std::string& path, int error);

} // namespace platform::dbf
