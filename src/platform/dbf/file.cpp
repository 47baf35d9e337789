/*
 * Keeps one descriptor and, after map(), a shared mapping of the same file; readAt() and writeAt()
 * choose between the two. inMapping() decides: bytes below m_knownEnd are copied through the
 * mapping, which it enlarges when needed, and the rest go through the Env's read and write calls.
 * Those calls and size() update m_knownEnd, so bytes just appended can go through the mapping next
 * time. Moving a File hands over its descriptor and mapping. ScopedLock holds a pointer to a File
 * and gives its range back through it.
 */
#include "platform/dbf/file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <utility>

namespace platform::dbf {
namespace {

// Room to grow: a new mapping is made only when the file has doubled.
std::size_t mappingLength(std::uint64_t fileSize)
{
    constexpr std::uint64_t kStep = 1 << 20;
    // Twice the file size, at least 1 MiB, rounded up to a whole MiB: an empty file gets 1 MiB,
    // 700,000 bytes get 2 MiB, 3 MiB get 6 MiB.
    return std::size_t((std::max(fileSize * 2, kStep) + kStep - 1) / kStep * kStep);
}

} // namespace

File::~File()
{
    close();
}

// The source keeps neither descriptor nor mapping, so its destructor releases nothing. Its other
// mapping fields may stay as they are, since they count only while m_map is set.
File::File(File&& other) noexcept
    : m_env(other.m_env), m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path)),
      m_map(std::exchange(other.m_map, nullptr)), m_mapSize(other.m_mapSize), m_knownEnd(other.m_knownEnd),
      m_mapWritable(other.m_mapWritable)
{
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        // Releases this object's own mapping and descriptor while m_env is still the Env they came
        // from.
        close();
        m_env = other.m_env;
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_map = std::exchange(other.m_map, nullptr);
        m_mapSize = other.m_mapSize;
        m_knownEnd = other.m_knownEnd;
        m_mapWritable = other.m_mapWritable;
    }
    return *this;
}

Result<File> File::open(Env& env, const std::string& path, Mode mode)
{
    auto fd = env.open(path, mode);
    if (!fd)
        return fd.error();
    File file;
    file.m_env = &env;
    file.m_fd = *fd;
    file.m_path = path;
    return file;
}

Result<std::size_t> File::readAt(std::uint64_t offset, void* data, std::size_t size) const
{
    // inMapping() may replace m_map, so the address must be computed after it, here and in
    // writeAt().
    if (inMapping(offset, size)) {
        if (Status s = m_env->readMapped(m_map + offset, data, size, m_path); !s)
            return s.error();
        return size;
    }
    return readCall(offset, data, size);
}

Result<std::size_t> File::readCall(std::uint64_t offset, void* data, std::size_t size) const
{
    auto read = m_env->read(m_fd, offset, data, size, m_path);
    // Only bytes read prove the file that long: a read from past its end returns none.
    if (read && *read > 0)
        noteEnd(offset + *read);
    return read;
}

Status File::readExact(std::uint64_t offset, void* data, std::size_t size, std::string_view what) const
{
    return exactly(readAt(offset, data, size), offset, size, what);
}

Status File::readBulk(std::uint64_t offset, void* data, std::size_t size, std::string_view what) const
{
    return exactly(readCall(offset, data, size), offset, size, what);
}

Status File::exactly(const Result<std::size_t>& read, std::uint64_t offset, std::size_t size, std::string_view what) const
{
    if (!read)
        return read.error();
    // A short read is an error here, unlike in readAt(). The message gives the offset where the
    // read began, not where the file ends.
    if (*read != size)
        return makeError(ErrorCode::Corruption, "file ends inside " + std::string(what),
                         m_path + " at byte " + std::to_string(offset));
    return success();
}

Status File::writeAt(std::uint64_t offset, const void* data, std::size_t size)
{
    // A write that reaches past the known end has to be a system call, because a store into the
    // mapping cannot lengthen the file.
    if (m_mapWritable && inMapping(offset, size))
        return m_env->writeMapped(m_map + offset, data, size, m_path);
    Status written = m_env->write(m_fd, offset, data, size, m_path);
    if (written)
        noteEnd(offset + size);
    return written;
}

Result<std::uint64_t> File::size() const
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return systemError("cannot stat file", m_path, errno);
    // Sets the known end exactly, so it can also go down, while noteEnd() only raises it.
    if (m_map)
        m_knownEnd = static_cast<std::uint64_t>(st.st_size);
    return static_cast<std::uint64_t>(st.st_size);
}

Status File::truncate(std::uint64_t size)
{
    Status cut = m_env->truncate(m_fd, size, m_path);
    // Failed or not, the file may now end at `size`.
    m_knownEnd = std::min(m_knownEnd, size);
    return cut;
}

Status File::sync()
{
    return m_env->sync(m_fd, m_path);
}

// May be called again, and on a default-constructed File: with no mapping and m_fd at -1, m_env is
// not used.
void File::close()
{
    unmap();
    if (m_fd >= 0)
        m_env->close(m_fd);
    m_fd = -1;
}

