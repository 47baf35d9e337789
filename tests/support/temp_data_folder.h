// A data folder that lives for one test and is removed with everything in it.
#pragma once

#include <filesystem>
#include <string>

namespace telv::test {

class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // The folder as the program keeps it: with a trailing separator.
    std::string withSeparator() const;
    std::filesystem::path file(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Folder for artefacts a reviewer may look at (screenshots); from TELV_TEST_ARTIFACTS or the temp folder.
std::filesystem::path artifactFolder();

} // namespace telv::test
