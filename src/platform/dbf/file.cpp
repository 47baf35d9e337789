#include "platform/dbf/file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::dbf {

namespace {

std::atomic<int> g_failFrom{0};
std::atomic<int> g_killAfter{0};
std::atomic<int> g_writes{0};

template <typename Call>
auto retryEintr(Call call)
{
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

} // namespace

Error systemError(const std::string& what, const std::string& path, int error)
{
    ErrorCode code = ErrorCode::IoError;
    if (error == ENOENT)
        code = ErrorCode::NotFound;
    else if (error == EROFS || error == EACCES || error == EPERM)
        code = ErrorCode::ReadOnly;
    return makeError(code, what + ": " + std::strerror(error), path);
}

void FileFaults::set(const FaultPlan& plan)
{
    g_writes = 0;
    g_failFrom = plan.failFromWrite;
    g_killAfter = plan.killAfterWrites;
}

void FileFaults::clear()
{
    set(FaultPlan{});
}

int FileFaults::writes()
{
    return g_writes;
}

bool FileFaults::beforeWrite()
{
    const int n = ++g_writes;
    const int killAfter = g_killAfter;
    if (killAfter > 0 && n > killAfter)
        raise(SIGKILL);
    const int failFrom = g_failFrom;
    return failFrom == 0 || n < failFrom;
}

File::~File()
{
    close();
}

File::File(File&& other) noexcept : m_fd(other.m_fd), m_path(std::move(other.m_path))
{
    other.m_fd = -1;
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

Result<File> File::open(const std::string& path, Mode mode)
{
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::ReadOnly: flags |= O_RDONLY; break;
    case Mode::ReadWrite: flags |= O_RDWR; break;
    case Mode::CreateNew: flags |= O_RDWR | O_CREAT | O_EXCL; break;
    }
    if (mode == Mode::CreateNew && !FileFaults::beforeWrite())
        return makeError(ErrorCode::IoError, "injected fault creating file", path);
    const int fd = retryEintr([&] { return ::open(path.c_str(), flags, 0666); });
    if (fd < 0)
        return systemError(mode == Mode::CreateNew ? "cannot create file" : "cannot open file", path, errno);
    File file;
    file.m_fd = fd;
    file.m_path = path;
    return file;
}

Result<std::size_t> File::readAt(std::uint64_t offset, void* data, std::size_t size) const
{
    auto* out = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = retryEintr([&] {
            return ::pread(m_fd, out + done, size - done, static_cast<off_t>(offset + done));
        });
        if (n < 0)
            return systemError("read failed", m_path, errno);
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

Status File::readExact(std::uint64_t offset, void* data, std::size_t size, const std::string& what) const
{
    auto n = readAt(offset, data, size);
    if (!n)
        return n.error();
    if (*n != size)
        return makeError(ErrorCode::Corruption, "file ends inside " + what,
                         m_path + " at byte " + std::to_string(offset));
    return success();
}

Status File::writeAt(std::uint64_t offset, const void* data, std::size_t size)
{
    if (!FileFaults::beforeWrite())
        return makeError(ErrorCode::IoError, "injected write fault", m_path);
    const auto* in = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = retryEintr([&] {
            return ::pwrite(m_fd, in + done, size - done, static_cast<off_t>(offset + done));
        });
        if (n < 0)
            return systemError("write failed", m_path, errno);
        done += static_cast<std::size_t>(n);
    }
    return success();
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
    if (!FileFaults::beforeWrite())
        return makeError(ErrorCode::IoError, "injected write fault", m_path);
    if (retryEintr([&] { return ::ftruncate(m_fd, static_cast<off_t>(size)); }) != 0)
        return systemError("cannot truncate file", m_path, errno);
    return success();
}

Status File::sync()
{
    if (retryEintr([&] { return ::fdatasync(m_fd); }) != 0)
        return systemError("cannot flush file", m_path, errno);
    return success();
}

void File::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

Status renameFile(const std::string& from, const std::string& to)
{
    if (!FileFaults::beforeWrite())
        return makeError(ErrorCode::IoError, "injected rename fault", from);
    if (::rename(from.c_str(), to.c_str()) != 0)
        return systemError("cannot rename to " + to, from, errno);
    return success();
}

Status removeFile(const std::string& path)
{
    if (!FileFaults::beforeWrite())
        return makeError(ErrorCode::IoError, "injected remove fault", path);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return systemError("cannot remove file", path, errno);
    return success();
}

Status syncDirectoryOf(const std::string& path)
{
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty())
        dir = ".";
    const int fd = retryEintr([&] { return ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0)
        return systemError("cannot open folder", dir, errno);
    const int rc = retryEintr([&] { return ::fsync(fd); });
    const int error = errno;
    ::close(fd);
    if (rc != 0)
        return systemError("cannot flush folder", dir, error);
    return success();
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace platform::dbf
