#include "platform/os/settings_file.h"

#include "platform/runtime/codepage.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace platform::os {

using runtime::CodePage;
using Encoding = IniDocument::Encoding;

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// How long a writer waits for another one before it gives up.
constexpr auto kLockPatience = std::chrono::seconds(10);

Error ioError(const std::filesystem::path& path)
{
    return makeError(ErrorCode::IoError, std::strerror(errno), path.string());
}

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool validUtf8(std::string_view s, bool& beyondAscii)
{
    beyondAscii = false;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        beyondAscii = true;
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            code = b & 0x07;
        } else {
            return false;
        }
        if (i + length > s.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            code = code << 6 | (c & 0x3F);
        }
        const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

Status writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return makeError(ErrorCode::IoError, std::strerror(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return success();
}

Error notARegularFile(const std::filesystem::path& path)
{
    return makeError(ErrorCode::InvalidArgument, "Die Einstellungsdatei ist keine gewöhnliche Datei.", path.string());
}

// The whole content of the regular file behind fd; anything else, or more than the limit, is refused.
Result<std::string> readRegular(int fd, const std::filesystem::path& path)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return ioError(path);
    if (!S_ISREG(st.st_mode))
        return notARegularFile(path);
    const Error tooLarge = makeError(ErrorCode::InvalidArgument, "Die Einstellungsdatei ist größer als 1 MB.",
                                     path.string());
    if (static_cast<std::uintmax_t>(st.st_size) > SettingsFile::kMaxBytes)
        return tooLarge;
    std::string bytes;
    char buffer[8192];
    for (off_t offset = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return ioError(path);
        }
        if (n == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        offset += n;
        if (bytes.size() > SettingsFile::kMaxBytes)
            return tooLarge;  // it grew while being read
    }
}

} // namespace

// The file's text as a document in its own encoding, and the conversions at the API's border.
struct SettingsFile::Text {
    IniDocument doc;
    Encoding encoding = Encoding::Windows1252;
    bool byteOrderMark = false;

    static Text decode(std::string_view bytes)
    {
        Text text;
        text.byteOrderMark = bytes.starts_with(kByteOrderMark);
        if (text.byteOrderMark)
            bytes.remove_prefix(kByteOrderMark.size());
        bool beyondAscii = false;
        if (validUtf8(bytes, beyondAscii) && (beyondAscii || text.byteOrderMark))
            text.encoding = Encoding::Utf8;
        text.doc = IniDocument::parse(bytes, text.encoding);
        return text;
    }

    std::string bytes() const { return (byteOrderMark ? std::string(kByteOrderMark) : std::string()) + doc.text(); }

    Result<std::string> toFile(std::string_view utf8) const
    {
        if (encoding == Encoding::Windows1252)
            return runtime::fromUtf8(utf8, CodePage::Cp1252);
        bool beyondAscii = false;
        if (!validUtf8(utf8, beyondAscii))
            return makeError(ErrorCode::InvalidArgument, "no valid UTF-8", std::string(utf8));
        return std::string(utf8);
    }

    std::string fromFile(std::string_view bytes) const
    {
        return encoding == Encoding::Windows1252 ? runtime::toUtf8(bytes, CodePage::Cp1252) : std::string(bytes);
    }
};

