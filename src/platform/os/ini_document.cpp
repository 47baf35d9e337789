/*
 * Holds a settings file as raw lines, each with its own line ending, and edits single lines, so
 * comments, blank lines and unknown content survive a parse and text() round trip unchanged.
 * Nothing is indexed: each query scans the lines for the section header, then for the key within
 * that range. Lines and endings are two parallel lists that insertLine and eraseLines change
 * together. The encoding matters only for comparing names.
 */
#include "platform/os/ini_document.h"

#include "platform/runtime/codepage.h"

#include <algorithm>

namespace platform::os {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

bool sameBytesIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               using platform::runtime::CodePage;
               using platform::runtime::toUpper;
               // The cast keeps bytes above 127 from arriving as negative numbers where char is
               // signed.
               return toUpper(static_cast<unsigned char>(x), CodePage::Cp1252) ==
                      toUpper(static_cast<unsigned char>(y), CodePage::Cp1252);
           });
}

// The section name of a header line "[name]", or nullopt for any other line.
std::optional<std::string_view> headerName(std::string_view line)
{
    const auto t = trimmed(line);
    if (t.empty() || t.front() != '[')
        return std::nullopt;
    // Text after the bracket is ignored and a missing bracket is tolerated: "[ A ] x" and "[A"
    // both name section "A".
    const auto close = t.find(']');
    return trimmed(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

// Both views point into the line that was parsed and are valid only until that line is changed or
// moved.
struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// The key and value of a "key=value" line, or nullopt for comments and lines without '='.
std::optional<KeyLine> keyLine(std::string_view line)
{
    const auto t = trimmed(line);
    if (t.empty() || t.front() == ';' || t.front() == '[')
        return std::nullopt;
    // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
    const auto eq = t.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trimmed(t.substr(0, eq)), trimmed(t.substr(eq + 1))};
}

bool hasLineBreak(std::string_view s)
{
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

IniDocument IniDocument::parse(std::string_view text, Encoding encoding)
{
    IniDocument doc;
    doc.m_encoding = encoding;
    // The first break chooses the ending for lines inserted later; lines already there keep their
    // own, even in a mixed file.
    const auto firstBreak = text.find('\n');
    if (firstBreak != std::string_view::npos && (firstBreak == 0 || text[firstBreak - 1] != '\r'))
        doc.m_lineEnd = "\n";
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto nl = text.find('\n', pos);
        // A last line without a break gets an empty ending, so text() adds none. A text that ends
        // with a break produces no extra empty line.
        if (nl == std::string_view::npos) {
            doc.m_lines.emplace_back(text.substr(pos));
            doc.m_ends.emplace_back();
            break;
        }
        // For an empty line nl equals pos, and the byte before it belongs to the previous line or
        // lies before the text; hence the first test.
        const bool crlf = nl > pos && text[nl - 1] == '\r';
        doc.m_lines.emplace_back(text.substr(pos, nl - pos - (crlf ? 1 : 0)));
        doc.m_ends.emplace_back(crlf ? "\r\n" : "\n");
        pos = nl + 1;
    }
    return doc;
}

std::string IniDocument::text() const
{
    std::string out;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        out += m_lines[i] + m_ends[i];
    return out;
}

bool IniDocument::sameName(std::string_view a, std::string_view b) const
{
    if (m_encoding == Encoding::Windows1252)
        return sameBytesIgnoringCase(a, b);
    // UTF-8 names fold through Windows-1252 where they can; others must match byte for byte
    // apart from ASCII case.
    using platform::runtime::CodePage;
    // Either conversion can fail, so the folded comparison is used only when both names have a
    // Windows-1252 form.
    const auto x = platform::runtime::fromUtf8(a, CodePage::Cp1252);
    const auto y = platform::runtime::fromUtf8(b, CodePage::Cp1252);
    if (x && y)
        return sameBytesIgnoringCase(*x, *y);
    // Only A to Z are folded; the bytes of a multi-byte UTF-8 character are all above 127 and so
    // compare unchanged.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(p) == lower(q);
           });
}

void IniDocument::insertLine(std::size_t at, std::string content)
{
    // The last line gets an ending; one whose text ends in CR takes CR LF, so that the CR stays text
    // and does not join the new ending into a different line break.
    if (at == m_lines.size() && !m_ends.empty() && m_ends.back().empty())
        m_ends.back() = !m_lines.back().empty() && m_lines.back().back() == '\r' ? "\r\n" : m_lineEnd;
    // Inserting shifts the lines behind it, so ranges and line numbers found earlier no longer
    // hold.
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(content));
    m_ends.insert(m_ends.begin() + static_cast<std::ptrdiff_t>(at), m_lineEnd);
}

