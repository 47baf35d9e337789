/*
 * Turns a path into the name a file really has on disk, comparing names without regard to case,
 * and derives the names of companion files. The lookups read the folder, while the extension
 * helpers only rewrite text, so a lookup that finds nothing can fall back on them for a name to
 * create.
 */
#include "platform/dbf/file_finder.h"

#include "platform/runtime/ascii_case.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace platform::dbf {

std::optional<std::string> FileFinder::find(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    if (fs::is_regular_file(p, ec))
        return path;
    const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string wanted = p.filename().string();
    // A folder that cannot be opened gives an empty loop through ec, so the caller gets nullopt
    // instead of an exception.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (runtime::equalIgnoringCase(entry.path().filename().string(), wanted) && entry.is_regular_file(ec))
            return (p.has_parent_path() ? dir / entry.path().filename() : entry.path().filename()).string();
    }
    return std::nullopt;
}

std::optional<std::string> FileFinder::sibling(const std::string& path, const std::string& ext)
{
    return find(withExtension(path, ext));
}

std::string FileFinder::withExtension(const std::string& path, const std::string& ext)
{
    return std::filesystem::path(path).replace_extension(ext).string();
}

std::string FileFinder::withExtensionLike(const std::string& path, const std::string& ext)
{
    const std::string own = std::filesystem::path(path).extension().string();
    // "T.DBF" has no lower-case letter after the dot, so ".cdx" becomes ".CDX"; "T.Dbf" keeps
    // ".cdx". Without an extension, ext stays as given.
    const bool upper = own.size() > 1 && std::none_of(own.begin() + 1, own.end(), [](unsigned char c) {
        return std::islower(c);
    });
    return withExtension(path, upper ? runtime::upperAscii(ext) : ext);
}

std::string FileFinder::indexFileOf(const std::string& tablePath)
{
    return sibling(tablePath, ".cdx").value_or(withExtensionLike(tablePath, ".cdx"));
}

} // namespace platform::dbf
