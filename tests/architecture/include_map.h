// The include map of docs/architecture.md as a check: which unit of src/ may include which. The
// map is read from the document's tables, so the document and the check cannot drift apart.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace telv::architecture {

// One row of the map: a folder or one file's stem under src/, its role and what it may include.
struct Unit {
    std::string key;
    std::string role;
    std::vector<std::string> mayInclude;
};

// A single include the map allows although its rule forbids it, until the file is moved.
struct Exception {
    std::string file;
    std::string include;
};

struct IncludeMap {
    std::vector<Unit> units;
    std::vector<Exception> exceptions;
};

// Reads the tables of the document's section "Include map". Rows that do not parse are reported
// in `errors`.
IncludeMap parseIncludeMap(const std::string& document, std::vector<std::string>& errors);

// Every file under `sourceRoot` (the src/ folder) and every include of it that names a file of
// that tree, checked against the map. Each message names the file, the include and the rule.
std::vector<std::string> checkIncludes(const std::filesystem::path& sourceRoot, const IncludeMap& map);

} // namespace telv::architecture
