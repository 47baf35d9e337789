/*
 * Finds the user's folders from the environment, with a fallback for each. A variable counts only
 * when it holds an absolute path. documentsFolder looks in user-dirs.dirs under configFolder, and
 * homeFolder underlies every fallback except that of tempFolder. Nothing is cached, so each call
 * sees the current environment.
 */
#include "platform/os/special_folders.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace platform::os {

namespace {

std::optional<std::filesystem::path> absoluteFromEnv(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute())
        return std::nullopt;
    return p;
}

// XDG_DOCUMENTS_DIR="$HOME/Dokumente" in user-dirs.dirs; "$HOME" is the only expansion allowed there.
std::optional<std::filesystem::path> userDirsEntry(const std::filesystem::path& file, std::string_view key)
{
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // The key must start the line with '=' right after it, so longer keys sharing the prefix
        // do not match.
        if (line.rfind(key, 0) != 0 || line.size() <= key.size() || line[key.size()] != '=')
            continue;
        std::string value = line.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // For "$HOME/Dokumente" the rest is "/Dokumente"; relative_path() strips its slash,
        // because joining an absolute path would replace the home folder.
        if (value.rfind("$HOME", 0) == 0)
            return homeFolder() / std::filesystem::path(value.substr(5)).relative_path();
        if (!value.empty() && value.front() == '/')
            return std::filesystem::path(value);
        // The first line with the key decides: a relative value ends the search, and
        // documentsFolder falls back to "Documents".
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::filesystem::path homeFolder()
{
    if (auto home = absoluteFromEnv("HOME"))
        return *home;
    std::string buffer(16384, '\0');
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with found null, hence both tests. pw_dir points into buffer
    // and is copied into the returned path before buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return "/";
}

std::filesystem::path localAppDataFolder()
{
    if (auto data = absoluteFromEnv("XDG_DATA_HOME"))
        return *data;
    return homeFolder() / ".local" / "share";
}

std::filesystem::path configFolder()
{
    return absoluteFromEnv("XDG_CONFIG_HOME").value_or(homeFolder() / ".config");
}

std::filesystem::path documentsFolder()
{
    if (auto dir = userDirsEntry(configFolder() / "user-dirs.dirs", "XDG_DOCUMENTS_DIR"))
        return *dir;
    return homeFolder() / "Documents";
}

std::filesystem::path tempFolder()
{
    return absoluteFromEnv("TMPDIR").value_or("/tmp");
}

} // namespace platform::os
