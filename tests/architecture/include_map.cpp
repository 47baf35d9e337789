/*
 * Reads the tables of units and exceptions out of a Markdown text and holds the quoted includes of
 * a source tree against them. parseIncludeMap turns table rows into an IncludeMap; checkIncludes
 * hands that map to a Checker, which lists the tree's folders and sources once, then tests the map
 * itself, the files, and last the exceptions that no include used. Sources are read as plain text
 * line by line, so an include inside an inactive #if counts as well. Findings are collected as
 * messages and do not stop the run.
 */
#include "include_map.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace telv::architecture {

namespace fs = std::filesystem;

namespace {

// The roles a units row may carry; another word makes the row an error. checkFile treats
// "windows", "shell" and "program" specially, the other two alike.
const std::array<std::string_view, 5> kRoles{"platform", "layer", "shell", "windows", "program"};
// The names a window's class files start with; a window's control table ends in "_vo".
const std::array<std::string_view, 5> kWindowPrefixes{"ddlg", "dlg", "dta", "men", "tab"};

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// The row must start with '|', as the caller has checked: remove_prefix on an empty view is
// undefined.
std::vector<std::string> cells(const std::string& row)
{
    std::vector<std::string> result;
    std::string_view rest(row);
    rest.remove_prefix(1); // the leading '|'
    while (!rest.empty()) {
        const auto bar = rest.find('|');
        result.push_back(trimmed(rest.substr(0, bar)));
        if (bar == std::string_view::npos)
            break;
        rest.remove_prefix(bar + 1);
    }
    // What follows the closing '|', such as a '\r', becomes a cell of its own and is dropped here.
    // Without such a rest an empty last column is dropped instead: "| `a` | layer | |" yields two
    // cells, so a unit that may include nothing needs a mark such as "—" there.
    if (!result.empty() && result.back().empty())
        result.pop_back();
    return result;
}

// The words written in backticks in one cell.
std::vector<std::string> quoted(const std::string& cell)
{
    std::vector<std::string> result;
    // A backtick without a partner ends the search: "`a`, `b" yields only "a".
    for (std::size_t open = cell.find('`'); open != std::string::npos;) {
        const auto close = cell.find('`', open + 1);
        if (close == std::string::npos)
            break;
        result.push_back(cell.substr(open + 1, close - open - 1));
        open = cell.find('`', close + 1);
    }
    return result;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    // substr stops at the end of a shorter text, which then compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool isSource(const fs::path& file)
{
    const auto extension = file.extension();
    return extension == ".h" || extension == ".cpp";
}

// Goes by the file name alone, whatever the extension: "dlgorder.h" and "grid_vo.h" match, and so
// does "table.h" through "tab". checkFile asks for the windows role first, so db/table.h in a
// layer is not affected.
bool isWindowHeader(const std::string& path)
{
    const std::string name = fs::path(path).filename().string();
    if (name.find("_vo.") != std::string::npos)
        return true;
    return std::any_of(kWindowPrefixes.begin(), kWindowPrefixes.end(),
                       [&](std::string_view prefix) { return startsWith(name, prefix); });
}

std::string folderOf(const std::string& path)
{
    return fs::path(path).parent_path().generic_string();
}

// What one source line includes in quotes, or empty.
std::string includedName(const std::string& line)
{
    std::string_view rest(line);
    const auto hash = rest.find_first_not_of(" \t");
    if (hash == std::string_view::npos || rest[hash] != '#')
        return {};
    rest.remove_prefix(hash + 1);
    // With nothing but blanks after '#', find_first_not_of gives npos; min keeps the cut within
    // the view.
    rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t")));
    if (!startsWith(rest, "include"))
        return {};
    rest.remove_prefix(7);
    const auto open = rest.find_first_not_of(" \t");
    // An include in angle brackets ends here and is not checked.
    if (open == std::string_view::npos || rest[open] != '"')
        return {};
    const auto close = rest.find('"', open + 1);
    if (close == std::string_view::npos)
        return {};
    return std::string(rest.substr(open + 1, close - open - 1));
}

// One pass over one tree. It keeps a reference to the map, which must outlive it, and `run` adds
// to the same message list, so a Checker is meant for a single run.
class Checker {
public:
    Checker(const fs::path& root, const IncludeMap& map) : m_root(root), m_map(map)
    {
        // Paths are kept relative to the root with '/' on every platform, the spelling that keys
        // and includes use. A missing root makes the iterator throw.
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            if (entry.is_directory())
                m_folders.insert(relative);
            else if (entry.is_regular_file() && isSource(entry.path()))
                m_files.insert(relative);
        }
        for (const auto& exception : map.exceptions)
            m_excepted.insert({exception.file, exception.include});
    }

    // The set yields the files sorted by path, which fixes the order of the messages. Exceptions
    // can be judged only after the last file, when m_usedExceptions is complete.
    std::vector<std::string> run()
    {
        checkMap();
        for (const auto& file : m_files)
            checkFile(file);
        for (const auto& exception : m_map.exceptions)
            if (!m_usedExceptions.count({exception.file, exception.include}))
                m_messages.push_back("src/" + exception.file + " no longer includes \"" + exception.include +
                                     "\": remove it from the exceptions of the include map");
        return m_messages;
    }

private:
    bool isFolderUnit(const std::string& key) const { return m_folders.count(key) > 0; }

    // The extension is cut before comparing, so one key can stand for a pair: `db/run` matches
    // db/run.h and db/run.cpp.
    bool isFileUnit(const std::string& key) const
    {
        return std::any_of(m_files.begin(), m_files.end(), [&](const std::string& file) {
            return fs::path(file).replace_extension().generic_string() == key;
        });
    }

    void checkMap()
    {
        // The keys are gathered before the second loop, so a unit may name one further down the
        // table.
        std::set<std::string> keys;
        for (const auto& unit : m_map.units) {
            keys.insert(unit.key);
            if (!isFolderUnit(unit.key) && !isFileUnit(unit.key))
                m_messages.push_back("include map: the unit `" + unit.key + "` names no folder or file under src/");
        }
        for (const auto& unit : m_map.units)
            for (const auto& allowed : unit.mayInclude)
                if (!keys.count(allowed) && !isFolderUnit(allowed))
                    m_messages.push_back("include map: `" + unit.key + "` may include `" + allowed +
                                         "`, which is neither a unit nor a folder under src/");
    }

    // The unit a file belongs to: the longest key that is the file's stem or a folder holding it.
    const Unit* unitOf(const std::string& file) const
    {
        const std::string stem = fs::path(file).replace_extension().generic_string();
        const Unit* best = nullptr;
        for (const auto& unit : m_map.units) {
            // The '/' keeps the unit `db` from holding "dbtools/x.h". For "db/run.cpp" both `db`
            // and `db/run` match, and the longer key wins.
            const bool holds = unit.key == stem || startsWith(file, unit.key + "/");
            if (holds && (!best || unit.key.size() > best->key.size()))
                best = &unit;
        }
        // Null when no key matches. The pointer leads into m_map.units, so checkFile can compare
        // units by address.
        return best;
    }

    // An entry covers the unit of that name, and every folder unit beneath a folder of that name.
    bool allows(const Unit& from, const Unit& to) const
    {
        // A file unit beneath an allowed folder needs an entry of its own: `db` admits a folder
        // unit `db/sql`, but not the file unit `db/run`.
        return std::any_of(from.mayInclude.begin(), from.mayInclude.end(), [&](const std::string& allowed) {
            return to.key == allowed || (isFolderUnit(to.key) && startsWith(to.key, allowed + "/"));
        });
    }

    // The included file as a path under src/: from the source root, else beside the including file.
    std::string resolved(const std::string& file, const std::string& name) const
    {
        if (m_files.count(name))
            return name;
        // lexically_normal folds "..": "../db/run.h" in orders/grid.h becomes "db/run.h", the form
        // held in m_files.
        const std::string beside = (fs::path(file).parent_path() / name).lexically_normal().generic_string();
        return m_files.count(beside) ? beside : std::string();
    }

    void checkFile(const std::string& file)
    {
        const Unit* from = unitOf(file);
        if (!from) {
            m_messages.push_back("src/" + file + ": no unit of the include map holds this file; add its folder "
                                 "to docs/architecture.md");
            return;
        }
        std::ifstream in(m_root / file);
        for (std::string line; std::getline(in, line);) {
            const std::string name = includedName(line);
            if (name.empty())
                continue;
            const std::string target = resolved(file, name);
            const Unit* to = target.empty() ? nullptr : unitOf(target);
            // Names outside the tree and targets without a unit are passed over; a source without
            // a unit is reported when its own turn comes.
            if (!to)
                continue;
            // Tested before both rules and by the include's spelling, so an exception must quote
            // the name just as the source writes it.
            if (m_excepted.count({file, name})) {
                m_usedExceptions.insert({file, name});
                continue;
            }
            const std::string where = "src/" + file + " includes \"" + name + "\": ";
            // Includes within one unit need no entry, yet the window rule below still applies
            // between its subfolders.
            if (to != from && !allows(*from, *to))
                m_messages.push_back(where + "`" + from->key + "` may not include `" + to->key +
                                     "` (include map in docs/architecture.md)");
            else if (to->role == "windows" && isWindowHeader(target) && folderOf(target) != folderOf(file) &&
                     from->role != "shell" && from->role != "program")
                m_messages.push_back(where + "it is a window of `" + to->key +
                                     "`; only its own folder, the shell and the programs include another "
                                     "folder's windows (docs/architecture.md)");
        }
    }

    fs::path m_root;
    const IncludeMap& m_map;
    std::set<std::string> m_folders;
    std::set<std::string> m_files;
    std::vector<std::string> m_messages;
    std::set<std::pair<std::string, std::string>> m_excepted;
    std::set<std::pair<std::string, std::string>> m_usedExceptions;
};

} // namespace

