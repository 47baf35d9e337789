// Where the program finds its own files and its settings file.
#pragma once

#include <string>

// The folder of the running program file, ending in a separator.
std::string programFolder();

// This station's settings file "Telv-Zezedazo.ini": the program folder's when it holds one, else
// the one in the user's configuration folder (~/.config/Telv-Zezedazo/), which new files go to.
// The same wherever the program is started from.
std::string settingsFilePath();

// The settings file for a write: settingsFilePath(), with the configuration folder made when the
// file is to go there. False when that folder cannot be made.
bool prepareSettingsFile(std::string& path);
