// Which data folder the report manager works on: the configured one when it holds one of the
// system tables, else the folder "Daten" beside the program when it holds the station tables.
#pragma once

#include <optional>
#include <string>

namespace reportmanager {

struct StartFolder {
    // The folder (ending with a separator) when one was found.
    std::optional<std::string> folder;
    // The folder tried last: the box that reports a failed start names it.
    std::string fallback;
};

// `configured` is the settings file's folder (relative folders already made absolute, ending with a
// separator, or empty); `programFolder` ends with a separator.
StartFolder chooseStartFolder(const std::string& configured, const std::string& programFolder);

} // namespace reportmanager
