// A data folder made by the installer, this station's settings file naming it, and a working
// folder that is the current folder for the life of the object.
#pragma once

#include "station_settings.h"
#include "temp_data_folder.h"

#include <filesystem>
#include <string>

namespace telv::test {

class InstalledDataFolder {
public:
    explicit InstalledDataFolder(int stationSlots = 3);
    ~InstalledDataFolder();

    const TempDataFolder& data() const { return m_data; }
    const TempDataFolder& work() const { return m_work; }
    std::string settingsFile() const { return m_settings.file().string(); }
    void writeSettings(const std::string& text);

private:
    StationSettings m_settings;
    TempDataFolder m_data;
    TempDataFolder m_work;
    std::filesystem::path m_previousFolder;
};

} // namespace telv::test
