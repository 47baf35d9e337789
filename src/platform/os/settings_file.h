// One settings file on disk, read and written by section and key with the Windows semantics of
// IniDocument. The file text is Windows-1252; names and values cross this API as UTF-8.
// Nothing is cached: each call reads the file, and each write reaches the disk before it returns.
#pragma once

#include "platform/os/ini_document.h"
#include "platform/runtime/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::os {

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path path) : m_path(std::move(path)) {}
    const std::filesystem::path& path() const { return m_path; }

    // nullopt when the file, the section or the key is absent.
    Result<std::optional<std::string>> value(std::string_view section, std::string_view key) const;
    Result<std::vector<std::string>> keys(std::string_view section) const;

    // Creates the file, the section and the key as needed. A value with a character Windows-1252
    // cannot hold is refused, and the file stays as it was.
    Status setValue(std::string_view section, std::string_view key, std::string_view value);
    Status removeKey(std::string_view section, std::string_view key);
    Status removeSection(std::string_view section);

private:
    Result<IniDocument> load() const;
    // Writes a new file beside the old one and renames it over, so a crash leaves one or the other.
    Status save(const IniDocument& doc) const;

    std::filesystem::path m_path;
};

} // namespace platform::os