// A write lock on the settings file itself, held from reading it to renaming its successor over it.
class SettingsFile::WriteLock {
public:
    // Opens (with `create`, makes) the file and locks it; waits for another writer at most
    // kLockPatience. A missing file without `create` gives a lock that holds nothing (fd() < 0).
    static Result<WriteLock> take(const std::filesystem::path& path, bool create)
    {
        const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
        for (;;) {
            constexpr int kFlags = O_RDWR | O_NONBLOCK | O_CLOEXEC;
            WriteLock lock(::open(path.c_str(), kFlags));
            if (lock.m_fd < 0 && errno == ENOENT && create) {
                lock.m_fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
                lock.m_created = lock.m_fd >= 0;
                if (lock.m_fd < 0 && errno == EEXIST)
                    continue;  // another writer made it first
            }
            if (lock.m_fd < 0) {
                if (errno == EINTR)
                    continue;
                if (errno == ENOENT && !create)
                    return lock;
                return ioError(path);
            }
            struct stat held {};
            if (::fstat(lock.m_fd, &held) != 0)
                return ioError(path);
            if (!S_ISREG(held.st_mode))
                return notARegularFile(path);
            struct flock range {};
            range.l_type = F_WRLCK;
            range.l_whence = SEEK_SET;
            while (::fcntl(lock.m_fd, F_OFD_SETLK, &range) != 0) {
                if (errno != EINTR && errno != EAGAIN && errno != EACCES)
                    return ioError(path);
                if (std::chrono::steady_clock::now() > deadline)
                    return makeError(ErrorCode::Locked, "Die Einstellungsdatei wird von einem anderen Programm geschrieben.",
                                     path.string());
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            // Another writer may have renamed its new file over the one locked here.
            struct stat named {};
            if (::stat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
                return lock;
        }
    }

    WriteLock(WriteLock&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_created(other.m_created) {}
    WriteLock& operator=(WriteLock&&) = delete;
    ~WriteLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

    int fd() const { return m_fd; }
    // True when the file did not exist and was made for this lock (it is still empty).
    bool created() const { return m_created; }

private:
    explicit WriteLock(int fd) : m_fd(fd) {}
    int m_fd;
    bool m_created = false;
};

namespace {

// The new text is written to "<name>.~" and six random characters beside the settings file.
constexpr std::string_view kTemporaryMark = ".~";
constexpr std::size_t kRandomLength = 6;

// Removes the temporary files that writers killed before their rename left beside `path`.
// Requires: the write lock, so that no live writer has one.
void removeStaleTemporaries(const std::filesystem::path& path)
{
    const std::string prefix = path.filename().string() + std::string(kTemporaryMark);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() != prefix.size() + kRandomLength || !name.starts_with(prefix))
            continue;
        if (std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                        [](unsigned char c) { return std::isalnum(c); }))
            ::unlink(entry.path().c_str());
    }
}

// Writes `bytes` to a new file beside `path` (with the permissions of the locked file) and renames
// it over `path`.
Status replace(const std::filesystem::path& path, int lockedFd, std::string_view bytes)
{
    removeStaleTemporaries(path);
    std::string temp = path.string() + std::string(kTemporaryMark) + std::string(kRandomLength, 'X');
    int fd;
    do {
        fd = ::mkostemp(temp.data(), O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return ioError(path);
    struct stat st {};
    if (::fstat(lockedFd, &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    Status written = writeAll(fd, bytes);
    if (written && ::fsync(fd) != 0)
        written = ioError(temp);
    ::close(fd);
    if (written && std::rename(temp.c_str(), path.c_str()) != 0)
        written = ioError(path);
    if (!written)
        ::unlink(temp.c_str());
    return written;
}

} // namespace

Result<SettingsFile::Text> SettingsFile::load() const
{
    int fd;
    do {
        fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT)
            return Text{};
        return makeError(ErrorCode::IoError, "Die Einstellungsdatei kann nicht gelesen werden: " + std::string(std::strerror(errno)),
                         m_path.string());
    }
    auto bytes = readRegular(fd, m_path);
    ::close(fd);
    if (!bytes)
        return bytes.error();
    return Text::decode(*bytes);
}

template <typename Change>
Status SettingsFile::update(bool createMissing, Change change)
{
    auto lock = WriteLock::take(m_path, createMissing);
    if (!lock)
        return lock.error();
    if (lock->fd() < 0)
        return success();  // nothing to change in a file that is not there
    auto bytes = readRegular(lock->fd(), m_path);
    if (!bytes)
        return bytes.error();
    Text text = Text::decode(*bytes);
    Status changed = change(text);
    const std::string after = changed ? text.bytes() : *bytes;
    if (after == *bytes) {
        if (lock->created())
            ::unlink(m_path.c_str());  // a refused first write leaves no empty file behind
        return changed;
    }
    return replace(m_path, lock->fd(), after);
}

Status SettingsFile::check() const
{
    auto text = load();
    if (!text)
        return text.error();
    return success();
}

Result<std::optional<std::string>> SettingsFile::value(std::string_view section, std::string_view key) const
{
    auto text = load();
    if (!text)
        return text.error();
    auto s = text->toFile(section);
    auto k = text->toFile(key);
    if (!s || !k)
        return std::optional<std::string>{};  // a name the file cannot hold is not in it
    auto v = text->doc.value(*s, *k);
    if (!v)
        return std::optional<std::string>{};
    return std::optional<std::string>{text->fromFile(*v)};
}

Result<std::vector<std::string>> SettingsFile::keys(std::string_view section) const
{
    auto text = load();
    if (!text)
        return text.error();
    auto s = text->toFile(section);
    if (!s)
        return std::vector<std::string>{};
    std::vector<std::string> names = text->doc.keys(*s);
    for (auto& n : names)
        n = text->fromFile(n);
    return names;
}

Status SettingsFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    return update(true, [&](Text& text) -> Status {
        auto s = text.toFile(section);
        if (!s)
            return s.error();
        auto k = text.toFile(key);
        if (!k)
            return k.error();
        auto v = text.toFile(value);
        if (!v)
            return v.error();
        return text.doc.setValue(*s, *k, *v);
    });
}

Status SettingsFile::removeKey(std::string_view section, std::string_view key)
{
    return update(false, [&](Text& text) -> Status {
        auto s = text.toFile(section);
        auto k = text.toFile(key);
        if (s && k)
            text.doc.removeKey(*s, *k);
        return success();
    });
}

Status SettingsFile::removeSection(std::string_view section)
{
    return update(false, [&](Text& text) -> Status {
        if (auto s = text.toFile(section))
            text.doc.removeSection(*s);
        return success();
    });
}

} // namespace platform::os
