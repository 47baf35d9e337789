// The program-info file that an installed version leaves for the version replacing it, the default
// PDF folder (in the data folder) and the start-up warning about a data folder that was already
// taken over.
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
// The folder of the PDF files in the data folder. The settings name it relatively, so that every
// station finds it wherever it reaches the data folder, and it moves with the data folder.
inline constexpr const char* kPdfFolderName = "PDF";

// The folder `name` in the data folder (global DBF), made when missing, ending in a separator;
// empty, after saying which folder could not be made, when it cannot be made.
std::string DIR_MAKE_PDF(const std::string& name);

// Makes the default PDF folder and names it, relative to the data folder, in every empty PDF
// folder setting of the settings record. False, writing nothing, when it could not be made.
bool PUT_SYSDBF_PDF_DEFAULT();

// When the data folder holds the takeover marker, warns and offers to remove the marker.
void CHECK_UEBERNAME_DATEI();
