// Folder and file names as the program meets them: native names inside, Windows names in settings
// files written on Windows.
#pragma once

#include "platform/runtime/result.h"

#include <string>
#include <string_view>

namespace platform::os {

// True for the separators a name may carry: the native '/' and the Windows '\'.
bool isSeparator(char c);

// A folder or file name read from a Windows settings file, in native form: backslashes become '/',
// a drive letter ("C:") is dropped so that "C:\Daten\" names "/Daten/". Relative names stay relative.
std::string fromWindowsPath(std::string_view value);

// The absolute, normalised form of a name (relative names against the current folder); the name need
// not exist. A trailing separator is kept.
Result<std::string> fullPathName(std::string_view name);

// The existing file whose name matches the last part of path without regard to case (the exact name
// first); path itself when none matches, so a new file gets the name as given.
std::string findIgnoringCase(const std::string& path);

} // namespace platform::os
