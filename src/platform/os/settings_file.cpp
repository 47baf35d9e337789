#include "platform/os/settings_file.h"

#include "platform/runtime/codepage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::os {

using runtime::CodePage;

namespace {

Result<std::string> toFileText(std::string_view utf8)
{
    return runtime::fromUtf8(utf8, CodePage::Cp1252);
}

Error ioError(const std::filesystem::path& path)
{
    return makeError(ErrorCode::IoError, std::strerror(errno), path.string());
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

} // namespace

Result<IniDocument> SettingsFile::load() const
{
    std::ifstream in(m_path, std::ios::binary);
    if (!in) {
        std::error_code ec;
        if (!std::filesystem::exists(m_path, ec))
            return IniDocument{};
        return makeError(ErrorCode::IoError, "cannot read the settings file", m_path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return IniDocument::parse(text.str());
}

Status SettingsFile::save(const IniDocument& doc) const
{
    std::string temp = m_path.string() + ".XXXXXX";
    int fd;
    do {
        fd = mkstemp(temp.data());
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return ioError(m_path);
    struct stat st {};
    if (::stat(m_path.c_str(), &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    Status written = writeAll(fd, doc.text());
    if (written && ::fsync(fd) != 0)
        written = ioError(temp);
    ::close(fd);
    if (written && std::rename(temp.c_str(), m_path.c_str()) != 0)
        written = ioError(m_path);
    if (!written)
        ::unlink(temp.c_str());
    return written;
}

Result<std::optional<std::string>> SettingsFile::value(std::string_view section, std::string_view key) const
{
    auto s = toFileText(section);
    auto k = toFileText(key);
    if (!s || !k)
        return std::optional<std::string>{};  // a name the file cannot hold is not in it
    auto doc = load();
    if (!doc)
        return doc.error();
    auto v = doc->value(*s, *k);
    if (!v)
        return std::optional<std::string>{};
    return std::optional<std::string>{runtime::toUtf8(*v, CodePage::Cp1252)};
}

Result<std::vector<std::string>> SettingsFile::keys(std::string_view section) const
{
    auto s = toFileText(section);
    if (!s)
        return std::vector<std::string>{};
    auto doc = load();
    if (!doc)
        return doc.error();
    std::vector<std::string> names = doc->keys(*s);
    for (auto& n : names)
        n = runtime::toUtf8(n, CodePage::Cp1252);
    return names;
}

Status SettingsFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    auto s = toFileText(section);
    if (!s)
        return s.error();
    auto k = toFileText(key);
    if (!k)
        return k.error();
    auto v = toFileText(value);
    if (!v)
        return v.error();
    auto doc = load();
    if (!doc)
        return doc.error();
    if (auto set = doc->setValue(*s, *k, *v); !set)
        return set;
    return save(*doc);
}

Status SettingsFile::removeKey(std::string_view section, std::string_view key)
{
    auto s = toFileText(section);
    auto k = toFileText(key);
    if (!s || !k)
        return success();
    auto doc = load();
    if (!doc)
        return doc.error();
    const std::string before = doc->text();
    doc->removeKey(*s, *k);
    return doc->text() == before ? success() : save(*doc);
}

Status SettingsFile::removeSection(std::string_view section)
{
    auto s = toFileText(section);
    if (!s)
        return success();
    auto doc = load();
    if (!doc)
        return doc.error();
    const std::string before = doc->text();
    doc->removeSection(*s);
    return doc->text() == before ? success() : save(*doc);
}

} // namespace platform::os
