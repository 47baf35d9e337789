// The file names and masks of the update commands come from a table in the shared data folder: they
// must be bare names (no folder, no "..", no drive), and every path made from them stays inside its
// folder. Names are matched without regard to case, as on the data folders' home system.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace update {

// True for a plain file name or mask: not empty, no separator ("/" or "\"), no drive colon, not "."
// or "..", no control character.
bool isBareName(std::string_view name);

// folder + name when the name is bare, else nullopt. The folder ends with a separator or not.
std::optional<std::filesystem::path> inside(const std::string& folder, std::string_view name);

// The existing file of that name in the folder, found ignoring case; nullopt when there is none or
// the name is not bare.
std::optional<std::filesystem::path> findInside(const std::string& folder, std::string_view name);
// The entry of that name in the folder whatever it is (a link, a device or a FIFO too), found
// ignoring case, the exact name first; nullopt when there is none or the name is not bare.
std::optional<std::filesystem::path> entryInside(const std::string& folder, std::string_view name);

// True for a regular file that is no link: the only kind of file the takeover reads or changes.
bool isRegularFile(const std::filesystem::path& path);

// Matches a file name against a mask with "*" and "?", ignoring case; "*.*" and a mask ending in
// ".*" also match a name without extension, as the platform's file search does.
bool matchesMask(std::string_view name, std::string_view mask);

// The visible regular files directly in the folder (no links), by name in alphabetical order.
std::vector<std::string> plainFileNames(const std::filesystem::path& folder);
// The visible entries directly in the folder that are neither regular files nor folders (links,
// devices, FIFOs, sockets), by name in alphabetical order.
std::vector<std::string> specialFileNames(const std::filesystem::path& folder);

// The name with its extension replaced ("kunden.dbf", ".fpt" -> "kunden.fpt").
std::string withExtension(std::string_view name, std::string_view extension);

} // namespace update
