// Where the program finds its own files and its settings file.
#pragma once

#include <string>

// The folder of the running program file, ending in a separator.
std::string programFolder();
// The settings file "Telv-Zezedazo.ini" of the working folder, where the program is started.
std::string settingsFilePath();
