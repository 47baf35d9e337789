/*
 * Redirects XDG_CONFIG_HOME to a temporary folder for one test or the whole process, and writes
 * and reads the settings file there.
 */
#include "station_settings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace telv::test {

StationSettings::StationSettings()
{
    // An unset variable leaves m_previous empty, so that the destructor unsets it again instead of
    // setting an empty value.
    if (const char* previous = std::getenv("XDG_CONFIG_HOME"))
        m_previous = previous;
    ::setenv("XDG_CONFIG_HOME", m_config.path().c_str(), 1);
}

StationSettings::~StationSettings()
{
    if (m_previous)
        ::setenv("XDG_CONFIG_HOME", m_previous->c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

std::filesystem::path StationSettings::file() const
{
    return m_config.path() / "Telv-Zezedazo" / "Telv-Zezedazo.ini";
}

void StationSettings::write(const std::string& text, std::filesystem::perms perms) const
{
    std::filesystem::create_directories(file().parent_path());
    std::ofstream(file(), std::ios::binary | std::ios::trunc) << text;
    std::filesystem::permissions(file(), perms);
}

std::string StationSettings::read() const
{
    // A file that does not exist reads as an empty string.
    std::ifstream in(file(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void useTemporaryConfigFolder()
{
    // Static, so the folder lasts until the process exits.
    static TempDataFolder config;
    ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
}

} // namespace telv::test
