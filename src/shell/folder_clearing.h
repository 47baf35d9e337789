// Emptying and removing a folder that the folder move has copied elsewhere.
#pragma once

#include <string>

// Erases the plain files of the folder (not its subfolders). False when any erase fails, when the
// folder holds no file, or when the folder is one that must never be emptied (the root, the home
// folder, the program folder); a failure is also said in a box.
bool LOESCHE_ALLE_DATEIEN(const std::string& folder);
// Removes the emptied folder. False, after a box, when that fails or the folder is one of those
// above.
bool LOESCHE_LEERES_VERZEICHNIS(const std::string& folder);
