#include "update/update_names.h"

#include "platform/dbf/file_finder.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace update {

namespace fs = std::filesystem;

bool isBareName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
    });
}

std::optional<fs::path> inside(const std::string& folder, std::string_view name)
{
    if (!isBareName(name))
        return std::nullopt;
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

namespace {

bool sameLetter(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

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
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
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

std::vector<std::string> plainFileNames(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        std::error_code statError;
        if (!name.empty() && name.front() != '.' && entry.is_regular_file(statError))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string withExtension(std::string_view name, std::string_view extension)
{
    const std::size_t point = name.rfind('.');
    return std::string(name.substr(0, point)) + std::string(extension);
}

} // namespace update
