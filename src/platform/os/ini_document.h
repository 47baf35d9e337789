// A settings file of the Windows INI kind held as its lines, so that an edit changes one line and keeps
// every other line (comments, blank lines, order, spelling) exactly as it was.
#pragma once

#include "platform/runtime/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::os {

// Works on the file's own bytes, Windows-1252 or UTF-8. Section and key names match without regard
// to case; the first matching section and, within it, the first matching key count, as on Windows.
class IniDocument {
public:
    enum class Encoding { Windows1252, Utf8 };

    static IniDocument parse(std::string_view text, Encoding encoding = Encoding::Windows1252);
    std::string text() const;

    // The value with the blanks around it removed; nullopt when the section or the key is absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // Names of the keys of the first matching section, in file order; empty when it is absent.
    std::vector<std::string> keys(std::string_view section) const;

    // Replaces the key's value in place, or adds the key (and the section) when absent.
    // Refuses names and values that would change the file's structure (line breaks, '=' in a key, ...).
    Status setValue(std::string_view section, std::string_view key, std::string_view value);
    void removeKey(std::string_view section, std::string_view key);
    // Removes every section of that name with all its lines.
    void removeSection(std::string_view section);

private:
    struct Range {
        std::size_t header;  // index of the section's header line
        std::size_t end;     // one past the section's last line
    };
    std::optional<Range> findSection(std::string_view section, std::size_t from = 0) const;
    std::optional<std::size_t> findKey(const Range& range, std::string_view key) const;
    bool sameName(std::string_view a, std::string_view b) const;
    // Inserts a line before index `at`, ending with the document's line end.
    void insertLine(std::size_t at, std::string content);
    void eraseLines(std::size_t first, std::size_t last);

    std::vector<std::string> m_lines;  // without their line ends
    std::vector<std::string> m_ends;   // each line's own end: "\r\n", "\n", or "" for a last line without one
    std::string m_lineEnd = "\r\n";    // for new lines: the file's first line end
    Encoding m_encoding = Encoding::Windows1252;
};

} // namespace platform::os
