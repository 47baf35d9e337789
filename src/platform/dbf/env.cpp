/*
 * Wraps the Linux calls for files, locks and mappings and turns a failed one into an error value
 * while its errno is still valid. A table gets its Env through chosen(), which falls back from the
 * argument to the process default and then to standard(). open() hands out a plain descriptor that
 * the caller passes to the later calls and gives back to close(); the path that goes with a
 * descriptor serves only error texts. Locks come in two kinds, byte ranges and flock() on the
 * whole file. Before mapping, fileSystemType() and mappingSeesAllWrites() tell whether a shared
 * mapping shows other processes' writes.
 */
#include "platform/dbf/env.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace platform::dbf {

namespace {

// Super block magic numbers of mounts where flock() becomes a byte-range lock.
constexpr long kNfsMagic = 0x6969;
constexpr long kSmbMagic = 0x517B;
// The cast gives the constant the type that flockIsByteRange() converts f_type to, so both sides
// compare as long.
constexpr long kCifsMagic = static_cast<long>(0xFF534D42);
constexpr long kSmb2Magic = static_cast<long>(0xFE534D42);

// Requires a call that reports failure as a negative result with errno set. The callable runs
// again from the start, so it must be repeatable.
template <typename Call>
auto retryEintr(Call call)
{
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

std::string rangeText(LockRange range)
{
    return "lock byte " + std::to_string(range.start) + " length " + std::to_string(range.length);
}

// The start counts from byte 0 of the file, not from the descriptor's position. To fcntl() a
// length of 0 means up to the end of the file, however far it grows.
struct flock makeLock(LockRange range, short type)
{
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(range.start);
    fl.l_len = static_cast<off_t>(range.length);
    fl.l_pid = 0; // required for OFD locks
    return fl;
}

short typeOf(LockKind kind)
{
    return kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
}

// A failed query counts as "no", so tryLockWholeFile() then goes on to call flock().
bool flockIsByteRange(int fd)
{
    struct statfs fs {};
    if (retryEintr([&] { return ::fstatfs(fd, &fs); }) != 0)
        return false;
    const long type = static_cast<long>(fs.f_type);
    return type == kNfsMagic || type == kSmbMagic || type == kCifsMagic || type == kSmb2Magic;
}

constexpr std::uint64_t kOverlayMagic = 0x794C7630;

// Local file systems: every process reads and writes the same page cache.
constexpr std::uint64_t kLocalFileSystems[] = {
    0xEF53,      // ext2, ext3, ext4
    0x58465342,  // xfs
    0x9123683E,  // btrfs
    0x01021994,  // tmpfs
    0x858458F6,  // ramfs
    0xF2F52010,  // f2fs
    0x2FC12FC1,  // zfs
    kOverlayMagic,
    0x3153464A,  // jfs
    0x52654973,  // reiserfs
    0xCA451A4E,  // bcachefs
};

} // namespace

bool mappingSeesAllWrites(std::uint64_t fileSystemType, bool openedForWriting)
{
    // Must come before the search: overlayfs is in the list, so a file opened read-only there
    // would otherwise pass. 0xEF53 gives true in both open modes, 0x6969 (NFS) gives false in
    // both.
    if (fileSystemType == kOverlayMagic && !openedForWriting)
        return false;
    return std::find(std::begin(kLocalFileSystems), std::end(kLocalFileSystems), fileSystemType) !=
           std::end(kLocalFileSystems);
}

// Takes the error number as an argument because errno may have changed by the time of the call;
// syncFolderOf() saves it before closing its descriptor.
Error systemError(const std::string& what, const std::string& path, int error)
{
    ErrorCode code = ErrorCode::IoError;
    if (error == ENOENT)
        code = ErrorCode::NotFound;
    else if (error == EROFS || error == EACCES || error == EPERM)
        code = ErrorCode::ReadOnly;
    return makeError(code, what + ": " + std::strerror(error), path);
}

Env& Env::standard()
{
    static Env env;
    return env;
}

namespace {
// Null means that no scope is active and chosen() uses standard().
std::atomic<Env*> processDefaultEnv{nullptr};
}

Env& Env::chosen(Env* env)
{
    if (env)
        return *env;
    Env* byDefault = processDefaultEnv.load();
    return byDefault ? *byDefault : standard();
}

// Remembers the default it replaces, so scopes can nest; they must end in reverse order, or an
// outer Env that is already gone could be put back.
DefaultEnvScope::DefaultEnvScope(Env& env) : m_previous(processDefaultEnv.exchange(&env)) {}

DefaultEnvScope::~DefaultEnvScope()
{
    processDefaultEnv.store(m_previous);
}

namespace {

// A new file in `folder` whose name is removed at once; -1 with errno set on failure.
int namedThenUnlinked(const std::string& folder)
{
    std::string name = folder + "/telv-XXXXXX";
    // mkostemp() replaces the X's inside the string itself, so unlink() below removes the name
    // that was really created. The file lives on without a name until its descriptor is closed.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0)
        ::unlink(name.c_str());
    return fd;
}

} // namespace

Result<int> Env::open(const std::string& path, OpenMode mode)
{
    // Keeps the descriptor out of programs started with exec; a copy there would keep its locks
    // held after this process closed its own.
    int flags = O_CLOEXEC;
    switch (mode) {
    case OpenMode::ReadOnly: flags |= O_RDONLY; break;
    case OpenMode::ReadWrite: flags |= O_RDWR; break;
    case OpenMode::CreateNew: flags |= O_RDWR | O_CREAT | O_EXCL; break;
    // Here `path` is a folder. With O_TMPFILE, O_EXCL does not test for an existing file but
    // forbids giving this one a name later.
    case OpenMode::Temporary: flags |= O_RDWR | O_TMPFILE | O_EXCL; break;
    }
    int fd = retryEintr([&] { return ::open(path.c_str(), flags, mode == OpenMode::Temporary ? 0600 : 0666); });
    // Only these errors lead to the named file; others, such as ENOENT for a missing folder, are
    // reported as they are. If the second attempt fails too, the errno reported below is that of
    // mkostemp().
    if (fd < 0 && mode == OpenMode::Temporary && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        fd = namedThenUnlinked(path);  // a file system without unnamed files
    if (fd < 0)
        return systemError(mode == OpenMode::ReadOnly || mode == OpenMode::ReadWrite ? "cannot open file" : "cannot create file",
                           path, errno);
    return fd;
}

// Not retried on EINTR: Linux has released the descriptor even then, and a second close could hit
// a file that another thread has just opened under the same number.
void Env::close(int fd)
{
    ::close(fd);
}

// pread() may return less than asked before the end of the file, so only a result of 0 ends the
// loop early. Reading 100 bytes at offset 950 of a 1000-byte file gets 50, then 0 at offset 1000,
// and returns 50.
Result<std::size_t> Env::read(int fd, std::uint64_t offset, void* data, std::size_t size, const std::string& path)
{
    auto* out = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = retryEintr([&] {
            return ::pread(fd, out + done, size - done, static_cast<off_t>(offset + done));
        });
        if (n < 0)
            return systemError("read failed", path, errno);
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// Continues after a partial write from the first byte not yet written. On an error the bytes of
// earlier rounds stay in the file.
Status Env::write(int fd, std::uint64_t offset, const void* data, std::size_t size, const std::string& path)
{
    const auto* in = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = retryEintr([&] {
            return ::pwrite(fd, in + done, size - done, static_cast<off_t>(offset + done));
        });
        if (n < 0)
            return systemError("write failed", path, errno);
        done += static_cast<std::size_t>(n);
    }
    return success();
}

// Also lengthens a file when `size` is past its end; the added bytes read as zeros.
Status Env::truncate(int fd, std::uint64_t size, const std::string& path)
{
    if (retryEintr([&] { return ::ftruncate(fd, static_cast<off_t>(size)); }) != 0)
        return systemError("cannot truncate file", path, errno);
    return success();
}

Status Env::sync(int fd, const std::string& path)
{
    // fdatasync() flushes the data and what is needed to read it back, such as a new file size,
    // but not the time stamps.
    if (retryEintr([&] { return ::fdatasync(fd); }) != 0)
        return systemError("cannot flush file", path, errno);
    return success();
}

// Replaces an existing `to` in one step. The new name is sure to survive a power failure only
// after syncFolderOf().
Status Env::rename(const std::string& from, const std::string& to)
{
    if (::rename(from.c_str(), to.c_str()) != 0)
        return systemError("cannot rename to " + to, from, errno);
    return success();
}

Status Env::remove(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return systemError("cannot remove file", path, errno);
    return success();
}

// A file's own sync does not cover its folder entry, so creating, renaming or removing a file
// needs this call to be durable.
Status Env::syncFolderOf(const std::string& path)
{
    std::string dir = std::filesystem::path(path).parent_path().string();
    // A bare name such as "a.dbf" has no parent part and lies in the current folder.
    if (dir.empty())
        dir = ".";
    const int fd = retryEintr([&] { return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        return systemError("cannot open folder", dir, errno);
    const int rc = retryEintr([&] { return ::fsync(fd); });
    // Saved before close(), which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (rc != 0)
        return systemError("cannot flush folder", dir, error);
    return success();
}

Status Env::tryLock(int fd, LockRange range, LockKind kind, const std::string& path)
{
    struct flock fl = makeLock(range, typeOf(kind));
    if (retryEintr([&] { return ::fcntl(fd, F_OFD_SETLK, &fl); }) == 0)
        return success();
    // fcntl() may report a conflict with either value. Only this case becomes Locked, the code on
    // which File::lock() tries again; other errors end its wait at once.
    if (errno == EAGAIN || errno == EACCES)
        return makeError(ErrorCode::Locked, "locked by another user", path + ", " + rangeText(range));
    return makeError(ErrorCode::IoError, std::string("lock failed: ") + std::strerror(errno),
                     path + ", " + rangeText(range));
}

Status Env::unlock(int fd, LockRange range, const std::string& path)
{
    // Unlocking a range that is not held succeeds too.
    struct flock fl = makeLock(range, F_UNLCK);
    if (retryEintr([&] { return ::fcntl(fd, F_OFD_SETLK, &fl); }) != 0)
        return makeError(ErrorCode::IoError, std::string("unlock failed: ") + std::strerror(errno),
                         path + ", " + rangeText(range));
    return success();
}

// Takes no lock: the kernel overwrites `fl` with a conflicting lock, or sets its type to F_UNLCK
// when there is none. Locks of this same descriptor do not conflict. The answer may be outdated as
// soon as it is returned.
Result<bool> Env::heldElsewhere(int fd, LockRange range, LockKind kind, const std::string& path)
{
    struct flock fl = makeLock(range, typeOf(kind));
    if (retryEintr([&] { return ::fcntl(fd, F_OFD_GETLK, &fl); }) != 0)
        return makeError(ErrorCode::IoError, std::string("lock query failed: ") + std::strerror(errno),
                         path + ", " + rangeText(range));
    return fl.l_type != F_UNLCK;
}

Status Env::tryLockWholeFile(int fd, LockKind kind, const std::string& path)
{
    // On these mounts flock() would turn into a byte-range lock over the whole file and collide
    // with the ranges taken by tryLock().
    if (flockIsByteRange(fd))
        return success();
    const int operation = (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    if (retryEintr([&] { return ::flock(fd, operation); }) == 0)
        return success();
    if (errno == EWOULDBLOCK)
        return makeError(ErrorCode::Locked, "locked by another program", path + ", whole file");
    return makeError(ErrorCode::IoError, std::string("lock failed: ") + std::strerror(errno), path + ", whole file");
}

Result<bool> Env::wholeFileLockedElsewhere(int fd, const std::string& path)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return systemError("cannot stat file", path, errno);
    // Lines read "1: FLOCK  ADVISORY  READ 1234 08:01:5678 0 EOF"; the file is major:minor:inode.
    char id[64];
    // The kernel prints the device numbers in hexadecimal with at least two digits and the inode
    // in decimal: device 8:17, inode 5678 gives "08:11:5678".
    std::snprintf(id, sizeof id, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream in(line);
        std::string number, kind, mode, type, pid, file;
        in >> number >> kind;
        // In a waiting request the arrow stands before the kind and shifts the later columns by
        // one.
        if (kind == "->")
            in >> kind;  // a waiting request
        in >> mode >> type >> pid >> file;
        if (kind == "FLOCK" && file == id)
            return true;
    }
    return false;
}

// `size` must not be 0 but may exceed the file's length; pages wholly past the end must not be
// touched until the file has grown. The mapping stays valid after the descriptor is closed.
Result<std::uint8_t*> Env::mapShared(int fd, std::size_t size, bool writable, const std::string& path)
{
    void* data = ::mmap(nullptr, size, writable ? PROT_READ | PROT_WRITE : PROT_READ, MAP_SHARED, fd, 0);
    if (data == MAP_FAILED)
        return systemError("cannot map file", path, errno);
    return static_cast<std::uint8_t*>(data);
}

void Env::unmap(std::uint8_t* data, std::size_t size)
{
    ::munmap(data, size);
}

// Does no range check; File::inMapping() has to approve the bytes first. The same holds for
// writeMapped().
Status Env::readMapped(const std::uint8_t* from, void* to, std::size_t size, const std::string&)
{
    std::memcpy(to, from, size);
    return success();
}

Status Env::writeMapped(std::uint8_t* to, const void* from, std::size_t size, const std::string&)
{
    std::memcpy(to, from, size);
    // Other processes see the stores of one write before those of the next.
    std::atomic_thread_fence(std::memory_order_release);
    return success();
}

// Going through 32 bits stops sign extension: a signed 0x9123683E (btrfs) would widen to
// 0xFFFFFFFF9123683E and miss its entry in kLocalFileSystems.
Result<std::uint64_t> Env::fileSystemType(int fd, const std::string& path)
{
    struct statfs fs {};
    if (retryEintr([&] { return ::fstatfs(fd, &fs); }) != 0)
        return systemError("cannot query the file system", path, errno);
    // f_type is signed on some ABIs; the magic numbers are 32-bit patterns.
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(fs.f_type));
}

} // namespace platform::dbf
