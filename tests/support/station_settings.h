// This station's settings file for the length of a test: the user's configuration folder points
// into a temporary folder, so the program finds "Telv-Zezedazo/Telv-Zezedazo.ini" there and the
// real configuration stays untouched.
#pragma once

#include "temp_data_folder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace telv::test {

class StationSettings {
public:
    StationSettings();
    ~StationSettings();
    StationSettings(const StationSettings&) = delete;
    StationSettings& operator=(const StationSettings&) = delete;

    // Where the program looks for the settings file (it need not exist).
    std::filesystem::path file() const;
    // Writes the file with exactly these bytes and permissions.
    void write(const std::string& text, std::filesystem::perms perms = std::filesystem::perms(0600)) const;
    std::string read() const;

private:
    TempDataFolder m_config;
    std::optional<std::string> m_previous;
};

// Points the configuration folder of the whole test process at a temporary folder (test mains).
void useTemporaryConfigFolder();

} // namespace telv::test