// Removes the lines from `first` up to but not including `last`, with their endings.
void IniDocument::eraseLines(std::size_t first, std::size_t last)
{
    const auto from = static_cast<std::ptrdiff_t>(first);
    const auto to = static_cast<std::ptrdiff_t>(last);
    m_lines.erase(m_lines.begin() + from, m_lines.begin() + to);
    m_ends.erase(m_ends.begin() + from, m_ends.begin() + to);
}

// Finds the first section of that name at or after `from`. The range runs from the header to the
// next header of any name or the end of the file: "[a]", "x=1", "", "[b]" gives header 0 and end
// 3.
std::optional<IniDocument::Range> IniDocument::findSection(std::string_view section, std::size_t from) const
{
    for (std::size_t i = from; i < m_lines.size(); ++i) {
        const auto name = headerName(m_lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < m_lines.size() && !headerName(m_lines[end]))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

// The first match wins when a key occurs twice in the range.
std::optional<std::size_t> IniDocument::findKey(const Range& range, std::string_view key) const
{
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const auto kv = keyLine(m_lines[i]);
        if (kv && sameName(kv->key, key))
            return i;
    }
    return std::nullopt;
}

// A line "key=" gives an empty string, while a missing key or section gives nullopt. The result is
// a copy and outlives later edits.
std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const auto range = findSection(trimmed(section));
    if (!range)
        return std::nullopt;
    const auto line = findKey(*range, trimmed(key));
    if (!line)
        return std::nullopt;
    return std::string(keyLine(m_lines[*line])->value);
}

// Names come in file order with their spelling there, repeated ones included, and from the first
// section of that name only.
std::vector<std::string> IniDocument::keys(std::string_view section) const
{
    std::vector<std::string> names;
    const auto range = findSection(trimmed(section));
    if (!range)
        return names;
    for (std::size_t i = range->header + 1; i < range->end; ++i) {
        if (const auto kv = keyLine(m_lines[i]))
            names.emplace_back(kv->key);
    }
    return names;
}

Status IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    const auto s = trimmed(section);
    const auto k = trimmed(key);
    // All checks come before the first edit, so an error leaves the document as it was. A ']'
    // would end the section name early when read back.
    if (s.empty() || hasLineBreak(s) || s.find(']') != std::string_view::npos)
        return makeError(ErrorCode::InvalidArgument, "section name not allowed in a settings file",
                         std::string(section));
    // Such a key would be read back as a shorter key, a comment or a header.
    if (k.empty() || hasLineBreak(k) || k.find('=') != std::string_view::npos || k.front() == ';' ||
        k.front() == '[')
        return makeError(ErrorCode::InvalidArgument, "key name not allowed in a settings file", std::string(key));
    if (hasLineBreak(value))
        return makeError(ErrorCode::InvalidArgument, "a settings value cannot hold a line break", std::string(key));

    const auto range = findSection(s);
    if (!range) {
        // Two appends, header first; the key then stands directly below it as the last line.
        insertLine(m_lines.size(), "[" + std::string(s) + "]");
        insertLine(m_lines.size(), std::string(k) + "=" + std::string(value));
        return success();
    }
    if (const auto line = findKey(*range, k)) {
        // The file's spelling of the key is kept, while blanks around it go: setting "PFAD" to "b"
        // turns " Pfad = a" into "Pfad=b".
        const auto existing = keyLine(m_lines[*line])->key;
        m_lines[*line] = std::string(existing) + "=" + std::string(value);
        return success();
    }
    // After the section's last non-blank line, so blank lines that separate sections stay between them.
    std::size_t at = range->end;
    // With the header at 0, "x=1" at 1, a blank at 2 and end 3, the new line goes in at 2. The
    // lower bound keeps it below the header when the section has only blank lines.
    while (at > range->header + 1 && trimmed(m_lines[at - 1]).empty())
        --at;
    insertLine(at, std::string(k) + "=" + std::string(value));
    return success();
}

// Removes the first matching line only; a missing section or key changes nothing.
void IniDocument::removeKey(std::string_view section, std::string_view key)
{
    const auto range = findSection(trimmed(section));
    if (!range)
        return;
    if (const auto line = findKey(*range, trimmed(key)))
        eraseLines(*line, *line + 1);
}

void IniDocument::removeSection(std::string_view section)
{
    // Removes every section of that name, with the comments and blank lines up to the next header.
    // The search starts afresh because erasing shifts the lines, and it ends because each pass
    // removes at least a header.
    while (const auto range = findSection(trimmed(section))) {
        eraseLines(range->header, range->end);
    }
}

} // namespace platform::os