Status File::tryLock(LockRange range, LockKind kind)
{
    return m_env->tryLock(m_fd, range, kind, m_path);
}

// Tries before it looks at the clock, so a timeout of 0 still makes one attempt. Errors other than
// Locked return at once. The last pause is not cut to the deadline, so the wait can run slightly
// over.
Status File::lock(LockRange range, LockKind kind, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    auto pause = std::chrono::microseconds(20);
    for (;;) {
        Status status = tryLock(range, kind);
        if (status.ok() || status.error().code != ErrorCode::Locked || Clock::now() >= deadline)
            return status;
        std::this_thread::sleep_for(pause);
        // Pauses grow 20, 40, 80 up to 1280 microseconds and then stay at 2000: short conflicts
        // end quickly, long ones cost little processor time.
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
}

Status File::unlock(LockRange range)
{
    return m_env->unlock(m_fd, range, m_path);
}

Result<bool> File::heldElsewhere(LockRange range, LockKind kind)
{
    return m_env->heldElsewhere(m_fd, range, kind, m_path);
}

Status File::tryLockWholeFile(LockKind kind)
{
    return m_env->tryLockWholeFile(m_fd, kind, m_path);
}

Result<bool> File::wholeFileLockedElsewhere()
{
    return m_env->wholeFileLockedElsewhere(m_fd, m_path);
}

// Tells whether the name still leads to this file or to another one put in its place, for example
// by a rename. A missing name is a plain false, not an error.
Result<bool> File::isAt(const std::string& path) const
{
    struct stat mine {};
    if (::fstat(m_fd, &mine) != 0)
        return systemError("cannot stat file", m_path, errno);
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0) {
        if (errno == ENOENT)
            return false;
        return systemError("cannot stat file", path, errno);
    }
    return mine.st_dev == named.st_dev && mine.st_ino == named.st_ino;
}

ScopedLock::~ScopedLock()
{
    (void)release();
}

// The pointer is to the File object, not to its descriptor, so the File must not be moved while a
// lock on it is held.
ScopedLock::ScopedLock(ScopedLock&& other) noexcept : m_file(other.m_file), m_range(other.m_range)
{
    other.m_file = nullptr;
}

ScopedLock& ScopedLock::operator=(ScopedLock&& other) noexcept
{
    if (this != &other) {
        (void)release();
        m_file = other.m_file;
        m_range = other.m_range;
        other.m_file = nullptr;
    }
    return *this;
}

Result<ScopedLock> ScopedLock::take(File& file, LockRange range, LockKind kind, int timeoutMs)
{
    Status locked = timeoutMs > 0 ? file.lock(range, kind, timeoutMs) : file.tryLock(range, kind);
    if (!locked)
        return locked.error();
    return ScopedLock(file, range);
}

Status ScopedLock::release()
{
    if (!m_file)
        return success();
    File* file = m_file;
    // Cleared before unlocking, so the range is given back at most once: after a failed unlock,
    // neither a second call nor the destructor tries again.
    m_file = nullptr;
    return file->unlock(m_range);
}

Result<bool> File::mappingSeesAllWrites(bool openedForWriting) const
{
    auto type = m_env->fileSystemType(m_fd, m_path);
    if (!type)
        return type.error();
    return platform::dbf::mappingSeesAllWrites(*type, openedForWriting);
}

Status File::map(bool writable)
{
    auto size = this->size();
    if (!size)
        return size.error();
    const std::size_t length = mappingLength(*size);
    auto data = m_env->mapShared(m_fd, length, writable, m_path);
    if (!data)
        return data.error();
    // The old mapping goes only after the new one exists, so a failed map() leaves the File as
    // usable as before.
    unmap();
    m_map = *data;
    m_mapSize = length;
    // Needed for a first map(): size() above leaves m_knownEnd alone while there is no mapping.
    m_knownEnd = *size;
    m_mapWritable = writable;
    return success();
}

void File::unmap() const
{
    if (m_map)
        m_env->unmap(m_map, m_mapSize);
    m_map = nullptr;
    m_mapSize = 0;
}

void File::noteEnd(std::uint64_t end) const
{
    if (m_map)
        m_knownEnd = std::max(m_knownEnd, end);
}

// Although const, it may move the mapping to another address, so a pointer from mapped() must be
// fetched again after a read or write.
bool File::inMapping(std::uint64_t offset, std::size_t size) const
{
    const std::uint64_t end = offset + size;
    if (!m_map || end > m_knownEnd)
        return false;
    // The file has outgrown the mapping. With 1 MiB mapped and a range ending at 1.5 MiB, the new
    // mapping is 3 MiB long.
    if (end > m_mapSize) {
        const std::size_t length = mappingLength(end);
        auto data = m_env->mapShared(m_fd, length, m_mapWritable, m_path);
        // Not an error for the caller: the old mapping stays, and the read or write is done by
        // system call.
        if (!data)
            return false;
        m_env->unmap(m_map, m_mapSize);
        m_map = *data;
        m_mapSize = length;
    }
    return true;
}

// False also when stat() fails for another reason, such as a folder that may not be searched.
bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace platform::dbf
