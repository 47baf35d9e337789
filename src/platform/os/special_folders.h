// The user's folders the program writes to, found by the freedesktop (XDG) rules.
#pragma once

#include <filesystem>

namespace platform::os {

// The user's home folder: $HOME, else the password database's entry.
std::filesystem::path homeFolder();

// Per-user application data: $XDG_DATA_HOME when it is absolute, else ~/.local/share.
std::filesystem::path localAppDataFolder();

// Per-user configuration: $XDG_CONFIG_HOME when it is absolute, else ~/.config.
std::filesystem::path configFolder();

// The documents folder: XDG_DOCUMENTS_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config),
// else ~/Documents.
std::filesystem::path documentsFolder();

// The folder for temporary files: $TMPDIR when it is absolute, else /tmp.
std::filesystem::path tempFolder();

} // namespace platform::os
