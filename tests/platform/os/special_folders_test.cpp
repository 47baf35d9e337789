/*
 * Points the environment at known places and checks which folders are derived from it. Without the
 * XDG variables the folders follow from HOME; with them, the variables or the user's folder list
 * decide. The environment belongs to the whole process, so changes go through a guard that undoes
 * them at the end of its scope.
 */
#include "platform/os/special_folders.h"

#include "temp_data_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

using namespace platform::os;

namespace {

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnv {
public:
    // Passing nullopt removes the variable for the scope. The name is kept as a pointer and must
    // outlive the object, as a literal does.
    ScopedEnv(const char* name, const std::optional<std::string>& value) : m_name(name)
    {
        // The old value is copied, because the text returned by getenv may change with the next
        // setenv.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // A variable that was unset before is removed again, not left empty.
    ~ScopedEnv()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(SpecialFolders, FollowTheXdgVariables)
{
    telv::test::TempDataFolder home;
    ScopedEnv h("HOME", home.path().string());
    {
        ScopedEnv data("XDG_DATA_HOME", std::nullopt);
        ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
        ScopedEnv tmp("TMPDIR", std::nullopt);
        EXPECT_EQ(localAppDataFolder(), home.path() / ".local" / "share");
        EXPECT_EQ(documentsFolder(), home.path() / "Documents");
        EXPECT_EQ(tempFolder(), "/tmp");
    }
    ScopedEnv data("XDG_DATA_HOME", "/srv/data");
    // A relative folder would depend on the current one, so the value is passed over and /tmp is
    // used.
    ScopedEnv relativeIgnored("TMPDIR", "relative/tmp");
    EXPECT_EQ(localAppDataFolder(), "/srv/data");
    EXPECT_EQ(tempFolder(), "/tmp");
}

TEST(SpecialFolders, DocumentsComeFromUserDirs)
{
    telv::test::TempDataFolder home;
    ScopedEnv h("HOME", home.path().string());
    ScopedEnv config("XDG_CONFIG_HOME", (home.path() / "cfg").string());
    std::filesystem::create_directories(home.path() / "cfg");
    std::ofstream(home.path() / "cfg" / "user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
           "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
    // The entry's $HOME is replaced by the value set above.
    EXPECT_EQ(documentsFolder(), home.path() / "Dokumente");
}
