// Finds files without regard to the case of their names: data folders come from Windows.
#pragma once

#include <optional>
#include <string>

namespace platform::dbf {

class FileFinder {
public:
    // The existing file whose name equals the last part of `path` ignoring case (the folder part
    // must exist as given); the exact name wins when it exists.
    static std::optional<std::string> find(const std::string& path);
    // The existing sibling of `path` with the same base name and extension `ext` (e.g. ".fpt").
    static std::optional<std::string> sibling(const std::string& path, const std::string& ext);
    // `path` with its extension replaced by `ext` (the name as given, for creating files).
    static std::string withExtension(const std::string& path, const std::string& ext);
    // Like withExtension, in the letter case of the path's own extension ("T.DBF" -> "T.FPT").
    static std::string withExtensionLike(const std::string& path, const std::string& ext);
    // The structural index file of a table: the existing one found ignoring case, else the name to
    // create it with (the table's base name and ".cdx" in the case of the table's extension).
    static std::string indexFileOf(const std::string& tablePath);
};

} // namespace platform::dbf
