/*
 * Reserves a file name in the temp folder by letting mkstemps create the file, then closes it and
 * returns the name.
 */
#include "platform/os/temp_files.h"

#include "platform/os/special_folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace platform::os {

Result<std::filesystem::path> createUniqueTempFile(std::string_view prefix)
{
    constexpr std::string_view kSuffix = ".TMP";
    std::string name = (tempFolder() / (std::string(prefix) + "XXXXXX")).string() + std::string(kSuffix);
    int fd;
    do {
        // mkstemps fills the X marks inside name itself and needs the suffix length to find them.
        fd = mkstemps(name.data(), static_cast<int>(kSuffix.size()));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return makeError(ErrorCode::IoError, std::strerror(errno), name);
    ::close(fd);
    return std::filesystem::path(name);
}

} // namespace platform::os
