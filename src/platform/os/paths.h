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

} // namespace platform::os
