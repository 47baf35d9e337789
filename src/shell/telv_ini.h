// The program's folders in the settings file "Telv-Zezedazo.ini".
#pragma once

#include <string>

// Writes the folder as [DBF] PATH and makes it the data folder (global DBF). False when the
// settings file cannot be written.
bool TELV_INI(const std::string& folder);

// Reads [DBF], [BILDER] and [REPORTS] PATH into the globals DBF, BILDER and REPORTS; a relative
// folder beginning "..\" or "../" becomes absolute.
void readFolderSettings();
