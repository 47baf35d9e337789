#include "util/temp_names.h"

#include "platform/os/special_folders.h"
#include "platform/os/temp_files.h"
#include "platform/runtime/number_format.h"
#include "platform/runtime/value.h"
#include "util/global_store.h"

#include <ctime>

std::string TempDirectory()
{
    std::string folder = platform::os::tempFolder().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string TempFilename()
{
    auto file = platform::os::createUniqueTempFile("iw");
    return file ? file->string() : std::string();
}

std::string ERZEUGE_TEMPNAMEN()
{
    const auto slot = GETGLOBAL("ANMELDUNG");
    const double station = slot.type() == platform::runtime::ValueType::Number ? slot.asNumber() : 0;
    // A slot above 99 keeps all its digits, so names stay unique per station.
    const std::string digits =
        station > 99 ? platform::runtime::formatFixed(station, 0) : platform::runtime::strZero(station, 2, 0);
    // Time and date of one moment, so a name made at midnight does not mix two days.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%H%M%S%Y%m%d", &local);
    return "TELV_" + digits + stamp + ".TELV_";
}
