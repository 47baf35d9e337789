/*
 * Turns names from the command table into paths inside one folder, and lists or matches the names
 * found there. The path functions build on each other: isBareName refuses anything that could
 * leave the folder, inside joins what passed, and findInside and entryInside look for it on disk.
 * The listings judge an entry by its own kind without following links, and an unreadable folder
 * gives an empty list instead of an exception.
 */
#include "update/update_names.h"

#include "platform/dbf/file_finder.h"
#include "platform/runtime/ascii_case.h"

#include <algorithm>
#include <system_error>

namespace update {

namespace fs = std::filesystem;

bool isBareName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the cast, letters above 0x7F would be negative where char is signed and be
        // refused as control characters.
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

std::optional<fs::path> inside(const std::string& folder, std::string_view name)
{
    if (!isBareName(name))
        return std::nullopt;
    // The check above matters for the join: operator/ would drop the folder if the name were an
    // absolute path.
    return fs::path(folder) / std::string(name);
}

std::optional<fs::path> findInside(const std::string& folder, std::string_view name)
{
    const std::optional<fs::path> path = inside(folder, name);
    if (!path)
        return std::nullopt;
    const std::optional<std::string> found = platform::dbf::FileFinder::find(path->string());
    if (!found)
        return std::nullopt;
    return fs::path(*found);
}

std::optional<fs::path> entryInside(const std::string& folder, std::string_view name)
{
    const std::optional<fs::path> path = inside(folder, name);
    std::error_code error;
    if (!path)
        return std::nullopt;
    // A link counts as present even when its target is missing, because symlink_status does not
    // follow it.
    if (fs::exists(fs::symlink_status(*path, error)))
        return path;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (platform::runtime::equalIgnoringCase(it->path().filename().string(), name))
            return it->path();
    return std::nullopt;
}

bool isRegularFile(const fs::path& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

namespace {

bool sameLetter(char a, char b)
{
    return platform::runtime::upperAscii(a) == platform::runtime::upperAscii(b);
}

// Walks both texts once and keeps only the latest "*" to fall back to. Name "aab" with mask "*ab":
// the first "a" fits, "b" against the second "a" does not, so the star takes one letter more and
// "ab" is tried again from the second "a", which fits to the end.
bool wildMatch(std::string_view name, std::string_view mask)
{
    std::size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || sameLetter(mask[m], name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            // The star swallows one more letter and the mask resumes right behind it. Going back
            // to an earlier star is not needed, since the latest one can cover the same letters.
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over match the empty rest: "abc" fits "abc**".
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

} // namespace

bool matchesMask(std::string_view name, std::string_view mask)
{
    if (wildMatch(name, mask))
        return true;
    // "*.*" and "x*.*" also find names without a point.
    if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" && name.find('.') == std::string_view::npos)
        return wildMatch(name, mask.substr(0, mask.size() - 2));
    return false;
}

namespace {

// The visible entries of the folder whose own kind (a link not followed) passes `wanted`.
std::vector<std::string> visibleNames(const fs::path& folder, bool (*wanted)(fs::file_type))
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code statError;
        if (!name.empty() && name.front() != '.' && wanted(it->symlink_status(statError).type()))
            names.push_back(name);
    }
    // The directory iterator promises no order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

std::vector<std::string> plainFileNames(const fs::path& folder)
{
    return visibleNames(folder, [](fs::file_type type) { return type == fs::file_type::regular; });
}

std::vector<std::string> specialFileNames(const fs::path& folder)
{
    return visibleNames(folder, [](fs::file_type type) {
        // none and not_found are what a failed status query yields, so an entry that cannot be
        // examined appears in neither listing.
        return type != fs::file_type::regular && type != fs::file_type::directory && type != fs::file_type::none
               && type != fs::file_type::not_found;
    });
}

std::string withExtension(std::string_view name, std::string_view extension)
{
    // Only the last point counts: "a.b.dbf" becomes "a.b.fpt". Without a point npos keeps the
    // whole name and the extension is appended.
    const std::size_t point = name.rfind('.');
    return std::string(name.substr(0, point)) + std::string(extension);
}

} // namespace update
