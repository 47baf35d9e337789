#include "platform/dbf/file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace platform::dbf {

File::~File()
{
    close();
}

File::File(File&& other) noexcept : m_env(other.m_env), m_fd(other.m_fd), m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        close();
        m_env = other.m_env;
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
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
    return m_env->read(m_fd, offset, data, size, m_path);
}

Status File::readExact(std::uint64_t offset, void* data, std::size_t size, std::string_view what) const
{
    auto n = readAt(offset, data, size);
    if (!n)
        return n.error();
    if (*n != size)
        return makeError(ErrorCode::Corruption, "file ends inside " + std::string(what),
                         m_path + " at byte " + std::to_string(offset));
    return success();
}

Status File::writeAt(std::uint64_t offset, const void* data, std::size_t size)
{
    return m_env->write(m_fd, offset, data, size, m_path);
}

Result<std::uint64_t> File::size() const
{
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        return systemError("cannot stat file", m_path, errno);
    return static_cast<std::uint64_t>(st.st_size);
}

Status File::truncate(std::uint64_t size)
{
    return m_env->truncate(m_fd, size, m_path);
}

Status File::sync()
{
    return m_env->sync(m_fd, m_path);
}

void File::close()
{
    if (m_fd >= 0)
        m_env->close(m_fd);
    m_fd = -1;
}

Status File::tryLock(LockRange range, LockKind kind)
{
    return m_env->tryLock(m_fd, range, kind, m_path);
}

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

Result<FileView> File::mapShared(std::size_t size) const
{
    auto data = m_env->mapShared(m_fd, size, m_path);
    if (!data)
        return data.error();
    return FileView(*m_env, *data, size);
}

FileView::~FileView()
{
    reset();
}

FileView::FileView(FileView&& other) noexcept : m_env(other.m_env), m_data(other.m_data), m_size(other.m_size)
{
    other.m_data = nullptr;
}

FileView& FileView::operator=(FileView&& other) noexcept
{
    if (this != &other) {
        reset();
        m_env = other.m_env;
        m_data = other.m_data;
        m_size = other.m_size;
        other.m_data = nullptr;
    }
    return *this;
}

void FileView::reset()
{
    if (m_data)
        m_env->unmap(m_data, m_size);
    m_data = nullptr;
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace platform::dbf
