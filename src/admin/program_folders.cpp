/*
 * Picks the settings file: one beside the program wins, found without regard to case; otherwise it
 * is the path in the user's configuration folder, which need not exist yet.
 */
#include "admin/program_folders.h"

#include "platform/os/paths.h"
#include "platform/os/special_folders.h"

#include <QCoreApplication>
#include <filesystem>

namespace {

constexpr const char* kSettingsFileName = "Telv-Zezedazo.ini";

} // namespace

std::string programFolder()
{
    return (QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString();
}

std::string settingsFilePath()
{
    const std::string beside = platform::os::findIgnoringCase(programFolder() + kSettingsFileName);
    std::error_code error;
    // symlink_status does not follow a link, so a link whose target is missing still counts as the
    // file.
    if (std::filesystem::exists(std::filesystem::symlink_status(beside, error)))
        return beside;
    return (platform::os::configFolder() / "Telv-Zezedazo" / kSettingsFileName).string();
}

bool prepareSettingsFile(std::string& path)
{
    path = settingsFilePath();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // create_directories also returns false for a folder already there, so the error code decides.
    return !error;
}
