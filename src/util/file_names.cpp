/*
 * Takes file names apart by searching their text; just MAXIMALPFAD asks the system for a path. The
 * file part starts after the last separator or, without one, after a drive such as "C:", and the
 * splitting functions share that rule. FileBase cuts at the first point but MySplitPath at the
 * last, so "a.b.txt" gives "a" in one and "a.b" in the other.
 */
#include "util/file_names.h"

#include "platform/os/paths.h"
#include "util/alltrim.h"

#include <algorithm>
#include <string_view>

using platform::os::isSeparator;

namespace {

std::size_t lastSeparator(std::string_view name)
{
    // Counting from the size down to 1 keeps the unsigned index from wrapping below zero; an empty
    // name skips the loop.
    for (std::size_t i = name.size(); i > 0; --i) {
        if (isSeparator(name[i - 1]))
            return i - 1;
    }
    return std::string_view::npos;
}

std::size_t driveLength(std::string_view name)
{
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    return drive ? 2 : 0;
}

// Where the file part (after folder and drive) begins.
std::size_t filePartStart(std::string_view name)
{
    const auto sep = lastSeparator(name);
    return sep == std::string_view::npos ? driveLength(name) : sep + 1;
}

} // namespace

std::string FileBase(const std::string& name)
{
    const std::string file = name.substr(filePartStart(name));
    return file.substr(0, file.find('.'));
}

std::string FileExt(const std::string& name)
{
    const std::string file = name.substr(filePartStart(name));
    const auto dot = file.rfind('.');
    return dot == std::string::npos ? std::string() : file.substr(dot + 1);
}

std::string PictureName(const std::string& path)
{
    const std::size_t colon = path.rfind(':');
    // The later of the two starts wins, so a colon that belongs to no drive cuts as well:
    // "ab:c.jpg" gives "c.jpg".
    const std::size_t start = std::max(filePartStart(path), colon == std::string::npos ? 0 : colon + 1);
    const std::string file = path.substr(start);
    return file.find_first_not_of('.') == std::string::npos ? std::string() : file;
}

std::string FilePath(const std::string& name)
{
    const auto sep = lastSeparator(name);
    return sep == std::string::npos ? std::string() : name.substr(0, sep + 1);
}

void MySplitPath(const std::string& name, std::string& drive, std::string& folder, std::string& base,
                 std::string& extension)
{
    const auto driveLen = driveLength(name);
    const auto fileStart = filePartStart(name);
    drive = name.substr(0, driveLen);
    // For "C:\a\b.txt" the drive takes 2 characters and the file starts at 5, so the folder is the
    // 3 between them, "\a\".
    folder = name.substr(driveLen, fileStart - driveLen);
    const std::string file = name.substr(fileStart);
    const auto dot = file.rfind('.');
    // Without a point the length is npos, which takes the whole file part as the name.
    base = file.substr(0, dot);
    extension = dot == std::string::npos ? std::string() : file.substr(dot);
}

std::string FILEREPLACEEXT(const std::string& name, const std::string& extension)
{
    std::string drive, folder, base, ext;
    MySplitPath(name, drive, folder, base, ext);
    return drive + folder + base + extension;
}

std::string CHECK_FILENAME(std::string& name)
{
    constexpr std::string_view kForbidden = ";=+<>|\"[]@\\/";
    std::erase_if(name, [&](char c) { return kForbidden.find(c) != std::string_view::npos; });
    return name;
}

std::string MAXIMALPFAD(const std::string& folder)
{
    const std::string result = AllTrim(folder);
    if (folder.size() < 3 || folder.compare(0, 2, "..") != 0 || !isSeparator(folder[2]))
        return result;
    auto full = platform::os::fullPathName(result);
    if (!full)
        return {};
    std::string path = *full;
    // Cuts back to the last separator, so the result ends with one, or is empty when the path has
    // none.
    while (!path.empty() && !isSeparator(path.back()))
        path.pop_back();
    return path;
}
