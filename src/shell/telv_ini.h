// The program's folders in this station's settings file "Telv-Zezedazo.ini".
#pragma once

#include "platform/runtime/result.h"

#include <string>

// Writes the folder as [DBF] PATH and makes it the data folder (global DBF). False when the
// settings file cannot be written.
bool TELV_INI(const std::string& folder);

// Reads [DBF], [BILDER] and [REPORTS] PATH into the globals DBF, BILDER and REPORTS; a relative
// folder beginning "..\" or "../" becomes absolute. An error (nothing read) when the settings file
// exists but cannot be read as one: not a regular file, too large, not readable.
platform::Status readFolderSettings();
