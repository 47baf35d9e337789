/*
 * Runs the installer on a temporary data folder, makes a second folder the current one and writes
 * settings that name the data folder.
 */
#include "installed_data_folder.h"

#include "tools/telv_install.h"

#include <gtest/gtest.h>
#include <sstream>

namespace telv::test {

// The previous folder is read in the initialiser list, before the body changes the current one.
InstalledDataFolder::InstalledDataFolder(int stationSlots)
    : m_previousFolder(std::filesystem::current_path())
{
    std::ostringstream errors;
    tools::TelvInstall install(errors);
    EXPECT_EQ(install.run({m_data.path().string(), "--stations", std::to_string(stationSlots)}), tools::TelvInstall::kOk)
        << errors.str();
    std::filesystem::current_path(m_work.path());
    writeSettings("[DBF]\r\nPATH=" + m_data.withSeparator() + "\r\n");
}

InstalledDataFolder::~InstalledDataFolder()
{
    // This runs before the members are destroyed, so the process has left the work folder by the
    // time its object goes.
    std::filesystem::current_path(m_previousFolder);
}

void InstalledDataFolder::writeSettings(const std::string& text)
{
    m_settings.write(text);
}

} // namespace telv::test
