// Names for temporary files: in the temp folder, and unique per station and second in the data folder.
#pragma once

#include <string>

// The folder for temporary files, ending with a separator.
std::string TempDirectory();

// The full name of a new, empty file "iw…" in that folder; empty text when none can be made.
std::string TempFilename();

// "TELV_" + station slot (global value ANMELDUNG, two digits) + hhmmss + yyyymmdd + ".TELV_": unique per
// station and second.
std::string ERZEUGE_TEMPNAMEN();
