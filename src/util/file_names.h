// Taking file names apart and putting them together. Names may come in native form or in Windows form
// (backslashes, a drive letter) from settings files and old tables; both separators count.
#pragma once

#include <string>

// The name without folder and extension: the part after the last separator (without one, after a
// drive "X:"), cut before its first point.
std::string FileBase(const std::string& name);

// The part after the last point of the file part, without the point; empty without one.
std::string FileExt(const std::string& name);

// The name a picture file has in the pictures folder and in the tables: the part of the path after
// the last separator or colon, whole ("a.b.jpg" stays "a.b.jpg"). Empty for "" and for points only
// ("." and ".."), so that a name never leads out of the folder it is looked up in.
std::string PictureName(const std::string& path);

// The part up to and including the last separator; empty without one.
std::string FilePath(const std::string& name);

// Splits the name: the drive with its colon (Windows names only), the folder with its separators,
// the name, the extension with its point.
void MySplitPath(const std::string& name, std::string& drive, std::string& folder, std::string& base,
                 std::string& extension);

// Drive, folder and name of the file followed by the new extension (given with its point).
std::string FILEREPLACEEXT(const std::string& name, const std::string& extension);

// Removes every character that must not be part of a file name: ; = + < > | " [ ] @ \ /
// The name is changed in place and returned.
std::string CHECK_FILENAME(std::string& name);

// A folder from the settings file made absolute when it starts with "../" (or "..\"); otherwise
// the folder trimmed of blanks. An absolute result ends with a separator.
std::string MAXIMALPFAD(const std::string& folder);