// `errors` is appended to, not cleared.
IncludeMap parseIncludeMap(const std::string& document, std::vector<std::string>& errors)
{
    IncludeMap map;
    enum class Table { None, Units, Exceptions } table = Table::None;
    bool inSection = false;
    std::istringstream in(document);
    for (std::string line; std::getline(in, line);) {
        if (startsWith(line, "## ")) {
            inSection = trimmed(line) == "## Include map";
            // A data row counts only after a header row of the same section. A "### " heading does
            // not match and leaves section and table as they are.
            table = Table::None;
            continue;
        }
        if (!inSection || !startsWith(line, "|"))
            continue;
        const std::vector<std::string> row = cells(line);
        if (row.empty() || startsWith(row[0], "---"))
            continue;
        if (row[0] == "Unit") {
            table = Table::Units;
            continue;
        }
        if (row[0] == "File") {
            table = Table::Exceptions;
            continue;
        }
        // A row of one cell gets an empty key, which fails both tests below before row[1] is read.
        const std::vector<std::string> key = row.size() >= 2 ? quoted(row[0]) : std::vector<std::string>{};
        if (table == Table::Units && key.size() == 1 && row.size() == 3 &&
            std::find(kRoles.begin(), kRoles.end(), row[1]) != kRoles.end()) {
            map.units.push_back({key[0], row[1], quoted(row[2])});
        } else if (table == Table::Exceptions && key.size() == 1 && quoted(row[1]).size() == 1) {
            // The third column is not read and may be missing.
            map.exceptions.push_back({key[0], quoted(row[1])[0]});
        } else {
            errors.push_back("include map: this row does not parse: " + line);
        }
    }
    // Also catches a document whose section is missing or renamed, where no row was read and so
    // none failed.
    if (map.units.empty())
        errors.push_back("include map: no table of units under \"## Include map\"");
    return map;
}

std::vector<std::string> checkIncludes(const fs::path& sourceRoot, const IncludeMap& map)
{
    return Checker(sourceRoot, map).run();
}

} // namespace telv::architecture
