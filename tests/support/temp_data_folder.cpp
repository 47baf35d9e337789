/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * owner; also picks the folder for test artefacts.
 */
#include "temp_data_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace telv::test {

TempDataFolder::TempDataFolder()
{
    // mkdtemp overwrites the six X in place, so the string must be writable and holds the real
    // name afterwards.
    std::string templ = (std::filesystem::temp_directory_path() / "telv-test-XXXXXX").string();
    if (!mkdtemp(templ.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = templ;
}

TempDataFolder::~TempDataFolder()
{
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDataFolder::withSeparator() const
{
    return m_path.string() + "/";
}

std::filesystem::path artifactFolder()
{
    const char* env = std::getenv("TELV_TEST_ARTIFACTS");
    std::filesystem::path dir = env && *env ? std::filesystem::path(env)
                                            : std::filesystem::temp_directory_path() / "telv-artifacts";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

} // namespace telv::test
