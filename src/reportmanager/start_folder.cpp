/*
 * Picks the data folder by looking for marker tables, without regard to case. One of two tables is
 * enough for the configured folder, while the fallback must hold both of its own.
 */
#include "reportmanager/start_folder.h"

#include "platform/os/paths.h"

#include <filesystem>

namespace reportmanager {
namespace {

bool folderHolds(const std::string& folder, const char* file)
{
    // Without this test the bare file name would be looked up in the current directory.
    if (folder.empty())
        return false;
    // With an error code the test answers false instead of throwing when the path cannot be
    // examined.
    std::error_code error;
    return std::filesystem::is_regular_file(platform::os::findIgnoringCase(folder + file), error);
}

} // namespace

StartFolder chooseStartFolder(const std::string& configured, const std::string& programFolder)
{
    // The folder beside the program, found without regard to case ("Daten", "DATEN").
    std::string fallback = platform::os::findIgnoringCase(programFolder + "Daten");
    // folderHolds() joins by plain concatenation, so the separator must be there.
    fallback += '/';
    if (folderHolds(configured, "SYSDBF.DBF") || folderHolds(configured, "USER.DBF"))
        return {configured, fallback};
    if (folderHolds(fallback, "PW.DBF") && folderHolds(fallback, "SYS.DBF"))
        return {fallback, fallback};
    return {std::nullopt, fallback};
}

} // namespace reportmanager
