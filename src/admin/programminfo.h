// The program-info file that an installed version leaves for the version replacing it, the default
// PDF folder and the start-up warning about a data folder that was already taken over.
#pragma once

#include <string>

// The user's local application-data folder, without a trailing separator.
std::string GET_SPEZIALORDNER();

// Writes the info file (version, program folder, data folder; 1000 characters each), replacing an
// old one. False when the old file cannot be erased or the new one not written.
bool PUT_PROGRAMMINFO();
bool IS_PROGRAMMINFO();
// One field, trimmed: "VERSION", "BIN_PFAD" or "DBF_PFAD" in any case; another key gives the
// whole text; no file gives the empty text.
std::string GET_PROGRAMMINFO(const std::string& key);
// True when the file existed and was erased.
bool DEL_PROGRAMMINFO();

// The parent folder of `folder` (with its separator) followed by `name`; just `name` when the
// folder has no parent part.
std::string EBENE_UNTER_WORKDIR(const std::string& folder, const std::string& name);
// The folder `name` beside the program folder, made when missing, ending in a separator. Where that
// cannot be made (a program folder the user may not write to), the folder `name` in the user's
// documents folder. Empty, after saying which folder could not be made, when neither works.
std::string DIR_MAKE_PDF(const std::string& name);

// Writes the default PDF folder into every empty PDF folder setting of the settings record.
// False, writing nothing, when no default PDF folder could be made.
bool PUT_SYSDBF_PDF_DEFAULT();

// When the data folder holds the takeover marker, warns and offers to remove the marker.
void CHECK_UEBERNAME_DATEI();
